// SocialActivitiesTest.cpp: conversation partners, going indoors, burial, the mushroom and
// the celebrations of a solved puzzle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "tests/island/ActivityScene.h"

namespace {

// Starts social activities for placed villagers and checks the script of steps each one queues,
// and for burial, the mushroom and the idol also the result of running that script to its end. An
// activity's start method fills the villager's step list and status text; Script copies the list
// for inspection, and RunFrames then moves the game on frame by frame. Villagers who must be
// passed over are set up next to those who qualify, each with a single disqualifying trait.
class SocialActivitiesTest : public ActivityScene {};

// The four unsuitable candidates are placed before the partner, so a search that forgot one of the
// conditions would stop at the wrong villager.
TEST_F(SocialActivitiesTest, ConversationFindsTheFirstHealthyAdultOtherThanTheSpeaker) {
    int speaker = Place(900, 700);
    int child = Place(600, 600, 100);
    int sick = Place(610, 600);
    vm.At(sick).sick = 1;
    int dead = Place(620, 600);
    vm.At(dead).health = 0;
    int buried = Place(630, 600);
    vm.At(buried).exists = false;  // a buried villager's slot keeps its old values
    int partner = Place(640, 600);
    (void)child;

    // The partner is busy with a begun step, which shows that being chosen interrupts what it was
    // doing.
    vm.PushStep(partner, StepOp::Wander, 0, 0, 20, 0, 100);
    vm.BeginStep(partner);
    vm.PushStep(speaker, StepOp::Stand, 0, 0, 10, 0, 0);
    vm.BeginStep(speaker);
    vm.StartConversation(speaker);

    // Any of these seven topics is accepted, because the test does not fix which one is picked.
    static const char* const kTopics[] = {"Chatting", "Telling a joke", "Arguing",        "Complaining",
                                          "Praising", "Teaching",       "Telling a story"};
    const std::string status = vm.At(speaker).statusText;
    EXPECT_NE(std::find(std::begin(kTopics), std::end(kTopics), status), std::end(kTopics)) << status;

    // The partner's wander is replaced by the wait; the speaker walks up to it first.
    const std::vector<VillagerStep> waiting = Script(partner);
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0].op, StepOp::Stand);
    EXPECT_STREQ(vm.At(partner).statusText, "Waiting for someone");
    const std::vector<VillagerStep> steps = Script(speaker);
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[0].op, StepOp::WalkTo);
    // The target is the partner's feet point moved 5 pixels down: feet at (640, 600) mean a
    // position of (620, 535), and adding 20 and 70 gives (640, 605).
    EXPECT_EQ(steps[0].x, vm.At(partner).x + 20);
    EXPECT_EQ(steps[0].y, vm.At(partner).y + 70);
    EXPECT_EQ(steps[0].param, 150);
    EXPECT_EQ(steps[1].op, StepOp::Stand);  // what it was doing, cut short
    // The speaker's ten-second stand is kept in second place but shortened to 1, so the talk
    // follows soon after the walk.
    EXPECT_EQ(steps[1].endTime, 1u);
    EXPECT_EQ(steps[2].op, StepOp::SetFacing);
}

TEST_F(SocialActivitiesTest, ConversationWithoutPartnerLeavesTheSpeakerIdle) {
    int speaker = Place(900, 700);
    vm.At(Place(600, 600)).sick = 1;
    vm.At(Place(620, 600)).health = 0;
    Place(640, 600, 200);        // a child
    // Sameness is judged by family and name index, not by slot. Sharing both makes this healthy
    // adult unfit as a partner although it is a different villager.
    int twin = Place(660, 600);  // the same person as the speaker, as the identity test sees it
    vm.At(twin).familyId = vm.At(speaker).familyId;
    vm.At(twin).nameIndex = vm.At(speaker).nameIndex;

    vm.StartConversation(speaker);
    // With nobody to talk to, nothing is queued and the status text is that of an idle villager.
    EXPECT_EQ(vm.At(speaker).steps[0].op, StepOp::Idle);
    EXPECT_STREQ(vm.At(speaker).statusText, "Nothing");
}

TEST_F(SocialActivitiesTest, GoingIndoorsIsQueuedButNotBegun) {
    int slot = Place(900, 700);
    vm.StartGoingIndoors(slot);
    EXPECT_STREQ(vm.At(slot).statusText, "Going indoors");
    std::vector<VillagerStep> steps = Script(slot);
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].op, StepOp::Wait);
    // A begun step holds an absolute end time, and the scene's clock starts at 10000 seconds, so a
    // value of 1 shows that the step is still waiting to begin.
    EXPECT_EQ(steps[0].endTime, 1u);  // still the queued duration
    EXPECT_EQ(steps[3].op, StepOp::GoIndoors);
    EXPECT_EQ(steps[2].y, 990);

    // One who dislikes dancing does not linger first.
    vm.ClearSteps(slot);
    // Place sets all tastes to -1, so this is the villager's one dislike. The script loses its
    // opening wait, drops from five steps to four and starts with the walk.
    vm.At(slot).dislikes[0] = static_cast<int32_t>(TasteWord::Dancing);
    vm.StartGoingIndoors(slot);
    steps = Script(slot);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].op, StepOp::WalkTo);
}

