// LeisureActivitiesTest.cpp: the moods, curiosity, recreation and honouring activities:
// the mood texts, where the scripts lead, the dislike gates, and the lessons and hints of
// a confused villager.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/RandomGenerator.h"
#include "tests/island/ActivityScene.h"

namespace {

// The tests start an activity for one villager and then inspect the queued steps, or run them to
// the end where the outcome matters.
class LeisureActivitiesTest : public ActivityScene {
protected:
    // A village of seven, so that only the right hut makes room for a baby.
    void FillVillageToSeven() {
        // Set before the loop below, which ends only when Population() reports seven; the
        // villagers that Place adds must therefore be visible through gs.
        gs.villagerManager = &vm;
        while (gs.Population() < 7) Place(600, 600);
    }
    // Compares only the kind of step and its parameter; where and when the step takes place is
    // ignored.
    static bool HasStep(const std::vector<VillagerStep>& steps, StepOp op, int param) {
        return std::any_of(steps.begin(), steps.end(),
                           [&](const VillagerStep& s) { return s.op == op && s.param == param; });
    }
};

TEST_F(LeisureActivitiesTest, MoodWalksShowWhatWorriesTheVillager) {
    struct Case {
        const char* name;
        bool nursing;
        int32_t food;
        bool roomForBaby;
        const char* thinking;
        const char* bored;
    };
    // The rows also fix which worry wins. Nursing comes before hunger, as food is only 100 in the
    // first row, and hunger ends at exactly 400, where housing takes over if there is no room.
    const Case cases[] = {
        {"nursing", true, 100, false, "Caring for baby", "Caring for baby"},
        {"hungry", false, 399, true, "Worried about food", "Worried about food"},
        {"no room", false, 400, false, "Worried about housing", "Worried about housing"},
        {"content", false, 1000, true, "Thinking", "Bored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The villager under test is placed before the village is filled, so it counts as one of
        // the seven.
        int slot = Place(900, 700);
        FillVillageToSeven();
        gs.food = c.food;
        gs.projects[ProjectId::RightHut].done = c.roomForBaby;
        vm.At(slot).nursingSince = c.nursing ? 5 : 0;

        vm.StartThinkingWalk(slot);
        EXPECT_STREQ(vm.At(slot).statusText, c.thinking);
        const std::vector<VillagerStep> walks = StepsOf(slot, StepOp::WalkTo);
        ASSERT_EQ(walks.size(), 13u);
        // The parameter of a walk step is its speed, and a nursing mother's is 40 on every stretch
        // instead of 100.
        for (const VillagerStep& w : walks) EXPECT_EQ(w.param, c.nursing ? 40 : 100);

        vm.ClearSteps(slot);
        vm.StartBoredWalk(slot);
        EXPECT_STREQ(vm.At(slot).statusText, c.bored);
        vm.ClearSteps(slot);
        // This variant has no word for housing: the "no room" row, with food at 400, ends in
        // "Unsure what to do" just as the content one does.
        vm.StartCaringOrWorrying(slot);
        EXPECT_STREQ(vm.At(slot).statusText, c.nursing      ? "Caring for baby"
                                             : c.food < 400 ? "Worried about food"
                                                            : "Unsure what to do");
        // Frees every slot so that the next case counts its seven villagers from zero.
        for (int i = 0; i < kVillagerSlots; ++i) vm.At(i).exists = false;
    }
}

TEST_F(LeisureActivitiesTest, NursingMotherWalksSlowlyAndHearsHerBabyOnTheBoredWalk) {
    int slot = Place(900, 700);
    vm.At(slot).nursingSince = 5;
    vm.StartBoredWalk(slot);
    const std::vector<VillagerStep> steps = Script(slot);
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps[0].op, StepOp::WalkTo);
    EXPECT_EQ(steps[0].param, 40);
    EXPECT_EQ(steps[1].op, StepOp::StartSound);
    EXPECT_EQ(steps[1].param, 1);  // the baby
    EXPECT_EQ(steps[2].op, StepOp::WalkTo);
    // Every stretch keeps to one band of the village, 30 pixels high.
    int top = 100000, bottom = -1;
    // Collects the highest and lowest y over all stretches; the start values lie outside any real
    // position, so the first walk replaces both.
    for (const VillagerStep& w : StepsOf(slot, StepOp::WalkTo)) {
        EXPECT_EQ(w.param, 40);
        top = std::min(top, w.y);
        bottom = std::max(bottom, w.y);
    }
    EXPECT_LE(bottom - top, 27);
    EXPECT_EQ(top % 3, 0);
}

TEST_F(LeisureActivitiesTest, UnusualSightingSpreadsWithTheDifficulty) {
    struct Case {
        Difficulty difficulty;
        FeetBox box;
    };
    // The near corner stays the same while the far one moves out by 30 pixels with each level: the
    // width is 72, then 102, then 132.
    const Case cases[] = {
        {Difficulty::Easy, {1134, 1341, 1206, 1413}},
        {Difficulty::Normal, {1134, 1341, 1236, 1443}},
        {Difficulty::Hard, {1134, 1341, 1266, 1473}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        gs.difficulty = static_cast<int32_t>(c.difficulty);
        int slot = Place(900, 700);
        int maxX = 0, maxY = 0;
        // The places are random, so 200 runs of five walks give 1000 points for each difficulty,
        // enough to expect the far edges to be reached.
        for (int run = 0; run < 200; ++run) {
            vm.ClearSteps(slot);
            vm.StartSeeingSomethingUnusual(slot);
            const std::vector<VillagerStep> walks = StepsOf(slot, StepOp::WalkTo);
            ASSERT_EQ(walks.size(), 5u);
            for (const VillagerStep& w : walks) {
                EXPECT_TRUE(c.box.Holds(w.x, w.y)) << w.x << ", " << w.y;
                maxX = std::max(maxX, w.x);
                maxY = std::max(maxY, w.y);
            }
        }
        // Staying inside the box would also hold for a spread that is too small; requiring the
        // maximum to touch the edge pins down its exact size.
        EXPECT_EQ(maxX, c.box.right);
        EXPECT_EQ(maxY, c.box.bottom);
    }
}

TEST_F(LeisureActivitiesTest, ConfusedVillagerQueuesItsHintAlwaysAndTheLessonOnce) {
    // Another villager is selected on purpose, to show that the hint does not depend on the
    // confused one being selected.
    int other = Place(500, 500);
    vm.At(other).selected = true;
    gs.selectedVillager = other;
    // Arms the lesson. Queuing it clears this flag, which is why the second confusion below adds
    // no further message.
    gs.messagePending[134] = 1;
    int slot = Place(900, 700);

    vm.StartConfused(slot);
    EXPECT_TRUE(HintQueued(18));  // whoever is selected
    EXPECT_EQ(MessagesQueued(134), 1);
    EXPECT_EQ(gs.messagePending[134], 0);

    // Takes the first hint out of the queue, so that finding hint 18 again proves it was queued a
    // second time.
    gs.hintQueue[0] = 0;
    vm.ClearSteps(slot);
    vm.StartConfused(slot);
    EXPECT_TRUE(HintQueued(18));
    EXPECT_EQ(MessagesQueued(134), 1);

    // Its "no" is a man's, by name.
    const std::vector<VillagerStep> sounds = StepsOf(slot, StepOp::StartSound);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].param, 26 + vm.At(slot).nameIndex % 2);
}

