// WorkActivitiesTest.cpp: the work activity starters and the head-shaking refusal: every
// starter's script run to its end with what it books, the taste gates, failed attempts,
// and the shapes of the scripts that branch; and the script builder they are written with.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "island/RegionMapData.h"
#include "island/ScriptBuilder.h"
#include "tests/island/WorkScene.h"

namespace {

// Puts one selected, skilled villager in a test scene, starts a work on it and then reads either
// the queued steps or what the village has booked once those steps are done. Tests that care about
// results run the frames until the villager is idle, while tests that care about shape copy the
// script straight after the start, before a frame consumes it. Chance is fixed by SeedWhere, whose
// predicate makes the same draws in the same order as the starter will, so a seed must be set
// directly before the call it is meant for. Villager, stores and projects are shared state, so a
// test that starts several works clears the old steps between them.
class WorkActivitiesTest : public WorkScene {
protected:
    static constexpr int kMaxFrames = 30 * 600;  // ten minutes: longer than any work takes

    WorkActivitiesTest() {
        worker = Place(800, 800);
        Villager& w = v();
        w.health = 80;
        // Skilled enough that no attempt fails, not so skilled that building goes twice as fast.
        w.farmingSkill = w.buildingSkill = w.researchSkill = w.healingSkill = w.breedingSkill = 80;
        vm.SelectVillager(worker);
        gs.food = 100;
        gs.berries = 1000;
        gs.crops = 0;
    }
    Villager& v() { return vm.At(worker); }
    // Returns a copy, so the steps stay readable after the villager is cleared or given other
    // work. Idle entries are left out because they mark the unused part of the fixed step record,
    // and a size or an index therefore counts real steps only.
    std::vector<VillagerStep> Script() {
        std::vector<VillagerStep> steps;
        for (const VillagerStep& step : v().steps)
            if (step.op != StepOp::Idle) steps.push_back(step);
        return steps;
    }
    int Count(StepOp op, int param) {
        int n = 0;
        for (const VillagerStep& step : Script())
            if (step.op == op && step.param == param) ++n;
        return n;
    }
    // RunUntilIdle gives back the frames it used, and reaching the limit counts as failure. A
    // script that never empties so fails its test instead of hanging it.
    bool RunToEnd() { return RunUntilIdle(worker, kMaxFrames) < kMaxFrames; }
    void FinishWell() { gs.projects[ProjectId::Well].done = 1; }
    int32_t Progress(ProjectId id) { return gs.projects[id].progress; }
    bool Done(ProjectId id) { return gs.projects[id].done != 0; }