TEST_F(SocialActivitiesTest, BurialWalksToTheCorpseFirstAndRemovesItBeforeTheBurialGround) {
    int corpse = Place(700, 900);
    vm.At(corpse).health = 0;
    std::strcpy(vm.At(corpse).name, "Kiki");
    RunFrames(1);  // laid out
    int buryer = Place(900, 700);
    // Gives the buryer something to do beforehand, to show that the walk to the corpse is put in
    // front of it.
    vm.PushStep(buryer, StepOp::Stand, 0, 0, 3, 0, 0);
    vm.BeginStep(buryer);

    vm.StartBuryingDead(buryer, corpse);
    const std::vector<VillagerStep> steps = Script(buryer);
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_EQ(steps[0].op, StepOp::WalkTo);
    EXPECT_EQ(steps[0].x, vm.At(corpse).x + 20);
    EXPECT_EQ(steps[0].y, vm.At(corpse).y + 65);
    EXPECT_EQ(steps[1].op, StepOp::Stand);  // whatever was queued comes after the walk
    EXPECT_EQ(steps[4].op, StepOp::Bury);
    EXPECT_EQ(steps[4].param, corpse);

    bool carriedShovel = false;
    // Watches the script while it runs, since the order of events cannot be read from the end
    // state. The frame limit keeps a script that never ends from hanging the test.
    for (int frame = 0; frame < kMaxFrames && vm.At(buryer).steps[0].op != StepOp::Idle; ++frame) {
        const VillagerStep& current = vm.At(buryer).steps[0];
        // Picks out the walk to the burial ground by its target; the first walk, to the corpse
        // near (700, 900), does not match.
        if (current.op == StepOp::WalkTo && current.x >= 1389 && current.y < 600) {
            EXPECT_FALSE(vm.At(corpse).exists);  // buried before the walk to the burial ground
            carriedShovel = carriedShovel || vm.At(buryer).carriedItem == static_cast<CarriedItem>(11);
        }
        RunFrames(1);
    }
    // Also proves that the walk above was seen at all; without it the check on the corpse could be
    // skipped unnoticed.
    EXPECT_TRUE(carriedShovel);
    EXPECT_STREQ(gs.graves[0].name, "Kiki");
    EXPECT_TRUE(EndsIn(buryer, {1326, 240, 1473, 267}));
}

TEST_F(SocialActivitiesTest, PickedMushroomIsCarriedToTheFoodStore) {
    struct Case {
        bool golden;
        CarriedItem carried;
        int32_t food;
    };
    // Both cases share one game state, so food, the find counter and the expiry are set again at
    // the start of each.
    for (const Case& c :
         {Case{true, CarriedItem::SpecialMushroom, 45}, Case{false, CarriedItem::Mushroom, 8}}) {
        SCOPED_TRACE(c.golden);
        gs.food = 1000;
        gs.statistics.mushroomsFound = 0;
        gs.mushroomGolden = c.golden;
        gs.mushroomExpiry = 5000;
        int child = Place(900, 700, 150);
        vm.PushStep(child, StepOp::Stand, 0, 0, 30, 0, 0);  // cleared by the picking
        vm.BeginStep(child);
        vm.StartPickingMushroom(child);
        EXPECT_STREQ(vm.At(child).statusText, "Picking a mushroom");
        EXPECT_EQ(vm.At(child).steps[0].op, StepOp::SetCarriedItem);
        // Flips the kind after the script was queued. The item carried and the food gained must
        // still follow the earlier value: 1045 for the golden one and 1008 for the plain one.
        gs.mushroomGolden = !c.golden;  // decided when the script was queued

        bool carried = false;
        for (int frame = 0; frame < kMaxFrames && vm.At(child).steps[0].op != StepOp::Idle; ++frame) {
            if (vm.At(child).steps[0].op == StepOp::WalkTo) {
                EXPECT_EQ(gs.mushroomExpiry, 1);  // picked: it goes at the next tick
                carried = carried || vm.At(child).carriedItem == c.carried;
            }
            RunFrames(1);
        }
        EXPECT_TRUE(carried);
        EXPECT_EQ(gs.food, 1000 + c.food);
        EXPECT_EQ(gs.statistics.mushroomsFound, 1);
        EXPECT_TRUE(EndsIn(child, {1206, 1134, 1212, 1167}));
        // Takes this child out of the scene before the next case places its own.
        vm.At(child).exists = false;
    }
}

