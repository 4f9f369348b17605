// RegionMapTest.cpp: the area codes of the island for a fresh and a restored village, the
// hut sites that stay once started, the mushroom, and rectangles that reach off the grid.
#include <gtest/gtest.h>

#include <climits>

#include "core/GameState.h"
#include "framework/Display.h"
#include "framework/DisplayImpl.h"
#include "island/RegionMap.h"
#include "island/VillagerManager.h"
#include "tests/support/TestSupport.h"

namespace {

// Checks which area code each point of the island gets from the region map's grid of 168 by 168
// cells, ten pixels to a cell. Tests set project, population or mushroom values in the shared game
// state, call Rebuild to repaint the grid from them, and then read single points back with SpotAt.
// Changes to the state show up in the grid after the next Rebuild, so that order matters. Two
// further parts test FillSpot directly on the cell array and the debug overlay through the pixels
// it leaves in a headless display's back buffer.
struct SpotCase {
    int32_t x, y;
    MapSpot expected;
    const char* what;
};

// The map and the game state are singletons, so the fixture holds references to them and tears
// them down after each test. Otherwise finished projects or painted cells would carry over into
// the next test.
class RegionMapTest : public GameTestBase {
protected:
    ~RegionMapTest() override {
        RegionMap::DestroyInstance();
        VillagerManager::DestroyInstance();
        GameState::DestroyInstance();
    }

    // Sets just the done flag and leaves progress at its old value. The grid does not change until
    // the test calls Rebuild.
    void Finish(ProjectId p) { gs.projects[p].done = 1; }

    // Uses EXPECT rather than ASSERT, so one wrong point does not hide the ones after it. The
    // trace names the point and its description in the failure output.
    void ExpectSpots(std::initializer_list<SpotCase> cases) {
        for (const SpotCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " at (" << c.x << ", " << c.y << ")");
            EXPECT_EQ(map.SpotAt(c.x, c.y), c.expected);
        }
    }

    // Members are initialised in declaration order, so the game state exists before the region map
    // is fetched.
    GameState& gs = *GameState::Instance();
    RegionMap& map = *RegionMap::Instance();
};

// A point's cell is its coordinate divided by ten, and C++ division rounds toward zero: -5 / 10 is
// 0 and still on the grid, while -10 / 10 is -1 and outside. On the far side 1679 gives cell 167,
// the last one, and 1680 gives 168, which is outside. Where areas overlap, the expected code is
// that of the area painted last, so these rows also pin down the painting order in Rebuild.
TEST_F(RegionMapTest, FreshVillage) {
    map.Rebuild();
    ExpectSpots({
        {-5, 500, MapSpot::Blocked, "just left of the grid still falls into column 0"},
        {-10, 500, MapSpot::Outside, "ten pixels left of the grid"},
        {500, -5, MapSpot::Blocked, "just above the grid"},
        {500, -10, MapSpot::Outside, "ten pixels above the grid"},
        {1679, 1679, MapSpot::Water, "the last cell"},
        {1680, 5, MapSpot::Outside, "right of the grid"},
        {5, 1680, MapSpot::Outside, "below the grid"},
        {INT32_MIN, INT32_MAX, MapSpot::Outside, "far away"},
        {29, 1335, MapSpot::Water, "inside a shore rectangle"},
        {30, 1335, MapSpot::Ground, "a right edge on a cell border is exclusive"},
        {20, 1329, MapSpot::Blocked, "the left edge above the shore"},
        {20, 1330, MapSpot::Water, "a bottom edge on a cell border is exclusive"},
        {610, 450, MapSpot::BerryBushesFront, "a left edge widens to its whole cell"},
        {609, 450, MapSpot::Ground, "the cell before it"},
        {128, 1000, MapSpot::Ground, "the passage through the left edge"},
        {100, 1000, MapSpot::Ground, "the passage widens to its whole first cell"},
        {95, 1000, MapSpot::Blocked, "the left edge beside the passage"},
        {1030, 180, MapSpot::CaveBoulder, "the lower boulder over the entrance strip"},
        {1100, 180, MapSpot::CaveEntrance, "the entrance strip"},
        {1100, 100, MapSpot::CaveBoulder, "the closed cave"},
        {500, 1085, MapSpot::ResearchSiteFront, "the research place's front strip"},
        {500, 1075, MapSpot::ResearchSite, "the research place over its strip"},
        {1100, 520, MapSpot::Well, "the well"},
        {1100, 545, MapSpot::WellFront, "the well's front strip"},
        {250, 180, MapSpot::CreekBlockage, "the blocked creek"},
        {250, 130, MapSpot::CreekRocks, "the rocks above the creek"},
        {250, 400, MapSpot::Ground, "the dry lagoon"},
        {700, 350, MapSpot::BerryBushes, "the berry bushes"},
        {850, 350, MapSpot::BerryBushes, "the berry bushes' right part"},
        {400, 600, MapSpot::GiantRock, "the giant rock"},
        {400, 700, MapSpot::GiantRockFoot, "the foot of the giant rock"},
        {600, 850, MapSpot::OldBuilding, "the old building"},
        {1100, 900, MapSpot::Blocked, "the rock in the middle"},
        {800, 1250, MapSpot::Blocked, "the rock above the beach"},
        {1500, 700, MapSpot::Blocked, "the right-hand cliffs"},
        {900, 1000, MapSpot::RightHutSite, "the right hut's site is always there"},
        {300, 900, MapSpot::Ground, "no top left hut site in a small village"},
        {300, 1100, MapSpot::Ground, "no bottom left hut site in a small village"},
        {1400, 1300, MapSpot::Ruins, "the temple ruins"},
        {250, 1400, MapSpot::BoatDebris, "the boat debris over the shore"},
        {500, 1500, MapSpot::BoatDebris, "the boat debris"},
        {1300, 300, MapSpot::Clearing, "the clearing"},
        {1400, 900, MapSpot::Garden, "the dead flower patch"},
        {1600, 850, MapSpot::Garden, "the flower patch's right part"},
        {500, 1250, MapSpot::Fields, "the fields"},
        {1100, 1100, MapSpot::FoodStore, "the food store"},
        {900, 200, MapSpot::MedicalCactus, "the medical cactus"},
        {1500, 500, MapSpot::StrangeLily, "the strange lily"},
        {1550, 1100, MapSpot::RareRose, "the rare rose"},
        {150, 600, MapSpot::StrangePlant, "the strange plant"},
        {600, 200, MapSpot::MagicPlant, "the fruitless plant"},
        {1100, 1350, MapSpot::BuriedSpot, "the buried treasure"},
        {800, 700, MapSpot::Ground, "open ground"},
    });
}

