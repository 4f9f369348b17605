// ActivityChoiceTest.cpp: the idle decision: who acts at all, the sick, children and the
// Golden Child, nursing mothers, burials, the job choice and its starters, the player's
// task and the leisure choosers.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/RandomGenerator.h"
#include "tests/island/TribeScene.h"

namespace {

// One draw of Random(n) whose value must lie in lo..hi.
struct Draw {
    // {100, 66, 99} asks that Random(100) land from 66 to 99, both ends included; equal bounds
    // such as {9, 3, 3} pin the draw to one value.
    int n, lo, hi;
};

// GoogleTest builds a new fixture object for each test, so the constructor's values are set again
// before every one. Tests then drive the choosers in vm directly and read the outcome from the
// villager's status text and its script of steps.
class ActivityChoiceTest : public TribeScene {
protected:
    // These are only starting values: tests about other screens, difficulties or berry stocks
    // overwrite them before they decide.
    ActivityChoiceTest() {
        gs.currentScreen = static_cast<int32_t>(ScreenId::MainGame);
        gs.berries = 1000;
        gs.difficulty = static_cast<int32_t>(Difficulty::Normal);
    }

    // Seeds the random stream so that its next draws take the given values.
    void SeedSoThat(const std::vector<Draw>& draws) {
        // The search tries seeds upwards and leaves a seed at its first misfit, so a long list
        // costs little as long as its ranges are wide. With even draws, {100, 66, 99}, {100, 16,
        // 99}, {100, 21, 99}, {9, 3, 3} fits about one seed in 40 (0.34 * 0.84 * 0.79 / 9).
        for (uint32_t seed = 1; seed < 20'000'000; ++seed) {
            kit::RandomGenerator::Seed(seed);
            bool fits = true;
            for (const Draw& d : draws) {
                int value = Random(d.n);
                if (value < d.lo || value > d.hi) {
                    fits = false;
                    break;
                }
            }
            if (fits) {
                // The trial has used up the draws it checked. Seeding again rewinds the stream, so
                // the code under test receives those same values from the first one on.
                kit::RandomGenerator::Seed(seed);
                return;
            }
        }
        // FAIL returns from the function it stands in and so needs a void one, which is why the
        // seed is set here and not returned.
        FAIL() << "no seed gives these draws";
    }