TEST_F(LeisureActivitiesTest, HonouringTheDeadBringsFlowersOnceTheGardenIsRestored) {
    struct Case {
        const char* name;
        bool garden;
        bool dislikesFlowers;
        bool flowers;
        int slowTop, slowBottom;
    };
    // The slow stretch near the graves tells the variants apart: with flowers it lies at y 280 to
    // 298, without them at 420 to 447. A dislike of flowers counts for more than the restored
    // garden.
    const Case cases[] = {
        {"before the garden", false, false, false, 420, 447},
        {"garden restored", true, false, true, 280, 298},
        {"dislikes flowers", true, true, false, 420, 447},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gs.projects[ProjectId::Garden].done = c.garden;
        int slot = Place(900, 700);
        if (c.dislikesFlowers) vm.At(slot).dislikes[0] = static_cast<int32_t>(TasteWord::Flowers);
        vm.StartHonoringDead(slot);
        EXPECT_STREQ(vm.At(slot).statusText, "Honoring the Dead");
        const std::vector<VillagerStep> steps = Script(slot);
        EXPECT_EQ(HasStep(steps, StepOp::SetCarriedItem, 7), c.flowers);
        const std::vector<VillagerStep> walks = StepsOf(slot, StepOp::WalkTo);
        ASSERT_GE(walks.size(), 2u);
        // The second to last walk is the slow one; the size check above keeps this index from
        // wrapping below zero.
        const VillagerStep& slow = walks[walks.size() - 2];
        EXPECT_EQ(slow.param, 40);
        EXPECT_GE(slow.y, c.slowTop);
        EXPECT_LE(slow.y, c.slowBottom);
        ASSERT_TRUE(RunToEnd(slot));
        // Also matters for the flower case: the script itself has to put the bunch down before it
        // ends.
        EXPECT_EQ(vm.At(slot).carriedItem, CarriedItem::None);
        vm.At(slot).exists = false;
    }
}