// Several points repeat those of FreshVillage, to show what a finished project changes there. Some
// are taken where the old area was larger than the new one: (1170, 100) falls back to the cliff
// once the boulder is gone, and (300, 990), part of the top left hut's site while it is being
// built, is ground again below the finished hut.
TEST_F(RegionMapTest, RestoredVillage) {
    for (ProjectId p : {ProjectId::Cave, ProjectId::Lagoon, ProjectId::Beach, ProjectId::Temple,
                        ProjectId::RightHut, ProjectId::TopLeftHut, ProjectId::BottomLeftHut})
        Finish(p);
    map.Rebuild();
    ExpectSpots({
        {1030, 180, MapSpot::CaveEntrance, "the boulder is gone from the strip"},
        {1100, 180, MapSpot::CaveEntrance, "the entrance strip"},
        {1100, 100, MapSpot::CaveEntrance, "the open cave"},
        {1170, 100, MapSpot::Blocked, "where only the boulder reached"},
        {250, 180, MapSpot::Ground, "the former blocked creek"},
        {250, 130, MapSpot::Blocked, "the top edge where the creek rocks were"},
        {250, 400, MapSpot::Water, "the lagoon"},
        {200, 320, MapSpot::Water, "the lagoon's top part"},
        {250, 1400, MapSpot::Ground, "the cleaned beach"},
        {500, 1500, MapSpot::Ground, "the cleaned beach"},
        {1400, 1300, MapSpot::Temple, "the rebuilt temple"},
        {830, 961, MapSpot::RightHut, "the right hut's top left cell"},
        {965, 1077, MapSpot::RightHut, "the right hut's bottom right cell"},
        {970, 1000, MapSpot::Ground, "right of the right hut"},
        {300, 900, MapSpot::TopLeftHut, "the top left hut"},
        {300, 990, MapSpot::Ground, "below the finished top left hut"},
        {300, 1100, MapSpot::BottomLeftHut, "the bottom left hut"},
        {300, 1060, MapSpot::BottomLeftHut, "the hut reaches higher than its site"},
        {300, 1190, MapSpot::Ground, "below the finished bottom left hut"},
    });
}