    std::string Status(int slot) { return vm.At(slot).statusText; }
    // Only the first step counts, since a script can hold real work in front and Idle in the
    // places behind it.
    bool Idle(int slot) { return vm.At(slot).steps[0].op == StepOp::Idle; }
    // Looks through the whole script, because the telling step often stands behind a walk.
    bool Holds(int slot, StepOp op) {
        for (const VillagerStep& step : vm.At(slot).steps)
            if (step.op == op) return true;
        return false;
    }
    // Decides anew from an empty script.
    void Decide(int slot) {
        // Clearing comes first so that Idle and Holds afterwards speak of this decision and not of
        // steps left by the one before.
        vm.ClearSteps(slot);
        vm.ChooseActivity(slot);
    }
    // Sets the done flag alone; the project's progress stays as it was.
    void Finish(ProjectId project) { gs.projects[project].done = 1; }
};

// ---- Who acts ----

TEST_F(ActivityChoiceTest, TwoDecisionsInThreeLeaveTheVillagerIdle) {
    int slot = Place(900, 900);
    Villager& v = vm.At(slot);
    v.farmingSkill = v.buildingSkill = v.researchSkill = 90;
    // The count of 7 and the status below are stale values planted on purpose: the checks after
    // the decision show that an idle outcome resets both.
    v.detourCount = 7;
    std::strcpy(v.statusText, "Foraging");
    // The first draw settles whether the villager acts at all: 0 to 65 leaves it idle, 66 to 99
    // goes on.
    SeedSoThat({{100, 0, 65}});
    vm.ChooseActivity(slot);
    EXPECT_TRUE(Idle(slot));
    EXPECT_EQ(Status(slot), "Nothing");
    EXPECT_EQ(v.detourCount, 0);

    int acted = 0;
    kit::RandomGenerator::Seed(3);
    for (int i = 0; i < 600; ++i) {
        Decide(slot);
        acted += !Idle(slot);
    }
    // 34 draws in 100 go on, which is about 204 of 600, and a decision that goes on can still end
    // idle. The fixed seed above keeps the count the same from run to run.
    EXPECT_GT(acted, 150);
    EXPECT_LT(acted, 210);  // never more than the one decision in three that goes on
}

// The villager gets high skills and a player's task, so every usual reason to work is present and
// only the sickness can hold it back.
TEST_F(ActivityChoiceTest, SickVillagerOnlyFeelsUnwellDrinksOrRests) {
    int slot = Place(900, 900);
    Villager& v = vm.At(slot);
    v.sick = 1;
    v.farmingSkill = v.buildingSkill = v.researchSkill = v.healingSkill = 100;
    v.assignedTask = AssignedTask::Forage;
    const std::set<std::string> allowed = {"Nothing", "Not feeling well", "Drinking well water",
                                           "Frustrated by the dirty well"};
    std::set<std::string> seen;
    kit::RandomGenerator::Seed(5);
    for (int i = 0; i < 400; ++i) {
        Decide(slot);
        seen.insert(Status(slot));
        EXPECT_FALSE(Holds(slot, StepOp::PracticeSkill));
        EXPECT_FALSE(Holds(slot, StepOp::WorkResult));
    }
    for (const std::string& status : seen) EXPECT_TRUE(allowed.count(status)) << status;
    // Without this the test would also pass for a villager that stayed idle in all 400 rounds.
    EXPECT_TRUE(seen.count("Not feeling well"));
}

TEST_F(ActivityChoiceTest, ChildrenPlayAndNeverWork) {
    // An age of 200 makes a child here; the tests that need a grown villager pass 400.
    int slot = Place(900, 900, 200);
    Villager& v = vm.At(slot);
    // Full skills and a research task would set an adult to work, so the missing work steps below
    // come from the age alone.
    v.farmingSkill = v.buildingSkill = v.researchSkill = 100;
    v.assignedTask = AssignedTask::Research;
    std::set<std::string> seen;
    kit::RandomGenerator::Seed(8);
    for (int i = 0; i < 600; ++i) {
        Decide(slot);
        seen.insert(Status(slot));
        EXPECT_FALSE(Holds(slot, StepOp::WorkResult)) << Status(slot);
        EXPECT_FALSE(Holds(slot, StepOp::PracticeSkill)) << Status(slot);
    }
    EXPECT_TRUE(seen.count("Going to village center"));
    EXPECT_TRUE(seen.count("Nature is calling!"));
    EXPECT_FALSE(seen.count("Meditating"));
}

// Three stages: the waiting time just reached, the same time one hour short, and the time reached
// again with the cave already open.
TEST_F(ActivityChoiceTest, GoldenChildOpensTheCaveThirtySixHoursAfterItCame) {
    int slot = vm.CreateVillager(kGoldenChildFamily, SkillType::None, 0, Gender::Random, 40);
    vm.ClearSteps(slot);
    // The game began 40 hours ago and the child came at hour 4, so 4 + 36 = 40 just meets the
    // condition. With hour 5 further down, 41 hours would be needed and the cave stays shut.
    gs.statistics.gameStartTime = static_cast<int32_t>(Now()) - 40 * 3600;
    gs.statistics.completionHours[ProjectId::GoldenChild] = 4;

    // It acts (66 or more), does not choose to act as a child (above 15), no miracle (above 20).
    SeedSoThat({{100, 66, 99}, {100, 16, 99}, {100, 21, 99}});
    vm.ChooseActivity(slot);
    EXPECT_EQ(Status(slot), "Unblocking the Cave");

    gs.statistics.completionHours[ProjectId::GoldenChild] = 5;  // 40 hours of the 41 needed
    // The first three draws are as before, so only the changed hour can alter the result. The
    // fourth, Random(9) at 3, is the pick that leads to meditation.
    SeedSoThat({{100, 66, 99}, {100, 16, 99}, {100, 21, 99}, {9, 3, 3}});
    Decide(slot);
    EXPECT_EQ(Status(slot), "Meditating");

    Finish(ProjectId::Cave);
    // Hour 0 leaves the waiting time long past, so the finished cave is the only thing that can
    // stop the unblocking.
    gs.statistics.completionHours[ProjectId::GoldenChild] = 0;
    std::set<std::string> seen;
    // No new seed is set: the loop runs on in the stream that the seeded decision above left
    // behind.
    for (int i = 0; i < 300; ++i) {
        Decide(slot);
        seen.insert(Status(slot));
    }
    EXPECT_FALSE(seen.count("Unblocking the Cave"));
    // Ordinary children do show this status, as the test above requires, but the Golden Child must
    // not.
    EXPECT_FALSE(seen.count("Nature is calling!"));
}

TEST_F(ActivityChoiceTest, NursingMotherCarriesTheBabyAndSometimesCaresForIt) {
    int slot = Place(900, 900, 400, Gender::Female);
    Villager& v = vm.At(slot);
    v.nursingSince = 390;
    v.buildingSkill = 100;
    // The flag marks message 128 as still to be shown. Hundreds of decisions follow, yet the end
    // of the test expects the flag cleared and one single entry in the queue.
    gs.messagePending[128] = 1;
    int caring = 0;
    int acted = 0;
    kit::RandomGenerator::Seed(21);
    for (int i = 0; i < 900; ++i) {
        // The hands are emptied before each decision, so a baby found in them afterwards was put
        // there by this decision.
        v.carriedItem = CarriedItem::None;
        Decide(slot);
        // An idle mother holding the baby got past the first draw and found nothing to do, so she
        // counts as having acted. An idle one with empty hands was stopped by that draw and does
        // not count.
        if (Status(slot) == "Nothing" && Idle(slot)) {
            if (v.carriedItem == CarriedItem::Baby) ++acted;
            continue;
        }
        ++acted;
        EXPECT_EQ(v.carriedItem, CarriedItem::Baby);
        EXPECT_EQ(Status(slot), "Caring for baby");
        ++caring;
    }
    // About 306 of 900 decisions act (34 in 100) and a fifth of those is about 61, well between
    // 306 / 8 = 38 and 306 / 3 = 102.
    EXPECT_GT(caring, acted / 8);  // one in five of those that act
    EXPECT_LT(caring, acted / 3);
    EXPECT_EQ(gs.messagePending[128], 0);
    int queued = 0;
    for (const QueuedMessage& m : gs.messageQueue) queued += m.textId == 128;
    EXPECT_EQ(queued, 1);
}

TEST_F(ActivityChoiceTest, CorpseIsBuriedBeforeAnyJobOnceTheCemeteryIsFounded) {
    int worker = Place(900, 900);
    // High skills give the worker other jobs to choose, so the burial must win over them and not
    // merely fill an empty moment.
    vm.At(worker).buildingSkill = vm.At(worker).farmingSkill = 100;
    int dead = Place(1000, 700);
    // No health left is what turns the second villager into a corpse to be buried.
    vm.At(dead).health = 0;

    SeedSoThat({{100, 66, 99}});
    vm.ChooseActivity(worker);
    EXPECT_NE(Status(worker), "Burying the dead");  // no cemetery yet

    Finish(ProjectId::Cemetery);
    SeedSoThat({{100, 66, 99}});
    Decide(worker);
    EXPECT_EQ(Status(worker), "Burying the dead");
    // The status text does not say who is buried, so the script must also hold a Bury step whose
    // param is the slot of the dead villager.
    bool buries = false;
    for (const VillagerStep& step : vm.At(worker).steps)
        buries |= step.op == StepOp::Bury && step.param == dead;
    EXPECT_TRUE(buries);
}

// ---- The job choice ----

TEST_F(ActivityChoiceTest, JobTypeFollowsTheSkillsAndNeverAZeroSkill) {
    struct Case {
        const char* name;
        int farming, breeding, research, building, healing;
        SkillType preferred;
        SkillType expectedMost;
    };
    // The last two rows are a pair. A preference lifts research at 50 over farming at 60, but it
    // cannot lift healing at 0, so farming stays the most frequent choice there.
    const Case cases[] = {
        {"builder", 10, 0, 10, 90, 0, SkillType::None, SkillType::Building},
        {"healer", 0, 0, 0, 0, 90, SkillType::None, SkillType::Healing},
        {"prefers research", 60, 0, 50, 0, 0, SkillType::Research, SkillType::Research},
        {"prefers an unlearnt skill", 60, 0, 0, 0, 0, SkillType::Healing, SkillType::Farming},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int slot = Place(900, 900);
        Villager& v = vm.At(slot);
        v.farmingSkill = c.farming;
        v.breedingSkill = c.breeding;
        v.researchSkill = c.research;
        v.buildingSkill = c.building;
        v.healingSkill = c.healing;
        v.preferredJob = c.preferred;
        // Indexed by the SkillType value: 0 is None and 1 to 5 are the five skills.
        int counts[6] = {};
        kit::RandomGenerator::Seed(77);
        for (int i = 0; i < 1000; ++i) ++counts[static_cast<int>(vm.ChooseJobType(slot))];
        // The search starts at 1 so that None, which also comes up often, cannot win; on a tie the
        // lower type stays.
        int most = 1;
        for (int t = 2; t <= 5; ++t)
            if (counts[t] > counts[most]) most = t;
        EXPECT_EQ(most, static_cast<int>(c.expectedMost));
        for (int t = 1; t <= 5; ++t)
            if (*v.Skill(static_cast<SkillType>(t)) == 0) {
                EXPECT_EQ(counts[t], 0) << "type " << t;
            }
        // 15 in 100 of 1000 choices is about 150, so a bound of 100 leaves room for chance.
        EXPECT_GT(counts[0], 100);  // 15 % never work
        // Takes this villager out of the village before the next row places its own.
        v.exists = false;
    }
}

TEST_F(ActivityChoiceTest, DislikingWorkMostlyMeansNoJob) {
    int slot = Place(900, 900);
    vm.At(slot).buildingSkill = 100;
    int jobs = 0;
    kit::RandomGenerator::Seed(4);
    // The same villager is measured first without the dislike, and that count is the yardstick for
    // the second run.
    for (int i = 0; i < 1000; ++i) jobs += vm.ChooseJobType(slot) != SkillType::None;
    vm.At(slot).dislikes[0] = static_cast<int32_t>(TasteWord::Work);
    int grudging = 0;
    for (int i = 0; i < 1000; ++i) grudging += vm.ChooseJobType(slot) != SkillType::None;
    // A dislike makes work rarer but does not rule it out. With some 850 jobs in the first run,
    // the second must lie between about 141 and 425.
    EXPECT_LT(grudging, jobs / 2);
    EXPECT_GT(grudging, jobs / 6);
}

TEST_F(ActivityChoiceTest, FarmingJobByTheFarmingLevel) {
    int slot = Place(900, 900);
    Finish(ProjectId::Well);  // else watering ends in a shake of the head
    struct Case {
        int level;
        int berries, crops;
        bool beach;
        AssignedTask task;
        std::set<std::string> statuses;
        // False marks the rows where StartJob may turn the job down; such a refusal must leave the
        // villager idle.
        bool alwaysTaken;
    };
    const Case cases[] = {
        {1, 500, 0, false, AssignedTask::None, {"Foraging"}, true},
        {1, 0, 0, false, AssignedTask::None, {"Nothing"}, true},  // no berries: idle, decision taken
        {2, 500, 10, false, AssignedTask::None, {"Foraging", "Harvesting crops"}, true},
        {2, 500, 0, false, AssignedTask::None, {"Watering crops"}, true},
        {2, 500, 10, false, AssignedTask::FarmCrops, {"Harvesting crops"}, true},
        {3, 500, 10, true, AssignedTask::Fish, {"Fishing"}, false},
        {3, 50, 0, false, AssignedTask::None, {"Watering crops", "Nothing"}, false},
    };
    for (const Case& c : cases) {
        // The number names the row in a failure message: level 1 with 500 berries gives 1500. 2510
        // stands for both level 2 rows with crops, which differ in their task.
        SCOPED_TRACE(c.level * 1000 + c.berries + c.crops);
        gs.technologyLevels[Technology::Farming].level = c.level;
        gs.berries = c.berries;
        gs.crops = c.crops;
        gs.projects[ProjectId::Beach].done = c.beach ? 1 : 0;
        vm.At(slot).assignedTask = c.task;
        std::set<std::string> seen;
        kit::RandomGenerator::Seed(9);
        for (int i = 0; i < 200; ++i) {
            vm.ClearSteps(slot);
            // Set by hand so that a call that starts nothing shows up as "Nothing" and not as the
            // status of the round before.
            std::strcpy(vm.At(slot).statusText, "Nothing");
            bool taken = vm.StartJob(slot, SkillType::Farming);
            if (c.alwaysTaken) {
                EXPECT_TRUE(taken);
            }
            if (!taken) {
                EXPECT_TRUE(Idle(slot));
            }
            seen.insert(Status(slot));
        }
        // The sets must be equal: each listed status has to turn up at least once in the 200
        // rounds, and no other may.
        EXPECT_EQ(seen, c.statuses);
    }
}

// First only unsuitable partners are there, a child and a nursing mother, and the job must be
// refused without touching the child's script. Then a suitable woman joins them.
TEST_F(ActivityChoiceTest, BreedingJobFindsAPartnerWhoWaits) {
    int man = Place(900, 900, 400, Gender::Male);
    int child = Place(950, 900, 200, Gender::Female);
    int nursing = Place(800, 900, 400, Gender::Female);
    vm.At(nursing).nursingSince = 300;
    EXPECT_FALSE(vm.StartJob(man, SkillType::Breeding));
    EXPECT_TRUE(Idle(man));
    EXPECT_TRUE(Idle(child));

    int woman = Place(1000, 800, 420, Gender::Female);
    EXPECT_TRUE(vm.StartJob(man, SkillType::Breeding));
    // One call writes both scripts. The man's walk aims at a point 20 right of and 70 below the
    // woman's position, so she has to stay where she is until he arrives.
    EXPECT_EQ(Status(woman), "Waiting for someone");
    EXPECT_EQ(Status(man), "Embracing");
    const VillagerStep& walk = vm.At(man).steps[0];
    EXPECT_EQ(walk.op, StepOp::WalkTo);
    EXPECT_EQ(walk.x, vm.At(woman).x + 20);
    EXPECT_EQ(walk.y, vm.At(woman).y + 70);
    EXPECT_EQ(walk.param, 150);
    EXPECT_TRUE(Holds(man, StepOp::Mate));
}

TEST_F(ActivityChoiceTest, ResearchStopsWhenEveryTechnologyIsMastered) {
    int slot = Place(900, 900);
    EXPECT_TRUE(vm.StartJob(slot, SkillType::Research));
    EXPECT_EQ(Status(slot), "Researching");
    // Level 3 in every technology leaves nothing to research, so the job that was accepted a
    // moment ago is now refused.
    for (auto& t : gs.technologyLevels) t.level = 3;
    vm.ClearSteps(slot);
    EXPECT_FALSE(vm.StartJob(slot, SkillType::Research));
    EXPECT_TRUE(Idle(slot));
    EXPECT_FALSE(vm.StartJob(slot, SkillType::None));
}

TEST_F(ActivityChoiceTest, BuildingJobBuildsTheNeededHutThenTheProjectsInProgress) {
    int slot = Place(900, 900);
    kit::RandomGenerator::Seed(2);
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        vm.ClearSteps(slot);
        EXPECT_TRUE(vm.StartJob(slot, SkillType::Building));
        seen.insert(Status(slot));
    }
    EXPECT_TRUE(seen.count("Building small hut"));

