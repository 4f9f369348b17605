// TribeSimulationTest.cpp: the tick against the fake clock: ageing after absences at each
// game speed, stopped time, berries and crops, eating and starving, sickness, old age,
// pregnancies and births, corpses and graves, the messages, and the catch-up's jobs done
// at once.
#include "island/TribeSimulation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/RandomGenerator.h"
#include "tests/island/TribeScene.h"

namespace {

// Runs the tribe's tick in small staged scenes: a test places villagers, sets stores, timers or
// pending messages, moves the fake clock and reads the results back from the game state and the
// villager table. A tick turns the seconds since a villager's lastAgingTime into age units and
// then lives those units until processedAge has caught up with age; eating, sickness, births and
// death hang on the units lived. Table-driven tests run their cases in one shared scene, so they
// free slots and reset stores between cases. Where chance decides, the tests use ranges, many
// repetitions or a fixed seed instead of exact results.
constexpr int32_t kNormal = static_cast<int32_t>(GameSpeed::Normal);
constexpr int32_t kDouble = static_cast<int32_t>(GameSpeed::Double);
constexpr int32_t kHalf = static_cast<int32_t>(GameSpeed::Half);

// Holds the quiet starting state of the tests. The crop and event timers lie 100000 s ahead and
// the berries stand well above the level that brings the warning, so a test meets these effects
// only if it asks for them or stays away longer than that.
class TribeSimulationTest : public TribeScene {
protected:
    TribeSimulationTest() {
        gs.gameSpeed = kNormal;
        gs.difficulty = static_cast<int32_t>(Difficulty::Normal);
        gs.lastTickTime = static_cast<int32_t>(Now());
        gs.nextCropTime = static_cast<int32_t>(Now() + 100000);
        gs.nextEventTime = static_cast<int32_t>(Now() + 100000);
        gs.berries = 1000;
        // Sickness is rare at the best medicine, so that ages and food stay predictable.
        gs.technologyLevels[Technology::Medicine].level = 3;
    }
    // The simulation is a singleton, so it is destroyed after each test to keep its state out of
    // the next one. This body runs before the base class is torn down, while the scene still
    // exists.
    ~TribeSimulationTest() override { TribeSimulation::DestroyInstance(); }
    void SetUp() override { gs.villagerManager = &vm; }

    TribeSimulation& sim = *TribeSimulation::Instance();

