// IslandPropsTest.cpp: the prop list rebuilt from game-state fixtures (whole lists compared:
// picture, place, frame and order), the list's own rules, and its drawing in the village
// view and on the overview map with small marked fixture pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "framework/Display.h"
#include "framework/DisplayImpl.h"
#include "framework/FrameGridImage.h"
#include "framework/LogFile.h"
#include "island/IslandProps.h"
#include "island/RegionMap.h"
#include "island/VillagerManager.h"
#include "platform/Surface16.h"
#include "tests/support/FullestVillage.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/TestSupport.h"

namespace {

using PI = PropImage;

// One list entry as the tests write it.
struct Entry {
    // The picture kind stands in for the image pointer that the real list holds, so an expected
    // entry can be written as plain data; Read() turns the pointer back into this kind.
    PropImage image;
    int x;
    int y;
    // -1 marks a prop drawn as a whole picture; 0 and up picks one frame of a picture that holds
    // several.
    int frame;
    // The defaulted comparison covers all four fields, so two lists are equal only when picture,
    // place, frame and order all agree.
    bool operator==(const Entry&) const = default;
};

// gtest uses this to print entries when a list comparison fails. The picture shows as its enum
// number, so a failing entry has to be looked up by its position in PropImage.
std::ostream& operator<<(std::ostream& os, const Entry& e) {
    return os << "{" << static_cast<int>(e.image) << ", " << e.x << ", " << e.y << ", " << e.frame << "}";
}

using List = std::vector<Entry>;

// The left list is taken by value and extended, so the shared constant lists can be joined freely
// without being changed.
List operator+(List a, const List& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The eleven wreckage pieces of an uncleaned beach, in list order.
const List kAllDebris = {
    {PI::Debris, 361, 1469, 1}, {PI::Debris, 285, 1447, 2}, {PI::Debris, 429, 1469, 3},
    {PI::Debris, 225, 1393, 0}, {PI::Debris, 279, 1393, 1}, {PI::Debris, 340, 1427, 2},
    {PI::Debris, 554, 1531, 3}, {PI::Debris, 386, 1500, 0}, {PI::Debris, 343, 1463, 2},
    {PI::Debris, 544, 1520, 1}, {PI::Debris, 502, 1495, 3},
};
// Listed from Berry9 down to Berry1 because that is the order in which the bushes fill the prop
// list. With 1 berry in store only the first entry shows, with 1300 all but the last, and from
// 1301 all nine.
const List kAllBerries = {
    {PI::Berry9, 660, 406, -1}, {PI::Berry8, 704, 399, -1}, {PI::Berry7, 828, 356, -1},
    {PI::Berry6, 653, 314, -1}, {PI::Berry5, 713, 299, -1}, {PI::Berry4, 785, 359, -1},
    {PI::Berry3, 769, 305, -1}, {PI::Berry2, 654, 367, -1}, {PI::Berry1, 740, 363, -1},
};
// Two rows of six plants: frame 0 in the upper row near y 1215, frame 1 in the lower row near y
// 1254. This half comes before the east half in the list and shows at 401 crops but not at 400.
const List kWestCrops = {
    {PI::CropsPlanted, 369, 1214, 0}, {PI::CropsPlanted, 394, 1216, 0}, {PI::CropsPlanted, 415, 1215, 0},
    {PI::CropsPlanted, 435, 1215, 0}, {PI::CropsPlanted, 462, 1216, 0}, {PI::CropsPlanted, 500, 1214, 0},
    {PI::CropsPlanted, 370, 1255, 1}, {PI::CropsPlanted, 392, 1252, 1}, {PI::CropsPlanted, 414, 1253, 1},
    {PI::CropsPlanted, 435, 1252, 1}, {PI::CropsPlanted, 463, 1254, 1}, {PI::CropsPlanted, 501, 1256, 1},
};
// The same two rows on the other half of the field. This is the half that still shows when the
// crops stand at 400.
const List kEastCrops = {
    {PI::CropsPlanted, 533, 1214, 0}, {PI::CropsPlanted, 560, 1216, 0}, {PI::CropsPlanted, 583, 1215, 0},
    {PI::CropsPlanted, 604, 1215, 0}, {PI::CropsPlanted, 626, 1216, 0}, {PI::CropsPlanted, 662, 1214, 0},
    {PI::CropsPlanted, 532, 1255, 1}, {PI::CropsPlanted, 561, 1252, 1}, {PI::CropsPlanted, 585, 1253, 1},
    {PI::CropsPlanted, 605, 1252, 1}, {PI::CropsPlanted, 626, 1254, 1}, {PI::CropsPlanted, 661, 1256, 1},
};
// In list order, which is not the order in which they go up: progress 1 shows only the fourth
// entry (1405, 1220), and the sixth (1365, 1360) is the last to appear, at 875.
const List kAllTempleScaffolds = {
    {PI::Scaffolding, 1355, 1260, -1}, {PI::Scaffolding, 1305, 1340, -1}, {PI::Scaffolding, 1325, 1290, -1},
    {PI::Scaffolding, 1405, 1220, -1}, {PI::Scaffolding, 1425, 1350, -1}, {PI::Scaffolding, 1365, 1360, -1},
    {PI::Scaffolding, 1399, 1305, -1}, {PI::Scaffolding, 1389, 1281, -1},
};

// The two props a quiet village always shows: the right hut (built) and the restored
// lagoon. Everything else the list can show comes before or after the lagoon.
const Entry kHut{PI::SmallHut, 818, 944, -1};
// Serves as the fixed point of the expected lists: stores, berries, field and beach come before
// it, while idol, garden, drum, temple, graves and treasure come after it.
const Entry kLagoon{PI::LagoonRestored, 114, 1, -1};
// Builds the whole expected list around the two constant props, so a case names only what its own
// setup adds. A prop put in the wrong half fails the comparison even when its picture and place
// are right.
List Quiet(const List& beforeLagoon, const List& afterLagoon) {
    return List{kHut} + beforeLagoon + List{kLagoon} + afterLagoon;
}

// Gives each test its own singletons and a known quiet village. Tests change gs, call Rebuilt(),
// and compare the returned entries with a literal list.
class IslandPropsTest : public GameTestBase {
protected:
    // The singletons outlive a test unless they are destroyed here. Without this, the next test
    // would start with the game state, loaded pictures and open log of the one before.
    ~IslandPropsTest() override {
        IslandProps::DestroyInstance();
        VillagerManager::DestroyInstance();
        RegionMap::DestroyInstance();
        GameState::DestroyInstance();
        Display::DestroyInstance();
        LogFile::DestroyInstance();
    }

    // A village where only the right hut and the lagoon show: every project that a prop
    // covers until it is done is done, nothing is stored, no grave is used.
    void MakeQuiet() {
        // The reset comes first, because it replaces the village's whole state; the settings below
        // then start from the same ground for each case of a table.
        gs.Village() = PlayerVillage{};
        // Level 1 keeps the tools and the field out of the list: the cases below raise Science to
        // 3 to see tools, and Farming to 2 to see the field.
        for (TechnologyLevel& t : gs.technologyLevels) t.level = 1;
        // Being done works in two directions here. The hut and the lagoon gain their finished
        // pictures, while the wreckage, the boulder, the uncarved idol and the well's cover
        // disappear, as do the lagoon's blockages.
        for (ProjectId p : {ProjectId::RightHut, ProjectId::Beach, ProjectId::Cave, ProjectId::Lagoon,
                            ProjectId::Idol, ProjectId::Well})
            gs.projects[p].done = 1;
        // An expiry of 0 means no mushroom. The cases below show that 1 also hides it, while 5000
        // and even a negative value show it.
        gs.mushroomExpiry = 0;
        gs.mushroomGolden = 0;
    }

    IslandProps& Props() { return *IslandProps::Instance(); }

    // Runs a real rebuild from the current game state and reads the result, so a test has to
    // finish its changes to gs before calling this.
    List Rebuilt() {
        IslandProps& props = Props();
        props.Rebuild();
        return Read(props);
    }
    // Translates the raw prop array into entries that can be compared. It stops at the first
    // unused entry, as drawing does, so anything behind a gap is left out of the result.
    static List Read(const IslandProps& props) {
        List list;
        for (int i = 0; i < IslandProps::kCapacity && props.props[i].used; ++i) {
            const Prop& p = props.props[i];
            PropImage kind = PI::SmallHut;
            bool known = false;
            // A prop stores only a pointer to its picture, so the kind is found by comparing that
            // pointer with each loaded image. The SmallHut start value is just a filler for an
            // entry that matches none, which the check below reports.
            for (int k = 0; k < kPropImageCount; ++k)
                if (props.images[k] == p.image) {
                    kind = static_cast<PropImage>(k);
                    known = true;
                }
            // EXPECT rather than ASSERT, because an ASSERT can only be used in a function
            // returning void, and this one returns the list.
            EXPECT_TRUE(known) << "entry " << i << " has no prop image";
            list.push_back({kind, p.x, p.y, p.frame});
        }
        return list;
    }

    // Bound when the fixture is constructed, which also makes sure the game state exists before a
    // derived fixture or a test body uses it.
    GameState& gs = *GameState::Instance();
};

TEST_F(IslandPropsTest, FreshNormalVillageShowsItsTwentySevenProps) {
    // The difficulty is set before NewGame() so that the new village is made for it.
    gs.difficulty = static_cast<int32_t>(Difficulty::Normal);
    gs.NewGame();
    // The parts add up to the count checked below: 2 entries here, 9 berries, 11 pieces of
    // wreckage and 5 more make 27. The last Debris entry is the cover on the well, not part of the
    // beach.
    const List expected = List{{PI::Scaffolding, 858, 1024, -1},  // the right hut at progress 125
                               {PI::StoolFood, 1122, 1146, -1}}   // food 50: no pile
                          + kAllBerries + kAllDebris +
                          List{{PI::Boulder, 989, 83, -1},
                               {PI::Blockage, 196, 112, -1},
                               {PI::Blockage, 220, 140, -1},
                               {PI::IdolUncarved, 377, 543, -1},
                               {PI::Debris, 1031, 497, 2}};
    EXPECT_EQ(Rebuilt(), expected);
    EXPECT_EQ(expected.size(), 27u);
}

// Each case sits on one side of a limit, often with a partner on the other side, such as food 2000
// and 2001. Comparing the whole list also shows that a change brings in nothing else.
TEST_F(IslandPropsTest, ThresholdsOfStoresProjectsAndTechnologies) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; they reach the
        // village through the parameter.
        void (*setUp)(GameState&);
        List expected;
    };
    const Case cases[] = {
        {"food 2001", [](GameState& g) { g.food = 2001; },
         Quiet({{PI::FoodLarge, 1090, 1076, -1}, {PI::StoolFood, 1122, 1146, -1}}, {})},
        {"food 2000", [](GameState& g) { g.food = 2000; },
         Quiet({{PI::FoodMedium, 1092, 1089, -1}, {PI::StoolFood, 1122, 1146, -1}}, {})},
        {"food 51", [](GameState& g) { g.food = 51; },
         Quiet({{PI::FoodSmall, 1107, 1109, -1}, {PI::StoolFood, 1122, 1146, -1}}, {})},
        {"food 11", [](GameState& g) { g.food = 11; }, Quiet({{PI::StoolFood, 1122, 1146, -1}}, {})},
        {"food 10", [](GameState& g) { g.food = 10; }, Quiet({}, {})},
        {"berries 1", [](GameState& g) { g.berries = 1; }, Quiet({{PI::Berry9, 660, 406, -1}}, {})},
        {"berries 1300", [](GameState& g) { g.berries = 1300; },
         Quiet(List(kAllBerries.begin(), kAllBerries.end() - 1), {})},
        {"berries 1301", [](GameState& g) { g.berries = 1301; }, Quiet(kAllBerries, {})},
        {"science 3", [](GameState& g) { g.technologyLevels[Technology::Science].level = 3; },
         Quiet({{PI::Tools2, 500, 1000, -1}, {PI::Tools3, 552, 1000, -1}}, {})},
        {"crops without farming", [](GameState& g) { g.crops = 900; }, Quiet({}, {})},
        {"farming 2, no crops", [](GameState& g) { g.technologyLevels[Technology::Farming].level = 2; },
         Quiet({{PI::FarmAfter, 311, 1151, -1}}, {})},
        {"crops 400",
         [](GameState& g) {
             g.technologyLevels[Technology::Farming].level = 2;
             // At exactly 400 only the twelve east plants show; one more crop, in the next case,
             // brings the west twelve and puts them first.
             g.crops = 400;
         },
         Quiet(List{{PI::FarmAfter, 311, 1151, -1}} + kEastCrops, {})},
        {"crops 401",
         [](GameState& g) {
             g.technologyLevels[Technology::Farming].level = 2;
             g.crops = 401;
         },
         Quiet(List{{PI::FarmAfter, 311, 1151, -1}} + kWestCrops + kEastCrops, {})},
        {"beach 0", [](GameState& g) { g.projects[ProjectId::Beach].done = 0; }, Quiet(kAllDebris, {})},
        {"beach 100",
         [](GameState& g) {
             g.projects[ProjectId::Beach].done = 0;
             // Partly cleared: of the eleven pieces three are left at 100, and they keep their
             // order in the list. At 150 none is left, even though the project is not yet marked
             // done.
             g.projects[ProjectId::Beach].progress = 100;
         },
         Quiet({{PI::Debris, 361, 1469, 1}, {PI::Debris, 285, 1447, 2}, {PI::Debris, 544, 1520, 1}}, {})},
        {"beach 150",
         [](GameState& g) {
             g.projects[ProjectId::Beach].done = 0;
             g.projects[ProjectId::Beach].progress = 150;
         },
         Quiet({}, {})},
        {"beach done at 0", [](GameState& g) { g.projects[ProjectId::Beach].progress = 0; }, Quiet({}, {})},
        {"mushroom", [](GameState& g) {
             g.mushroomExpiry = 5000;
             g.mushroomX = 640;
             g.mushroomY = 700;
         },
         Quiet({{PI::CarriedItems, 640, 700, 13}}, {})},
        {"golden mushroom",
         [](GameState& g) {
             g.mushroomExpiry = 5000;
             // The golden flag only changes the frame of the carried-item sheet, from 13 to 14;
             // place and position in the list stay the same.
             g.mushroomGolden = 1;
             g.mushroomX = 640;
             g.mushroomY = 700;
         },
         Quiet({{PI::CarriedItems, 640, 700, 14}}, {})},
        {"mushroom past 2038 (negative expiry)",
         [](GameState& g) {
             // A negative expiry still counts as a growing mushroom, so the test for one cannot be
             // a simple "greater than 1" on the signed value.
             g.mushroomExpiry = -5;
             g.mushroomX = 10;
             g.mushroomY = 20;
         },
         Quiet({{PI::CarriedItems, 10, 20, 13}}, {})},
        {"picked mushroom", [](GameState& g) { g.mushroomExpiry = 1; }, Quiet({}, {})},
        {"lagoon under way",
         [](GameState& g) {
             g.projects[ProjectId::Lagoon].done = 0;
             // At 176 the blockage at (220, 140) is gone, the one at (196, 112) remains and one
             // scaffold stands. The restored lagoon is absent, so this list is written out without
             // Quiet().
             g.projects[ProjectId::Lagoon].progress = 176;
         },
         List{kHut, {PI::Blockage, 196, 112, -1}, {PI::Scaffolding, 200, 145, -1}}},
        {"temple 1", [](GameState& g) { g.projects[ProjectId::Temple].progress = 1; },
         Quiet({}, {{PI::Scaffolding, 1405, 1220, -1}})},
        {"temple 874", [](GameState& g) { g.projects[ProjectId::Temple].progress = 874; },
         Quiet({}, {kAllTempleScaffolds[0], kAllTempleScaffolds[1], kAllTempleScaffolds[2],
                    kAllTempleScaffolds[3], kAllTempleScaffolds[4], kAllTempleScaffolds[6],
                    kAllTempleScaffolds[7]})},
        {"temple 875", [](GameState& g) { g.projects[ProjectId::Temple].progress = 875; },
         Quiet({}, kAllTempleScaffolds)},
        {"temple done",
         [](GameState& g) {
             // The progress stays at 875, where all eight scaffolds would show, to prove that the
             // done flag alone replaces them with the rebuilt temple.
             g.projects[ProjectId::Temple].progress = 875;
             g.projects[ProjectId::Temple].done = 1;
         },
         Quiet({}, {{PI::TempleRebuilt, 1277, 1215, -1}})},
        {"treasure 401", [](GameState& g) { g.projects[ProjectId::Treasure].progress = 401; },
         Quiet({}, {{PI::Scaffolding, 1080, 1350, -1}, {PI::Scaffolding, 1140, 1390, -1}})},
        {"treasure done",
         [](GameState& g) {
             g.projects[ProjectId::Treasure].progress = 500;
             g.projects[ProjectId::Treasure].done = 1;
         },
         Quiet({}, {{PI::TreasureChest, 1091, 1342, -1}})},
        {"hut sites under way",
         [](GameState& g) {
             // The right hut is no longer done, so its finished picture gives way to scaffolds and
             // the list cannot use Quiet(). At 126 it has two scaffolds, where the fresh village
             // with 125 has one.
             g.projects[ProjectId::RightHut].done = 0;
             g.projects[ProjectId::RightHut].progress = 126;
             g.projects[ProjectId::TopLeftHut].progress = 1;
             g.projects[ProjectId::BottomLeftHut].progress = 301;
         },
         List{{PI::Scaffolding, 858, 1024, -1},
              {PI::Scaffolding, 883, 994, -1},
              {PI::Scaffolding, 250, 917, -1},
              {PI::Scaffolding, 260, 1138, -1},
              {PI::Scaffolding, 235, 1108, -1},
              kLagoon}},
        {"well, school, garden, idol",
         [](GameState& g) {
             g.projects[ProjectId::Well].done = 0;
             g.projects[ProjectId::Well].progress = 3;  // being cleared: the cover is gone
             g.projects[ProjectId::School].progress = 1;
             g.projects[ProjectId::Garden].done = 1;
             g.projects[ProjectId::Idol].done = 0;
             // At 676 the uncarved idol is still there and has two scaffolds, both listed right
             // after it.
             g.projects[ProjectId::Idol].progress = 676;
         },
         Quiet({}, {{PI::IdolUncarved, 377, 543, -1},
                    {PI::Scaffolding, 387, 603, -1},
                    {PI::Scaffolding, 387, 643, -1},
                    {PI::GardenRestored, 1326, 714, -1},
                    {PI::Drum, 734, 898, 0}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs before each setup, so that nothing set by one case leaks into the next; the setups
        // change only the few fields they name.
        MakeQuiet();
        c.setUp(gs);
        EXPECT_EQ(Rebuilt(), c.expected);
    }
}

TEST_F(IslandPropsTest, GravesComeWithTheirFlowersJustBeforeThem) {
    MakeQuiet();
    // The two finished projects add the five bunches at the head of the expected list, ahead of
    // any grave.
    gs.projects[ProjectId::Cemetery].done = 1;
    gs.projects[ProjectId::PlantOfLife].done = 1;
    // The index is row times ten plus column, and graves stand 30 pixels apart from (1233, 200).
    // Index 2 lands at x 1233 + 60 = 1293, and index 23 at (1323, 260). The frame is row plus
    // column plus age, modulo 4: 0 + 2 + 400 gives 2.
    gs.graves[2].ageAtDeath = 400;          // row 0, column 2, with flowers
    gs.graves[23].ageAtDeath = 37;          // row 2, column 3
    gs.graves[43].ageAtDeath = 1;           // two bunches
    gs.graves[44].ageAtDeath = 0x80000000;  // negative as a signed age: free
    // The frame sum has to be unsigned: 13 + 0x7fffffff is 2147483660, which does not fit a signed
    // 32-bit integer but gives frame 0 modulo 4.
    gs.graves[49].ageAtDeath = 0x7fffffff;  // a huge age from a file
    // Adds the chest, whose place at the end of the list shows that the graves come before the
    // treasure.
    gs.projects[ProjectId::Treasure].done = 1;
    const List expected = Quiet({}, {{PI::GraveFlowers, 1250, 180, 1},
                                     {PI::GraveFlowers, 1325, 170, 0},
                                     {PI::GraveFlowers, 1400, 180, 1},
                                     {PI::GraveFlowers, 1475, 170, 0},
                                     {PI::GraveFlowers, 574, 159, 2},
                                     {PI::GraveFlowers, 1233, 200, 0},
                                     {PI::Graves, 1293, 200, (0 + 2 + 400) % 4},
                                     {PI::Graves, 1323, 260, 2},
                                     {PI::GraveFlowers, 1233, 380, 0},
                                     {PI::GraveFlowers, 1314, 392, 1},
                                     {PI::Graves, 1323, 320, (4 + 3 + 1) % 4},
                                     {PI::Graves, 1503, 320, static_cast<int>((13u + 0x7fffffffu) % 4)},
                                     {PI::TreasureChest, 1091, 1342, -1}});
    EXPECT_EQ(Rebuilt(), expected);
}

TEST_F(IslandPropsTest, FullestVillageGives144PropsAndRebuildsTheSameList) {
    MakeFullestVillage(gs);

    const List first = Rebuilt();
    EXPECT_EQ(first.size(), 144u);
    EXPECT_EQ(Props().Count(), 144);
    // A second rebuild must replace the list, not append to it; otherwise the count would grow
    // beyond 144.
    EXPECT_EQ(Rebuilt(), first);
    // The treasure's second scaffold closes the list. If the fullest village overran the capacity,
    // the entries at this end would be the ones dropped.
    EXPECT_EQ(first.back(), (Entry{PI::Scaffolding, 1140, 1390, -1}));
}

TEST_F(IslandPropsTest, AddFillsTheFirstFreeEntryAndAFullListDropsProps) {
    IslandProps& props = Props();
    props.Clear();
    // Each entry gets its own place, (i, 2i), so the later checks can tell which entry they look
    // at; entry 10, for example, sits at (10, 20).
    for (int i = 0; i < IslandProps::kCapacity; ++i) props.Add(PI::Drum, i, 2 * i);
    // The list is full, so this must neither overwrite an entry nor raise the count; the far-off
    // place would make a stray write easy to spot.
    props.AddFrame(PI::Debris, 9999, 9999, 3);  // dropped
    EXPECT_EQ(props.Count(), IslandProps::kCapacity);
    EXPECT_EQ(props.props[255].x, 255);
    EXPECT_EQ(props.props[255].frame, -1);

    // Clear frees every entry but keeps the positions; the frame of an earlier AddFrame
    // does not stay behind for a later Add.
    props.AddFrame(PI::Debris, 1, 1, 3);
    props.Clear();
    EXPECT_EQ(props.Count(), 0);
    EXPECT_EQ(props.props[10].x, 10);
    EXPECT_EQ(props.props[10].y, 20);
    // The image pointer is reset while x and y stay, so old coordinates in a free entry mean
    // nothing; the used flag decides.
    EXPECT_EQ(props.props[10].image, nullptr);
    props.AddFrame(PI::Debris, 5, 6, 3);
    props.Add(PI::Drum, 7, 8);
    EXPECT_EQ(Read(props), (List{{PI::Debris, 5, 6, 3}, {PI::Drum, 7, 8, -1}}));
}

TEST_F(IslandPropsTest, PicturesLoadInTheirOrder) {
    // The first call creates the instance, which loads the pictures and writes a log line for
    // each. It has to come before the log is closed and read.
    Props();
    LogFile::DestroyInstance();  // closes the log so that it can be read
    const std::string log = folder.ReadText("brcLog.txt");
    const char* const order[] = {
        "scaffolding.png", "smallHut.png",      "food1.png",       "food2.png",           "food3.png",
        "carrying.png",    "berry1.png",        "berry2.png",      "berry3.png",          "berry4.png",
        "berry5.png",      "berry6.png",        "berry7.png",      "berry8.png",          "berry9.png",
        "stoolfood.png",   "debris.png",        "crops_planted.png", "tools2.png",        "tools3.png",
        "blockage.png",    "farm_after.png",    "boulder.png",     "idol_uncarved.png",   "graves.png",
        "graveflowers.png", "drum.png",         "tchest.png",      "lagoon_restored.jpg", "temple_rebuilt.jpg",
        "garden_restored.png",
    };
    // Each search starts where the previous name was found, so a name that occurs only earlier in
    // the log counts as missing. That is how one pass checks both presence and order.
    size_t at = 0;
    for (const char* name : order) {
        const size_t found = log.find(std::string("Loading Graphic -> ") + name + "\n", at);
        // ASSERT stops the loop here, because npos would be useless as the starting point of the
        // next search.
        ASSERT_NE(found, std::string::npos) << name << " missing or out of order";
        at = found;
    }
    // Fifteen columns make frames 13 and 14, the two mushrooms, the last of the sheet; three
    // columns cover the flower frames 0 to 2.
    EXPECT_EQ(Props().Image(PI::CarriedItems)->GetColumns(), 15);
    EXPECT_EQ(Props().Image(PI::GraveFlowers)->GetColumns(), 3);
}

// ---- Drawing ----

// Every fixture frame is one solid colour, exact in 5-6-5 pixels, named by the picture and
// the frame.
uint8_t MarkRed(PropImage image) { return static_cast<uint8_t>((static_cast<int>(image) + 1) << 3); }
// Red carries the picture and green the frame, each shifted to the top bits that 5-6-5 keeps, so
// no colour is rounded. Adding 1 to both keeps every mark different from the black background;
// frame 2, for instance, has green 12.
uint16_t Mark(PropImage image, int frame) {
    return kit::Rgb565(MarkRed(image), static_cast<uint8_t>((frame + 1) << 2), 0);
}

// Replaces pictures with marked ones, so that a test can find a prop on the screen by its colour
// and check the exact rectangle it covers.
class IslandPropsDrawTest : public IslandPropsTest {
protected:
    static constexpr int kFrame = 40;  // every fixture frame is 40 x 40
    // The order matters: the fixture files are written first, then the display is created, and
    // only then does Props() load the pictures.
    IslandPropsDrawTest() {
        struct Fixture {
            PropImage image;
            const char* file;
            int frames;
        };
        const Fixture fixtures[] = {
            {PI::Scaffolding, "scaffolding.png", 1}, {PI::Debris, "debris.png", 4},
            {PI::CropsPlanted, "crops_planted.png", 2}, {PI::Berry3, "berry3.png", 1},
            {PI::FoodSmall, "food1.png", 1},       {PI::FoodMedium, "food2.png", 1},
            {PI::FoodLarge, "food3.png", 1},       {PI::StoolFood, "stoolfood.png", 1},
            {PI::Tools2, "tools2.png", 1},         {PI::Tools3, "tools3.png", 1},
            {PI::CarriedItems, "carrying.png", 15},
        };
        for (const Fixture& f : fixtures) {
            const int width = kFrame * f.frames;
            std::vector<uint8_t> rgba(static_cast<size_t>(width) * kFrame * 4);
            for (int y = 0; y < kFrame; ++y)
                for (int x = 0; x < width; ++x) {
                    uint8_t* px = &rgba[(static_cast<size_t>(y) * width + x) * 4];
                    px[0] = MarkRed(f.image);
                    // The frame number follows from the column: in the four-frame debris strip x
                    // 85 lies in frame 2 and gets green 12, the value Mark() computes for it.
                    px[1] = static_cast<uint8_t>((x / kFrame + 1) << 2);
                    px[2] = 0;
                    px[3] = 255;
                }
            WriteImage(folder, f.file, MakeRgbaPng(width, kFrame, rgba));
        }
        display = Display::CreateHeadless(800, 600);
        // The camera sits at (100, 50), so a prop's screen place in the tests below is its world
        // place less these numbers.
        gs.cameraX = 100;
        gs.cameraY = 50;
        // Creates the props now that their pictures exist, and empties the list so that a test
        // sees only what it adds itself.
        Props().Clear();
    }

    // The bounding box of the pixels of one colour (right and bottom exclusive); empty
    // when none shows.
    Rect BoxOf(uint16_t color) {
        const kit::Surface16& b = *display->GetImpl()->backBuffer;
        // Starts inside out, with left and top at the far edges and right and bottom at 0, so the
        // first matching pixel sets all four sides.
        Rect box(b.width, b.height, 0, 0);
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x)
                if (b.pixels[static_cast<size_t>(y) * b.width + x] == color) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x + 1);
                    box.bottom = std::max(box.bottom, y + 1);
                }
        // A match makes right at least 1, so 0 here means the colour was not found; the inverted
        // start box is then replaced by an empty one.
        if (box.right == 0) return Rect(0, 0, 0, 0);
        return box;
    }
    // Relies on the mark colours never being 0, so any drawn fixture pixel is noticed.
    bool BlankScreen() {
        for (uint16_t p : display->GetImpl()->backBuffer->pixels)
            if (p != 0) return false;
        return true;
    }

