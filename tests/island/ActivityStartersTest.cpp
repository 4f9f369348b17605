// ActivityStartersTest.cpp: every leisure, mood, honouring, social and Golden Child
// activity started on the open island and played to its end by the step machine: the
// status it shows, where the villager ends up, and what it leaves behind in the village.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/RandomGenerator.h"
#include "tests/island/ActivityScene.h"

namespace {

// Plays a table of activities one row at a time, each in a village reset for it. A row's setup
// prepares the stage, its starter queues a script, and the step machine then runs that script
// until the villager is idle. The status text is read between starting and running, the standing
// place and the row's own check after it. The scene's helpers do the running and the box tests,
// and the test's loop clears the state that rows share in the game state.
class ActivityStartersTest : public ActivityScene {
protected:
    // One row of the table. The callbacks take the slot as an argument because the loop picks it
    // per row, and for a Golden Child row it is the slot CreateVillager returned.
    struct StarterCase {
        const char* name;
        bool golden;  // the starter is the Golden Child's
        // Runs once the villager under test stands in the village, so it can change that villager,
        // add a partner or seed the random stream just before the starter.
        std::function<void(int slot)> setup;
        std::function<void(int slot)> start;
        const char* status;         // right after starting; null: not checked here
        // The boxes are alternatives: one that holds the feet is enough. EndsIn allows two pixels
        // of slack, so {900, 700, 900, 700} accepts x from 898 to 902 and y from 698 to 702.
        std::vector<FeetBox> ends;  // where its feet may stand at the end; empty: anywhere
        // Runs last, when the script is over, so it sees the lasting effects and not a state
        // halfway through.
        std::function<void(int slot)> check;
    };