    // Plays an absence: the whole gap passes before the single tick, so that tick has to catch up
    // on all of it. Calling this twice with half the time is a different test, because the limits
    // on long absences apply to each gap.
    void Away(int64_t seconds) {
        time.clock.Advance(seconds);
        sim.Tick();
    }
    // A villager who will live exactly one age unit at the next tick.
    int OneUnitAt(int processedAge, Gender gender = Gender::Male) {
        int slot = Place(900, 900, processedAge + 1, gender);
        // Leaving processedAge one behind age gives the tick a unit to live without the clock
        // moving. A test can so pick the exact unit, for example 1120 to 1121, and nothing else
        // falls due meanwhile.
        vm.At(slot).processedAge = processedAge;
        return slot;
    }
    int Queued(int32_t text) {
        int count = 0;
        for (const QueuedMessage& m : gs.messageQueue) count += m.textId == text;
        return count;
    }
    int Living() {
        int count = 0;
        // Free slots and corpses are both left out, so the count can be compared directly after
        // births and deaths.
        for (const Villager& v : vm.villagers) count += v.IsAlive();
        return count;
    }
    std::string Log() {
        // The tests that use this call it at their end, once the actions whose lines they look for
        // have run.
        LogFile::DestroyInstance();  // closes the file
        return folder.ReadText("brcLog.txt");
    }
};

// ---- Ageing ----

TEST_F(TribeSimulationTest, AbsenceAgesByTheUnitsOfItsSpeed) {
    // One absence and what it must yield. A unit lasts 360 s at normal speed, 600 s at half and
    // 180 s at double; leftover is what remains of the counted seconds. Ten hours at normal speed
    // are 36000 s, cut to 31000: 86 units take 30960 s and leave 40.
    struct Case {
        int32_t speed;
        int64_t seconds;
        int32_t units;
        uint32_t leftover;
    };
    const Case cases[] = {
        {kNormal, 3 * 3600, 30, 0},    // 10800 s
        {kNormal, 10 * 3600, 86, 40},  // above 31000: counts as 31000
        {kNormal, 48 * 3600, 240, 0},  // above a day: a day
        {kHalf, 7 * 3600, 51, 400},    // above 23800: raised to 31000
        {kHalf, 6 * 3600, 36, 0},      // 21600 s stays
        {kDouble, 38200, 212, 40},     // the longest absence at double speed that counts in full
        {kDouble, 38201, 172, 40},     // one second more: 31000
        {kDouble, 86400, 172, 40},     // a day is not above a day: 31000
        {kDouble, 86401, 480, 0},      // above a day: a day, not 31000
        {kNormal, 359, 0, 359},        // not yet a unit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.speed) + " / " + std::to_string(c.seconds));
        gs.gameSpeed = c.speed;
        // Refilled for each case so that hunger cannot interfere: the longest case lives 480
        // units, which at 2 food a unit takes 960.
        gs.food = 5000;
        int slot = Place(900, 900, 400, Gender::Female);
        Away(c.seconds);
        const Villager& v = vm.At(slot);
        EXPECT_EQ(v.age, 400 + c.units);
        EXPECT_EQ(v.agingSeconds, c.leftover);
        EXPECT_EQ(v.lastAgingTime, Now());
        // Sickness may end the villager during the longer cases. A corpse stops living its units,
        // so processedAge is compared only for a survivor, while age and leftover are checked
        // either way.
        if (v.IsAlive()) {
            EXPECT_EQ(v.processedAge, v.age);
        }
        // Frees the slot so that the next case again has a single villager with a fresh
        // lastAgingTime.
        vm.At(slot).exists = false;
    }
}

TEST_F(TribeSimulationTest, LeftoverSecondsCarryIntoTheNextUnit) {
    int slot = Place(900, 900);
    Away(200);
    EXPECT_EQ(vm.At(slot).age, 400);
    // The first 200 s are kept in agingSeconds. Together with these they make 400: one unit of 360
    // and 40 s carried on.
    Away(200);
    EXPECT_EQ(vm.At(slot).age, 401);
    EXPECT_EQ(vm.At(slot).agingSeconds, 40u);
    // The statistic is in years of 20 units: 401 / 20 gives 20, rounded down.
    EXPECT_EQ(gs.statistics.oldestVillager, 20);
}

TEST_F(TribeSimulationTest, StoppedTimeAgesNobodyAndPushesTheTimersOn) {
    int slot = Place(900, 900);
    // Stopped time is kept as an amount added to the speed, so the speed to return to is not lost.
    gs.gameSpeed = kNormal + kGameSpeedStopped;
    const int32_t event = gs.nextEventTime;
    const int32_t crop = gs.nextCropTime;
    const int32_t food = gs.food;
    Away(5 * 3600);
    EXPECT_EQ(vm.At(slot).age, 400);
    EXPECT_EQ(vm.At(slot).agingSeconds, 0u);
    // Both timers move by the full five hours, so the time left on them is the same when the game
    // runs again.
    EXPECT_EQ(gs.nextEventTime, event + 5 * 3600);
    EXPECT_EQ(gs.nextCropTime, crop + 5 * 3600);
    EXPECT_EQ(gs.food, food);
    EXPECT_EQ(gs.lastTickTime, static_cast<int32_t>(Now()));

    gs.gameSpeed = kNormal;  // running again: the stopped hours do not count
    // One unit's worth of time gives exactly one unit. Had the stopped tick not moved
    // lastAgingTime along, the five hours would be added here as well.
    Away(360);
    EXPECT_EQ(vm.At(slot).age, 401);
}

TEST_F(TribeSimulationTest, ClockRunningBackwardsAddsNothing) {
    int slot = Place(900, 900);
    // A time stamp ahead of the clock must not turn into a huge unsigned gap. The tick adds
    // nothing and sets the stamp back to now, so ageing goes on normally from here.
    vm.At(slot).lastAgingTime = Now() + 50000;
    int dead = Place(900, 900);
    vm.At(dead).health = 0;
    vm.At(dead).lastAgingTime = Now() + 50000;
    sim.Tick();
    EXPECT_EQ(vm.At(slot).age, 400);
    EXPECT_EQ(vm.At(slot).lastAgingTime, Now());
    EXPECT_TRUE(vm.At(dead).exists);  // a corpse is not older either
}

TEST_F(TribeSimulationTest, GoldenChildStaysAHundredUnitsOld) {
    // Created at 40 units, yet the tick brings both age and processedAge to 100, whatever the
    // length of the absence. With the two equal there are no units left to live.
    int slot = vm.CreateVillager(kGoldenChildFamily, SkillType::None, 0, Gender::Random, 40);
    Away(5 * 3600);
    const Villager& v = vm.At(slot);
    EXPECT_EQ(v.age, 100);
    EXPECT_EQ(v.processedAge, 100);
    EXPECT_EQ(v.agingSeconds, 0u);
    EXPECT_EQ(sim.RollSickness(slot), 0);
    vm.At(slot).sick = 1;
    EXPECT_EQ(sim.RollSickness(slot), 0);  // cured at once
}

// ---- Food ----

TEST_F(TribeSimulationTest, BerriesAndCropsGrowOnTheirOwnClock) {
    struct Case {
        int32_t speed;
        int64_t period;
    };
    // Each period equals 40 age units of its speed: 40 x 180 = 7200, 40 x 360 = 14400 and 40 x 600
    // = 24000 seconds.
    for (const Case& c : {Case{kDouble, 7200}, Case{kNormal, 14400}, Case{kHalf, 24000}}) {
        SCOPED_TRACE(c.speed);
        gs.gameSpeed = c.speed;
        gs.technologyLevels[Technology::Farming].level = 2;
        gs.berries = 500;
        gs.crops = 0;
        // Due right now, so the first tick already brings one growth and starts the next period
        // from this moment.
        gs.nextCropTime = static_cast<int32_t>(Now());
        sim.Tick();
        EXPECT_EQ(gs.berries, 530);
        EXPECT_EQ(gs.crops, 800);
        EXPECT_EQ(gs.nextCropTime, static_cast<int32_t>(Now() + c.period));
        Away(c.period - 60);  // a minute early: nothing
        EXPECT_EQ(gs.berries, 530);
        Away(60);
        EXPECT_EQ(gs.berries, 560);
        EXPECT_EQ(gs.crops, 800);  // the rest spoils on the field
    }
}

TEST_F(TribeSimulationTest, BerriesGrowWithoutCropsAtTheFirstFarmingLevelAndWithNobodyThere) {
    gs.nextCropTime = static_cast<int32_t>(Now());
    gs.berries = 100;
    Away(3 * 14400);
    // Growth was due at the start and again after each of the three periods, which makes four
    // times 30 berries. The tick catches up on each one it missed, not just the last.
    EXPECT_EQ(gs.berries, 100 + 4 * 30);
    EXPECT_EQ(gs.crops, 0);
}

TEST_F(TribeSimulationTest, SpeedChangeKeepsTheCropsShareOfTheirTime) {
    // Half of the normal period of 14400 s is left. At double speed half of 7200 is 3600, and at
    // half speed half of 24000 is 12000.
    gs.nextCropTime = static_cast<int32_t>(Now() + 7200);
    sim.OnSpeedChanged(kNormal, kDouble);
    EXPECT_EQ(gs.nextCropTime, static_cast<int32_t>(Now() + 3600));
    sim.OnSpeedChanged(kDouble, kHalf);
    EXPECT_EQ(gs.nextCropTime, static_cast<int32_t>(Now() + 12000));
    sim.OnSpeedChanged(kHalf + kGameSpeedStopped, kNormal);  // stopped counts as normal
    EXPECT_EQ(gs.nextCropTime, static_cast<int32_t>(Now() + 12000));
    // The target is stopped and so counts as normal: 12000 s of a 7200 s period become 12000 x
    // 14400 / 7200 = 24000.
    sim.OnSpeedChanged(kDouble, kDouble + kGameSpeedStopped);
    EXPECT_EQ(gs.nextCropTime, static_cast<int32_t>(Now() + 24000));
    gs.nextCropTime = static_cast<int32_t>(Now() - 10);  // due already: left as it is
    sim.OnSpeedChanged(kNormal, kDouble);
    EXPECT_EQ(gs.nextCropTime, static_cast<int32_t>(Now() - 10));
}

TEST_F(TribeSimulationTest, EveryUnitEatsAndStoresNeverStayNegative) {
    for (int i = 0; i < 4; ++i) Place(900, 900);
    gs.food = 1000;
    Away(10 * 360);
    // Four villagers live ten units each and eat 2 a unit, so 80 of the 1000 are gone.
    EXPECT_EQ(gs.food, 1000 - 4 * 10 * 2);

    gs.berries = -5;
    gs.crops = -7;
    // techPoints is unsigned, so -3 is stored as a number above four billion. The tick must read
    // it as a negative value and bring it to 0 rather than take it for a fortune.
    gs.techPoints = static_cast<uint32_t>(-3);
    sim.Tick();
    EXPECT_EQ(gs.berries, 0);
    EXPECT_EQ(gs.crops, 0);
    EXPECT_EQ(gs.techPoints, 0u);
}

TEST_F(TribeSimulationTest, StarvingVillageLosesVillagersAndBuriesThem) {
    gs.difficulty = static_cast<int32_t>(Difficulty::Hard);
    gs.food = 0;
    gs.statistics.gameStartTime = 1;
    gs.projects[ProjectId::Cemetery].done = 1;
    gs.messagePending[130] = 1;
    std::vector<int> weak;
    for (int i = 0; i < 3; ++i) {
        weak.push_back(Place(900 + 40 * i, 900));
        // Health 3 does not last through ten units without food, whereas the full health of the
        // one who is to bury them does. That keeps the test off a chance result.
        vm.At(weak.back()).health = 3;
    }
    int buryer = Place(1000, 1000);
    vm.At(buryer).health = 100;
    Away(10 * 360);
    for (int slot : weak) EXPECT_TRUE(vm.At(slot).IsCorpse());
    EXPECT_TRUE(vm.At(buryer).IsAlive());
    EXPECT_LT(vm.At(buryer).health, 100);
    EXPECT_EQ(Queued(130), 0);  // told at the next tick, which finds the corpses
    // Two ticks and not one: the first has to tell of the deaths and the second must not tell of
    // them again.
    sim.Tick();
    sim.Tick();
    EXPECT_EQ(Queued(130), 1);

    // The survivor buries them, one grave each.
    for (int frames = 0; frames < 30 * 600 && vm.FindCorpse() >= 0; ++frames) RunFrames(1);
    EXPECT_EQ(vm.FindCorpse(), -1);
    EXPECT_EQ(gs.GraveCount(), 3);
    sim.Tick();
    EXPECT_EQ(gs.statistics.villagersBuried, 3);
    EXPECT_GE(gs.statistics.maxPopulation, 1);

    // With every grave taken the dead are still buried, without a grave of their own.
    for (GraveRecord& grave : gs.graves) grave.ageAtDeath = 500;
    int another = Place(900, 1000);
    vm.At(another).health = 3;
    Away(10 * 360);
    ASSERT_TRUE(vm.At(another).IsCorpse());
    ASSERT_TRUE(vm.At(buryer).IsAlive());
    for (int frames = 0; frames < 30 * 600 && vm.FindCorpse() >= 0; ++frames) RunFrames(1);
    EXPECT_EQ(vm.FindCorpse(), -1);
    sim.Tick();
    // Only four burials were played, yet the statistic is 50. It follows the filled grave records
    // and is not a running count of burials.
    EXPECT_EQ(gs.statistics.villagersBuried, 50);

    const std::string log = Log();
    EXPECT_NE(log.find("took starvation damage. Remaining health: 0"), std::string::npos);
}

TEST_F(TribeSimulationTest, CorpseNobodyBuriesIsGoneAfterTwelveYearsWithoutAGrave) {
    time.clock.Advance(100000);
    int dead = Place(900, 900);
    vm.At(dead).health = 0;
    vm.At(dead).selected = true;
    gs.selectedVillager = dead;
    // Twelve years are 240 units, at normal speed 86400 s. The corpse is one second short of that,
    // so this tick keeps it and the one a second later removes it.
    vm.At(dead).lastAgingTime = Now() - 240 * 360 + 1;
    sim.Tick();
    EXPECT_TRUE(vm.At(dead).exists);
    Away(1);
    EXPECT_FALSE(vm.At(dead).exists);
    EXPECT_FALSE(vm.At(dead).selected);
    // The selection has to go together with the corpse, or it would point at a free slot that a
    // later newborn may take.
    EXPECT_EQ(gs.selectedVillager, -1);
    EXPECT_EQ(gs.GraveCount(), 0);
}

TEST_F(TribeSimulationTest, LostTribeIsToldOnceAndTheLessonsEnd) {
    for (int id = 93; id <= 165; ++id) gs.messagePending[id] = 1;
    gs.statistics.gameStartTime = 1;
    int slot = Place(900, 900);
    vm.At(slot).health = 0;
    const int32_t lastTick = gs.lastTickTime;
    Away(10);
    Away(10);
    EXPECT_EQ(Queued(149), 1);
    for (int id = 93; id <= 165; ++id) EXPECT_EQ(gs.messagePending[id], 0) << id;
    // With nobody left the tick ends early, before it records its own time.
    EXPECT_EQ(gs.lastTickTime, lastTick);
}

TEST_F(TribeSimulationTest, MilestonesAndTheBerryWarning) {
    struct Case {
        int population;
        int32_t text;
    };
    // Every milestone message is pending in each case, but only the one for the reached size may
    // be queued. At 50 villagers that is 146, although 15 and 25 are passed as well.
    for (const Case& c : {Case{14, 0}, Case{15, 144}, Case{25, 145}, Case{50, 146}, Case{90, 147}}) {
        SCOPED_TRACE(c.population);
        for (Villager& v : vm.villagers) v.exists = false;
        for (QueuedMessage& m : gs.messageQueue) m = QueuedMessage{0, 0};
        for (int id = 144; id <= 148; ++id) gs.messagePending[id] = 1;
        for (int i = 0; i < c.population; ++i) Place(900, 900);
        // One below 150, low enough for the warning, which comes once even though the berries stay
        // low for the second tick.
        gs.berries = 149;
        sim.Tick();
        for (int32_t text : {144, 145, 146, 147}) EXPECT_EQ(Queued(text), text == c.text ? 1 : 0) << text;
        EXPECT_EQ(Queued(148), 1);
        sim.Tick();
        EXPECT_EQ(Queued(148), 1);
    }
}

// ---- Health ----

TEST_F(TribeSimulationTest, OldAgeKillsOnlyPastTheLimitAtTheTurnOfAYear) {
    gs.technologyLevels[Technology::Medicine].level = 1;
    // The percentages fit half a per cent for each unit past the limit: (1120 - 1100) / 2 = 10,
    // (1200 - 1100) / 2 = 50 and (1300 - 1100) / 2 = 100. The death is decided where the age
    // divides by 20, which is why 1119 kills nobody.
    struct Case {
        bool plantOfLife;
        int processedAge;
        int minDeaths, maxDeaths;  // of 100 villagers
    };
    const Case cases[] = {
        {false, 1100, 0, 0},                           // at the limit
        {false, 1119, 0, 0},                           // not the turn of a year
        {false, 1120, 2, 25},                          // 10 per cent
        {false, 1200, 35, 65},                         // 50 per cent
        {false, 1300, 100, 100}, {true, 1300, 5, 40},  // 20 per cent with the plant of life
        {true, 1460, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.processedAge);
        gs.projects[ProjectId::PlantOfLife].done = c.plantOfLife ? 1 : 0;
        // Seeding by case makes the number of deaths repeatable, and reordering the cases does not
        // change it.
        kit::RandomGenerator::Seed(static_cast<uint32_t>(c.processedAge));
        int deaths = 0;
        for (int i = 0; i < 100; ++i) {
            int slot = OneUnitAt(c.processedAge);
            vm.At(slot).health = 100;
            sim.Tick();
            deaths += vm.At(slot).health == 0;
            // Each villager gets a tick alone; left in place, the earlier ones would fill the
            // slots and the dead would become corpses to deal with.
            vm.At(slot).exists = false;
        }
        EXPECT_GE(deaths, c.minDeaths);
        EXPECT_LE(deaths, c.maxDeaths);
    }
}

TEST_F(TribeSimulationTest, SickVillagerLosesHealthAndIsToldAboutOnce) {
    gs.messagePending[112] = 1;
    int slot = Place(900, 900);
    vm.At(slot).sick = 1;
    vm.At(slot).health = 100;
    Away(20 * 360);
    EXPECT_LT(vm.At(slot).health, 95);
    // The two bounds hold the loss over twenty units between 6 and 29 health: sickness wears a
    // villager down but does not kill a healthy one that fast.
    EXPECT_GT(vm.At(slot).health, 70);
    EXPECT_EQ(Queued(112), 1);
}

TEST_F(TribeSimulationTest, HealthyWellFedVillagerHealsUpToAHundred) {
    int slot = Place(900, 900);
    vm.At(slot).health = 50;
    // The extra second matters. Exactly 86400 s would be cut to 31000, or 86 units, while 86401
    // counts as a full day of 240 units.
    Away(240 * 360 + 1);
    EXPECT_EQ(vm.At(slot).health, 100);
}

TEST_F(TribeSimulationTest, SicknessByAgeAndMedicine) {
    int child = Place(900, 900, 100);
    int adult = Place(900, 900, 400);
    int old = Place(900, 900, 1400);
    vm.At(child).sick = 5;
    EXPECT_EQ(sim.RollSickness(child), 5);  // children keep what they have
    vm.At(child).sick = 0;
    // The ranges lie around the expected counts: 20000 x 4 / 2400 is about 33, 20000 x 3 / 10000
    // is 6, and for the old villager another 20000 x 15 / 1000 = 300 come on top.
    struct Case {
        int level;
        int slot;
        int minSick, maxSick;  // of 20000 rolls
    };
    const Case cases[] = {
        {1, child, 0, 0},
        {1, adult, 17, 55},  // 4 in 2400
        {3, adult, 0, 15},   // 3 in 10000
        {3, old, 250, 400},  // old age: 15 in 1000 on top
    };
    for (const Case& c : cases) {
        // Puts level and age into one number: 31400 stands for level 3 and age 1400.
        SCOPED_TRACE(c.level * 10000 + vm.At(c.slot).age);
        gs.technologyLevels[Technology::Medicine].level = c.level;
        kit::RandomGenerator::Seed(99);
        int sick = 0;
        for (int i = 0; i < 20000; ++i) sick += sim.RollSickness(c.slot);
        EXPECT_GE(sick, c.minSick);
        EXPECT_LE(sick, c.maxSick);
    }
}

// ---- Births ----

TEST_F(TribeSimulationTest, PregnancyEndsInABirthFortyOneUnitsAfterConception) {
    int mother = Place(900, 900, 400, Gender::Female);
    Villager& m = vm.At(mother);
    // Conception is recorded as the mother's age in units, and 0 means not pregnant. Carried item
    // and child skill are set by hand here because no mating was played.
    m.nursingSince = 400;
    m.carriedItem = CarriedItem::Baby;
    m.childSkillType = SkillType::Research;
    m.childSkillValue = 12;
    // Lives units 400 to 440, so processedAge is 441 and the birth is due in the next unit. The
    // 14760 s stay below 31000 and count in full.
    Away(41 * 360);
    EXPECT_EQ(m.processedAge, 441);
    EXPECT_EQ(Living(), 1);
    Away(360);
    ASSERT_EQ(Living(), 2);
    // The newborn took the first free slot, right after the mother's slot 0.
    const Villager& baby = vm.At(1);
    EXPECT_EQ(baby.age, 40);
    EXPECT_EQ(baby.familyId, m.familyId);
    EXPECT_EQ(baby.researchSkill, 12);
    EXPECT_EQ(baby.gender, Gender::Female);      // joins the larger group of a small tribe
    EXPECT_EQ(baby.lastAgingTime, Now() - 360);  // born in the unit before the one just begun
    EXPECT_EQ(m.nursingSince, 0);
    EXPECT_EQ(m.multipleBirth, 0);
    EXPECT_EQ(m.carriedItem, CarriedItem::None);
}

TEST_F(TribeSimulationTest, BirthAfterAnAbsenceAgesTheBabyFromItsOwnBirth) {
    int mother = Place(900, 900, 400, Gender::Female);
    vm.At(mother).nursingSince = 400;
    Away(80 * 360);  // born in the 42nd of 80 units
    ASSERT_EQ(Living(), 2);
    // 41 units had passed when the birth unit began, so 80 - 41 = 39 units lie between the baby's
    // start and now. It does not live them in the tick of its birth.
    EXPECT_EQ(vm.At(1).lastAgingTime, Now() - 39 * 360);
    EXPECT_EQ(vm.At(1).age, 40);
    Away(1);
    // The following tick makes up the 39 units, so the baby ends up as old as if the village had
    // been watched all along.
    EXPECT_EQ(vm.At(1).age, 40 + 39);
}

TEST_F(TribeSimulationTest, TwinsTripletsAndTheGoldenChild) {
    struct Case {
        int multiple;
        int32_t father;
        int newborns;
    };
    // A golden child's family as father gives one golden child beside the ordinary newborn, so
    // even a single birth brings two.
    for (const Case& c : {Case{2, 7, 2}, Case{3, 7, 3}, Case{0, kGoldenChildFamily, 2}}) {
        SCOPED_TRACE(c.multiple * 1000 + c.father);
        for (Villager& v : vm.villagers) v.exists = false;
        // At 441 units, with conception at 400, the one unit to live is the unit of the birth.
        int mother = OneUnitAt(441, Gender::Female);
        vm.At(mother).nursingSince = 400;
        vm.At(mother).multipleBirth = c.multiple;
        vm.At(mother).fatherFamilyId = c.father;
        sim.Tick();
        EXPECT_EQ(Living(), 1 + c.newborns);
        int golden = 0;
        for (const Villager& v : vm.villagers) golden += v.IsAlive() && v.IsGoldenChild();
        EXPECT_EQ(golden, c.father == kGoldenChildFamily ? 1 : 0);
        EXPECT_EQ(vm.At(mother).nursingSince, 0);
    }
}

TEST_F(TribeSimulationTest, NewbornGenderCountsOnlyTheLiving) {
    struct Case {
        int females, males;
        Gender expected;
    };
    // Up to five living, the newborn joins the larger group. Six and seven already leave it to
    // chance, even at 4 to 3, and an empty tribe gives a male.
    const Case cases[] = {
        {3, 1, Gender::Female}, {2, 3, Gender::Male}, {3, 3, Gender::Random},
        {4, 3, Gender::Random}, {0, 0, Gender::Male}, {1, 0, Gender::Female},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.females * 10 + c.males);
        for (Villager& v : vm.villagers) v.exists = false;
        for (int i = 0; i < c.females; ++i) Place(900, 900, 400, Gender::Female);
        for (int i = 0; i < c.males; ++i) Place(900, 900, 400, Gender::Male);
        // Free slots and corpses keep their last values; they are nobody.
        for (int slot = 100; slot < 200; ++slot) {
            // If the empty slots were counted, they would add a hundred males and turn nearly
            // every case.
            vm.At(slot).health = 100;
            vm.At(slot).gender = Gender::Male;
        }
        // One more woman would make 2 to 3 a tie and change the answer, so this case shows that
        // the corpse is not counted.
        int corpse = Place(900, 900, 400, Gender::Female);
        vm.At(corpse).health = 0;
        EXPECT_EQ(sim.PickNewbornGender(), c.expected);
    }
}