TEST_F(SocialActivitiesTest, EveryCelebrationGathersInsideItsAreasBox) {
    struct Case {
        int area;
        FeetBox box;
    };
    const Case cases[] = {
        {1, {1053, 213, 1164, 267}},   {2, {360, 306, 414, 453}},      {3, {363, 1452, 588, 1530}},
        {4, {1353, 861, 1557, 1020}},  // its last column inside the walking bound; those past it stop 5 short
        {5, {1053, 1305, 1185, 1437}}, {7, {345, 702, 495, 765}},      {8, {1326, 1428, 1530, 1497}},
        {9, {834, 864, 966, 951}},     {10, {219, 972, 387, 1035}},    {11, {216, 1209, 378, 1275}},
        {12, {1264, 335, 1443, 434}},  {22, {771, 830, 911, 939}},     {23, {982, 563, 1151, 598}},
        {28, {747, 595, 1016, 736}},   {30, {1237, 1073, 1400, 1183}}, {31, {521, 199, 693, 290}},
    };
    int slot = Place(900, 700);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        int maxX = 0, maxY = 0;
        // The target varies from run to run. Each must lie inside the box, and over 3000 runs the
        // largest x and y must reach its right and bottom edges, so a box drawn too wide fails as
        // well. The left and top edges are checked as limits only.
        for (int run = 0; run < 3000; ++run) {
            // Without this the new steps would join those of the run before, and the script would
            // not have exactly two.
            vm.ClearSteps(slot);
            vm.StartCelebrating(slot, c.area);
            EXPECT_STREQ(vm.At(slot).statusText, "Celebrating");
            const std::vector<VillagerStep> steps = Script(slot);
            ASSERT_EQ(steps.size(), 2u);
            EXPECT_EQ(steps[0].param, 150);
            EXPECT_TRUE(c.box.Holds(steps[0].x, steps[0].y)) << steps[0].x << ", " << steps[0].y;
            maxX = std::max(maxX, steps[0].x);
            maxY = std::max(maxY, steps[0].y);
            EXPECT_EQ(steps[1].op, StepOp::Wait);
        }
        EXPECT_EQ(maxX, c.box.right);
        EXPECT_EQ(maxY, c.box.bottom);
    }
    // Empties the script first, so that the idle step afterwards shows that the unknown area
    // queued nothing.
    vm.ClearSteps(slot);
    vm.StartCelebrating(slot, 6);  // no such area
    EXPECT_EQ(vm.At(slot).steps[0].op, StepOp::Idle);
}

TEST_F(SocialActivitiesTest, IdolPuzzleSendsEveryHealthyVillagerWhoToleratesCrowdsToTheIdol) {
    int dancer = Place(900, 700);
    int shy = Place(880, 700);
    vm.At(shy).dislikes[0] = static_cast<int32_t>(TasteWord::Crowds);
    int sick = Place(860, 700);
    vm.At(sick).sick = 1;
    int corpse = Place(840, 700);
    vm.At(corpse).health = 0;
    int stiff = Place(820, 700);
    // The dislike sits in the last of the four places, while the shy villager's is in the first,
    // so both ends of the list have to be looked at.
    vm.At(stiff).dislikes[3] = static_cast<int32_t>(TasteWord::Dancing);
    // Gives the two who stay away one running step each; a script that still has one step
    // afterwards was left alone.
    for (int slot : {shy, sick}) {
        vm.PushStep(slot, StepOp::Stand, 0, 0, 40, 0, 0);
        vm.BeginStep(slot);
    }

    vm.StartVillageCelebration(7);
    // The map was rebuilt: the island's places are painted again.
    EXPECT_LT(std::count(map.cells.begin(), map.cells.end(), static_cast<int32_t>(MapSpot::Ground)),
              static_cast<std::ptrdiff_t>(map.cells.size()));
    OpenIsland();

    EXPECT_STREQ(vm.At(dancer).statusText, "Celebrating");
    EXPECT_STREQ(vm.At(stiff).statusText, "Celebrating");
    EXPECT_EQ(Script(shy).size(), 1u);  // left to what it was doing
    EXPECT_EQ(Script(sick).size(), 1u);
    EXPECT_EQ(StepsOf(stiff, StepOp::Wait).size(), 0u);  // walks there, does not wait
    const std::vector<VillagerStep> wait = StepsOf(dancer, StepOp::Wait);
    ASSERT_EQ(wait.size(), 1u);
    // The wait comes after the walk and has not begun, so this is still a duration of 10 to 25
    // seconds, not an end time.
    EXPECT_GE(wait[0].endTime, 10u);
    EXPECT_LE(wait[0].endTime, 25u);

    ASSERT_TRUE(RunToEnd(dancer));
    EXPECT_TRUE(EndsIn(dancer, {345, 702, 495, 765}));
}

}  // namespace