// The site and the finished hut must cover exactly the same cells, so that no strip of the site is
// left around the hut.
TEST_F(RegionMapTest, RightHutTurnsItsWholeSite) {
    // Every cell the rectangle (834, 961, 966, 1078) touches.
    auto expectEverywhere = [this](MapSpot spot) {
        // Stepping by ten from the rectangle's own corner lands once in each cell: x runs 834, 844
        // to 964 for columns 83 to 96, and y runs 961 to 1071 for rows 96 to 107, 168 cells
        // together. ASSERT_EQ in a lambda leaves just the lambda, so a failure stops this sweep at
        // its first wrong cell but the test goes on.
        for (int32_t x = 834; x < 966; x += 10)
            for (int32_t y = 961; y < 1078; y += 10) ASSERT_EQ(map.SpotAt(x, y), spot) << x << "," << y;
    };
    map.Rebuild();
    expectEverywhere(MapSpot::RightHutSite);
    Finish(ProjectId::RightHut);
    map.Rebuild();
    expectEverywhere(MapSpot::RightHut);
}

// Any progress above 0 is enough to show a left-hand hut's site, whatever the population; 1 and 37
// give the same code.
TEST_F(RegionMapTest, HutSitesByProgress) {
    struct Case {
        ProjectId hut;
        int32_t progress;
        int32_t x, y;
        MapSpot expected;
        // Rebuild can itself write progress, as HutSitesByPopulation shows, so each case also
        // checks that the value it set comes back unchanged.
        int32_t progressAfter;
    };
    const Case cases[] = {
        {ProjectId::TopLeftHut, 0, 300, 990, MapSpot::Ground, 0},
        {ProjectId::TopLeftHut, 1, 300, 990, MapSpot::TopLeftHutSite, 1},
        {ProjectId::TopLeftHut, 37, 240, 850, MapSpot::TopLeftHutSite, 37},
        {ProjectId::BottomLeftHut, 0, 300, 1195, MapSpot::Ground, 0},
        {ProjectId::BottomLeftHut, 5, 300, 1195, MapSpot::BottomLeftHutSite, 5},
        {ProjectId::BottomLeftHut, 5, 300, 1065, MapSpot::Ground, 5},  // the site starts lower than the hut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hut " << static_cast<int>(c.hut) << " progress " << c.progress);
        gs.projects[c.hut].progress = c.progress;
        map.Rebuild();
        EXPECT_EQ(map.SpotAt(c.x, c.y), c.expected);
        EXPECT_EQ(gs.projects[c.hut].progress, c.progressAfter);
        // Clears this hut again, so that the next case does not start with two huts under way.
        gs.projects[c.hut].progress = 0;
    }
}

// A hut site appears once the village is big enough and stays when it shrinks again.
TEST_F(RegionMapTest, HutSitesByPopulation) {
    VillagerManager& tribe = *VillagerManager::Instance();
    // The game state reaches the villagers through this pointer, so it has to be set before
    // Population is asked for a count.
    gs.villagerManager = &tribe;
    // Writes both fields in all slots, not just the living ones. Going from 28 to 3 therefore
    // really empties slots 3 to 27 instead of leaving the earlier villagers counted.
    auto setPopulation = [&](int living) {
        for (int slot = 0; slot < kVillagerSlots; ++slot) {
            tribe.At(slot).exists = slot < living;
            tribe.At(slot).health = slot < living ? 100 : 0;
        }
    };
    struct Case {
        int population;
        MapSpot topLeft, bottomLeft;  // at (300, 990) and (300, 1195)
        int32_t topLeftProgress, bottomLeftProgress;
    };
    // The rows depend on their order, because progress is not reset between them. The thresholds
    // lie at 15 and 28, each tested with the number just below it. When one is reached, Rebuild
    // raises that hut's progress from 0 to 1, and this stored 1 is what keeps both sites on the
    // map in the last row with 3 villagers.
    const Case cases[] = {
        {14, MapSpot::Ground, MapSpot::Ground, 0, 0},
        {15, MapSpot::TopLeftHutSite, MapSpot::Ground, 1, 0},
        {27, MapSpot::TopLeftHutSite, MapSpot::Ground, 1, 0},
        {28, MapSpot::TopLeftHutSite, MapSpot::BottomLeftHutSite, 1, 1},
        {3, MapSpot::TopLeftHutSite, MapSpot::BottomLeftHutSite, 1, 1},  // the village shrank again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "population " << c.population);
        setPopulation(c.population);
        // Confirms the setup before the map is judged; with a wrong count the expectations below
        // would mean nothing.
        ASSERT_EQ(gs.Population(), c.population);
        map.Rebuild();
        EXPECT_EQ(map.SpotAt(300, 990), c.topLeft);
        EXPECT_EQ(map.SpotAt(300, 1195), c.bottomLeft);
        EXPECT_EQ(gs.projects[ProjectId::TopLeftHut].progress, c.topLeftProgress);
        EXPECT_EQ(gs.projects[ProjectId::BottomLeftHut].progress, c.bottomLeftProgress);
    }
}