TEST_F(TribeSimulationTest, BirthInAFullTribeEndsThePregnancyWithoutANewborn) {
    for (int i = 0; i < kVillagerSlots; ++i) Place(900, 900, 400, i == 0 ? Gender::Female : Gender::Male);
    Villager& m = vm.At(0);
    m.processedAge = 441;
    m.age = 442;
    m.nursingSince = 400;
    m.multipleBirth = 3;
    m.fatherFamilyId = kGoldenChildFamily;
    sim.Tick();
    // The pregnancy must end even though no slot is free. If it stayed, the mother would carry it
    // on with no birth ever to close it.
    EXPECT_EQ(m.nursingSince, 0);
    EXPECT_EQ(m.multipleBirth, 0);
    EXPECT_EQ(Living(), kVillagerSlots);

    // With one slot free only the first newborn comes.
    for (Villager& v : vm.villagers) v.nursingSince = 0;
    vm.At(200).exists = false;
    // Sets up a second birth: 461 - 420 is again 41 units. The first twin takes slot 200 and the
    // second finds nothing free.
    m.processedAge = 461;
    m.age = 462;
    m.nursingSince = 420;
    m.multipleBirth = 2;
    m.fatherFamilyId = 7;
    sim.Tick();
    EXPECT_EQ(Living(), kVillagerSlots);
    EXPECT_EQ(vm.At(200).age, 40);
    EXPECT_EQ(m.nursingSince, 0);
}

