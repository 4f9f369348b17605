// WorkResultTest.cpp: skill practice and learning with its tutorial lessons, the work
// results (projects and their completion, food and stores, tech points, plant studies,
// gifts), injuries and their log lines, and the small services: hints, selection, the
// housing test, the corpse search and the skill queries.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "island/RegionMapData.h"
#include "island/WorkResult.h"
#include "tests/island/WorkScene.h"

namespace {

// Books work results and practice attempts directly on one villager, without running the scripts
// that normally lead to them, and compares the village before and after. The stores, projects,
// pending messages and log belong to the shared village, so tests that loop over cases reset what
// they count. Random outcomes are pinned by SeedWhere with a predicate that repeats the coming
// draws in order. The villager starts unselected, which matters because many hints are queued for
// the selected villager only.
class WorkResultTest : public WorkScene {
protected:
    WorkResultTest() {
        worker = Place(600, 600);
        v().health = 90;
        gs.berries = 1000;
        gs.crops = 0;
        gs.food = 100;
    }
    Villager& v() { return vm.At(worker); }
    void Apply(WorkResult result) { vm.ApplyWorkResult(worker, static_cast<int>(result)); }
    // A result without the small chance of an injury getting in the way.
    void ApplyUninjured(WorkResult result) {
        // An injury happens on the rolls 0 and 1 of the first Random(100), so a seed that starts
        // with 2 or more avoids it. The seed is searched anew for each call, since the call before
        // has used up draws.
        SeedWhere([] { return Random(100) >= 2; });
        Apply(result);
    }
    ProjectProgress& project(ProjectId id) { return gs.projects[id]; }
    // The housing test for a tribe of exactly this many living villagers, none expecting.
    bool HasRoomForBaby(int population) {
        // Rewrites every slot, the worker's included, so a population left by an earlier case
        // cannot leak into the next. Slots from population upward are marked as free, and the
        // living ones get health and no nursing time, so that neither corpses nor expected babies
        // alter the count.
        for (int slot = 0; slot < kVillagerSlots; ++slot) {
            Villager& x = vm.At(slot);
            x.exists = slot < population;
            x.health = 90;
            x.nursingSince = 0;
        }
        return vm.HasRoomForBaby();
    }

    int worker = -1;
};

// ---- Practice and learning ----

TEST_F(WorkResultTest, PracticeGainsByTypeAndSkill) {
    // An attempt succeeds when its roll is at most skill + 30: 30 at skill 0, 75 at 45, 99 at 69.
    // The gains in the rows fit (100 - 2 * skill) / 10 in whole numbers, so 10 at 0, 8 at 10, 6 at
    // 20 and 1 at 45. Building divides by 9 and gets 11 at 0.
    struct Case {
        SkillType type;
        int skill;
        int roll;  // the success check's draw
        bool succeeds;
        int after;
        int32_t hint;
    };
    const Case cases[] = {
        {SkillType::Farming, 0, 30, true, 10, 3},      // the highest roll that still succeeds at 0
        {SkillType::Farming, 0, 31, false, 0, 14},     // one more fails
        {SkillType::Building, 0, 0, true, 11, 17},     // builders learn by ninths
        {SkillType::Research, 45, 75, true, 46, 10},   // the last skill with a sure point
        {SkillType::Building, 45, 0, true, 46, 17},    //
        {SkillType::Healing, 20, 50, true, 26, 20},    //
        {SkillType::Breeding, 10, 40, true, 18, 15},   //
        {SkillType::Research, 60, 91, false, 60, 12},  // research fails with its own hint
        {SkillType::Healing, 69, 99, true, 69, 20},    // gain 0 and no lucky point (second draw below)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.type) << " at " << c.skill << ", roll " << c.roll);
        vm.ClearSteps(worker);
        ClearQueues();
        // The practice hints are queued for the selected villager only.
        v().selected = true;
        *v().Skill(c.type) = c.skill;
        // Stands for the rest of the work behind the practice step. Success must leave it in place
        // and failure must remove it.
        vm.PushStep(worker, StepOp::WorkResult, 0, 0, 0, 0, 14);
        SeedWhere([&] {
            if (Random(100) != c.roll) return false;
            // From skill 46 on the regular gain is 0 and a further draw may still give a point, so
            // the predicate keeps that draw above 25, where it misses. Below 46 it draws nothing
            // more.
            return c.skill < 46 || Random(100) > 25;  // no lucky point for the high skill
        });
        EXPECT_EQ(vm.PracticeSkill(worker, c.type), c.succeeds);
        EXPECT_EQ(*v().Skill(c.type), c.after);
        EXPECT_TRUE(HintQueued(c.hint));
        if (c.succeeds) {
            EXPECT_EQ(v().steps[0].op, StepOp::WorkResult);  // the rest of the work stays
        } else {
            EXPECT_STREQ(v().statusText, "Shaking head");  // the rest of the work is gone
            EXPECT_EQ(v().steps[0].op, StepOp::SetFacing);
            for (const VillagerStep& step : v().steps) EXPECT_NE(step.op, StepOp::WorkResult);
        }
    }
}

TEST_F(WorkResultTest, HighSkillsGainAPointOnlyNowAndThen) {
    // A skill of 46 or more grows by one point only if the first draw is at most 25 and the second
    // is not below the skill. The higher the skill, the fewer second draws pass: at 90 only 90 to
    // 99 do.
    struct Case {
        int skill;
        int first, second;  // the two draws after the success check
        int after;
    };
    const Case cases[] = {
        {46, 25, 46, 47},  // both draws pass
        {46, 26, 99, 46},  // the first misses
        {46, 0, 45, 46},   // the second is below the skill
        {90, 10, 95, 91},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skill << ": " << c.first << ", " << c.second);
        v().farmingSkill = c.skill;
        SeedWhere(
            [&] { return Random(100) <= c.skill + 30 && Random(100) == c.first && Random(100) == c.second; });
        EXPECT_TRUE(vm.PracticeSkill(worker, SkillType::Farming));
        EXPECT_EQ(v().farmingSkill, c.after);
    }
}