// A mushroom needs both a position and an expiry time still ahead. The first part sets the
// position alone and expects plain ground.
TEST_F(RegionMapTest, Mushroom) {
    gs.mushroomX = 160;
    gs.mushroomY = 700;
    map.Rebuild();
    EXPECT_EQ(map.SpotAt(160, 700), MapSpot::Ground) << "no mushroom while none is out";

    // Sixty seconds ahead of the fake clock, so the mushroom is out. It then covers 50 by 60
    // pixels from its position: x 160 to 209 and y 700 to 759, or five columns by six rows.
    gs.mushroomExpiry = static_cast<int32_t>(time.clock.wallSeconds + 60);
    map.Rebuild();
    ExpectSpots({
        {160, 700, MapSpot::Mushroom, "the mushroom's first cell"},
        {209, 759, MapSpot::Mushroom, "the mushroom's last cell"},
        {210, 760, MapSpot::Ground, "past the mushroom"},
    });

    // Moves the mushroom under the berry bushes without touching its expiry. The bushes win, so
    // Rebuild paints them after the mushroom.
    gs.mushroomX = 700;
    gs.mushroomY = 300;
    map.Rebuild();
    EXPECT_EQ(map.SpotAt(700, 300), MapSpot::BerryBushes) << "the bushes are painted over it";
    EXPECT_EQ(map.SpotAt(160, 700), MapSpot::Ground) << "the old mushroom is gone";

    // The mushroom would end at 1710 in both directions, 30 pixels past the world. The point
    // tested lies in the last cell, which is water in a fresh village, so the mushroom is painted
    // over the shore although it goes under the bushes.
    gs.mushroomX = 1660;  // reaching past the world: painted up to the edge only
    gs.mushroomY = 1650;
    map.Rebuild();
    EXPECT_EQ(map.SpotAt(1670, 1670), MapSpot::Mushroom);
}

// Any rectangle, however far it reaches or however it is turned, paints only grid cells:
// a write outside the array is caught by the address sanitizer.
TEST_F(RegionMapTest, FillSpotStaysOnTheGrid) {
    struct Case {
        Rect rect;
        // The value FillSpot returns. In these cases it is false when the left or top edge falls
        // in a cell off the grid; reaching past the right or bottom edge, or painting nothing,
        // still gives true.
        bool fitted;
        int32_t firstColumn, firstRow, endColumn, endRow;  // painted cells, end exclusive
    };
    // The first cell comes from dividing left and top by ten, and the end is rounded up: {15, 25,
    // 30, 41} starts at column 1, row 2 and ends before column 3, row 5, since 30 lies on a border
    // and 41 reaches into row 4. Results off the grid are pulled back to it, so a left edge of
    // 1700 starts at column 167.
    const Case cases[] = {
        {{0, 0, 1, 1}, true, 0, 0, 1, 1},
        {{15, 25, 30, 41}, true, 1, 2, 3, 5},
        {{-5, -5, 5, 5}, true, 0, 0, 1, 1},  // points -9..-1 belong to cell 0
        {{-50, -50, 25, 25}, false, 0, 0, 3, 3},
        {{-50, 100, 25, 125}, false, 0, 10, 3, 13},
        {{1600, 1600, 5000, 5000}, true, 160, 160, 168, 168},
        {{1700, 20, 1800, 40}, false, 167, 2, 168, 4},  // a left edge off the grid: the last column
        {{20, 1700, 40, 1800}, false, 2, 167, 4, 168},
        {{-100000, -100000, 100000, 100000}, false, 0, 0, 168, 168},
        {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, false, 0, 0, 168, 168},
        {{-30, -30, -15, -15}, false, 0, 0, 0, 0},
        {{100, 100, 50, 50}, true, 0, 0, 0, 0},
        {{0, 0, 0, 0}, true, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.rect.left << ", " << c.rect.top << ", " << c.rect.right
                                        << ", " << c.rect.bottom << ")");
        // Wipes the previous case's paint. The check below relies on Garden's code being different
        // from 0.
        map.cells.fill(0);
        EXPECT_EQ(map.FillSpot(c.rect, MapSpot::Garden), c.fitted);
        int painted = 0, wrong = 0;
        for (int cx = 0; cx < RegionMap::kGridCells; ++cx)
            for (int cy = 0; cy < RegionMap::kGridCells; ++cy) {
                bool inside = cx >= c.firstColumn && cx < c.endColumn && cy >= c.firstRow && cy < c.endRow;
                // The array is stored column by column, so cell (1, 2) is at 1 * 168 + 2 = 170.
                // Swapping the two would mirror the map.
                bool isPainted =
                    map.cells[cx * RegionMap::kGridCells + cy] == static_cast<int32_t>(MapSpot::Garden);
                painted += isPainted;
                // Counts a cell that was missed as well as one painted by mistake. Summing first
                // gives one failure per case instead of up to 28224.
                wrong += inside != isPainted;
            }
        EXPECT_EQ(wrong, 0) << painted << " cells painted";
    }
}