// ---- Damaged records ----

TEST_F(TribeSimulationTest, UnknownGameSpeedIsNormalSpeed) {
    // Covers zero, negative and extreme values as well as neighbours of the valid ones. An unknown
    // speed becomes normal; at or above kGameSpeedStopped it becomes normal but stays stopped.
    for (int32_t speed : {0, -6, 7, 998, 999, 1000, 123456, INT32_MIN}) {
        SCOPED_TRACE(speed);
        gs.gameSpeed = speed;
        gs.technologyLevels[Technology::Farming].level = 2;
        // Leaves the crops long overdue, so the tick has to get through the growing of food with
        // the odd speed too and not only through ageing.
        gs.nextCropTime = 0;
        int slot = Place(900, 900);
        vm.At(slot).lastAgingTime = Now() - 3600;
        sim.Tick();
        const bool stopped = speed >= kGameSpeedStopped;
        EXPECT_EQ(gs.gameSpeed, stopped ? kNormal + kGameSpeedStopped : kNormal);
        // 3600 s at 360 s a unit are ten units, and none while stopped.
        EXPECT_EQ(vm.At(slot).age, stopped ? 400 : 410);
        vm.At(slot).exists = false;
    }
}

TEST_F(TribeSimulationTest, SavedVillageWithAnUnknownSpeedLoadsAtNormalSpeed) {
    Place(900, 900);
    gs.slotUsed[0] = 1;
    gs.currentSlot = 1;
    ASSERT_TRUE(gs.Save(1));
    std::vector<uint8_t> bytes = folder.ReadBytes("Ondara1.brc");
    // Finds the speed inside the saved file, behind the header, so that only this field is altered
    // and the rest stays a valid save.
    const size_t at = sizeof(SaveHeader) + offsetof(PlayerVillage, gameSpeed);
    ASSERT_GT(bytes.size(), at + 4);
    struct Case {
        int32_t saved, loaded;
    };
    // A stopped value without a known speed beneath it loads as running at normal speed, whereas a
    // tick that meets one in the live game keeps it stopped. A known speed keeps its stopped state
    // through the load.
    const Case cases[] = {
        {0, kNormal},
        {1, kNormal},
        {kGameSpeedStopped, kNormal},
        {-1, kNormal},
        {INT32_MAX, kNormal},
        {kHalf, kHalf},
        {kDouble + kGameSpeedStopped, kDouble + kGameSpeedStopped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        std::memcpy(&bytes[at], &c.saved, sizeof c.saved);
        folder.WriteBytes("Ondara1.brc", bytes);
        ASSERT_TRUE(gs.Load(1));
        EXPECT_EQ(gs.gameSpeed, c.loaded);
        // Ticks once with the loaded value to show that the tick accepts it and does not correct
        // it again.
        Away(3600);
        EXPECT_EQ(gs.gameSpeed, c.loaded);
    }
}

TEST_F(TribeSimulationTest, GapBeyondAnyAbsenceIsCutToADayAtDoubleSpeed) {
    int slot = Place(900, 900);
    // Damages only processedAge, so the gap to age is two thousand million units. Lived one by
    // one, they would hang the game.
    vm.At(slot).processedAge = -2'000'000'000;
    gs.food = 100000;
    sim.Tick();
    // A day at double speed is lived (unless sickness ends it first), and no more.
    const Villager& v = vm.At(slot);
    EXPECT_GE(v.processedAge, 400 - kMostUnitsPerTick);
    if (v.IsAlive()) {
        EXPECT_EQ(v.processedAge, 400);
    }
    // The bounds leave room for an early death: no more than 4 food for each unit of the limit,
    // but over 200, so more than a hundred units at 2 food were really lived.
    EXPECT_GE(gs.food, 100000 - kMostUnitsPerTick * 4);
    EXPECT_LT(gs.food, 100000 - 100 * 2);
}

// ---- Catch-up ----

TEST_F(TribeSimulationTest, CatchUpWorkSkipsTheSickTheYoungTheWeakAndTheNursing) {
    struct Case {
        const char* name;
        int age, health, sick, nursing;
    };
    // Each case breaks one condition and keeps the others fit for work, so a failure points at the
    // rule concerned.
    const Case cases[] = {
        {"sick", 400, 90, 1, 0},
        {"child", 200, 90, 0, 0},
        {"weak", 400, 19, 0, 0},
        {"nursing", 400, 90, 0, 390},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int slot = Place(900, 900, c.age, Gender::Female);
        Villager& v = vm.At(slot);
        v.health = c.health;
        v.sick = c.sick;
        v.nursingSince = c.nursing;
        v.researchSkill = 100;
        // Gives the villager an unfinished step. Even those who may not work must lose it during
        // the catch-up, or they would resume an old script afterwards.
        vm.PushStep(slot, StepOp::Stand, 0, 0, 5, 0, 0);
        const uint32_t points = gs.techPoints;
        // Many tries with the best research skill, so that a wrongly allowed job would show up in
        // the tech points.
        for (int i = 0; i < 50; ++i) sim.CatchUpWork(slot);
        EXPECT_EQ(v.steps[0].op, StepOp::Idle);
        EXPECT_EQ(gs.techPoints, points);
        v.exists = false;
    }
}

TEST_F(TribeSimulationTest, ResearcherFarBehindEarnsTechPointsWhileAway) {
    int slot = Place(900, 900);
    vm.At(slot).researchSkill = 90;
    vm.At(slot).health = 100;
    gs.food = 5000;
    const uint32_t points = gs.techPoints;
    Away(3 * 3600);
    // The work of 30 units has to show clearly, not just as a point or two; the exact number
    // depends on the jobs drawn.
    EXPECT_GT(gs.techPoints, points + 20);
    EXPECT_EQ(vm.At(slot).steps[0].op, StepOp::Idle);  // scripts are resolved, not left running
}

TEST_F(TribeSimulationTest, HealerFarBehindCuresTheSickWhileAway) {
    int healer = Place(900, 900);
    vm.At(healer).healingSkill = 100;
    vm.At(healer).preferredJob = SkillType::Healing;
    int patient = Place(1000, 900);
    vm.At(patient).sick = 1;
    int child = Place(1000, 900, 100);
    vm.At(child).sick = 1;
    Away(3 * 3600);
    EXPECT_EQ(vm.At(patient).sick, 0);
    EXPECT_EQ(vm.At(child).sick, 1);  // children are not cured by the search
    EXPECT_GE(gs.statistics.peopleCured, 1);
}

TEST_F(TribeSimulationTest, ResolvedHealCuresEverySickAdultButTheHealer) {
    int healer = Place(900, 900);
    vm.At(healer).healingSkill = 100;
    vm.At(healer).sick = 1;
    std::vector<int> patients;
    for (int i = 0; i < 3; ++i) {
        patients.push_back(Place(900, 900));
        vm.At(patients.back()).sick = 1;
    }
    int corpse = Place(900, 900);
    vm.At(corpse).sick = 1;
    vm.At(corpse).health = 0;
    // Resolving carries the step out at once, without frames or clock, as the catch-up does. One
    // heal step reaches all three patients.
    vm.PushStep(healer, StepOp::Heal, 0, 0, 0, 0, 0);
    vm.ResolveStepsNow(healer);
    for (int slot : patients) EXPECT_EQ(vm.At(slot).sick, 0);
    EXPECT_EQ(vm.At(healer).sick, 1);
    EXPECT_EQ(vm.At(corpse).sick, 1);
    EXPECT_EQ(gs.statistics.peopleCured, 3);

    // While the first-sickness lesson waits, nobody is cured.
    gs.messagePending[112] = 1;
    vm.At(patients[0]).sick = 1;
    vm.PushStep(healer, StepOp::Heal, 0, 0, 0, 0, 0);
    vm.ResolveStepsNow(healer);
    EXPECT_EQ(vm.At(patients[0]).sick, 1);
    const std::string log = Log();
    EXPECT_NE(log.find("could not find someone to heal."), std::string::npos);
}

TEST_F(TribeSimulationTest, ResolvedMatingMakesBabiesWithEveryWillingPartner) {
    gs.technologyLevels[Technology::Fertility].level = 3;
    gs.projects[ProjectId::RightHut].done = 1;  // room for the babies of a tribe of seven and more
    int man = Place(900, 900, 400, Gender::Male);
    vm.At(man).breedingSkill = 100;
    std::vector<int> women;
    for (int i = 0; i < 4; ++i) {
        women.push_back(Place(900, 900, 400, Gender::Female));
        vm.At(women.back()).farmingSkill = 50;
    }
    int girl = Place(900, 900, 300, Gender::Female);
    vm.PushStep(man, StepOp::Mate, 0, 0, 0, 0, 0);
    vm.ResolveStepsNow(man);
    int pregnant = 0;
    for (int slot : women) {
        // Mating can fail by chance, so women who did not conceive are skipped and the test asks
        // for at least two of the four.
        if (vm.At(slot).nursingSince == 0) continue;
        ++pregnant;
        EXPECT_EQ(vm.At(slot).fatherFamilyId, vm.At(man).familyId);
        // Either parent's best skill: the father's breeding passes on as farming from 0.
        EXPECT_EQ(vm.At(slot).childSkillType, SkillType::Farming);
        const int value = vm.At(slot).childSkillValue;
        // 0 comes from the father, who has no farming skill of his own; 10 to 19 comes from the
        // mother's farming of 50.
        EXPECT_TRUE(value == 0 || (value >= 10 && value < 20)) << value;
    }
    EXPECT_GE(pregnant, 2);
    // At 300 units she is too young, although she stands in the same place as the women.
    EXPECT_EQ(vm.At(girl).nursingSince, 0);
    EXPECT_EQ(vm.At(man).steps[0].op, StepOp::Idle);
}

}  // namespace
