// GoldenChildTest.cpp: the Golden Child's wonders (sparkles, gifts, the party, the cave)
// and its story played through on the fake clock, from its arrival to the opened cave.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/RandomGenerator.h"
#include "tests/island/ActivityScene.h"

namespace {

// The values match what SeedMiracle computes as its pick: 0 to 6 come from the second draw, and -1
// stands for the case where the first draw settles the choice and no second one is made. The value
// 4 can be drawn too, but no test here asks for it.
enum MiracleChoice {
    kBerries = 0,
    kCrops = 1,
    kFood = 2,
    kNothing = 3,
    kParty = 5,
    kCave = 6,
    kSparkles = -1
};

// The tests steer StartMiracle through the shared random stream, so SeedMiracle has to be the last
// thing called before it; any draw in between would shift the choice.
class GoldenChildTest : public ActivityScene {
protected:
    // The Golden Child as the drop on the lagoon brings it: family 199, born 40 units old.
    int Arrive() {
        gs.projects[ProjectId::GoldenChild].done = 1;
        int slot = vm.CreateVillager(kGoldenChildFamily, SkillType::None, 0, Gender::Random, 40);
        vm.At(slot).lastAgingTime = Now();
        // Leaves the script empty, so the steps a test reads later were pushed by the test itself
        // or by the wonder it starts.
        vm.ClearSteps(slot);
        return slot;
    }
    // Seeds the random stream so that StartMiracle takes the given choice next.
    void SeedMiracle(int choice) {
        // Searches by trial: each seed is replayed through the same draws, in the same order, that
        // lead to the choice. A first draw of 25 or less gives -1; a first draw of 26 followed by
        // a 5 gives the party. If the odds or the order of draws in StartMiracle change, this copy
        // has to change with them.
        for (uint32_t seed = 1; seed < 100000; ++seed) {
            kit::RandomGenerator::Seed(seed);
            const int kind = Random(100);
            const int pick = kind <= 25 ? -1 : Random(7);
            if (pick == choice) {
                // The trial has already used up one or two draws, so the stream is rewound for
                // StartMiracle to meet the same numbers.
                kit::RandomGenerator::Seed(seed);
                return;
            }
        }
        FAIL() << "no seed for choice " << choice;
    }
    // Returns the first slot only. The tests reach the others as first + i, which relies on Place
    // handing out consecutive slots.
    int Villagers(int count) {
        int first = Place(700, 700);
        for (int i = 1; i < count; ++i) Place(700 + 20 * i, 700);
        return first;
    }
};

TEST_F(GoldenChildTest, SparklesReplaceWhatTheChildWasDoing) {
    int child = Arrive();
    // Gives the child a step already under way; the count of exactly four steps below shows that
    // the wonder dropped it instead of queueing behind it.
    vm.PushStep(child, StepOp::Wander, 0, 0, 20, 0, 100);
    vm.BeginStep(child);
    SeedMiracle(kSparkles);
    vm.StartMiracle(child);
    const std::vector<VillagerStep> steps = Script(child);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].op, StepOp::SpawnEffects);
    EXPECT_TRUE(steps[0].param >= 7 && steps[0].param <= 9);
    EXPECT_EQ(steps[1].param, 74);
    EXPECT_EQ(steps[2].op, StepOp::SecondWorkPose);
    EXPECT_TRUE(steps[2].param == 6 || steps[2].param == 7);
    EXPECT_EQ(steps[3].op, StepOp::StopSound);
    ASSERT_TRUE(RunToEnd(child));
}