    int worker = -1;
};

// ---- Every starter, run to its end ----

TEST_F(WorkActivitiesTest, EveryStarterRunsToItsEndAndBooksItsWork) {
    // One row of the table. setUp runs after the common reset and just before start, so a seed
    // chosen there is still untouched when the starter draws. check runs only after the script has
    // emptied.
    struct Starter {
        const char* name;
        std::function<void()> setUp;
        std::function<void()> start;
        const char* status;  // right after the start
        std::function<void()> check;
    };
    const int w = worker;
    auto none = [] {};
    const Starter starters[] = {
        {"foraging", none, [&] { vm.StartForaging(w); }, "Foraging",
         [&] {
             EXPECT_EQ(gs.food, 107);
             EXPECT_EQ(gs.berries, 993);
         }},
        {"fishing from the left shore", [&] { SeedWhere([] { return Random(100) == 50; }); },
         [&] { vm.StartFishing(w); }, "Fishing", [&] { EXPECT_EQ(gs.food, 109); }},
        {"fishing from the right shore",
         [&] { SeedWhere([] { return Random(100) == 51 && Random(110) < 60; }); },
         [&] { vm.StartFishing(w); }, "Fishing", [&] { EXPECT_EQ(gs.food, 109); }},
        {"the big catch",
         [&] {
             v().farmingSkill = 95;
             SeedWhere([] { return Random(100) == 20; });
         },
         [&] { vm.StartFishing(w); }, "Fishing", [&] { EXPECT_EQ(gs.food, 155); }},
        {"researching, sent by the job choice", none, [&] { vm.StartResearching(w, true); }, "Researching",
         [&] {
             EXPECT_EQ(gs.techPoints, 11u);  // 80 / 7 at science level 1
             EXPECT_TRUE(HintQueued(9));
         }},
        {"researching, dropped at the table", none, [&] { vm.StartResearching(w, false); }, "Researching",
         [&] { EXPECT_EQ(gs.techPoints, 11u); }},
        {"harvesting crops", [&] { gs.crops = 5; }, [&] { vm.StartFarmingCrops(w); }, "Harvesting crops",
         [&] {
             EXPECT_EQ(gs.food, 107);
             EXPECT_EQ(gs.crops, 0);
         }},
        {"planting crops", none, [&] { vm.StartFarmingCrops(w); }, "Planting crops",
         [&] {
             EXPECT_EQ(gs.food, 100);  // the crops grow by the tick
             EXPECT_GE(v().farmingSkill, 80);
         }},
        {"watering crops", [&] { FinishWell(); }, [&] { vm.StartWateringCrops(w); }, "Watering crops",
         [&] { EXPECT_EQ(v().carriedItem, CarriedItem::None); }},
        {"watering crops at the dirty well", none, [&] { vm.StartWateringCrops(w); }, "Shaking head", none},
        {"watering the field", none, [&] { vm.StartWateringField(w); }, "Watering the field",
         [&] { EXPECT_EQ(Progress(ProjectId::Garden), 1); }},
        {"clearing the blockage", none, [&] { vm.StartClearingBlockage(w); }, "Clearing blockage",
         [&] { EXPECT_EQ(Progress(ProjectId::Lagoon), 1); }},
        {"cleaning the beach", none, [&] { vm.StartCleaningBeach(w); }, "Cleaning up the beach",
         [&] { EXPECT_EQ(Progress(ProjectId::Beach), 2); }},
        {"digging", none, [&] { vm.StartDigging(w); }, "Digging",
         [&] { EXPECT_EQ(Progress(ProjectId::Treasure), 1); }},
        {"chiseling", none, [&] { vm.StartChiseling(w, true); }, "Chiseling",
         [&] { EXPECT_EQ(Progress(ProjectId::Idol), 1); }},
        {"restoring the ruins", none, [&] { vm.StartRestoringRuins(w); }, "Restoring the ruins",
         [&] { EXPECT_EQ(Progress(ProjectId::Temple), 1); }},
        {"building the right hut", none, [&] { vm.StartBuildingHut(w, 9, true); }, "Building small hut",
         [&] { EXPECT_EQ(Progress(ProjectId::RightHut), 1); }},
        {"building the top left hut", none, [&] { vm.StartBuildingHut(w, 10, false); }, "Building small hut",
         [&] { EXPECT_EQ(Progress(ProjectId::TopLeftHut), 1); }},
        {"building the bottom left hut", none, [&] { vm.StartBuildingHut(w, 11, true); },
         "Building small hut", [&] { EXPECT_EQ(Progress(ProjectId::BottomLeftHut), 1); }},
        {"examining a hut in good repair",
         [&] {
             // The four draws of Random(4) come first because the examination picks an x and a y
             // for each of its two looks. The fifth draw decides: 70 finds the hut in good repair
             // and 69, in the next row, goes on to fix it.
             SeedWhere([] {
                 for (int i = 0; i < 4; ++i) Random(4);
                 return Random(100) == 70;
             });
         },
         [&] { vm.StartExaminingHut(w, 9); }, "Examining hut", [&] { EXPECT_TRUE(HintQueued(59)); }},
        {"examining a hut that needs fixing",
         [&] {
             SeedWhere([] {
                 for (int i = 0; i < 4; ++i) Random(4);
                 return Random(100) == 69;
             });
         },
         [&] { vm.StartExaminingHut(w, 11); }, "Fixing hut", [&] { EXPECT_FALSE(HintQueued(59)); }},
        {"fixing a hut", none, [&] { vm.StartFixingHut(w, 10); }, "Fixing hut", none},
        {"fixing huts", none, [&] { vm.StartFixingHuts(w); }, "Fixing hut",
         [&] { EXPECT_EQ(v().carriedItem, CarriedItem::None); }},
        {"founding the school", [&] { gs.messagePending[163] = 1; }, [&] { vm.StartFoundingSchool(w); },
         "Founding a school",
         [&] {
             // The school needs two results to be done, and the loop starts every row with a
             // progress of 0. One run of this script must therefore book the school twice, and the
             // same holds for the well below.
             EXPECT_TRUE(Done(ProjectId::School));
             EXPECT_TRUE(MessageQueued(163));
         }},
        {"uncovering the well", none, [&] { vm.StartUncoveringWell(w); }, "Uncovering the well",
         [&] { EXPECT_TRUE(Done(ProjectId::Well)); }},
        {"studying the medical cactus", none, [&] { vm.StartStudyingMedicalCactus(w); },
         "Studying medical cactus",
         [&] {
             EXPECT_TRUE(Done(ProjectId::MedicalCactus));
             EXPECT_TRUE(HintQueued(11));
         }},
        {"studying the strange lily", none, [&] { vm.StartStudyingStrangeLily(w); }, "Studying strange lily",
         [&] { EXPECT_TRUE(Done(ProjectId::StrangeLily)); }},
        {"studying the rare rose", none, [&] { vm.StartStudyingRareRose(w); }, "Studying rare rose",
         [&] { EXPECT_TRUE(Done(ProjectId::RareRose)); }},
        {"studying the strange plant", none, [&] { vm.StartStudyingStrangePlant(w); },
         "Studying strange plant", [&] { EXPECT_TRUE(Done(ProjectId::StrangePlant)); }},
        {"hunting the strange fish",
         [&] {
             // Three draws precede the one that decides the catch, and the predicate has to use
             // them up in the same order. A roll of 20 still catches the fish, while 21 in the
             // next row comes home with nothing.
             SeedWhere([] {
                 Random(20);
                 Random(20);
                 Random(10);
                 return Random(100) == 20;
             });
         },
         [&] { vm.StartHuntingStrangeFish(w); }, "Hunting a strange fish!",
         [&] { EXPECT_TRUE(Done(ProjectId::MagicFish)); }},
        {"hunting the strange fish in vain",
         [&] {
             SeedWhere([] {
                 Random(20);
                 Random(20);
                 Random(10);
                 return Random(100) == 21;
             });
         },
         [&] { vm.StartHuntingStrangeFish(w); }, "Hunting a strange fish!",
         [&] { EXPECT_FALSE(Done(ProjectId::MagicFish)); }},
        {"watering the strange patch", [&] { FinishWell(); }, [&] { vm.StartWateringStrangePatch(w); },
         "Trying to water strange patch", [&] { EXPECT_TRUE(HintQueued(29)); }},
        {"watering the strange patch at the dirty well", none, [&] { vm.StartWateringStrangePatch(w); },
         "Frustrated by the dirty well", [&] { EXPECT_FALSE(HintQueued(29)); }},
        {"eating", none, [&] { vm.StartEating(w); }, "Eating", [&] { EXPECT_EQ(gs.food, 99); }},
        {"drinking well water", [&] { FinishWell(); }, [&] { vm.StartDrinkingWellWater(w); },
         "Drinking well water", none},
        {"drinking at the dirty well", none, [&] { vm.StartDrinkingWellWater(w); },
         "Frustrated by the dirty well", none},
    };
    for (const Starter& s : starters) {
        SCOPED_TRACE(s.name);
        // The rows share one village, so each starts from the same stores and from projects
        // without progress. Otherwise a well finished by an earlier row would turn the dirty well
        // rows into ordinary watering, and progress checks such as 1 for the garden would depend
        // on the order of the rows.
        for (ProjectProgress& p : gs.projects) p = ProjectProgress{};
        gs.food = 100;
        gs.berries = 1000;
        gs.crops = 0;
        gs.techPoints = 0;
        // The big catch row raises this skill to 95 and practice can raise it too, so it goes back
        // to 80 before each row. The setUp of a row may then change it again.
        v().farmingSkill = 80;
        // Hints and messages of the row before must not satisfy HintQueued or MessageQueued in
        // this one.
        ClearQueues();
        vm.ClearSteps(worker);
        v().x = 780;
        v().y = 735;
        s.setUp();
        s.start();
        // Read before a frame runs, since steps carried out later may replace the text, as a
        // failed practice does with its head shaking.
        EXPECT_STREQ(v().statusText, s.status);
        // An Idle first step means an empty script. The check before the run proves that the
        // starter queued something, so the Idle found after the run means that the work was done
        // and not that it never began.
        EXPECT_NE(v().steps[0].op, StepOp::Idle);
        EXPECT_TRUE(RunToEnd());
        EXPECT_EQ(v().steps[0].op, StepOp::Idle);
        s.check();
    }
}

// The right hut's last two building trips: the first only counts, the second finishes the
// hut, which then stands on the region map.
TEST_F(WorkActivitiesTest, BuildingTheLastOfTheRightHutPutsItOnTheMap) {
    const Rect hut = region_map_data::kRightHut;
    // The middle of the hut's rectangle is probed, well away from edges where a neighbouring spot
    // could answer instead.
    const int32_t cx = (hut.left + hut.right) / 2;
    const int32_t cy = (hut.top + hut.bottom) / 2;
    // The hut is done at 250 and a building skill of 80 counts one per trip. From 248 the first
    // trip gives 249 and the second 250, so both sides of the threshold are seen.
    gs.projects[ProjectId::RightHut].progress = 248;
    gs.messagePending[160] = 1;
    v().assignedTask = AssignedTask::BuildRightHut;
    vm.StartBuildingHut(worker, 9, true);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(Progress(ProjectId::RightHut), 249);
    EXPECT_EQ(map.SpotAt(cx, cy), MapSpot::Ground);  // the open test island, not rebuilt yet
    vm.StartBuildingHut(worker, 9, true);
    ASSERT_TRUE(RunToEnd());
    EXPECT_TRUE(Done(ProjectId::RightHut));
    EXPECT_EQ(Progress(ProjectId::RightHut), 250);
    EXPECT_EQ(map.SpotAt(cx, cy), MapSpot::RightHut);
    EXPECT_EQ(v().assignedTask, AssignedTask::None);
    // Hours are cut to whole ones: a clock at about 10000 s, divided by 3600, gives 2.
    EXPECT_EQ(gs.statistics.completionHours[ProjectId::RightHut], 2);
    EXPECT_TRUE(MessageQueued(160));
}

// ---- Taste gates ----

TEST_F(WorkActivitiesTest, DislikedWorkIsRefusedMostOfTheTime) {
    // One disliked word and the work it spoils. The gate refuses when a roll of Random(100) is
    // below chance. A refusal either sends the villager running or, with runsAway false, just
    // leaves it without a script.
    struct Gate {
        const char* name;
        std::function<void(int)> start;
        TasteWord word;
        int chance;  // 100: always
        bool runsAway;
        const char* status;
    };
    const Gate gates[] = {
        {"berries", [&](int s) { vm.StartForaging(s); }, TasteWord::Berries, 75, true, "Foraging"},
        {"bushes", [&](int s) { vm.StartForaging(s); }, TasteWord::Bushes, 75, true, "Foraging"},
        {"fish", [&](int s) { vm.StartFishing(s); }, TasteWord::Fish, 100, true, "Fishing"},
        {"turnips", [&](int s) { vm.StartFarmingCrops(s); }, TasteWord::Turnips, 75, false, "Planting crops"},
        {"rocks", [&](int s) { vm.StartClearingBlockage(s); }, TasteWord::Rocks, 75, true,
         "Clearing blockage"},
        {"drift wood", [&](int s) { vm.StartCleaningBeach(s); }, TasteWord::DriftWood, 85, false,
         "Cleaning up the beach"},
    };
    static constexpr Point kRefuges[4] = {{1300, 497}, {958, 861}, {557, 738}, {491, 298}};
    for (const Gate& g : gates) {
        SCOPED_TRACE(g.name);
        v().dislikes[2] = static_cast<int32_t>(g.word);
        // The rolls sit on both sides of the limit. With a chance of 75, the rolls 0 and 74 refuse
        // and 75 lets the work start. With a chance of 100 the third value is no possible roll and
        // is skipped.
        for (int roll : {0, g.chance - 1, g.chance}) {
            if (roll >= 100) continue;
            SCOPED_TRACE(roll);
            vm.ClearSteps(worker);
            // The old step and the text "Before" make a refusal visible. The step has to be gone
            // afterwards, which shows that a refused start still ends the earlier work, and an
            // unchanged text shows that the quiet refusal sets no status.
            vm.PushStep(worker, StepOp::Stand, 0, 0, 5, 0, 0);  // whatever it was doing
            std::strcpy(v().statusText, "Before");
            // A gate of 100 refuses whatever is rolled, so no seed is looked for.
            if (g.chance < 100) SeedWhere([&] { return Random(100) == roll; });
            g.start(worker);
            if (roll >= g.chance) {
                EXPECT_STREQ(v().statusText, g.status);
                continue;
            }
            if (g.runsAway) {
                EXPECT_STREQ(v().statusText, "Running away");
                // An assertion that stops the test, because the next line reads the first step and
                // an empty script has none.
                ASSERT_EQ(Script().size(), 1u);
                const VillagerStep walk = Script()[0];
                EXPECT_EQ(walk.op, StepOp::WalkTo);
                // The third value of a walk is 300 here, where a walk written by the script
                // builder without one gets 100.
                EXPECT_EQ(walk.param, 300);
                bool known = false;
                // Which of the four refuges is taken is left to chance, so any of them passes, but
                // x and y must belong to the same one.
                for (const Point& p : kRefuges) known = known || (walk.x == p.x && walk.y == p.y);
                EXPECT_TRUE(known);
            } else {
                EXPECT_STREQ(v().statusText, "Before");
                EXPECT_TRUE(Script().empty());
            }
        }
        // Frees the taste slot after each gate. The comparison of two foraging scripts below needs
        // a villager without any dislike left over from the last row.
        v().dislikes[2] = kNoTaste;
    }
    // Without the dislike nothing is drawn for the gate: the same seed gives the same script.
    vm.ClearSteps(worker);
    // Seeding with the same number before both starts makes the first walk a probe for extra
    // draws. If the gate drew a number for a dislike that does not concern foraging, the second
    // walk would take its x and y from later draws and land elsewhere.
    kit::RandomGenerator::Seed(77);
    vm.StartForaging(worker);
    const VillagerStep first = v().steps[0];
    vm.ClearSteps(worker);
    v().dislikes[0] = static_cast<int32_t>(TasteWord::Fish);  // a word the forager does not mind
    kit::RandomGenerator::Seed(77);
    vm.StartForaging(worker);
    EXPECT_EQ(v().steps[0].x, first.x);
    EXPECT_EQ(v().steps[0].y, first.y);
}

// ---- Failed attempts and refusals ----

TEST_F(WorkActivitiesTest, FailedAttemptProducesNothing) {
    v().farmingSkill = 0;
    vm.StartForaging(worker);
    int frames = 0;
    while (v().steps[0].op != StepOp::PracticeSkill && frames++ < kMaxFrames) RunFrames(1);
    ASSERT_EQ(v().steps[0].op, StepOp::PracticeSkill);
    // At skill 0 the highest roll that succeeds is 30, so any roll above it makes the attempt
    // fail.
    SeedWhere([] { return Random(100) > 30; });
    RunFrames(1);
    EXPECT_STREQ(v().statusText, "Shaking head");
    // The failed practice replaces the whole script, including the result that was waiting behind
    // it. That is why berries and food are still at their starting values at the end.
    EXPECT_EQ(Count(StepOp::WorkResult, static_cast<int>(WorkResult::Berries)), 0);
    EXPECT_TRUE(HintQueued(14));
    EXPECT_TRUE(RunToEnd());
    EXPECT_EQ(gs.berries, 1000);
    EXPECT_EQ(gs.food, 100);
    EXPECT_EQ(v().farmingSkill, 0);
}

TEST_F(WorkActivitiesTest, ShakingHeadSaysNoInTheVillagersOwnVoice) {
    // The sound depends on gender and on the name index. In these rows the even indices 4 and 10
    // get the lower sound of their pair, 22 and 26, and the odd indices 7 and 99 the higher one,
    // 23 and 27.
    struct Case {
        Gender gender;
        int nameIndex;
        int sound;
    };
    const Case cases[] = {
        {Gender::Female, 4, 22}, {Gender::Female, 7, 23}, {Gender::Male, 10, 26}, {Gender::Male, 99, 27}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        vm.ClearSteps(worker);
        v().gender = c.gender;
        v().nameIndex = c.nameIndex;
        // A fixed position makes the walk exact: 500 + 20 gives 520 and 400 + 86 gives 486.
        v().x = 500;
        v().y = 400;
        vm.StartShakingHead(worker);
        EXPECT_STREQ(v().statusText, "Shaking head");
        const std::vector<VillagerStep> s = Script();
        ASSERT_EQ(s.size(), 5u);
        EXPECT_EQ(s[0].op, StepOp::SetFacing);
        EXPECT_EQ(s[0].x, 1);
        EXPECT_EQ(s[0].y, 1);
        EXPECT_EQ(s[1].op, StepOp::WalkTo);
        EXPECT_EQ(s[1].x, 520);  // a step down from where the villager stands
        EXPECT_EQ(s[1].y, 486);
        EXPECT_EQ(s[2].op, StepOp::StartSound);
        EXPECT_EQ(s[2].param, c.sound);
        EXPECT_EQ(s[3].op, StepOp::NodPose);
        EXPECT_EQ(s[3].endTime, 3u);
        EXPECT_EQ(s[4].op, StepOp::StopSound);
    }
}

TEST_F(WorkActivitiesTest, UnknownHutsClearTheScriptAndStartNothing) {
    // Huts are numbered 9 to 11, so 8 and 12 are the nearest values outside the range, with 0 and
    // -1 as further bad input.
    for (int hut : {0, 8, 12, -1}) {
        SCOPED_TRACE(hut);
        std::strcpy(v().statusText, "Before");
        for (int op = 0; op < 3; ++op) {
            // Each of the three starters gets a step to clear. Without it an empty script would
            // prove nothing.
            vm.PushStep(worker, StepOp::Stand, 0, 0, 5, 0, 0);
            if (op == 0) vm.StartBuildingHut(worker, hut, true);
            if (op == 1) vm.StartExaminingHut(worker, hut);
            if (op == 2) vm.StartFixingHut(worker, hut);
            EXPECT_TRUE(Script().empty());
            EXPECT_STREQ(v().statusText, "Before");
        }
    }
}

TEST_F(WorkActivitiesTest, WateringBeforeTheWellIsUncoveredEndsAtTheWell) {
    vm.StartWateringCrops(worker);
    const std::vector<VillagerStep> s = Script();
    // One walk to the well plus the five steps of the head shaking make six. The x of the walk is
    // 1077 plus three times a draw from 0 to 17, so it is at most 1128.
    ASSERT_EQ(s.size(), 6u);
    EXPECT_EQ(s[0].op, StepOp::WalkTo);
    EXPECT_GE(s[0].x, 1077);
    EXPECT_LE(s[0].x, 1077 + 3 * 17);
    EXPECT_EQ(s[1].op, StepOp::SetFacing);  // then the head shaking
    EXPECT_EQ(Count(StepOp::PracticeSkill, static_cast<int>(SkillType::Farming)), 0);
}

// ---- Shapes of the branching scripts ----

TEST_F(WorkActivitiesTest, TheBigCatchIsNotPractised) {
    // With a skill of 95 a roll of 20 is a big catch and 21 an ordinary one, so the two halves of
    // the test differ only in that one roll.
    v().farmingSkill = 95;
    SeedWhere([] { return Random(100) == 20; });
    vm.StartFishing(worker);
    std::vector<VillagerStep> s = Script();
    EXPECT_EQ(Count(StepOp::PracticeSkill, static_cast<int>(SkillType::Farming)), 0);
    EXPECT_EQ(Count(StepOp::SetCarriedItem, 9), 1);
    EXPECT_EQ(Count(StepOp::WorkResult, static_cast<int>(WorkResult::BigCatch)), 1);
    EXPECT_EQ(s.back().op, StepOp::Wait);
    EXPECT_EQ(s.back().endTime, 10u);

    vm.ClearSteps(worker);  // an ordinary catch practises before it delivers
    SeedWhere([] { return Random(100) == 21; });
    vm.StartFishing(worker);
    s = Script();
    // Both start at s.size(), an index that no step has. A script without practice then fails the
    // comparison, because its index cannot be below that of the result. The order matters since a
    // failed practice drops everything behind it, and the fish must be among what is dropped.
    size_t practice = s.size(), result = s.size();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i].op == StepOp::PracticeSkill) practice = i;
        if (s[i].op == StepOp::WorkResult) result = i;
    }
    EXPECT_LT(practice, result);
    EXPECT_EQ(s[result].param, static_cast<int>(WorkResult::Fish));
    EXPECT_EQ(Count(StepOp::SetCarriedItem, 8), 1);
}