    Display* display = nullptr;
};

TEST_F(IslandPropsDrawTest, WholeAndFramePropsLandAtWorldLessCamera) {
    IslandProps& props = Props();
    props.Add(PI::Scaffolding, 300, 200);
    props.AddFrame(PI::Debris, 400, 300, 2);
    // Lands at (-10, -5), so the clipped frame leaves 30 by 35 pixels in the corner.
    props.AddFrame(PI::Debris, 90, 45, 3);  // partly off the window's top-left
    props.Draw();
    EXPECT_EQ(BoxOf(Mark(PI::Scaffolding, 0)), Rect(200, 150, 240, 190));
    EXPECT_EQ(BoxOf(Mark(PI::Debris, 2)), Rect(300, 250, 340, 290));
    EXPECT_EQ(BoxOf(Mark(PI::Debris, 3)), Rect(0, 0, 30, 35));
    // Frame 0 was never asked for; finding it would mean that more than the chosen frame had been
    // copied from the strip.
    EXPECT_EQ(BoxOf(Mark(PI::Debris, 0)), Rect(0, 0, 0, 0));
}

TEST_F(IslandPropsDrawTest, DrawingStopsAtTheFirstFreeEntry) {
    IslandProps& props = Props();
    props.Add(PI::Scaffolding, 300, 200);
    // An entry past a free one is never reached, on either map.
    props.props[2] = Prop{true, 500, 300, props.Image(PI::Debris), 1};
    props.Draw();
    props.DrawOnOverview();
    EXPECT_EQ(BoxOf(Mark(PI::Debris, 1)), Rect(0, 0, 0, 0));
    // Proves that drawing did take place, so the missing debris above is due to the gap at entry 1
    // and not to an empty screen.
    EXPECT_NE(BoxOf(Mark(PI::Scaffolding, 0)), Rect(0, 0, 0, 0));
}