TEST_F(RegionMapTest, RebuildForgetsEarlierPaint) {
    map.Rebuild();
    // Painted by hand with no mushroom in the game state, so the next Rebuild has no reason to put
    // it back and must clear it.
    map.FillSpot(Rect(700, 650, 760, 710), MapSpot::Mushroom);
    EXPECT_EQ(map.SpotAt(710, 660), MapSpot::Mushroom);
    map.Rebuild();
    EXPECT_EQ(map.SpotAt(710, 660), MapSpot::Ground);
}

// The overlay shades each non-ground cell, inset by one pixel, in the colour of its class.
TEST_F(RegionMapTest, DebugOverlay) {
    map.Rebuild();
    map.DrawDebugOverlay();  // no display yet: nothing happens

    // A dry lagoon is plain ground and would get no shade; finishing the project gives the water
    // colour a place to be sampled.
    Finish(ProjectId::Lagoon);
    map.Rebuild();
    Display* display = Display::CreateHeadless(800, 600);
    kit::Surface16& buffer = *display->GetImpl()->backBuffer;
    struct Shade {
        int r, g, b;
    };
    // 60 % of the class colour over the black buffer.
    const Shade kBlocked{137, 76, 76}, kObstacle{122, 122, 76}, kWater{76, 137, 76}, kPlace{122, 122, 137},
        kNone{0, 0, 0};
    struct Case {
        int32_t x, y;  // world
        Shade shade;
        const char* what;
    };
    // The cell from (500, 150) to (509, 159) is shaded from 501 to 508 across and 151 to 158 down,
    // so its border pixels stay black.
    const Case cases[] = {
        {505, 155, kBlocked, "the top edge"},
        {500, 155, kNone, "a cell's left border"},
        {509, 155, kNone, "a cell's right border"},
        {505, 150, kNone, "a cell's top border"},
        {508, 158, kBlocked, "a cell's last shaded pixel"},
        {705, 355, kObstacle, "the berry bushes"},
        {705, 455, kPlace, "the strip in front of the bushes"},
        {255, 405, kWater, "the lagoon"},
        {705, 555, kNone, "open ground"},
    };
    // The second camera shows that the overlay scrolls with the view: world point (505, 155) is
    // then looked up at (355, 75). The sampled points stay inside the 800 by 600 buffer for both
    // cameras.
    for (Point camera : {Point{0, 0}, Point{150, 80}}) {
        // The overlay blends with what is already in the buffer, so leftovers of the first camera
        // would alter the second one's colours.
        std::fill(buffer.pixels.begin(), buffer.pixels.end(), 0);
        gs.cameraX = camera.x;
        gs.cameraY = camera.y;
        map.DrawDebugOverlay();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " at (" << c.x << ", " << c.y << "), camera ("
                                            << camera.x << ", " << camera.y << ")");
            uint16_t pixel = buffer.At(c.x - camera.x, c.y - camera.y);
            // Unpacks a pixel of 5 red, 6 green and 5 blue bits. The low bits are lost in storage:
            // a red of 137 is kept as 17 and comes back as 136, hence the tolerance of 10 below.
            int r = (pixel >> 11) << 3, g = ((pixel >> 5) & 63) << 2, b = (pixel & 31) << 3;
            EXPECT_NEAR(r, c.shade.r, 10);
            EXPECT_NEAR(g, c.shade.g, 10);
            EXPECT_NEAR(b, c.shade.b, 10);
        }
    }
    // The fixture's destructor does not remove the display, so the test does it here; the buffer
    // reference must not be used afterwards.
    Display::DestroyInstance();
}

}  // namespace