    // Seeds the random stream so that the Golden Child's next wonder is the given gift.
    void SeedMiracleChoice(int choice) {
        // Tries seeds from 1 upwards and replays the two draws the choice hangs on. A kind of 26
        // to 99 together with one pick out of seven fits roughly one seed in ten, so the search
        // normally ends after a few tries.
        for (uint32_t seed = 1; seed < 100000; ++seed) {
            kit::RandomGenerator::Seed(seed);
            // The order and the ranges of these two draws matter: each draw advances the stream,
            // so swapping them would find a seed for another gift.
            const int kind = Random(100);
            const int pick = Random(7);
            if (kind > 25 && pick == choice) {
                // Seeding again rewinds the stream past the two trial draws. Nothing may draw
                // between here and the starter, which is why the row calls this from its setup,
                // after the villager has been created.
                kit::RandomGenerator::Seed(seed);
                return;
            }
        }
        // A fatal failure returns from this helper only; the calling row still goes on to its
        // starter.
        FAIL() << "no seed found";
    }
};

TEST_F(ActivityStartersTest, EveryStarterRunsToItsEndWithItsEffect) {
    // Fills the callbacks a row does not need. An empty std::function would throw when the loop
    // calls it, so a row passes this instead of null.
    const auto none = [](int) {};
    const FeetBox garden{1350, 825, 1559, 975};  // x stops at the walking bound

    // The table is built once, before any partner exists. The callbacks capture this by reference,
    // so they see the slot their own row's setup stored; a captured copy would stay at -1.
    int partner = -1;  // a second villager of the pair and burial rows
    const std::vector<StarterCase> cases = {
        // ---- Moods and reactions ----
        {"thinking walk",
         false,
         none,
         [&](int s) { vm.StartThinkingWalk(s); },
         "Thinking",
         {{807, 708, 824, 731}},
         none},
        {"bored walk",
         false,
         none,
         [&](int s) { vm.StartBoredWalk(s); },
         "Bored",
         {{1002, 615, 1101, 789}},
         none},
        {"unsure what to do",
         false,
         none,
         [&](int s) { vm.StartCaringOrWorrying(s); },
         "Unsure what to do",
         {{777, 636, 1011, 807}},
         none},
        {"feeling unwell",
         false,
         none,
         [&](int s) { vm.StartFeelingUnwell(s); },
         "Not feeling well",
         {{1260, 570, 1374, 645}},
         none},
        {"sitting",
         false,
         none,
         [&](int s) { vm.StartSitting(s, 15); },
         "Sitting",
         {{900, 700, 900, 700}},
         none},
        {"confused",
         false,
         none,
         [&](int s) { vm.StartConfused(s); },
         "Confused",
         {{900, 700, 900, 700}},
         [&](int) { EXPECT_TRUE(HintQueued(18)); }},
        {"leaving the water",
         false,
         none,
         [&](int s) { vm.StartLeavingWater(s); },
         "Leaving the water",
         {{340, 1427, 369, 1456}},
         none},
        // ---- Curiosity and recreation ----
        {"rock",
         false,
         none,
         [&](int s) { vm.StartCuriousAboutRock(s); },
         "Curious about the rock",
         {{484, 695, 484, 695}, {360, 690, 477, 747}, {480, 600, 507, 687}},
         none},
        {"ruins",
         false,
         none,
         [&](int s) { vm.StartCuriousAboutRuins(s); },
         "Curious about the ruins",
         {{1050, 1290, 1107, 1317}},
         none},
        {"creek",
         false,
         none,
         [&](int s) { vm.StartCuriousAboutCreek(s); },
         "Curious about the creek",
         {{300, 180, 357, 207}, {330, 261, 357, 318}},
         none},
        {"field",
         false,
         none,
         [&](int s) { vm.StartCuriousAboutField(s); },
         "Curious about the field",
         {{1200, 1020, 1347, 1077}, {1230, 780, 1317, 837}},
         none},
        {"cactus",
         false,
         none,
         [&](int s) { vm.StartCuriousAboutCactus(s); },
         "Curious about the cactus",
         {{870, 216, 981, 228}},
         none},
        {"something unusual",
         false,
         [&](int) { gs.difficulty = static_cast<int32_t>(Difficulty::Hard); },
         [&](int s) { vm.StartSeeingSomethingUnusual(s); },
         "Sees something unusual...",
         {{1134, 1341, 1266, 1473}},
         none},
        {"boulder",
         false,
         none,
         [&](int s) { vm.StartPushingBoulder(s); },
         "Trying to push the boulder",
         {{1049, 198, 1103, 206}},
         none},
        {"relaxing",
         false,
         none,
         [&](int s) { vm.StartRelaxing(s); },
         "Relaxing",
         {{72, 1310, 81, 1319}, {264, 507, 273, 526}, {1235, 1508, 1264, 1537}},
         none},
        {"exercising",
         false,
         none,
         [&](int s) { vm.StartExercising(s); },
         "Exercising",
         {{1497, 1107, 1560, 1137}, {813, 639, 990, 816}},
         [&](int s) { EXPECT_EQ(vm.At(s).carriedItem, CarriedItem::None); }},
        {"dancing", false, none, [&](int s) { vm.StartDancing(s); }, "Dancing", {{532, 526, 638, 593}}, none},
        {"rain dancing",
         false,
         none,
         [&](int s) { vm.StartRainDancing(s); },
         "Rain dancing",
         {{390, 1230, 687, 1287}},
         none},
        {"swimming",
         false,
         none,
         [&](int s) { vm.StartSwimming(s, true); },
         "Going swimming",
         {{420, 1380, 567, 1437}},
         none},
        {"lagoon",
         false,
         none,
         [&](int s) { vm.StartEnjoyingLagoon(s); },
         "Enjoying the lagoon",
         {{255, 369, 312, 426}},
         none},
        {"garden",
         false,
         none,
         [&](int s) { vm.StartEnjoyingGarden(s); },
         "Enjoying the garden",
         {garden},
         none},
        {"butterflies",
         false,
         none,
         [&](int s) { vm.StartChasingButterflies(s); },
         "Chasing butterflies",
         {garden},
         none},
        {"magic fruit",
         false,
         none,
         [&](int s) { vm.StartEnjoyingMagicFruit(s); },
         "Enjoying magic fruit",
         {{610, 213, 610, 213}},
         none},
        {"fruitless plant",
         false,
         [&](int s) { vm.At(s).selected = true; },
         [&](int s) { vm.StartStudyingFruitlessPlant(s); },
         "Studying fruitless plant",
         {{632, 205, 632, 205}},
         [&](int) { EXPECT_TRUE(HintQueued(32)); }},
        {"treasure",
         false,
         none,
         [&](int s) { vm.StartAdmiringTreasure(s); },
         "Admiring the treasure",
         {{1122, 1425, 1170, 1431}},
         none},
        {"laundry",
         false,
         none,
         [&](int s) { vm.StartLaundry(s); },
         "Laundry",
         {{843, 1317, 888, 1335}},
         [&](int s) { EXPECT_EQ(vm.At(s).carriedItem, CarriedItem::None); }},
        // ---- Honouring ----
        {"the dead",
         false,
         none,
         [&](int s) { vm.StartHonoringDead(s); },
         "Honoring the Dead",
         {{1020, 600, 1107, 687}},
         none},
        {"the idol",
         false,
         none,
         [&](int s) { vm.StartHonoringIdol(s); },
         "Honoring the Idol",
         {{360, 696, 477, 753}},
         none},
        {"the temple",
         false,
         none,
         [&](int s) { vm.StartHonoringTemple(s); },
         "Honoring the temple",
         {{1323, 1428, 1521, 1476}},
         none},
        // ---- Pairs, burial and children ----
        {"conversation",
         false,
         [&](int) { partner = Place(600, 600); },
         [&](int s) { vm.StartConversation(s); },
         nullptr,
         {{600, 605, 600, 605}},
         [&](int) { EXPECT_STREQ(vm.At(partner).statusText, "Waiting for someone"); }},
        {"waiting",
         false,
         none,
         [&](int s) { vm.StartWaiting(s); },
         "Waiting for someone",
         {{900, 700, 900, 700}},
         none},
        {"embracing",
         false,
         [&](int s) {
             vm.At(s).breedingSkill = 100;
             // The partner stands on the very spot of the villager under test, so the pair is
             // together from the start, and it is already waiting when the starter runs.
             partner = Place(900, 700, 400, Gender::Female);
             vm.StartWaiting(partner);
         },
         // The mating step begins at once and the pair agrees: both go indoors.
         [&](int s) { vm.StartEmbracing(s); },
         "Going indoors",
         {{1176, 1011, 1227, 1044}},
         [&](int) {
             // RunToEnd watches only the first villager's script, so the partner's place has to be
             // checked separately. It must have reached the same box by that time.
             EXPECT_TRUE(EndsIn(partner, {1176, 1011, 1227, 1044}));
         }},
        {"healing",
         false,
         [&](int s) {
             vm.At(s).healingSkill = 100;
             partner = Place(900, 700);
             // The patient has to be sick and waiting before the healer starts; the check then
             // looks for the sickness to be gone.
             vm.At(partner).sick = 1;
             vm.StartWaiting(partner);
         },
         [&](int s) { vm.StartHealing(s); },
         "Healing someone",
         {{900, 700, 900, 700}},
         [&](int) {
             EXPECT_EQ(vm.At(partner).sick, 0);
             // Exactly one cure, which holds only because the loop resets the statistics before
             // each row.
             EXPECT_EQ(gs.statistics.peopleCured, 1);
             // The patient's script outlasts the healer's: it still sits while the healer is
             // already back to doing nothing.
             EXPECT_STREQ(vm.At(partner).statusText, "Sitting");
         }},
        {"going indoors",
         false,
         none,
         [&](int s) {
             vm.StartGoingIndoors(s);
             // The status is compared before any frame has run, so this row begins the first
             // queued step itself to have the text in place.
             vm.BeginStep(s);
         },
         "Going indoors",
         {{1176, 1011, 1227, 1044}},
         none},
        {"burying",
         false,
         [&](int) {
             partner = Place(700, 900);
             // Health is set to 0 directly, and the frame that follows lets the village turn the
             // villager into a corpse before someone is sent to bury it.
             vm.At(partner).health = 0;
             RunFrames(1);  // the corpse is laid out
         },
         [&](int s) { vm.StartBuryingDead(s, partner); },
         "Burying the dead",
         {{1326, 240, 1473, 267}},
         [&](int s) {
             // Burial frees the slot but leaves the name in it, which the next comparison relies
             // on.
             EXPECT_FALSE(vm.At(partner).exists);
             // The loop empties the graves before each row, so this burial has to land in the
             // first record.
             EXPECT_STREQ(gs.graves[0].name, vm.At(partner).name);
             // The setup passes no age to Place, so 400 is the age a villager placed that way has.
             EXPECT_EQ(gs.graves[0].ageAtDeath, 400u);
             EXPECT_EQ(vm.At(s).carriedItem, CarriedItem::None);
         }},
        {"school",
         false,
         [&](int s) { vm.At(s).age = 100; },
         [&](int s) { vm.StartGoingToSchool(s); },
         "Going to school",
         {{518, 953, 696, 987}},
         none},
        {"golden mushroom",
         false,
         [&](int) { gs.mushroomGolden = 1; },
         [&](int s) { vm.StartPickingMushroom(s); },
         "Picking a mushroom",
         {{1206, 1134, 1212, 1167}},
         [&](int) {
             // The loop stocks 1000 food, so the golden mushroom brought in 45.
             EXPECT_EQ(gs.food, 1045);
             EXPECT_EQ(gs.statistics.mushroomsFound, 1);
             EXPECT_EQ(gs.mushroomExpiry, 1);
         }},
        // ---- Celebrations ----
        {"celebrating",
         false,
         none,
         [&](int s) { vm.StartCelebrating(s, 7); },
         "Celebrating",
         {{345, 702, 498, 765}},
         none},
        {"village celebration",
         false,
         [&](int) { partner = Place(600, 600); },
         [&](int) {
             // The starter takes no slot, since it sets the whole village celebrating. The ground
             // must be opened again after it and before the first frame, or the walks would meet
             // the real island's obstacles.
             vm.StartVillageCelebration(7);
             OpenIsland();  // the rebuild painted the real island
         },
         "Celebrating",
         {{345, 702, 498, 765}},
         [&](int) {
             // The second villager was never started on its own, so its arrival shows that the
             // celebration reached the others too.
             EXPECT_TRUE(EndsIn(partner, {345, 702, 498, 765}));
         }},
        // ---- The Golden Child ----
        {"calling butterflies",
         true,
         none,
         [&](int s) { vm.StartCallingButterflies(s); },
         "Calling Butterflies!",
         {{1455, 882, 1455, 882}},
         [&](int) { EXPECT_TRUE(gs.projects[ProjectId::Butterflies].done); }},
        {"making a party",
         true,
         none,
         [&](int s) { vm.StartMakingParty(s); },
         "Making a party",
         {{852, 669, 957, 771}},
         none},
        {"party dancing",
         false,
         none,
         [&](int s) { vm.StartPartyDancing(s); },
         "Dancing",
         {{786, 621, 1035, 831}},
         none},
        {"observing",
         false,
         none,
         [&](int s) { vm.StartObserving(s); },
         "Observing",
         {{1020, 252, 1167, 372}},
         none},
        {"gift of food",
         true,
         [&](int) { SeedMiracleChoice(2); },
         [&](int s) { vm.StartMiracle(s); },
         nullptr,
         {{1137, 1206, 1137, 1206}},
         [&](int) {
             // 1000 from the reset plus a gift of 150.
             EXPECT_EQ(gs.food, 1150);
             EXPECT_TRUE(HintQueued(58));
         }},
        {"unblocking the cave",
         true,
         none,
         [&](int s) { vm.StartUnblockingCave(s); },
         "Unblocking the Cave",
         {{1080, 198, 1131, 216}},
         [&](int) { EXPECT_TRUE(gs.projects[ProjectId::Cave].done); }},
    };

    // The order within a row is fixed: reset, place the villager, setup, start, read the status,
    // run, then check the end.
    for (const StarterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh village for every row.
        for (int i = 0; i < kVillagerSlots; ++i) vm.At(i).exists = false;
        // An earlier row may have left another map behind, as a region-map rebuild does.
        OpenIsland();
        // The base that the food checks of the mushroom and gift rows count from.
        gs.food = 1000;
        // Undoes the Hard setting that the row about something unusual makes for itself.
        gs.difficulty = static_cast<int32_t>(Difficulty::Normal);
        gs.mushroomGolden = 0;
        gs.statistics = GameStatistics{};
        // Without this, a project finished in an earlier row could satisfy a later row's check
        // that it is done.
        for (auto& project : gs.projects) project = ProjectProgress{};
        for (auto& grave : gs.graves) grave = GraveRecord{};
        // HintQueued searches the whole queue, so a hint left from an earlier row would pass for a
        // new one.
        for (int32_t& hint : gs.hintQueue) hint = 0;
        partner = -1;

        int slot = Place(900, 700);
        if (c.golden) {
            // The Golden Child takes the ordinary villager's place, so that he is alone in the
            // village and the slot handed to the callbacks is his.
            vm.At(slot).exists = false;
            slot = vm.CreateVillager(kGoldenChildFamily, SkillType::None, 0, Gender::Random, 40);
            // Drops any steps he was created with, so that the script run below is the starter's
            // alone.
            vm.ClearSteps(slot);
            // Sets a fixed starting position, whatever place CreateVillager gave him.
            vm.At(slot).x = 880;
            vm.At(slot).y = 635;
        }
        c.setup(slot);
        c.start(slot);
        if (c.status) {
            EXPECT_STREQ(vm.At(slot).statusText, c.status);
        }
        // Guards the next check: a starter that queued nothing would be idle at once and would
        // seem to have run to its end.
        EXPECT_NE(vm.At(slot).steps[0].op, StepOp::Idle);
        // Fails when the script is still running after 30 * 600 = 18000 frames. Being an ASSERT,
        // it ends the whole test, so the rows after a stuck one are not tried.
        ASSERT_TRUE(RunToEnd(slot));
        if (!c.ends.empty()) {
            bool inside = false;
            for (const FeetBox& box : c.ends) inside = inside || EndsIn(slot, box);
            EXPECT_TRUE(inside) << "ends at " << FeetX(slot) << ", " << FeetY(slot);
        }
        // The end of a script must also take the activity's status text away again.
        EXPECT_STREQ(vm.At(slot).statusText, "Nothing");
        c.check(slot);
    }
}

}  // namespace