TEST_F(WorkActivitiesTest, ExaminingAHutLooksTwiceThenMayFixItInOneWholeScript) {
    SeedWhere([] {
        for (int i = 0; i < 4; ++i) Random(4);
        return Random(100) < 70;
    });
    vm.StartExaminingHut(worker, 10);
    const std::vector<VillagerStep> s = Script();
    // Two looks of five steps each fill the entries 0 to 9, and the fixing adds 19 more from entry
    // 10 on. The walks of the looks are therefore s[0] and s[5], each spread over 0, 3, 6 or 9
    // from its base, such as 252 to 261.
    ASSERT_EQ(s.size(), 29u);  // the longest script: every step fits
    EXPECT_GE(s[0].x, 252);
    EXPECT_LE(s[0].x, 261);
    EXPECT_GE(s[0].y, 966);
    EXPECT_LE(s[0].y, 975);
    EXPECT_GE(s[5].x, 342);
    EXPECT_LE(s[5].x, 351);
    EXPECT_EQ(s[10].op, StepOp::WalkTo);  // the fixing follows at once
    EXPECT_EQ(s.back().op, StepOp::PracticeSkill);
    EXPECT_EQ(s.back().param, static_cast<int>(SkillType::Building));
    EXPECT_STREQ(v().statusText, "Fixing hut");
}

