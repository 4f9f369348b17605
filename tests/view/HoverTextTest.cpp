// HoverTextTest.cpp: what a carried villager sees under its feet, by spot, age, gender and
// the village's progress, shown in the hint line for a second.
#include <gtest/gtest.h>

#include <functional>

#include "tests/view/ViewScene.h"

namespace {

// Checks the phrase ShowSpotHoverText writes for a carried villager, first through a table and
// then through a real drag. The table test calls the view directly: each row resets the shared
// game state, places one villager, applies its own change, paints one kind of spot under the feet
// and reads the hint line. The second test goes through press, move and frames instead, so it also
// covers the path from the pointer to the feet and the fading of the text. Rows share one fixture,
// so whatever a row changes must be put back by the reset at the top of the loop.
class HoverTextTest : public ViewScene {};

struct HoverCase {
    const char* name;
    MapSpot spot;
    // Rows use 100 for a child and 400 for an adult; the same spot can give a different phrase for
    // each.
    int age;
    Gender gender;
    // Runs after the common reset and after the villager is placed, so it can change either the
    // village or the villager.
    std::function<void(GameState&, Villager&)> setup;
    const char* text;  // null: the hint line does not change
    // Matters for Water, where the phrase depends on height: feet at 501 see the ocean, feet at
    // 500 the lagoon. Other rows leave it at 300.
    int feetY = 300;
};

TEST_F(HoverTextTest, EachSpotHasItsPhrase) {
    auto none = [](GameState&, Villager&) {};
    // The id is captured by value because the returned function runs later, in the loop, when this
    // parameter is gone.
    auto done = [](ProjectId id) { return [id](GameState& g, Villager&) { g.projects[id].done = 1; }; };
    auto level = [](Technology t, int l) {
        return [t, l](GameState& g, Villager&) { g.technologyLevels[t].level = l; };
    };
    const Gender M = Gender::Male, F = Gender::Female;
    const HoverCase cases[] = {
        {"child anywhere", MapSpot::Well, 100, F, none, "She is looking excitedly at everything."},
        {"child at an empty bush", MapSpot::BerryBushes, 100, M,
         [](GameState& g, Villager&) { g.berries = 0; }, "He is looking excitedly at everything."},
        {"child at the mushroom", MapSpot::Mushroom, 100, M, none, "He sees a mushroom!"},
        {"child on open ground", MapSpot::Ground, 100, M, none, nullptr},
        {"closed cave", MapSpot::CaveBoulder, 400, M, none, "He sees a boulder blocking something."},
        {"open cave", MapSpot::CaveEntrance, 400, F, done(ProjectId::Cave),
         "She is excited that the cave is opened!"},
        {"bush", MapSpot::BerryBushes, 400, M, none, "He could try to forage here."},
        {"empty bush strip", MapSpot::BerryBushesFront, 400, F,
         [](GameState& g, Villager&) { g.berries = 0; }, "The berry bush looks pretty empty."},
        {"rocks", MapSpot::CreekRocks, 400, M, none, "He sees rocks blocking the water."},
        {"rocks with construction", MapSpot::CreekBlockage, 400, M, level(Technology::Construction, 2),
         "He could try to work here."},
        {"pure water", MapSpot::CreekRocks, 400, M, done(ProjectId::Lagoon),
         "He sees special pure water here."},
        {"the lagoon", MapSpot::CreekBlockage, 400, M,
         [](GameState& g, Villager&) {
             // Both projects are needed: with the Lagoon alone done, the earlier row expects the
             // pure water phrase.
             g.projects[ProjectId::Lagoon].done = g.projects[ProjectId::Garden].done = 1;
         },
         "He sees the wonderful lagoon."},
        {"giant rock", MapSpot::GiantRock, 400, M, none, "He sees the giant rock."},
        {"carvable rock", MapSpot::GiantRockFoot, 400, M, level(Technology::Spirituality, 2),
         "He could try to carve the mystical stone."},
        {"idol", MapSpot::GiantRock, 400, F, done(ProjectId::Idol), "She sees the beautiful Idol!"},
        {"research", MapSpot::ResearchSiteFront, 400, M, none, "He could try to work on research here."},
        {"old building", MapSpot::OldBuilding, 400, M, none, "He thinks this building could be converted."},
        {"well", MapSpot::WellFront, 400, M, none, "He sees the well."},
        {"ocean", MapSpot::Water, 400, M, none, "He sees the ocean.", 501},
        {"lagoon, expecting", MapSpot::Water, 400, F, [](GameState&, Villager& v) { v.nursingSince = 300; },
         "She sees her baby reach for the lagoon waters.", 500},
        {"lagoon with the fish", MapSpot::Water, 400, M, level(Technology::Farming, 3),
         "He sees something swimming in the lagoon!"},
        {"lagoon", MapSpot::Water, 400, M, none, "He sees the pure magical water of the lagoon."},
        {"clearing", MapSpot::Clearing, 400, M, none, "He sees a peaceful and calm clearing."},
        {"sacred clearing", MapSpot::Clearing, 400, M, level(Technology::Spirituality, 2),
         "He sees the sacred area for the dead."},
        {"lily", MapSpot::StrangeLily, 400, M, none, "He sees the strange plant."},
        {"cactus", MapSpot::MedicalCactus, 400, M, none, "He sees the strange plant."},
        {"dead garden", MapSpot::Garden, 400, M, none, "He sees strange dead flowers here."},
        {"garden", MapSpot::Garden, 400, M, done(ProjectId::Garden), "He feels very well in the garden."},
        {"fields", MapSpot::Fields, 400, M, none, "He sees rich soil but is confused."},
        {"farmed fields", MapSpot::Fields, 400, M, level(Technology::Farming, 2),
         "He can work the fields here."},
        {"ruins", MapSpot::Ruins, 400, M, level(Technology::Spirituality, 3),
         "He sees strangely straight rocks here."},
        {"ruins to rebuild", MapSpot::Ruins, 400, M,
         [](GameState& g, Villager&) {
             // Spirituality 3 alone gives the straight rocks phrase of the row before; the
             // finished Idol is what turns it into the offer to rebuild.
             g.technologyLevels[Technology::Spirituality].level = 3;
             g.projects[ProjectId::Idol].done = 1;
         },
         "He could try to help rebuild the temple!"},
        {"temple", MapSpot::Ruins, 400, M, done(ProjectId::Temple), "He is inspired by the Temple!"},
        {"debris", MapSpot::BoatDebris, 400, M, none, "He sees the smashed boat debris."},
        {"clean beach", MapSpot::BoatDebris, 400, M, done(ProjectId::Beach), nullptr},
        {"hut site", MapSpot::RightHutSite, 400, M, none, "He could try to build here."},
        {"built hut", MapSpot::RightHutSite, 400, M, done(ProjectId::RightHut), nullptr},
        {"unstarted left hut", MapSpot::TopLeftHutSite, 400, M, none, nullptr},
        {"started left hut", MapSpot::BottomLeftHutSite, 400, M,
         [](GameState& g, Villager&) { g.projects[ProjectId::BottomLeftHut].progress = 5; },
         "He could try to build here."},
        {"open ground", MapSpot::Ground, 400, M, none, nullptr},
        {"food store", MapSpot::FoodStore, 400, M, none, nullptr},
    };
    for (const HoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts back what the setups change: done flags, levels, berries and the progress of the
        // left huts. A setup that touches anything else needs its reset here too, or it leaks into
        // the rows below.
        for (auto& p : gs.projects) p.done = 0;
        for (auto& t : gs.technologyLevels) t.level = 1;
        gs.berries = 100;
        gs.projects[ProjectId::BottomLeftHut].progress = 0;
        gs.projects[ProjectId::TopLeftHut].progress = 0;
        // Stands well away from the painted square, so the phrase has to come from the point
        // handed to the view.
        const int slot = Place(300, 300, c.age, c.gender);
        c.setup(gs, vm.At(slot));
        OpenIsland();
        // A square of 100 pixels centred on the feet, painted after the island is opened so that
        // this spot is what lies there. For the ocean row it spans 451 to 551.
        Paint(600, c.feetY - 50, 700, c.feetY + 50, c.spot);
        // A marker text, so that a call that writes nothing can be told from one that clears the
        // line.
        view->hintLine->SetText("unchanged");
        view->draggedVillager = slot;
        view->ShowSpotHoverText(650, c.feetY);
        EXPECT_EQ(Hint(), c.text ? c.text : "unchanged");
        if (c.text) {
            // Checked only where a phrase is expected; a null row leaves the expiry of an earlier
            // row standing.
            EXPECT_EQ(view->hintExpiry, Now() + 1);
        }
        // The view lets go of the slot before the villager is removed, and the next row starts
        // without this one.
        view->draggedVillager = -1;
        vm.At(slot).exists = false;
    }
}

// Carried for real: the hover text follows the feet and goes a second after the hand stops.
TEST_F(HoverTextTest, TheHoverTextFollowsTheCarriedVillagerAndFades) {
    Paint(600, 300, 700, 400, MapSpot::Well);
    const int slot = Place(300, 300);
    const Point grip = Grip(slot);
    Down(grip.x, grip.y);
    MoveTo(grip.x + 10, grip.y);
    // The pointer and the feet are apart while a villager is carried; PointerFor gives the pointer
    // position that brings the feet to (650, 350), the middle of the painted well.
    const Point over = PointerFor(650, 350);
    MoveTo(over.x, over.y);
    EXPECT_EQ(Hint(), "He sees the well.");
    // Thirty frames make a second, so 61 run just past two. The hand rests meanwhile, and the text
    // must go although the villager is still carried over the well.
    Frames(61);
    EXPECT_EQ(Hint(), "");
    Up(over.x, over.y);
}

}  // namespace