TEST_F(GoldenChildTest, GiftsAreAppendedWithoutStatusAndTakenUpByTheStepMachine) {
    struct Case {
        const char* name;
        int choice;
        int32_t farming;
        int32_t food, berries, crops;  // gained
        int hint;                      // 0: none, and no steps
    };
    // The two crops rows differ only in the farming level: the same choice gives 400 crops at
    // level 2 and neither steps nor a hint at level 1.
    const Case cases[] = {
        {"berries", kBerries, 1, 0, 400, 0, 56},
        {"crops", kCrops, 2, 0, 0, 400, 57},
        {"crops before farming 2", kCrops, 1, 0, 0, 0, 0},
        {"food", kFood, 1, 150, 0, 0, 58},
        {"nothing", kNothing, 3, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int child = Arrive();
        std::strcpy(vm.At(child).statusText, "Meditating");
        gs.technologyLevels[Technology::Farming].level = c.farming;
        gs.food = gs.berries = gs.crops = 1000;
        // Empties the queue so that a hint left by an earlier case cannot satisfy HintQueued.
        for (int32_t& hint : gs.hintQueue) hint = 0;
        SeedMiracle(c.choice);
        vm.StartMiracle(child);
        EXPECT_STREQ(vm.At(child).statusText, "Meditating");
        if (c.hint == 0) {
            EXPECT_EQ(vm.At(child).steps[0].op, StepOp::Idle);
        } else {
            EXPECT_EQ(vm.At(child).steps[0].op, StepOp::WalkTo);
            EXPECT_EQ(vm.At(child).steps[0].counter, 0);  // not begun
            ASSERT_TRUE(RunToEnd(child));
            EXPECT_TRUE(HintQueued(c.hint));
        }
        // Checked for both outcomes: the berries row must end at 1400 berries with food and crops
        // still at 1000, and a row without a hint must leave all three at 1000.
        EXPECT_EQ(gs.food, 1000 + c.food);
        EXPECT_EQ(gs.berries, 1000 + c.berries);
        EXPECT_EQ(gs.crops, 1000 + c.crops);
        // Frees the child's slot, as the next case brings its own child.
        vm.At(child).exists = false;
    }
}

TEST_F(GoldenChildTest, PartyCuresEverySickVillagerAtOnceAndEveryoneDances) {
    int first = Villagers(4);
    vm.At(first).sick = 1;
    vm.At(first + 2).sick = 1;
    vm.At(first + 3).dislikes[0] = static_cast<int32_t>(TasteWord::Dancing);
    vm.At(first + 3).sick = 1;
    int corpse = Place(900, 900);
    vm.At(corpse).health = 0;
    vm.At(corpse).sick = 1;
    int child = Arrive();

    SeedMiracle(kParty);
    vm.StartMiracle(child);
    // Read before any step has run, so the cures come from StartMiracle itself. The three are
    // first, first + 2 and first + 3; first + 1 was healthy and the corpse does not count.
    EXPECT_EQ(gs.statistics.peopleCured, 3);
    for (int i = first; i < first + 4; ++i) EXPECT_EQ(vm.At(i).sick, 0);
    EXPECT_EQ(vm.At(corpse).sick, 1);
    for (int i = first; i < first + 3; ++i) EXPECT_STREQ(vm.At(i).statusText, "Dancing");
    EXPECT_EQ(vm.At(first + 3).steps[0].op, StepOp::Idle);  // cured, but does not dance
    EXPECT_STREQ(vm.At(child).statusText, "Making a party");
    EXPECT_EQ(StepsOf(child, StepOp::SpawnEffects).size(), 3u);
}

TEST_F(GoldenChildTest, CaveWonderGathersTheVillageWhileTheChildOpensTheCave) {
    gs.messagePending[150] = 1;
    int first = Villagers(3);
    int child = Arrive();
    SeedMiracle(kCave);
    vm.StartMiracle(child);

    EXPECT_STREQ(vm.At(child).statusText, "Unblocking the Cave");
    for (int i = first; i < first + 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(vm.At(i).statusText, "Observing");
        const std::vector<VillagerStep> watch = StepsOf(i, StepOp::Stand);
        ASSERT_EQ(watch.size(), 1u);
        // The end time is read here as a length in seconds. At 20 or more, the watchers stand
        // longer than the 15 seconds the child needs.
        EXPECT_GE(watch[0].endTime, 20u);
        EXPECT_LE(watch[0].endTime, 24u);
    }
    // Three rounds of five seconds, then the cave opens.
    uint32_t stood = 0;
    for (const VillagerStep& s : StepsOf(child, StepOp::Stand)) stood += s.endTime;
    EXPECT_EQ(stood, 15u);

    ASSERT_TRUE(RunToEnd(child));
    EXPECT_TRUE(gs.projects[ProjectId::Cave].done);
    EXPECT_EQ(MessagesQueued(150), 1);
    EXPECT_TRUE(EndsIn(child, {1080, 198, 1131, 216}));
    for (int i = first; i < first + 3; ++i) EXPECT_TRUE(EndsIn(i, {1020, 252, 1167, 372}));

    // Once the cave is open the wonder does nothing.
    OpenIsland();
    // Taken before the second wonder, so that a new gathering would show up as a changed step
    // count.
    const size_t watching = Script(first).size();  // still watching
    SeedMiracle(kCave);
    vm.StartMiracle(child);
    EXPECT_EQ(vm.At(child).steps[0].op, StepOp::Idle);
    EXPECT_EQ(Script(first).size(), watching);
}

TEST_F(GoldenChildTest, StoryFromArrivalToTheOpenCave) {
    // The village has restored its garden; a mother gives birth at the lagoon.
    gs.projects[ProjectId::Garden].done = 1;
    // Completion hours are counted from this moment: one hour passes before the butterflies, and
    // 36 more before the cave give 37.
    gs.statistics.gameStartTime = static_cast<int32_t>(Now());
    int first = Villagers(2);
    vm.At(first + 1).sick = 1;
    int child = Arrive();
    EXPECT_EQ(vm.At(child).age, 100);
    time.clock.Advance(3600);

    // Dropped in the restored garden, it calls the butterflies.
    vm.At(child).x = 880;
    vm.At(child).y = 635;
    vm.StartCallingButterflies(child);
    EXPECT_STREQ(vm.At(child).statusText, "Calling Butterflies!");
    ASSERT_TRUE(RunToEnd(child));
    EXPECT_TRUE(gs.projects[ProjectId::Butterflies].done);
    EXPECT_EQ(gs.statistics.completionHours[ProjectId::Butterflies], 1);

    // A party: the sick villager is cured.
    SeedMiracle(kParty);
    vm.StartMiracle(child);
    ASSERT_TRUE(RunToEnd(child));
    EXPECT_EQ(vm.At(first + 1).sick, 0);
    EXPECT_EQ(gs.statistics.peopleCured, 1);
    // Plays the villagers' scripts out as well, so the party is over for them before the cave
    // wonder calls them.
    for (int i = first; i < first + 2; ++i) ASSERT_TRUE(RunToEnd(i));

    // A day and a half later: the cave.
    time.clock.Advance(36 * 3600);
    // Seeded only after the earlier scripts have run and the clock has moved, since random draws
    // made on the way would spoil the choice.
    SeedMiracle(kCave);
    vm.StartMiracle(child);
    ASSERT_TRUE(RunToEnd(child));
    EXPECT_TRUE(gs.projects[ProjectId::Cave].done);
    EXPECT_EQ(gs.statistics.completionHours[ProjectId::Cave], 37);
    EXPECT_TRUE(vm.At(child).IsAlive());
}

}  // namespace