TEST_F(WorkActivitiesTest, StudiedPlantsTrainHealingInstead) {
    const std::function<void()> studies[] = {
        [&] { vm.StartStudyingMedicalCactus(worker); }, [&] { vm.StartStudyingStrangeLily(worker); },
        [&] { vm.StartStudyingRareRose(worker); }, [&] { vm.StartStudyingStrangePlant(worker); }};
    const ProjectId plants[] = {ProjectId::MedicalCactus, ProjectId::StrangeLily, ProjectId::RareRose,
                                ProjectId::StrangePlant};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // A result id has the same number as the project it counts for, so the plant's id serves
        // to find its result step.
        const int result = static_cast<int>(plants[i]);
        const int healing = static_cast<int>(SkillType::Healing);
        vm.ClearSteps(worker);
        studies[i]();
        EXPECT_EQ(Count(StepOp::WorkResult, result), 1);
        EXPECT_EQ(Count(StepOp::PracticeSkill, healing), 0);
        // Sets the plant as understood by hand, so the second script takes the other branch: no
        // result step, and one practice of healing in its place.
        gs.projects[plants[i]].done = 1;
        vm.ClearSteps(worker);
        studies[i]();
        EXPECT_EQ(Count(StepOp::WorkResult, result), 0);
        EXPECT_EQ(Count(StepOp::PracticeSkill, healing), 1);
    }
}