TEST_F(LeisureActivitiesTest, IdolAndTempleHonoursSkipTheirWaitForThoseWhoDislikeDancing) {
    int slot = Place(900, 700);
    for (bool dislikes : {false, true}) {
        SCOPED_TRACE(dislikes);
        // The same slot is used for both passes, so the taste is written each time, including the
        // empty value for the pass without a dislike.
        vm.At(slot).dislikes[0] = dislikes ? static_cast<int32_t>(TasteWord::Dancing) : kNoTaste;
        int waits = 0;
        // Whether a script waits can vary from run to run, so the waits of 60 runs of both honours
        // are added up: zero in total for the dislike, at least one otherwise.
        for (int run = 0; run < 60; ++run) {
            vm.ClearSteps(slot);
            vm.StartHonoringIdol(slot);
            waits += static_cast<int>(StepsOf(slot, StepOp::Wait).size());
            EXPECT_NE(vm.At(slot).steps[0].op, StepOp::Idle);  // the honour itself is never refused
            vm.ClearSteps(slot);
            vm.StartHonoringTemple(slot);
            waits += static_cast<int>(StepsOf(slot, StepOp::Wait).size());
        }
        if (dislikes)
            EXPECT_EQ(waits, 0);
        else
            EXPECT_GT(waits, 0);
    }
}

TEST_F(LeisureActivitiesTest, DislikeGatesRefuseEveryTime) {
    struct Case {
        const char* name;
        TasteWord word;
        // std::function is needed because these lambdas capture the fixture to reach vm, which a
        // plain function pointer could not do.
        std::function<void(int)> start;
        const char* status;  // after the refusal; null: idle with an empty script
    };
    const Case cases[] = {
        {"dancing", TasteWord::Dancing, [this](int s) { vm.StartDancing(s); }, nullptr},
        {"rain dancing", TasteWord::Dancing, [this](int s) { vm.StartRainDancing(s); }, nullptr},
        {"garden", TasteWord::Flowers, [this](int s) { vm.StartEnjoyingGarden(s); }, nullptr},
        {"butterflies", TasteWord::Butterflies, [this](int s) { vm.StartChasingButterflies(s); }, nullptr},
        {"party dancing", TasteWord::Dancing, [this](int s) { vm.StartPartyDancing(s); }, nullptr},
        {"lagoon", TasteWord::Swimming, [this](int s) { vm.StartEnjoyingLagoon(s); }, "Running away"},
    };
    // The four places a villager may flee to when it refuses the lagoon; which one it gets may
    // differ between runs, so any of them is accepted.
    static constexpr Point kRunTo[4] = {{1300, 497}, {958, 861}, {557, 738}, {491, 298}};
    int slot = Place(900, 700);
    vm.At(slot).dislikes[2] = kNoTaste;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dislike goes into the second place of the list, so a gate that looked only at the
        // first would fail here.
        vm.At(slot).dislikes[1] = static_cast<int32_t>(c.word);
        for (int run = 0; run < 20; ++run) {
            // Gives the villager something to do before the refusal, so that an empty script
            // afterwards shows that the old step was dropped and not merely that nothing was
            // added.
            vm.PushStep(slot, StepOp::Stand, 0, 0, 5, 0, 0);  // what it was doing
            vm.BeginStep(slot);
            c.start(slot);
            const std::vector<VillagerStep> steps = Script(slot);
            if (!c.status) {
                EXPECT_TRUE(steps.empty());
                continue;
            }
            EXPECT_STREQ(vm.At(slot).statusText, c.status);
            ASSERT_EQ(steps.size(), 1u);
            EXPECT_EQ(steps[0].op, StepOp::WalkTo);
            EXPECT_EQ(steps[0].param, 300);
            EXPECT_TRUE(std::any_of(std::begin(kRunTo), std::end(kRunTo),
                                    [&](Point p) { return p.x == steps[0].x && p.y == steps[0].y; }));
            // Removes the flight step so that the next run again starts from the single Stand
            // step.
            vm.ClearSteps(slot);
        }
    }
}