    // The beach task skips the huts; with the beach cleaned and nothing else begun the
    // builder takes the decision without work.
    vm.At(slot).assignedTask = AssignedTask::CleanBeach;
    // Progress above zero makes the beach a project already begun, which the builder can carry on
    // with.
    gs.projects[ProjectId::Beach].progress = 10;
    vm.ClearSteps(slot);
    EXPECT_TRUE(vm.StartJob(slot, SkillType::Building));
    EXPECT_EQ(Status(slot), "Cleaning up the beach");
    Finish(ProjectId::Beach);
    Finish(ProjectId::RightHut);
    std::strcpy(vm.At(slot).statusText, "Nothing");
    vm.ClearSteps(slot);
    // True means that the decision is used up, not that work was found, so the script stays idle
    // although the job was accepted.
    EXPECT_TRUE(vm.StartJob(slot, SkillType::Building));
    EXPECT_TRUE(Idle(slot));

    gs.technologyLevels[Technology::Construction].level = 3;
    vm.At(slot).assignedTask = AssignedTask::CarveIdol;
    gs.projects[ProjectId::Idol].progress = 5;
    kit::RandomGenerator::Seed(6);
    seen.clear();
    // The job is chosen by chance among several, so the test only asks that carving turns up
    // within 100 tries.
    for (int i = 0; i < 100; ++i) {
        vm.ClearSteps(slot);
        vm.StartJob(slot, SkillType::Building);
        seen.insert(Status(slot));
    }
    EXPECT_TRUE(seen.count("Chiseling"));
}