TEST_F(IslandPropsDrawTest, OverviewSkipsFoodToolsAndTheMushroom) {
    IslandProps& props = Props();
    props.Add(PI::FoodSmall, 1107, 1109);
    props.Add(PI::FoodMedium, 1092, 1089);
    props.Add(PI::FoodLarge, 1090, 1076);
    props.Add(PI::StoolFood, 1122, 1146);
    props.Add(PI::Tools2, 500, 1000);
    props.Add(PI::Tools3, 552, 1000);
    props.AddFrame(PI::CarriedItems, 600, 700, 13);
    props.AddFrame(PI::CarriedItems, 640, 700, 14);
    props.DrawOnOverview();
    EXPECT_TRUE(BlankScreen());

    // Any other frame of the carried-item sheet is drawn.
    props.AddFrame(PI::CarriedItems, 640, 700, 3);
    props.DrawOnOverview();
    // The place is a quarter of the world position less 40, plus the offset (175, 41): (640 - 40)
    // / 4 + 175 = 325 and (700 - 40) / 4 + 41 = 206. The 15 centres the 10-pixel result in the
    // 40-pixel frame.
    EXPECT_EQ(BoxOf(Mark(PI::CarriedItems, 3)), Rect(325 + 15, 206 + 15, 325 + 25, 206 + 25));
}