TEST_F(LeisureActivitiesTest, GardenStrollAndButterflyChaseStayInsideTheGarden) {
    const FeetBox garden{1350, 825, 1599, 975};
    int slot = Place(900, 700);
    // The number of stretches and their places vary, so many runs are checked: each script must
    // have three to six walks and keep every one of them inside the box.
    for (int run = 0; run < 100; ++run) {
        for (bool chase : {false, true}) {
            vm.ClearSteps(slot);
            if (chase)
                vm.StartChasingButterflies(slot);
            else
                vm.StartEnjoyingGarden(slot);
            const std::vector<VillagerStep> walks = StepsOf(slot, StepOp::WalkTo);
            ASSERT_GE(walks.size(), 3u);
            ASSERT_LE(walks.size(), 6u);
            for (const VillagerStep& w : walks) EXPECT_TRUE(garden.Holds(w.x, w.y)) << w.x << ", " << w.y;
        }
    }
}

TEST_F(LeisureActivitiesTest, SwimmingFromTheIdleDecisionWalksToTheBeachFirst) {
    int slot = Place(900, 700);
    vm.StartSwimming(slot, true);
    EXPECT_EQ(StepsOf(slot, StepOp::WalkTo).size(), 3u);
    vm.ClearSteps(slot);
    vm.StartSwimming(slot, false);  // dropped in the sea: straight out to swim
    const std::vector<VillagerStep> steps = Script(slot);
    // From the sea the script has three steps, with the swim in the middle. The end time of that
    // queued step lies between 5 and 14.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].param, 150);
    EXPECT_EQ(steps[1].op, StepOp::Swim);
    EXPECT_GE(steps[1].endTime, 5u);
    EXPECT_LE(steps[1].endTime, 14u);
}

TEST_F(LeisureActivitiesTest, SwimmerPaddlesInTheSeaAndComesBackAshore) {
    // Paints the sea onto the map, since the swimmer is followed frame by frame here and not just
    // by its queued steps.
    Paint(0, 1450, 400, 1680, MapSpot::Water);
    int slot = Place(900, 700);
    vm.StartSwimming(slot, false);
    bool swam = false;
    // Ends when the script runs out, with the frame limit as a stop for a script that never does.
    // The current step is looked at before each frame, so a swim is noticed while it is under way.
    for (int frame = 0; frame < kMaxFrames && vm.At(slot).steps[0].op != StepOp::Idle; ++frame) {
        swam = swam || vm.At(slot).steps[0].op == StepOp::Swim;
        RunFrames(1);
    }
    EXPECT_TRUE(swam);
    EXPECT_TRUE(EndsIn(slot, {420, 1380, 567, 1437}));
}

}  // namespace