TEST_F(WorkResultTest, MasteredSkillStaysAndHintsOnlyOnTheVillageView) {
    v().selected = true;
    v().buildingSkill = 100;
    // A mastered skill still counts as a successful attempt on either screen. Only its hint
    // depends on the screen, so the same call is made twice with nothing else changed.
    gs.currentScreen = static_cast<int32_t>(ScreenId::OverviewMap);
    EXPECT_TRUE(vm.PracticeSkill(worker, SkillType::Building));
    EXPECT_EQ(v().buildingSkill, 100);
    EXPECT_FALSE(HintQueued(16));
    gs.currentScreen = static_cast<int32_t>(ScreenId::MainGame);
    EXPECT_TRUE(vm.PracticeSkill(worker, SkillType::Building));
    EXPECT_TRUE(HintQueued(16));
    // The ordinary building hint, 17, gives way to the hint for a mastered skill.
    EXPECT_FALSE(HintQueued(17));

    v().selected = false;  // hints are for the selected villager only
    ClearQueues();
    v().healingSkill = 0;
    SeedWhere([] { return Random(100) == 0; });
    EXPECT_TRUE(vm.PracticeSkill(worker, SkillType::Healing));
    EXPECT_EQ(v().healingSkill, 10);
    // Free entries of the hint queue are 0 and are filled from the front, so a zero in the first
    // one means that no hint was queued at all.
    EXPECT_EQ(gs.hintQueue[0], 0);

    // A skill type without a skill and slot numbers outside the table count as failed attempts and
    // are not used for a lookup.
    EXPECT_FALSE(vm.PracticeSkill(worker, SkillType::None));
    EXPECT_FALSE(vm.PracticeSkill(-1, SkillType::Farming));
    EXPECT_FALSE(vm.PracticeSkill(256, SkillType::Farming));
}