TEST_F(ActivityChoiceTest, HealerBeginsTheWalkToItsPatientOnEveryScreen) {
    // A healer deciding while the overview map shows must not freeze: the walk and the
    // cure run as in the village view.
    int healer = Place(700, 700);
    vm.At(healer).healingSkill = 100;
    int patient = Place(900, 760);
    vm.At(patient).sick = 1;
    gs.currentScreen = static_cast<int32_t>(ScreenId::OverviewMap);

    // ASSERT ends the test at once, since the walk and the cure checked below mean nothing if the
    // job was not begun.
    ASSERT_TRUE(vm.StartJob(healer, SkillType::Healing));
    EXPECT_EQ(Status(healer), "Healing someone");
    EXPECT_EQ(Status(patient), "Waiting for someone");
    const Villager& h = vm.At(healer);
    EXPECT_EQ(h.steps[0].op, StepOp::WalkTo);
    // The patient stands 200 to the right, so a walk that has really begun has a horizontal speed
    // straight after the decision, before any frame has run.
    EXPECT_NE(h.velocityX, 0);  // begun
    RunUntilIdle(healer, 30 * 120);
    EXPECT_TRUE(Idle(healer));
    EXPECT_EQ(vm.At(patient).sick, 0);
}

// The last argument of StartJob selects the offline form: the healer's script starts with the cure
// itself, with no walk before it, and the patient is not told to wait.
TEST_F(ActivityChoiceTest, OfflineHealerOnlyQueuesItsCure) {
    int healer = Place(700, 700);
    vm.At(healer).healingSkill = 100;
    int patient = Place(900, 760);
    vm.At(patient).sick = 1;
    // The 5 ends up as the step's endTime and serves as a mark: finding it unchanged later shows
    // that the patient's script was not rewritten.
    vm.PushStep(patient, StepOp::Stand, 0, 0, 5, 0, 0);

    ASSERT_TRUE(vm.StartJob(healer, SkillType::Healing, true));
    const Villager& h = vm.At(healer);
    EXPECT_EQ(h.steps[0].op, StepOp::Heal);
    EXPECT_EQ(h.steps[1].op, StepOp::Idle);
    EXPECT_EQ(vm.At(patient).steps[0].endTime, 5u);  // left alone

    // Without a patient the cactus task is studied; otherwise nothing is done.
    vm.At(patient).sick = 0;
    vm.ClearSteps(healer);
    // Nobody is sick and no task is set, so healing skill alone does not get the job accepted.
    EXPECT_FALSE(vm.StartJob(healer, SkillType::Healing));
    vm.At(healer).assignedTask = AssignedTask::StudyMedicalCactus;
    EXPECT_TRUE(vm.StartJob(healer, SkillType::Healing));
    EXPECT_EQ(Status(healer), "Studying medical cactus");
}