TEST_F(WorkActivitiesTest, WateringTheStrangePatchAtMostFits) {
    FinishWell();
    // 2 is the highest value Random(3) can give, so this is the longest form of the script. The
    // final step must be the result, which would be the first to go missing if the script did not
    // fit.
    SeedWhere([] { return Random(3) == 2; });  // five trips
    vm.StartWateringStrangePatch(worker);
    const std::vector<VillagerStep> s = Script();
    EXPECT_EQ(s.size(), 28u);
    EXPECT_EQ(s.back().op, StepOp::WorkResult);
    EXPECT_EQ(s.back().param, static_cast<int>(WorkResult::StrangePatch));
}

TEST_F(WorkActivitiesTest, ForagingHintsTheSelectedVillagerAtOnce) {
    vm.StartForaging(worker);
    EXPECT_TRUE(HintQueued(6));
    // The hint of the first start would otherwise still be in the queue and hide whether the
    // unselected villager queued one.
    ClearQueues();
    vm.ClearSteps(worker);
    vm.ClearSelection();
    vm.StartForaging(worker);
    EXPECT_FALSE(HintQueued(6));
}

// ---- The script builder ----

TEST_F(WorkActivitiesTest, ScriptBuilderWritesStepsInReadingOrder) {
    ScriptBuilder s(vm, worker);
    const std::string longText = "A status text far longer than the forty bytes the record holds";
    s.Status(longText.c_str());
    // The record has room for 40 bytes, of which the last is needed for the terminating zero, so
    // 39 characters remain.
    EXPECT_EQ(std::string(v().statusText), longText.substr(0, 39));

    kit::RandomGenerator::Seed(5);
    // Works out the random walk beforehand from the same seed: each axis is a base plus three
    // times a draw below the given count. Two separate statements fix the order of the draws,
    // which the order of evaluation inside one argument list would not.
    const int x = 10 + 3 * Random(7);
    const int y = 20 + 3 * Random(9);
    kit::RandomGenerator::Seed(5);
    // Front moves only the step that follows it. The sound goes to the head of the script, while
    // the walk and the result written afterwards are added at the end again, as entries 4 and 5.
    s.Walk({10, 7}, {20, 9}).Stand(3, 5).Carry(CarriedItem::Spear).Front().Sound(59);
    s.Walk(4, 5, 300).Result(WorkResult::Well);
    const std::vector<VillagerStep> steps = Script();
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[0].op, StepOp::StartSound);  // put in front
    EXPECT_EQ(steps[0].param, 59);
    EXPECT_EQ(steps[1].op, StepOp::WalkTo);
    EXPECT_EQ(steps[1].x, x);  // x is drawn before y
    EXPECT_EQ(steps[1].y, y);
    EXPECT_EQ(steps[1].param, 100);
    EXPECT_EQ(steps[2].op, StepOp::Stand);
    EXPECT_EQ(steps[2].endTime, 3u);
    EXPECT_EQ(steps[2].param, 5);
    EXPECT_EQ(steps[3].param, static_cast<int>(CarriedItem::Spear));
    EXPECT_EQ(steps[4].param, 300);
    EXPECT_EQ(steps[5].op, StepOp::WorkResult);
    EXPECT_EQ(steps[5].param, static_cast<int>(WorkResult::Well));

    ScriptBuilder nobody(vm, -1);  // no villager: nothing is written
    nobody.Status("x").SayNo().Walk(1, 1);
    nobody.Begin();
}

}  // namespace
