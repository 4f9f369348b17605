// DropDecisionTest.cpp: what a villager let go over each place does, a row per rule line:
// the activity begun (compared with the starter run on a twin of the villager), the lasting
// job, the hint line and the lesson; then the Golden Child's birth, the burial ground and the
// treasure dig as whole stories.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "tests/view/ViewScene.h"

namespace {

// Drops villagers on map spots through the view and checks the villager and the game state
// afterwards. The table test builds a situation from small Setup functions, drops one villager,
// then prepares a second one alike and calls the expected starter on it directly, so that the two
// status texts can be compared. Setups write to the shared game state as well as to the villager,
// so that state is reset before a row and the setup runs once the villager is placed. The later
// tests follow drops that reach further: the ending, the selection, a birth, the burial ground and
// the random dig.
class DropDecisionTest : public ViewScene {};

using Setup = std::function<void(GameState&, Villager&)>;
using Starter = std::function<void(VillagerManager&, int)>;

// One row of the table. The setup runs twice, for the dropped villager and again for its twin, so
// it has to set plain values rather than add to them.
struct DropCase {
    const char* name;
    MapSpot spot;
    Setup setup;
    Starter starter;  // null: nothing begins
    // Checked on the dropped villager alone. A row can begin an activity and still expect None
    // here, since many activities leave no lasting job behind.
    AssignedTask task;
    TextId hint;    // 0: the hint line stays empty
    // A nonzero id is marked pending before the drop, and the row then expects exactly one queued
    // message with that id.
    TextId lesson;  // 0: none is queued
};

Setup Nothing() {
    return [](GameState&, Villager&) {};
}
Setup Done(ProjectId id) {
    return [id](GameState& g, Villager&) { g.projects[id].done = 1; };
}
Setup Level(Technology t, int level) {
    return [t, level](GameState& g, Villager&) { g.technologyLevels[t].level = level; };
}
// Runs several setups as one, in the order given. The list is copied into a vector because the
// array behind an initializer_list is gone once the full expression ends, while the returned
// function is called much later.
Setup All(std::initializer_list<Setup> parts) {
    std::vector<Setup> list(parts);
    return [list](GameState& g, Villager& v) {
        for (const Setup& s : list) s(g, v);
    };
}
Setup Berries(int n) {
    return [n](GameState& g, Villager&) { g.berries = n; };
}
Setup Progress(ProjectId id, int p) {
    return [id, p](GameState& g, Villager&) { g.projects[id].progress = p; };
}
// Takes a pointer to member, so one helper serves whichever skill field a row names; the field is
// looked up on the villager passed in at call time.
Setup Skill(int32_t Villager::*skill, int value) {
    return [skill, value](GameState&, Villager& v) { v.*skill = value; };
}
Setup Dislikes(TasteWord word) {
    return [word](GameState&, Villager& v) { v.dislikes[0] = static_cast<int32_t>(word); };
}
// With the idol undone and fertility at 1, as the reset leaves them, an expecting villager at the
// lagoon cares or worries. The Golden Child test below adds those two conditions and gets a birth
// instead.
Setup Expecting() {
    return [](GameState&, Villager& v) { v.nursingSince = 300; };
}
// Lagoon and sea share MapSpot::Water, and the villager's own y tells them apart. Rows without
// this setup keep the y from Place and expect the lagoon's activities.
Setup AtSea() {
    return [](GameState&, Villager& v) { v.y = 1000; };
}
// Wraps a VillagerManager method that takes just a slot, dropping whatever it returns. Starters
// with further arguments need a lambda of their own, like the ones at the top of the table test.
template <typename F>
Starter S(F f) {
    return [f](VillagerManager& vm, int slot) { (vm.*f)(slot); };
}

// Walks the rule table: a drop through the view must give the same status text as calling the
// row's starter directly, along with the expected job, hint and lesson.
TEST_F(DropDecisionTest, EachRuleLineBeginsItsActivity) {
    using VM = VillagerManager;
    const AssignedTask none = AssignedTask::None;
    auto chisel = [](VM& tribe, int s) { tribe.StartChiseling(s, false); };
    auto research = [](VM& tribe, int s) { tribe.StartResearching(s, false); };
    // Builds a starter for one hut number. The inner lambda captures h by value, because the
    // parameter no longer exists when the row is finally run.
    auto hut = [](int h) { return Starter([h](VM& tribe, int s) { tribe.StartBuildingHut(s, h, false); }); };
    auto examine = [](int h) { return Starter([h](VM& tribe, int s) { tribe.StartExaminingHut(s, h); }); };
    auto swim = [](bool job) { return Starter([job](VM& tribe, int s) { tribe.StartSwimming(s, job); }); };
    // Rows do not depend on their order, since each begins from the same reset state. Several
    // neighbours sit on the two sides of a limit: at the old building a research skill of 90
    // founds the school, while 89 leaves the villager confused and shows hint 64. Where a place
    // has several rules, the rows also fix which one wins, such as the garden chores at a finished
    // well.
    const DropCase cases[] = {
        {"closed cave", MapSpot::CaveBoulder, Nothing(), nullptr, none, 0, 0},
        {"bush", MapSpot::BerryBushes, Nothing(), S(&VM::StartForaging), AssignedTask::Forage, 0, 122},
        {"empty bush", MapSpot::BerryBushes, Berries(0), nullptr, none, 34, 122},
        {"empty bush strip", MapSpot::BerryBushesFront, Berries(0), S(&VM::StartShakingHead), none, 34, 122},
        {"bush strip", MapSpot::BerryBushesFront, Nothing(), S(&VM::StartForaging), AssignedTask::Forage, 0,
         0},
        {"idol", MapSpot::GiantRock, Done(ProjectId::Idol), S(&VM::StartHonoringIdol), none, 0, 0},
        {"carving", MapSpot::GiantRockFoot,
         All({Done(ProjectId::Temple), Level(Technology::Spirituality, 3)}), chisel, AssignedTask::CarveIdol,
         0, 0},
        {"rock without the temple", MapSpot::GiantRock, Level(Technology::Spirituality, 3),
         S(&VM::StartConfused), none, 0, 0},
        {"research", MapSpot::ResearchSite, Nothing(), research, AssignedTask::Research, 0, 124},
        {"research front", MapSpot::ResearchSiteFront, Nothing(), research, AssignedTask::Research, 0, 0},
        {"school done", MapSpot::OldBuilding, Done(ProjectId::School), nullptr, none, 0, 0},
        {"founding the school", MapSpot::OldBuilding, Skill(&Villager::researchSkill, 90),
         S(&VM::StartFoundingSchool), none, 0, 0},
        {"old building", MapSpot::OldBuilding, Skill(&Villager::researchSkill, 89), S(&VM::StartConfused),
         none, 64, 0},
        {"temple", MapSpot::Temple, Done(ProjectId::Temple), S(&VM::StartHonoringTemple), none, 0, 0},
        {"ruins", MapSpot::Ruins,
         All({Level(Technology::Spirituality, 2), Level(Technology::Construction, 3)}),
         S(&VM::StartRestoringRuins), AssignedTask::RestoreRuins, 0, 0},
        {"ruins too early", MapSpot::Ruins, Level(Technology::Construction, 3), S(&VM::StartConfused), none,
         0, 0},
        {"right hut", MapSpot::RightHutSite, Nothing(), hut(9), AssignedTask::BuildRightHut, 0, 117},
        {"right hut built", MapSpot::RightHut, Done(ProjectId::RightHut), examine(9), none, 0, 0},
        {"top-left hut", MapSpot::TopLeftHutSite, Progress(ProjectId::TopLeftHut, 1), hut(10),
         AssignedTask::BuildTopLeftHut, 0, 0},
        {"top-left unstarted", MapSpot::TopLeftHut, Nothing(), examine(10), none, 0, 0},
        {"bottom-left hut", MapSpot::BottomLeftHutSite, Progress(ProjectId::BottomLeftHut, 1), hut(11),
         AssignedTask::BuildBottomLeftHut, 0, 0},
        {"bottom-left built", MapSpot::BottomLeftHut,
         All({Done(ProjectId::BottomLeftHut), Progress(ProjectId::BottomLeftHut, 9)}), examine(11), none, 0,
         0},
        {"well chores", MapSpot::Well, All({Done(ProjectId::Well), Done(ProjectId::Garden)}),
         S(&VM::StartDrinkingWellWater), none, 0, 0},
        {"uncovering the well", MapSpot::WellFront, Skill(&Villager::buildingSkill, 1),
         S(&VM::StartUncoveringWell), none, 0, 0},
        {"well without a builder", MapSpot::Well, Nothing(), S(&VM::StartShakingHead), none, 54, 126},
        {"food store", MapSpot::FoodStore, Nothing(), S(&VM::StartEating), none, 0, 0},
        {"empty food store", MapSpot::FoodStore, [](GameState& g, Villager&) { g.food = 0; }, nullptr, none,
         0, 0},
        {"lagoon, expecting", MapSpot::Water, Expecting(), S(&VM::StartCaringOrWorrying), none, 0, 0},
        {"magic fish", MapSpot::Water,
         All({Level(Technology::Farming, 3), Skill(&Villager::farmingSkill, 90)}),
         S(&VM::StartHuntingStrangeFish), none, 0, 0},
        {"lagoon", MapSpot::Water, Level(Technology::Farming, 3), S(&VM::StartEnjoyingLagoon), none, 0, 0},
        {"sea, expecting", MapSpot::Water, All({AtSea(), Expecting(), Done(ProjectId::Beach)}),
         S(&VM::StartLeavingWater), none, 0, 0},
        {"fishing", MapSpot::Water, All({AtSea(), Done(ProjectId::Beach), Level(Technology::Farming, 3)}),
         S(&VM::StartFishing), AssignedTask::Fish, 0, 0},
        {"swimming", MapSpot::Water, All({AtSea(), Done(ProjectId::Beach)}), swim(false), none, 39, 0},
        {"sea, dislikes the ocean", MapSpot::Water,
         All({AtSea(), Done(ProjectId::Beach), Dislikes(TasteWord::TheOcean)}), S(&VM::StartLeavingWater),
         none, 0, 0},
        {"sea with debris", MapSpot::Water, AtSea(), S(&VM::StartLeavingWater), none, 36, 0},
        {"watering the field", MapSpot::CreekBlockage, Done(ProjectId::Lagoon), S(&VM::StartWateringField),
         AssignedTask::WaterField, 0, 0},
        {"clearing the blockage", MapSpot::CreekBlockage, Level(Technology::Construction, 2),
         S(&VM::StartClearingBlockage), AssignedTask::ClearLagoon, 0, 0},
        {"enjoying the lagoon", MapSpot::CreekBlockage,
         All({Done(ProjectId::Lagoon), Done(ProjectId::Garden)}), S(&VM::StartEnjoyingLagoon), none, 0, 0},
        {"blockage", MapSpot::CreekBlockage, Nothing(), S(&VM::StartConfused), none, 0, 0},
        {"cemetery", MapSpot::Clearing, Done(ProjectId::Cemetery), S(&VM::StartHonoringDead), none, 0, 0},
        {"clearing without a corpse", MapSpot::Clearing, Level(Technology::Spirituality, 2),
         S(&VM::StartConfused), none, 0, 0},
        {"cave entrance, dislikes caves", MapSpot::CaveEntrance,
         All({Done(ProjectId::Cave), Dislikes(TasteWord::Caves)}), nullptr, none, 0, 0},
        {"treasure", MapSpot::BuriedSpot, Done(ProjectId::Treasure), S(&VM::StartAdmiringTreasure), none, 0,
         0},
        {"buried spot, no science", MapSpot::BuriedSpot, Skill(&Villager::buildingSkill, 95), nullptr, none,
         0, 0},
        {"lily", MapSpot::StrangeLily, Nothing(), S(&VM::StartStudyingStrangeLily), none, 0, 0},
        {"rose", MapSpot::RareRose, Nothing(), S(&VM::StartStudyingRareRose), none, 0, 0},
        {"plant", MapSpot::StrangePlant, Nothing(), S(&VM::StartStudyingStrangePlant), none, 0, 0},
        {"herbs disliked", MapSpot::RareRose, Dislikes(TasteWord::Herbs), S(&VM::StartRunningAway), none, 0,
         0},
        {"magic fruit", MapSpot::MagicPlant, Done(ProjectId::PlantOfLife), S(&VM::StartEnjoyingMagicFruit),
         none, 0, 0},
        {"fruitless plant", MapSpot::MagicPlant, Nothing(), S(&VM::StartStudyingFruitlessPlant), none, 0, 0},
        {"garden", MapSpot::Garden, Done(ProjectId::Garden), S(&VM::StartEnjoyingGarden), none, 0, 0},
        {"golden child's garden", MapSpot::Garden,
         All({Done(ProjectId::Garden), [](GameState&, Villager& v) { v.familyId = kGoldenChildFamily; }}),
         S(&VM::StartCallingButterflies), none, 0, 0},
        {"garden to water", MapSpot::Garden, Done(ProjectId::Lagoon), S(&VM::StartWateringField),
         AssignedTask::WaterField, 0, 0},
        {"dead garden", MapSpot::Garden, Nothing(), S(&VM::StartCuriousAboutField), none, 0, 0},
        {"fields", MapSpot::Fields, Level(Technology::Farming, 2), S(&VM::StartFarmingCrops),
         AssignedTask::FarmCrops, 0, 0},
        {"fields too early", MapSpot::Fields, Nothing(), S(&VM::StartConfused), none, 0, 0},
        {"debris", MapSpot::BoatDebris, Nothing(), S(&VM::StartCleaningBeach), AssignedTask::CleanBeach, 0,
         117},
        {"clean beach", MapSpot::BoatDebris, Done(ProjectId::Beach), swim(true), none, 0, 0},
        {"cactus", MapSpot::MedicalCactus, Nothing(), S(&VM::StartStudyingMedicalCactus),
         AssignedTask::StudyMedicalCactus, 0, 0},
    };
    // Spots where a drop begins nothing. The plain numbers are cast to MapSpot so that these
    // values are covered along with the named ones.
    const MapSpot nothingSpots[] = {
        MapSpot::Ground,          MapSpot::Blocked,         MapSpot::CreekRocks,
        static_cast<MapSpot>(14), static_cast<MapSpot>(22), static_cast<MapSpot>(23),
        static_cast<MapSpot>(28), static_cast<MapSpot>(29), static_cast<MapSpot>(30),
        MapSpot::Mushroom,        MapSpot::Outside};
    // Puts back the common starting point: no villagers, no project begun, every technology at
    // level 1, 100 berries and 100 food. A rule that looks at further state needs that state added
    // here, or rows will begin to influence one another.
    auto reset = [&] {
        // A row places up to two villagers. Left in their slots, they would fill up the tribe and
        // could count as builders or corpses for a later row.
        for (int slot = 0; slot < kVillagerSlots; ++slot) vm.At(slot).exists = false;
        for (auto& p : gs.projects) p = ProjectProgress{};
        for (auto& t : gs.technologyLevels) t.level = 1;
        for (QueuedMessage& m : gs.messageQueue) m = QueuedMessage{0, 0};
        std::memset(gs.messagePending, 0, sizeof gs.messagePending);
        gs.berries = 100;
        gs.food = 100;
        // The hint belongs to the view and not to the game state, so it has to be emptied
        // separately. Rows with hint 0 compare against an empty text and would otherwise see the
        // hint of an earlier row.
        view->hintLine->SetText("");
    };
    // Runs one row in a fixed order: reset, mark the lesson, place, set up, drop, compare. The
    // reset has to come first because it wipes the pending flags and the villager slots.
    auto run = [&](const DropCase& c) {
        reset();
        if (c.lesson) gs.messagePending[c.lesson] = 1;
        const int slot = Place(300, 300);
        c.setup(gs, vm.At(slot));
        // Play counts add up over all rows, so the splash is judged by the difference across this
        // one drop.
        const int splashes = Plays(SoundEffectId::Splash1);
        view->DropVillagerOnSpot(slot, c.spot);
        EXPECT_EQ(vm.At(slot).assignedTask, c.task);
        EXPECT_EQ(Hint(), c.hint ? TextTable::Instance()->GetText(c.hint) : "");
        if (c.lesson) {
            EXPECT_EQ(Queued(c.lesson), 1);
        }
        EXPECT_EQ(Plays(SoundEffectId::Splash1) - splashes, c.spot == MapSpot::Water ? 1 : 0);
        // A drop that ends the game makes the view inactive, so this shows that no row here sets
        // off the ending.
        EXPECT_TRUE(view->IsActive());
        // Without a starter there is nothing to compare with: the first step must still be idle
        // and the status text empty, as for a villager nobody has given anything to do.
        if (!c.starter) {
            EXPECT_EQ(vm.At(slot).steps[0].op, StepOp::Idle);
            EXPECT_STREQ(vm.At(slot).statusText, "");
            return;
        }
        // The twin is placed after the drop, so it cannot influence the decision. Running the
        // setup a second time also gives the starter the row's values again if the drop has
        // changed them.
        const int twin = Place(300, 300);
        c.setup(gs, vm.At(twin));
        c.starter(vm, twin);
        // Examining a hut may turn into fixing it, at random.
        auto hutVisit = [](const char* s) {
            return !std::strcmp(s, "Examining hut") || !std::strcmp(s, "Fixing hut");
        };
        // When the twin's text is one of the two hut texts, the dropped villager may show either,
        // because the two starts draw separately. Other texts have to match exactly.
        if (!hutVisit(vm.At(twin).statusText))
            EXPECT_STREQ(vm.At(slot).statusText, vm.At(twin).statusText);
        else
            EXPECT_TRUE(hutVisit(vm.At(slot).statusText)) << vm.At(slot).statusText;
        // Two empty texts would also compare equal, so this makes sure that something really
        // began.
        EXPECT_STRNE(vm.At(slot).statusText, "");
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        run(c);
    }
    for (MapSpot spot : nothingSpots) {
        SCOPED_TRACE(static_cast<int>(spot));
        // These spots go through the same checks as the table, with no setup and with nothing
        // expected.
        run(DropCase{"nothing", spot, Nothing(), nullptr, AssignedTask::None, 0, 0});
    }
}

// Each spot gets two drops of the same villager, first with a dislike of caves and then without.
// The dislike holds the villager back at the entrance but not at the boulder, where the first drop
// already wins the game.
TEST_F(DropDecisionTest, TheOpenCaveEndsTheGameUnlessTheVillagerDislikesCaves) {
    gs.projects[ProjectId::Cave].done = 1;
    for (MapSpot spot : {MapSpot::CaveBoulder, MapSpot::CaveEntrance}) {
        // The boulder pass ends with the view inactive and the won screen set. Both are put back
        // so that the entrance pass starts from a running game.
        view->SetActive(true);
        gs.currentScreen = 1;
        const int slot = Place(300, 300);
        vm.At(slot).dislikes[0] = static_cast<int32_t>(TasteWord::Caves);
        view->DropVillagerOnSpot(slot, spot);
        EXPECT_EQ(gs.currentScreen, static_cast<int32_t>(spot == MapSpot::CaveBoulder ? ScreenId::GameWon
                                                                                      : ScreenId::MainGame));
        EXPECT_EQ(view->IsActive(), spot == MapSpot::CaveEntrance);
        // With the dislike gone and nothing else changed, the entrance now wins the game too, so
        // the dislike alone was what prevented it.
        vm.At(slot).dislikes[0] = kNoTaste;
        view->DropVillagerOnSpot(slot, spot);
        EXPECT_EQ(gs.currentScreen, static_cast<int32_t>(ScreenId::GameWon));
    }
}

TEST_F(DropDecisionTest, TheWellChoresAreDrawnUntilOneStarts) {
    gs.projects[ProjectId::Well].done = 1;
    gs.technologyLevels[Technology::Farming].level = 2;
    // Collects the distinct status texts, so a size of 3 means that three different chores turned
    // up over the drops and no fourth one.
    std::set<std::string> seen;
    // The chore is drawn at random, so one drop proves little. If the three were equally likely,
    // the chance of missing one in 60 drops would be below one in a billion.
    for (int i = 0; i < 60; ++i) {
        const int slot = Place(300, 300);
        view->DropVillagerOnSpot(slot, MapSpot::WellFront);
        EXPECT_STRNE(vm.At(slot).statusText, "");
        seen.insert(vm.At(slot).statusText);
        // Frees the slot again; 60 villagers left standing could fill the tribe.
        vm.At(slot).exists = false;
    }
    EXPECT_EQ(seen.size(), 3u);  // drinking, watering the crops, watering the strange patch
}

TEST_F(DropDecisionTest, TheWellLessonPointsAtTheFirstLivingBuilder) {
    // The dead villager has the higher building skill and is placed first, so a search that
    // ignored health would pick it instead of the living builder.
    const int dead = Place(500, 300);
    vm.At(dead).buildingSkill = 50;
    vm.At(dead).health = 0;
    const int builder = Place(600, 300);
    vm.At(builder).buildingSkill = 10;
    Place(700, 300);
    const int dropped = Place(300, 300);
    // The selection moves only while this lesson is pending. The first drop queues it, which is
    // why the second drop further down leaves the selection where it was put.
    gs.messagePending[126] = 1;
    view->DropVillagerOnSpot(dropped, MapSpot::Well);
    EXPECT_EQ(gs.selectedVillager, builder);
    EXPECT_TRUE(vm.At(builder).selected);
    EXPECT_EQ(Queued(126), 1);
    // The lesson was learned: another drop leaves the selection alone.
    vm.SelectVillager(dropped);
    view->DropVillagerOnSpot(dropped, MapSpot::Well);
    EXPECT_EQ(gs.selectedVillager, dropped);
}

// Plays the birth from the pointer drag to the sparkles. It needs the finished idol, fertility 3
// and an expecting mother dropped in the lagoon.
TEST_F(DropDecisionTest, AnExpectingMotherAtTheLagoonBearsTheGoldenChild) {
    gs.projects[ProjectId::Idol].done = 1;
    gs.technologyLevels[Technology::Fertility].level = 3;
    // Three hours and five seconds ago, which is 10805 seconds; divided by 3600 that gives 3 whole
    // hours, the value expected in the completion hours below.
    gs.statistics.gameStartTime = static_cast<int32_t>(Now()) - 3 * 3600 - 5;
    gs.messagePending[162] = 1;
    const int mother = Place(300, 400, 500, Gender::Female);
    Villager& m = vm.At(mother);
    // The pregnancy, the multiple birth and the carried baby are all set beforehand so that the
    // checks below can show the birth clearing them.
    m.nursingSince = 480;
    m.multipleBirth = 2;
    m.carriedItem = CarriedItem::Baby;
    const Point grip = Grip(mother);
    Paint(200, 400, 500, 600, MapSpot::Water);
    // Uses the pointer rather than calling DropVillagerOnSpot, so picking up, carrying and finding
    // the spot under the villager are tested as well.
    Down(grip.x, grip.y);
    MoveTo(grip.x + 10, grip.y);
    const Point to = PointerFor(300, 450);
    MoveTo(to.x, to.y);
    Up(to.x, to.y);

    // The child's slot is not known in advance, so it is found by its family id. The assertion
    // stops the test if there is none, because -1 must not be used as a slot.
    int child = -1;
    for (int slot = 0; slot < kVillagerSlots; ++slot)
        if (vm.At(slot).exists && vm.At(slot).familyId == kGoldenChildFamily) child = slot;
    ASSERT_NE(child, -1);
    EXPECT_EQ(vm.At(child).lastAgingTime, Now());
    EXPECT_TRUE(gs.projects[ProjectId::GoldenChild].done);
    EXPECT_EQ(gs.statistics.completionHours[ProjectId::GoldenChild], 3);
    // The Golden Child's family is also written to the mother as the father's family; the test
    // without a free slot checks that this does not happen there.
    EXPECT_EQ(m.fatherFamilyId, kGoldenChildFamily);
    EXPECT_EQ(m.nursingSince, 0);
    EXPECT_EQ(m.multipleBirth, 0);
    EXPECT_EQ(m.carriedItem, CarriedItem::None);
    EXPECT_EQ(Queued(162), 1);
    EXPECT_EQ(Plays(SoundEffectId::Splash1), 1);
    int sparkles = 0;
    for (const Effect& e : EffectManager::Instance()->effects) {
        if (!e.used || (e.kind != EffectKind::SparkleA && e.kind != EffectKind::SparkleB)) continue;
        ++sparkles;
        // The bounds are half open: x runs from 224 to 309 and y from 362 to 412, a box of 86 by
        // 51 around the birth.
        EXPECT_TRUE(e.x >= 224 && e.x < 310 && e.y >= 362 && e.y < 413) << e.x << "," << e.y;
    }
    EXPECT_EQ(sparkles, 40);
}

// With every slot taken there is nobody to bear: nothing is written, the mother worries.
TEST_F(DropDecisionTest, WithEverySlotTakenTheGoldenChildIsNotBorn) {
    // The same project and technology conditions as in the successful birth, so the lack of a free
    // slot is what makes the difference.
    gs.projects[ProjectId::Idol].done = 1;
    gs.technologyLevels[Technology::Fertility].level = 3;
    for (int slot = 0; slot < kVillagerSlots; ++slot) vm.At(slot).exists = true;
    // Place would need a free slot, so a slot already in use is filled in by hand with what the
    // birth rule looks at.
    const int mother = 7;
    Villager& m = vm.At(mother);
    m.health = 100;
    m.age = 500;
    m.gender = Gender::Female;
    m.familyId = 3;
    m.x = 280;
    m.y = 335;
    m.nursingSince = 480;
    view->DropVillagerOnSpot(mother, MapSpot::Water);
    EXPECT_FALSE(gs.projects[ProjectId::GoldenChild].done);
    // The pregnancy has to survive the failed attempt; were it cleared, a later drop with room in
    // the tribe could no longer bear the child.
    EXPECT_EQ(m.nursingSince, 480);
    EXPECT_NE(m.fatherFamilyId, kGoldenChildFamily);
    const int twin = 8;
    // Copies the whole villager, so the starter has the same state to go by, and then compares its
    // text with what the drop produced.
    vm.At(twin) = m;
    vm.StartCaringOrWorrying(twin);
    EXPECT_STREQ(m.statusText, vm.At(twin).statusText);
}

TEST_F(DropDecisionTest, TheFirstBurialFoundsTheBurialGround) {
    gs.technologyLevels[Technology::Spirituality].level = 2;
    gs.statistics.gameStartTime = static_cast<int32_t>(Now()) - 100;  // less than an hour: counts 1
    gs.messagePending[161] = 1;
    // A villager with health 0 that still exists counts as a corpse. It lies away from the
    // clearing, so the rule searches the tribe and not the spot.
    const int corpse = Place(800, 800);
    vm.At(corpse).health = 0;
    const int slot = Place(300, 300);
    view->DropVillagerOnSpot(slot, MapSpot::Clearing);
    EXPECT_STREQ(vm.At(slot).statusText, "Burying the dead");
    EXPECT_TRUE(gs.projects[ProjectId::Cemetery].done);
    EXPECT_EQ(gs.statistics.completionHours[ProjectId::Cemetery], 1);
    EXPECT_EQ(Queued(161), 1);
    // Below spirituality 2 a corpse changes nothing.
    gs.projects[ProjectId::Cemetery].done = 0;
    // The test has not removed the corpse, so the lower level is the condition that now fails. The
    // project flag was cleared first, as otherwise the cemetery would already count as done.
    gs.technologyLevels[Technology::Spirituality].level = 1;
    const int other = Place(300, 300);
    view->DropVillagerOnSpot(other, MapSpot::Clearing);
    EXPECT_FALSE(gs.projects[ProjectId::Cemetery].done);
    EXPECT_STRNE(vm.At(other).statusText, "Burying the dead");
}

TEST_F(DropDecisionTest, TheTreasureDigNeedsScienceConstructionAndAMasterBuilderOrABegunDig) {
    gs.technologyLevels[Technology::Science].level = 3;
    gs.technologyLevels[Technology::Construction].level = 3;
    // Makes one attempt with a fresh villager of the given building skill and tells whether
    // anything began. The hint is emptied first, so that Hint() afterwards speaks of the latest
    // attempt, and the slot is freed for the next one.
    auto dig = [&](int building) {
        const int slot = Place(300, 300);
        vm.At(slot).buildingSkill = building;
        view->hintLine->SetText("");
        view->DropVillagerOnSpot(slot, MapSpot::BuriedSpot);
        const bool dug = vm.At(slot).steps[0].op != StepOp::Idle;
        vm.At(slot).exists = false;
        return dug;
    };
    // A master builder's first dig starts with a chance of 20 in 100 per drop.
    int digs = 0;
    // At 20 in 100 about 40 of the 200 drops should dig, with a standard deviation of about 5.7.
    // The accepted range of 16 to 69 lies more than four deviations out on both sides, so chance
    // alone hardly ever fails the test.
    for (int i = 0; i < 200; ++i) digs += dig(90) ? 1 : 0;
    // The hint shows whether or not the last drop led to a dig, so this does not depend on the
    // draw.
    EXPECT_EQ(Hint(), "Is there something buried here?");
    EXPECT_GT(digs, 15);
    EXPECT_LT(digs, 70);
    // Nobody else tries; once begun, everybody goes on.
    EXPECT_FALSE(dig(89));
    EXPECT_EQ(Hint(), "");
    // One point of progress counts as a begun dig. From then on neither skill nor chance matters:
    // even a skill of 0 digs ten times out of ten.
    gs.projects[ProjectId::Treasure].progress = 1;
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(dig(0));
    gs.technologyLevels[Technology::Science].level = 2;
    // The dig is begun and the villager is a master builder, yet science 2 still forbids it, so
    // the technology levels are required in every case.
    EXPECT_FALSE(dig(90));
}

}  // namespace