// ---- The player's task ----

TEST_F(ActivityChoiceTest, TaskIsContinuedOnlyWithSomeSkillUnlessEasy) {
    struct Case {
        Difficulty difficulty;
        int skill;
        bool continued;
    };
    const Case cases[] = {
        {Difficulty::Normal, 0, false}, {Difficulty::Hard, 0, false}, {Difficulty::Easy, 0, true},
        {Difficulty::Normal, 1, true},  {Difficulty::Hard, 40, true},
    };
    for (const Case& c : cases) {
        // Difficulty times 100 plus skill tells the rows apart in a failure message.
        SCOPED_TRACE(static_cast<int>(c.difficulty) * 100 + c.skill);
        gs.difficulty = static_cast<int32_t>(c.difficulty);
        int slot = Place(900, 900);
        vm.At(slot).assignedTask = AssignedTask::Forage;
        vm.At(slot).farmingSkill = c.skill;
        std::strcpy(vm.At(slot).statusText, "Nothing");
        // A leisure chance below every draw: only the task itself can take the decision.
        EXPECT_EQ(vm.ContinueAssignedTask(slot, -1), c.continued);
        EXPECT_EQ(Status(slot), c.continued ? "Foraging" : "Nothing");
        vm.At(slot).exists = false;
    }
}