TEST_F(WorkResultTest, TutorialAttemptFailsOnceThenCannotFailUntilTheLessonIsShown) {
    // The two lessons work as a pair. The first failure shows the failure lesson, and from then on
    // attempts succeed regardless of the roll for as long as the success lesson is still pending.
    struct Case {
        SkillType type;
        int32_t successLesson, failureLesson;
        bool successLessonHere;  // breeding's first lesson comes from the mating step
    };
    const Case cases[] = {
        {SkillType::Farming, 101, 123, true},
        {SkillType::Research, 103, 125, true},
        {SkillType::Breeding, 111, 127, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ClearQueues();
        // Clears the selection so that the checks further down prove that the failure lesson
        // itself selected the villager.
        vm.ClearSelection();
        gs.messagePending[c.successLesson] = 1;
        gs.messagePending[c.failureLesson] = 1;
        *v().Skill(c.type) = 0;

        // A roll of 99 is far above the limit of 30 at skill 0, so this attempt fails on its own
        // merits and brings up the failure lesson.
        SeedWhere([] { return Random(100) == 99; });
        EXPECT_FALSE(vm.PracticeSkill(worker, c.type));
        EXPECT_TRUE(MessageQueued(c.failureLesson));
        EXPECT_EQ(gs.messagePending[c.failureLesson], 0);
        EXPECT_TRUE(v().selected);
        EXPECT_EQ(gs.selectedVillager, worker);

        // The next attempt succeeds whatever the roll.
        SeedWhere([] { return Random(100) == 99; });
        EXPECT_TRUE(vm.PracticeSkill(worker, c.type));
        EXPECT_EQ(*v().Skill(c.type), 10);
        // Farming and research show their success lesson here and take it off. For breeding it
        // stays pending, because practice is not what shows it.
        EXPECT_EQ(MessageQueued(c.successLesson), c.successLessonHere);
        EXPECT_EQ(gs.messagePending[c.successLesson] == 0, c.successLessonHere);
        // Takes the breeding lesson off by hand, as if it had been shown. While it is pending,
        // attempts cannot fail, and the failure expected next would not happen.
        if (!c.successLessonHere) gs.messagePending[c.successLesson] = 0;

        // Lessons are shown once.
        ClearQueues();
        SeedWhere([] { return Random(100) == 99; });
        // The skill is now 10, which raises the limit to 40, still far below 99. With both lessons
        // used up the attempt fails as usual and shows nothing.
        EXPECT_FALSE(vm.PracticeSkill(worker, c.type));
        EXPECT_FALSE(MessageQueued(c.failureLesson));
    }
}

TEST_F(WorkResultTest, ResearchLessonTakesTheFailureLessonOffToo) {
    gs.messagePending[103] = 1;
    gs.messagePending[125] = 1;
    // At skill 50 any roll up to 80 succeeds, so 10 is a success without help from the lessons.
    // Once research has worked, the lesson about its failure is pointless, and it is taken off
    // without being queued.
    v().researchSkill = 50;
    SeedWhere([] { return Random(100) == 10; });
    EXPECT_TRUE(vm.PracticeSkill(worker, SkillType::Research));  // an ordinary success
    EXPECT_TRUE(MessageQueued(103));
    EXPECT_EQ(gs.messagePending[125], 0);
    EXPECT_FALSE(MessageQueued(125));
}

// ---- Food and stores ----

TEST_F(WorkResultTest, BerriesTakeATenthOfATenthAndAtLeastTwo) {
    // The take shrinks with the stock but never falls below 2, so one berry left still feeds two
    // and the stock stops at 0. The forager's task ends when little remains: 99 left clears it,
    // 198 left does not.
    struct Case {
        int berries;
        int take;
        int left;
        bool taskCleared;
    };
    const Case cases[] = {
        {1000, 7, 993, false}, {200, 2, 198, false}, {101, 2, 99, true},  // too few left: the forager stops
        {1, 2, 0, true},  // nearly empty bushes still give two
        {0, 2, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.berries);
        gs.berries = c.berries;
        gs.food = 100;
        gs.statistics.foodGathered = 5;
        v().assignedTask = AssignedTask::Forage;
        Apply(WorkResult::Berries);
        EXPECT_EQ(gs.food, 100 + c.take);
        EXPECT_EQ(gs.berries, c.left);
        EXPECT_EQ(gs.statistics.foodGathered, 5 + c.take);
        EXPECT_EQ(v().assignedTask == AssignedTask::None, c.taskCleared);
    }
    std::string name = v().name;
    std::string log = LogText();
    // The log keeps the lines of all cases, so the line of the first one, with 993 berries and 107
    // food, can still be found after the loop.
    EXPECT_NE(log.find(name + " collected some berries. Berries remaining: 993\n"), std::string::npos);
    EXPECT_NE(log.find("Current food available to eat: 107\n"), std::string::npos);
}

TEST_F(WorkResultTest, FoodResults) {
    struct Case {
        WorkResult result;
        int foodGain;
        int mushrooms;
    };
    const Case cases[] = {
        {WorkResult::Fish, 9, 0},        {WorkResult::BigCatch, 55, 0},       {WorkResult::Crops, 7, 0},
        {WorkResult::Mushroom, 8, 1},    {WorkResult::GoldenMushroom, 45, 1}, {WorkResult::GiftFood, 150, 0},
        {WorkResult::GiftBerries, 0, 0}, {WorkResult::GiftCrops, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        gs.food = 100;
        gs.statistics.foodGathered = 0;
        gs.statistics.mushroomsFound = 0;
        // Only 5 crops are in store although a harvest yields 7. The food gain is the full 7 all
        // the same.
        gs.crops = 5;
        Apply(c.result);
        EXPECT_EQ(gs.food, 100 + c.foodGain);
        // The gift of food counts as gathered like any catch, while gifts of berries and crops
        // fill their own stores and leave both food and this figure alone.
        EXPECT_EQ(gs.statistics.foodGathered, c.foodGain);
        EXPECT_EQ(gs.statistics.mushroomsFound, c.mushrooms);
    }
    // Crops leave no debt; the gifts fill the stores and say so.
    gs.crops = 5;
    ClearQueues();
    Apply(WorkResult::Crops);
    EXPECT_EQ(gs.crops, 0);
    gs.berries = 10;
    Apply(WorkResult::GiftBerries);
    Apply(WorkResult::GiftCrops);
    Apply(WorkResult::GiftFood);
    // Each of these gifts adds 400: 10 berries become 410, and the crops, emptied just before by
    // the harvest, become 400. The hints are queued although the worker is not selected.
    EXPECT_EQ(gs.berries, 410);
    EXPECT_EQ(gs.crops, 400);
    EXPECT_TRUE(HintQueued(56));
    EXPECT_TRUE(HintQueued(57));
    EXPECT_TRUE(HintQueued(58));
    std::string log = LogText();
    // The log line shows 5 - 7 = -2, the remainder before it is cut to 0 for the store.
    EXPECT_NE(log.find(std::string(v().name) + " collected some crops. Crops remaining: -2\n"),
              std::string::npos);
}

TEST_F(WorkResultTest, PlentyOfFoodEndsTheWorryOnce) {
    gs.messagePending[143] = 1;
    // A fish adds 9, so the first one lifts the food from 795 to 804, past the mark of 800.
    // Queueing the message clears its pending flag, which is why the second fish, with even more
    // food, adds no copy.
    gs.food = 795;
    Apply(WorkResult::Fish);  // 804
    EXPECT_EQ(MessageCount(143), 1);
    EXPECT_EQ(gs.messagePending[143], 0);
    Apply(WorkResult::Fish);
    EXPECT_EQ(MessageCount(143), 1);

    // The gift of food does not count for it; berries do.
    ClearQueues();
    gs.messagePending[143] = 1;
    gs.food = 795;
    // 795 + 150 is well past 800, yet the flag stays pending. That leaves it for the berries
    // below, where 799 + 7 gives 806 and queues the message.
    Apply(WorkResult::GiftFood);
    EXPECT_FALSE(MessageQueued(143));
    gs.food = 799;
    Apply(WorkResult::Berries);
    EXPECT_TRUE(MessageQueued(143));
}

TEST_F(WorkResultTest, HintsOfTheSelectedVillager) {
    Apply(WorkResult::BigCatch);
    Apply(WorkResult::StrangePatch);
    EXPECT_FALSE(HintQueued(41));
    EXPECT_FALSE(HintQueued(29));
    // The same two results are applied again with selection as the only difference, so the hints
    // can only be due to it.
    vm.SelectVillager(worker);
    Apply(WorkResult::BigCatch);
    Apply(WorkResult::StrangePatch);
    EXPECT_TRUE(HintQueued(41));
    EXPECT_TRUE(HintQueued(29));
}

TEST_F(WorkResultTest, EatingHealsHalfTheTimeAndUsesFood) {
    // Healing is a matter of chance, so 200 meals are counted. About 100 should heal, and the
    // bounds of 71 to 129 lie some four standard deviations away, wide enough for ordinary luck.
    // Food must fall by one at every meal, healing or not.
    int healed = 0;
    for (int i = 0; i < 200; ++i) {
        v().health = 50;
        gs.food = 10;
        ClearQueues();
        Apply(WorkResult::Eating);
        EXPECT_EQ(gs.food, 9);
        if (v().health == 51) {
            ++healed;
            EXPECT_TRUE(HintQueued(7));
        } else {
            EXPECT_EQ(v().health, 50);
            EXPECT_FALSE(HintQueued(7));
        }
    }
    EXPECT_GT(healed, 70);
    EXPECT_LT(healed, 130);

    v().health = 100;  // healthy: nothing eaten
    gs.food = 10;
    Apply(WorkResult::Eating);
    EXPECT_EQ(gs.food, 10);
    v().health = 50;  // nothing to eat
    gs.food = 0;
    Apply(WorkResult::Eating);
    EXPECT_EQ(gs.food, 0);
    EXPECT_EQ(v().health, 50);
}

TEST_F(WorkResultTest, ResearchEarnsTechPointsByScienceLevel) {
    // The science level sets the divisor of the skill, in whole numbers: 52 / 7 is 7 at level 1,
    // 52 / 5 is 10 at level 2 and 52 / 3 is 17 at level 3. Levels outside 1 to 3 count as level 1,
    // and a skill of 2 at level 3 earns nothing.
    struct Case {
        int level;
        int skill;
        uint32_t points;
    };
    const Case cases[] = {{1, 52, 7}, {2, 52, 10}, {3, 52, 17}, {0, 52, 7}, {4, 52, 7}, {3, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        gs.technologyLevels[Technology::Science].level = c.level;
        v().researchSkill = c.skill;
        gs.techPoints = 3;
        gs.statistics.pointsEarned = 1;
        // Research can injure too, so the injury draw is steered away here.
        ApplyUninjured(WorkResult::Research);
        EXPECT_EQ(gs.techPoints, 3 + c.points);
        EXPECT_EQ(gs.statistics.pointsEarned, 1 + static_cast<int>(c.points));
    }
    EXPECT_NE(LogText().find("Research successful. Tech points generated: 10\n"), std::string::npos);
}

TEST_F(WorkResultTest, OtherIdsBookNothing) {
    // A byte copy of the whole village is compared after each id, so a change in any field shows,
    // including fields this test does not know. The villager's record is checked in the same way.
    std::vector<uint8_t> before(sizeof(PlayerVillage));
    std::memcpy(before.data(), &gs.Village(), before.size());
    const Villager record = v();
    // The last value is the smallest int, written as a subtraction because 2147483648 does not fit
    // an int and so cannot be negated as an int literal.
    for (int id : {0, 6, 12, 13, 20, 21, 28, 31, 34, 35, 36, 40, 43, 99, 1000, -1, -2147483647 - 1}) {
        SCOPED_TRACE(id);
        vm.ApplyWorkResult(worker, id);
        EXPECT_EQ(std::memcmp(before.data(), &gs.Village(), before.size()), 0);
        EXPECT_EQ(std::memcmp(&record, &v(), sizeof record), 0);
    }
    vm.ApplyWorkResult(-1, static_cast<int>(WorkResult::Fish));  // no villager, nothing booked
    vm.ApplyWorkResult(256, static_cast<int>(WorkResult::Fish));
    EXPECT_EQ(gs.food, 100);
}

// ---- Projects ----

TEST_F(WorkResultTest, ProjectsCompleteAtTheirThresholdOnce) {
    struct Case {
        WorkResult result;
        int32_t threshold;
        int32_t perResult;
        int32_t message;
        bool keepsMessagePending;
    };
    const Case cases[] = {
        {WorkResult::Lagoon, 350, 1, 153, false},        {WorkResult::Beach, 150, 2, 154, false},
        {WorkResult::Garden, 200, 1, 155, false},        {WorkResult::Treasure, 800, 1, 156, false},
        {WorkResult::Idol, 1350, 1, 157, false},         {WorkResult::Temple, 1000, 1, 159, false},
        {WorkResult::RightHut, 250, 1, 160, true},       {WorkResult::TopLeftHut, 400, 1, 160, true},
        {WorkResult::BottomLeftHut, 600, 1, 160, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        const ProjectId id = static_cast<ProjectId>(c.result);
        ClearQueues();
        gs.messagePending[c.message] = 1;
        // Three hours and ten seconds ago, so the whole hours come out as 3 even if the clock is
        // not exactly on the hour.
        gs.statistics.gameStartTime = static_cast<int32_t>(Now()) - 3 * 3600 - 10;
        v().assignedTask = AssignedTask::CarveIdol;
        // One below the skill of 90 at which carving and restoring count double, which would upset
        // the arithmetic of the idol and the temple.
        v().buildingSkill = 89;
        // Two results from here settle the project. The lagoon goes 348, 349, 350. The beach,
        // which counts by twos, goes 147, 149 and then 151, which is cut back to its threshold of
        // 150.
        project(id).progress = c.threshold - c.perResult - 1;  // one odd point before it
        ApplyUninjured(c.result);
        EXPECT_FALSE(project(id).done);
        EXPECT_EQ(v().assignedTask, AssignedTask::CarveIdol);
        EXPECT_FALSE(MessageQueued(c.message));

        ApplyUninjured(c.result);  // passes the threshold by one
        EXPECT_TRUE(project(id).done);
        EXPECT_EQ(project(id).progress, c.threshold);
        EXPECT_EQ(gs.statistics.completionHours[id], 3);
        EXPECT_EQ(v().assignedTask, AssignedTask::None);
        EXPECT_EQ(MessageCount(c.message), 1);
        // All three huts share message 160, so the first two leave it pending for the next hut and
        // the last one takes it off.
        EXPECT_EQ(gs.messagePending[c.message] != 0, c.keepsMessagePending);

        // Later results still count, and complete nothing again.
        v().assignedTask = AssignedTask::CarveIdol;
        ApplyUninjured(c.result);
        // The cut to the threshold belongs to the moment of completion. Afterwards progress runs
        // on, as from 150 to 152 for the beach.
        EXPECT_EQ(project(id).progress, c.threshold + c.perResult);
        EXPECT_EQ(MessageCount(c.message), 1);
        EXPECT_EQ(v().assignedTask, AssignedTask::CarveIdol);
        gs.messagePending[c.message] = 0;
    }
}

TEST_F(WorkResultTest, MasterBuildersCarveAndRestoreTwiceAsFast) {
    v().buildingSkill = 90;
    // At skill 90 each result counts 2, so 674 results give 1348 of the 1350 needed and the next
    // one completes the idol.
    for (int i = 0; i < 674; ++i) ApplyUninjured(WorkResult::Idol);
    EXPECT_FALSE(project(ProjectId::Idol).done);
    ApplyUninjured(WorkResult::Idol);
    EXPECT_TRUE(project(ProjectId::Idol).done);
    ApplyUninjured(WorkResult::Temple);
    EXPECT_EQ(project(ProjectId::Temple).progress, 2);

    v().buildingSkill = 89;
    project(ProjectId::Idol) = ProjectProgress{};
    // The same 675 results at skill 89 bring only 675 points, half of the idol, which shows that
    // 90 is the exact limit.
    for (int i = 0; i < 675; ++i) ApplyUninjured(WorkResult::Idol);
    EXPECT_EQ(project(ProjectId::Idol).progress, 675);
    EXPECT_FALSE(project(ProjectId::Idol).done);
}

TEST_F(WorkResultTest, BeachAndTreasureKeepTheirFirstCompletionHours) {
    for (ProjectId id : {ProjectId::Beach, ProjectId::Treasure}) {
        SCOPED_TRACE(static_cast<int>(id));
        gs.statistics.completionHours[id] = 7;  // from a completion before
        // One result short of the end for each: 148 + 2 reaches 150 for the beach, 799 + 1 reaches
        // 800 for the treasure.
        project(id).progress = id == ProjectId::Beach ? 148 : 799;
        ApplyUninjured(static_cast<WorkResult>(id));
        EXPECT_TRUE(project(id).done);
        EXPECT_EQ(gs.statistics.completionHours[id], 7);
    }
    gs.statistics.completionHours[ProjectId::Garden] = 7;  // the others take the hours anew
    project(ProjectId::Garden).progress = 199;
    Apply(WorkResult::Garden);
    // 10000 / 3600 is 2 in whole hours, and it replaces the 7 entered before.
    EXPECT_EQ(gs.statistics.completionHours[ProjectId::Garden], 2);  // the clock stands at 10000 s
}

TEST_F(WorkResultTest, CompletionHoursAreWholeHoursAndAtLeastOne) {
    struct Case {
        int64_t secondsSinceStart;
        int32_t hours;
    };
    const Case cases[] = {
        {59 * 60, 1},
        {61 * 60, 1},
        {120 * 60, 2},
        {0, 1},
        {5 * 3600 - 1, 4},
        // A wall clock set back before the game's start: the first hour, not 1193046 hours.
        {-3600, 1},
        {-1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsSinceStart);
        // The fish completes only once, so its project is emptied before each case. Without that,
        // the hours of the first case would stay for all the others.
        project(ProjectId::MagicFish) = ProjectProgress{};
        gs.statistics.gameStartTime = static_cast<int32_t>(Now() - c.secondsSinceStart);
        Apply(WorkResult::MagicFish);
        EXPECT_EQ(gs.statistics.completionHours[ProjectId::MagicFish], c.hours);
    }
}

TEST_F(WorkResultTest, SchoolAndWellTakeTwoResults) {
    gs.messagePending[163] = 1;
    Apply(WorkResult::School);
    EXPECT_EQ(project(ProjectId::School).progress, 1);
    EXPECT_FALSE(project(ProjectId::School).done);
    EXPECT_FALSE(MessageQueued(163));
    Apply(WorkResult::School);
    EXPECT_TRUE(project(ProjectId::School).done);
    EXPECT_TRUE(MessageQueued(163));

    gs.messagePending[165] = 1;
    gs.messagePending[107] = 1;
    // The well needs two results, and completing it queues two messages, its own and 107. Both
    // must have been pending beforehand to appear.
    Apply(WorkResult::Well);
    EXPECT_FALSE(project(ProjectId::Well).done);
    Apply(WorkResult::Well);
    EXPECT_TRUE(project(ProjectId::Well).done);
    EXPECT_EQ(project(ProjectId::Well).progress, 2);
    EXPECT_TRUE(MessageQueued(165));
    EXPECT_TRUE(MessageQueued(107));  // clean water: the first puzzle is solved

    // Both complete again at every later result; the messages were shown already.
    gs.statistics.completionHours[ProjectId::Well] = 0;
    Apply(WorkResult::Well);
    EXPECT_EQ(gs.statistics.completionHours[ProjectId::Well], 2);
    EXPECT_EQ(MessageCount(165), 1);
}

TEST_F(WorkResultTest, StudyingAllFourPlantsMastersTheHerbs) {
    gs.messagePending[158] = 1;
    const WorkResult plants[] = {WorkResult::RareRose, WorkResult::MedicalCactus, WorkResult::StrangeLily,
                                 WorkResult::StrangePlant};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Clearing comes before the study, so the hint count below covers one plant only, and the
        // message queued by the fourth plant is still there after the loop.
        ClearQueues();
        Apply(plants[i]);
        EXPECT_TRUE(project(static_cast<ProjectId>(plants[i])).done);
        EXPECT_TRUE(HintQueued(11));
        // Mastery is a project of its own that completes with the last of the four plants, so it
        // must stay open after the first three.
        EXPECT_EQ(project(ProjectId::HerbMastery).done != 0, i == 3);
        Apply(plants[i]);  // a plant understood already teaches nothing new
        EXPECT_EQ(HintCount(11), 1);
    }
    EXPECT_EQ(MessageCount(158), 1);
}

TEST_F(WorkResultTest, RepeatingPuzzlesAndOnceOnlyPuzzles) {
    gs.messagePending[164] = 1;
    gs.messagePending[151] = 1;
    gs.statistics.gameStartTime = static_cast<int32_t>(Now()) - 7200;
    Apply(WorkResult::Butterflies);
    Apply(WorkResult::MagicFish);
    EXPECT_TRUE(project(ProjectId::Butterflies).done);
    EXPECT_TRUE(project(ProjectId::MagicFish).done);
    EXPECT_EQ(MessageCount(164), 1);
    EXPECT_EQ(MessageCount(151), 1);
    // The butterflies complete at every result (their hours move on); the fish only once.
    time.clock.Advance(3600);
    Apply(WorkResult::Butterflies);
    Apply(WorkResult::MagicFish);
    EXPECT_EQ(gs.statistics.completionHours[ProjectId::Butterflies], 3);
    EXPECT_EQ(gs.statistics.completionHours[ProjectId::MagicFish], 2);
}

TEST_F(WorkResultTest, OpeningTheCaveRepaintsTheMap) {
    const Rect boulder = region_map_data::kClosedCave[0].rect;
    gs.messagePending[150] = 1;
    // The map has to be built with the cave still closed, so that the boulder's corner has a spot
    // to compare with. Completing the cave must then redraw it without a further call from here.
    map.Rebuild();
    const MapSpot closed = map.SpotAt(boulder.left, boulder.top);
    Apply(WorkResult::Cave);
    EXPECT_TRUE(project(ProjectId::Cave).done);
    EXPECT_TRUE(MessageQueued(150));
    EXPECT_NE(map.SpotAt(boulder.left, boulder.top), closed);
    gs.statistics.completionHours[ProjectId::Cave] = 0;
    Apply(WorkResult::Cave);  // no test for a cave opened before
    EXPECT_EQ(gs.statistics.completionHours[ProjectId::Cave], 2);
}

TEST_F(WorkResultTest, PickingTheMushroomLetsItGoAtTheNextTick) {
    gs.mushroomExpiry = 123456;
    Apply(WorkResult::MushroomPicked);
    // A time of 1 is long past for a clock that stands at 10000 s, so the mushroom counts as
    // expired when the tick next looks.
    EXPECT_EQ(gs.mushroomExpiry, 1);
}

// A complete pass of hut building, result by result: the hut stands on the region map only
// once its last result is in, and the village's record tells of it.
TEST_F(WorkResultTest, BuildingAHutToTheEndPutsItOnTheMap) {
    struct Case {
        WorkResult result;
        int32_t threshold;
        Rect area;
        MapSpot hut;
    };
    const Case cases[] = {
        {WorkResult::RightHut, 250, region_map_data::kRightHut, MapSpot::RightHut},
        {WorkResult::TopLeftHut, 400, region_map_data::kTopLeftHut, MapSpot::TopLeftHut},
        {WorkResult::BottomLeftHut, 600, region_map_data::kBottomLeftHut, MapSpot::BottomLeftHut},
    };
    for (int i = 0; i < 40; ++i)
        vm.CreateVillager(-1, SkillType::None, 0, Gender::Random, 400);  // all sites show
    gs.messagePending[160] = 1;
    // Five whole hours before now, which every hut must record as its completion time.
    gs.statistics.gameStartTime = static_cast<int32_t>(Now()) - 5 * 3600;
    map.Rebuild();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        const ProjectId id = static_cast<ProjectId>(c.result);
        const int32_t cx = (c.area.left + c.area.right) / 2;
        const int32_t cy = (c.area.top + c.area.bottom) / 2;
        // A hut site can already carry some progress once it shows on the map. Counting from that
        // value instead of 0 makes the loop stop exactly one result before the threshold.
        const int32_t startedAt = project(id).progress;  // the site's first mark
        ClearQueues();
        for (int32_t n = startedAt; n < c.threshold - 1; ++n) ApplyUninjured(c.result);
        EXPECT_FALSE(project(id).done);
        // The map must not show the hut early: one missing result is enough to keep the spot from
        // being the hut.
        EXPECT_NE(map.SpotAt(cx, cy), c.hut);
        v().assignedTask = AssignedTask::BuildRightHut;
        ApplyUninjured(c.result);
        EXPECT_TRUE(project(id).done);
        EXPECT_EQ(project(id).progress, c.threshold);
        EXPECT_EQ(map.SpotAt(cx, cy), c.hut);
        EXPECT_EQ(gs.statistics.completionHours[id], 5);
        EXPECT_EQ(v().assignedTask, AssignedTask::None);
        // The queues were cleared for this hut, so the one copy is its own. The first two huts
        // leave the message pending, which lets the next hut queue it again.
        EXPECT_EQ(MessageCount(160), 1);  // queued at each hut while pending
    }
    EXPECT_EQ(gs.messagePending[160], 0);  // the last hut takes it off
    EXPECT_NE(LogText().find(std::string(v().name) + " worked on the right hut.\n"), std::string::npos);
}

// ---- Injuries ----

TEST_F(WorkResultTest, InjuriesAtWorkAreRareAndLogged) {
    // maxLoss is the bound of the draw for the lost health, so the real loss is 0 to maxLoss - 1.
    // For work without the hint, the injury still costs health and is logged.
    struct Case {
        WorkResult result;
        int maxLoss;
        bool hint;
        const char* line;  // after the name
    };
    const Case cases[] = {
        {WorkResult::Lagoon, 15, true, " was injured while unblocking lagoon.  Remaining health: "},
        {WorkResult::Beach, 15, true, " was injured while cleaning beach.  Remaining health: "},
        {WorkResult::Treasure, 15, true, " was injured while digging for treasure.  Remaining health: "},
        {WorkResult::Idol, 15, true, " was injured while carving the idol.  Remaining health: "},
        {WorkResult::Temple, 10, false, " was injured while working on the temple.  Remaining health: "},
        {WorkResult::RightHut, 15, true, " was injured while working on right hut.  Remaining health: "},
        {WorkResult::TopLeftHut, 15, true, " was injured while working on top left hut.  Remaining health: "},
        {WorkResult::BottomLeftHut, 15, true,
         " was injured while working on bottom left hut.  Remaining health: "},
        {WorkResult::Research, 10, false, " was injured while researching. Remaining health: "},
    };
    vm.SelectVillager(worker);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        ClearQueues();
        v().health = 90;
        // Roll 1 is the highest that injures, and the second draw takes the largest loss. With a
        // bound of 15 that is 14 and leaves 76 of 90; with a bound of 10 it is 9 and leaves 81.
        SeedWhere([&] { return Random(100) == 1 && Random(c.maxLoss) == c.maxLoss - 1; });
        Apply(c.result);
        EXPECT_EQ(v().health, 90 - (c.maxLoss - 1));
        EXPECT_EQ(HintQueued(13), c.hint);
        EXPECT_NE(
            LogText().find(std::string(v().name) + c.line + std::to_string(90 - (c.maxLoss - 1)) + "\n"),
            std::string::npos);

        v().health = 90;
        // One roll higher, and the same work leaves the health at 90.
        SeedWhere([] { return Random(100) == 2; });
        Apply(c.result);
        EXPECT_EQ(v().health, 90);
    }
    // Health may fall to 0 and below; the tick buries from there.
    v().health = 3;
    SeedWhere([] { return Random(100) == 0 && Random(15) == 14; });
    Apply(WorkResult::Lagoon);
    // 3 - 14 is -11: the loss is taken in full and not stopped at 0.
    EXPECT_EQ(v().health, -11);
    // The hint is for the game's selected villager only.
    ClearQueues();
    // Only the game's record of the selection is changed, while the villager's own selected flag
    // stays set. The missing hint shows that the injury goes by the game's record.
    gs.selectedVillager = -1;
    v().health = 90;
    SeedWhere([] { return Random(100) == 0 && Random(15) == 3; });
    Apply(WorkResult::Idol);
    EXPECT_EQ(v().health, 87);
    EXPECT_FALSE(HintQueued(13));
}

// ---- Small services ----

TEST_F(WorkResultTest, HintQueueTakesTenAndDropsTheRest) {
    for (int i = 0; i < 10; ++i) EXPECT_EQ(vm.QueueHint(100 + i), i);
    // The return value is the entry used, from 0 to 9. A full queue gives 10, one past the last
    // entry, and leaves the ten waiting hints as they are.
    EXPECT_EQ(vm.QueueHint(200), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(gs.hintQueue[i], 100 + i);
    gs.hintQueue[4] = 0;  // a shown hint frees its entry
    EXPECT_EQ(vm.QueueHint(300), 4);
}

TEST_F(WorkResultTest, SelectingOneVillagerDeselectsTheOthers) {
    int other = Place(700, 700);
    // The flag is set directly, without the game knowing of it, so selecting the worker has to
    // clear the flags of the villagers and not just that of the one last recorded.
    vm.At(other).selected = true;
    vm.SelectVillager(worker);
    EXPECT_TRUE(v().selected);
    EXPECT_FALSE(vm.At(other).selected);
    EXPECT_EQ(gs.selectedVillager, worker);
}

TEST_F(WorkResultTest, CorpseSearchFindsTheLowestCorpse) {
    EXPECT_EQ(vm.FindCorpse(), -1);
    int a = Place(700, 700);
    int b = Place(710, 700);
    // A health of exactly 0 already makes a corpse. The other villager, in the lower slot, is made
    // one afterwards and must then be found first.
    vm.At(b).health = 0;
    EXPECT_EQ(vm.FindCorpse(), b);
    vm.At(a).health = -5;
    EXPECT_EQ(vm.FindCorpse(), a);
    vm.At(a).exists = false;  // a freed slot is no corpse, whatever its health
    EXPECT_EQ(vm.FindCorpse(), b);
}

TEST_F(WorkResultTest, BestSkillPrefersTheEarlierOfATie) {
    // The fields stand in the order in which ties are settled. With breeding and research both at
    // 50, breeding wins, and 70 in both farming and research gives farming. If all are 0 there is
    // no best skill and the type is None.
    struct Case {
        int breeding, building, farming, healing, research;
        int best;
        SkillType type;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, SkillType::None},          {50, 0, 0, 0, 50, 50, SkillType::Breeding},
        {10, 40, 70, 40, 70, 70, SkillType::Farming}, {10, 40, 70, 71, 70, 71, SkillType::Healing},
        {0, 0, 0, 0, 1, 1, SkillType::Research},      {5, 5, 0, 0, 0, 5, SkillType::Breeding},
    };
    for (const Case& c : cases) {
        v().breedingSkill = c.breeding;
        v().buildingSkill = c.building;
        v().farmingSkill = c.farming;
        v().healingSkill = c.healing;
        v().researchSkill = c.research;
        // Starts with a type that no row expects, so a call that leaves it untouched fails in
        // every row.
        SkillType type = SkillType::Building;
        EXPECT_EQ(vm.BestSkill(worker, &type), c.best);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(vm.BestSkill(worker), c.best);
        EXPECT_EQ(vm.SkillSum(worker), c.breeding + c.building + c.farming + c.healing + c.research);
    }
}

TEST_F(WorkResultTest, RoomForBabiesByPopulationAndItsHut) {
    // Each size of the tribe asks for one particular hut: none below 7, the right hut from 7, the
    // top left one from 15 and the bottom left one from 30, and at 90 there is no room at all.
    // Other huts do not make up for it: 7 villagers with both left huts but no right hut have no
    // room, while 30 need only the bottom left one.
    struct Case {
        int population;
        bool rightHut, topLeftHut, bottomLeftHut;
        bool room;
    };
    const Case cases[] = {
        {6, false, false, false, true}, {7, false, true, true, false},  {7, true, false, false, true},
        {14, true, false, false, true}, {15, true, false, true, false}, {15, false, true, false, true},
        {29, false, true, false, true}, {30, true, true, false, false}, {30, false, false, true, true},
        {89, false, false, true, true}, {90, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.population);
        project(ProjectId::RightHut).done = c.rightHut;
        project(ProjectId::TopLeftHut).done = c.topLeftHut;
        project(ProjectId::BottomLeftHut).done = c.bottomLeftHut;
        EXPECT_EQ(HasRoomForBaby(c.population), c.room);
    }
}

}  // namespace