TEST_F(IslandPropsDrawTest, OverviewPlacesAQuarterFromEachPicturesOffset) {
    IslandProps& props = Props();
    // A place left of 40 makes the difference negative: -39 / 4 is -9 in C++, where rounding down
    // would give -10 and shift the picture by a pixel.
    props.Add(PI::Scaffolding, 1, 401);             // (1 - 40) / 4 truncates to -9
    props.AddFrame(PI::Debris, 800, 1200, 1);       // a grid frame of the default offset
    props.Add(PI::Berry3, 769, 305);                // the berries' own offset
    props.AddFrame(PI::CropsPlanted, 400, 1200, 1); // own offset: the whole two-frame picture
    props.DrawOnOverview();

    // A 40 x 40 frame at 25 % is 10 x 10, centred on the unscaled place (+15).
    auto scaledFrame = [](int x, int y) { return Rect(x + 15, y + 15, x + 25, y + 25); };
    EXPECT_EQ(BoxOf(Mark(PI::Scaffolding, 0)), scaledFrame(-9 + 175, 90 + 41));
    EXPECT_EQ(BoxOf(Mark(PI::Debris, 1)), scaledFrame(190 + 175, 290 + 41));
    // Berries use the offset (180, 52) in place of (175, 41). The divisions drop their remainders:
    // 729 / 4 is 182 and 265 / 4 is 66.
    EXPECT_EQ(BoxOf(Mark(PI::Berry3, 0)), scaledFrame(182 + 180, 66 + 52));

    // 80 x 40 at 25 % is 20 x 10 around ((400 - 40) / 4 + 170, (1200 - 40) / 4 + 55).
    const int x = 90 + 170 + 30, y = 290 + 55 + 15;
    // Although frame 1 was added, both frames appear side by side, because on the overview this
    // picture is scaled as a whole: frame 0 covers x 290 to 300 and frame 1 x 300 to 310.
    EXPECT_EQ(BoxOf(Mark(PI::CropsPlanted, 0)), Rect(x, y, x + 10, y + 10));
    EXPECT_EQ(BoxOf(Mark(PI::CropsPlanted, 1)), Rect(x + 10, y, x + 20, y + 10));
}

}  // namespace