TEST_F(ActivityChoiceTest, TaskOfAFinishedProjectIsDropped) {
    struct Case {
        AssignedTask task;
        ProjectId project;
    };
    const Case cases[] = {
        {AssignedTask::CleanBeach, ProjectId::Beach},
        {AssignedTask::RestoreRuins, ProjectId::Temple},
        {AssignedTask::BuildTopLeftHut, ProjectId::TopLeftHut},
        {AssignedTask::CarveIdol, ProjectId::Idol},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.task));
        int slot = Place(900, 900);
        // On Normal difficulty a task is continued only with some skill, so without this the first
        // call would fail for the wrong reason.
        vm.At(slot).buildingSkill = 30;
        vm.At(slot).assignedTask = c.task;
        EXPECT_TRUE(vm.ContinueAssignedTask(slot, -1));
        EXPECT_FALSE(Idle(slot));
        EXPECT_EQ(vm.At(slot).assignedTask, c.task);

        // A finished project stays finished for the rows after it, so each row has a project of
        // its own.
        Finish(c.project);
        vm.ClearSteps(slot);
        // Dropping the task takes up the whole decision: the call returns true, yet the villager
        // is left idle and without a task.
        EXPECT_TRUE(vm.ContinueAssignedTask(slot, -1));
        EXPECT_TRUE(Idle(slot));
        EXPECT_EQ(vm.At(slot).assignedTask, AssignedTask::None);
        vm.At(slot).exists = false;
    }
}

TEST_F(ActivityChoiceTest, WeakVillagerWithoutTaskTakesALeisureWalk) {
    int slot = Place(900, 900);
    const std::set<std::string> walks = {"Strolling",
                                         "Bored",
                                         "Thinking",
                                         "Caring for baby",
                                         "Unsure what to do",
                                         "Worried about food",
                                         "Worried about housing"};
    kit::RandomGenerator::Seed(13);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        vm.ClearSteps(slot);
        // A chance of 100 is the counterpart of the -1 used above: the leisure walk is taken on
        // every call.
        EXPECT_TRUE(vm.ContinueAssignedTask(slot, 100));
        EXPECT_FALSE(Idle(slot));
        seen.insert(Status(slot));
    }
    for (const std::string& status : seen) EXPECT_TRUE(walks.count(status)) << status;
    EXPECT_TRUE(seen.count("Strolling"));
    // At least three different statuses show that the walk's mood varies and is not one fixed
    // text.
    EXPECT_GE(seen.size(), 3u);
}

// ---- Leisure ----

TEST_F(ActivityChoiceTest, ChoosersKeepToWhatTheVillageHasAndTheVillagerLikes) {
    int slot = Place(900, 900);
    Villager& v = vm.At(slot);
    v.dislikes[0] = static_cast<int32_t>(TasteWord::Dancing);
    v.dislikes[1] = static_cast<int32_t>(TasteWord::Laundry);
    Finish(ProjectId::Lagoon);
    Finish(ProjectId::Idol);
    std::set<std::string> seen;
    kit::RandomGenerator::Seed(31);
    for (int i = 0; i < 400; ++i) {
        // Each chooser starts from an empty script. A status left over from the one before does no
        // harm, as adding it to the set again changes nothing.
        vm.ClearSteps(slot);
        vm.ChooseChore(slot);
        seen.insert(Status(slot));
        vm.ClearSteps(slot);
        vm.ChooseCuriosity(slot);
        seen.insert(Status(slot));
        vm.ClearSteps(slot);
        vm.ChooseCultureActivity(slot);
        seen.insert(Status(slot));
        vm.ClearSteps(slot);
        vm.MaybeRainDance(slot);  // not gated by the chooser: the starter refuses
        seen.insert(Status(slot));
    }
    EXPECT_FALSE(seen.count("Laundry"));
    EXPECT_FALSE(seen.count("Trying to water strange patch"));
    EXPECT_FALSE(seen.count("Curious about the rock"));
    EXPECT_FALSE(seen.count("Rain dancing"));
    EXPECT_FALSE(seen.count("Fixing hut"));  // building below 50
    // These two show that the choosers did start activities, so the absent statuses above are not
    // just the result of idling.
    EXPECT_TRUE(seen.count("Honoring the Idol"));
    EXPECT_TRUE(seen.count("Eating"));
}

// The score is held at 0 and the two runs differ at the culture draw: 0 is still at most the
// score, 1 is already above it.
TEST_F(ActivityChoiceTest, CultureIsTriedWhenTheDrawIsAtMostTheCultureScore) {
    int slot = Place(900, 900);
    vm.At(slot).buildingSkill = 60;  // skilled enough for the leisure choosers
    // Plenty of food keeps a shortage from steering the decision away from leisure.
    gs.food = 3000;
    gs.technologyLevels[Technology::Spirituality].level = 0;  // a culture score of 0
    ASSERT_EQ(gs.CultureScore(), 0);
    // Acts; no job; chore, curiosity and recreation each held back; then the culture draw,
    // and the culture chooser's own draws: it goes on and picks the rain dance.
    const std::vector<Draw> upToCulture = {
        {100, 66, 99}, {100, 0, 14}, {100, 0, 35}, {100, 0, 30}, {100, 0, 30}};
    std::vector<Draw> tried = upToCulture;
    tried.insert(tried.end(), {{100, 0, 0}, {100, 51, 99}, {5, 4, 4}});
    // The list follows the order in which the decision draws. One more or one fewer Random call on
    // that path shifts every later value, and the list must then change with it.
    SeedSoThat(tried);
    vm.ChooseActivity(slot);
    EXPECT_EQ(Status(slot), "Rain dancing");

    // A draw of 1 passes the score by: the last pick is a chore or the rain dance's own roll.
    std::vector<Draw> passed = upToCulture;
    // The draw of 1 fails against a score of 0. Random(2) at 1 then makes the last pick, and the
    // roll of 0 to 50 after it comes to nothing, so the villager ends idle.
    passed.insert(passed.end(), {{100, 1, 1}, {2, 1, 1}, {100, 0, 50}});
    SeedSoThat(passed);
    Decide(slot);
    EXPECT_TRUE(Idle(slot));
    EXPECT_EQ(Status(slot), "Nothing");
}

TEST_F(ActivityChoiceTest, SkilledVillagerOfAHungryVillageWorksForFood) {
    int slot = Place(900, 900);
    vm.At(slot).farmingSkill = 90;
    // A stock of 100, against the 3000 of the culture test, is low enough to count as hunger.
    gs.food = 100;
    std::set<std::string> seen;
    kit::RandomGenerator::Seed(17);
    int acted = 0;
    for (int i = 0; i < 300; ++i) {
        Decide(slot);
        // Idle rounds are skipped so that both the count and the set cover real activities only.
        if (Idle(slot)) continue;
        ++acted;
        seen.insert(Status(slot));
    }
    // At most about 102 of 300 decisions get past the first draw (34 in 100); more than half of
    // those must end in an activity.
    EXPECT_GT(acted, 50);
    EXPECT_TRUE(seen.count("Foraging"));
    EXPECT_FALSE(seen.count("Exercising"));  // no recreation while food is short
    EXPECT_FALSE(seen.count("Relaxing"));
}

}  // namespace
