// MainGameScreen_Hover.cpp: what the carried villager sees under its feet, told in the
// hint line for a second ("He could try to forage here.").
#include <cstdio>

#include "core/GameState.h"
#include "island/RegionMap.h"
#include "island/VillagerManager.h"
#include "view/MainGameScreen.h"

namespace {

// The phrase an adult (or a grown Golden Child) sees over a spot; null for none. noPronoun is
// set when the whole text is the empty-bush line without a pronoun.
const char* AdultPhrase(const GameState& g, const Villager& v, MapSpot spot, int feetY, bool& noPronoun) {
    // The phrases have no subject, because ShowSpotHoverText puts "He " or "She " in front. They
    // are string literals, so the returned pointer stays valid. The flag noPronoun is only ever
    // set to true here, and the caller must start it at false.
    const auto& projects = g.projects;
    auto done = [&](ProjectId id) { return projects[id].done != 0; };
    auto level = [&](Technology t) { return g.technologyLevels[t].level; };
    switch (spot) {
        case MapSpot::CaveBoulder:
        case MapSpot::CaveEntrance:
            return done(ProjectId::Cave) ? "is excited that the cave is opened!"
                                         : "sees a boulder blocking something.";
        case MapSpot::BerryBushes:
        case MapSpot::BerryBushesFront:
            if (g.berries > 0) return "could try to forage here.";
            // This phrase is a full sentence of its own, so the caller must leave the pronoun out.
            noPronoun = true;
            return "The berry bush looks pretty empty.";
        case MapSpot::CreekRocks:
        case MapSpot::CreekBlockage:
            // Follows the stages of the drop on the blockage: rocks below Construction 2, work
            // from 2 on, special water while the garden is unfinished, and the wonderful lagoon
            // when both projects are done.
            if (done(ProjectId::Lagoon))
                return done(ProjectId::Garden) ? "sees the wonderful lagoon."
                                               : "sees special pure water here.";
            return level(Technology::Construction) >= 2 ? "could try to work here."
                                                        : "sees rocks blocking the water.";
        case MapSpot::GiantRock:
        case MapSpot::GiantRockFoot:
            if (done(ProjectId::Idol)) return "sees the beautiful Idol!";
            return level(Technology::Spirituality) >= 2 ? "could try to carve the mystical stone."
                                                        : "sees the giant rock.";
        case MapSpot::ResearchSite:
        case MapSpot::ResearchSiteFront:
            return "could try to work on research here.";
        case MapSpot::OldBuilding:
            return "thinks this building could be converted.";
        case MapSpot::Well:
        case MapSpot::WellFront:
            return "sees the well.";
        case MapSpot::Water:
            if (feetY > 500) return "sees the ocean.";
            // The mother's line is asked before the fish, so it wins when both apply; after the
            // Golden Child's birth she sees what the others see.
            if (v.nursingSince != 0 && !done(ProjectId::GoldenChild))
                return "sees her baby reach for the lagoon waters.";
            // Farming 3 is enough for this hint, while the hunt itself also asks for a
            // farmingSkill of 90 at the drop.
            if (!done(ProjectId::MagicFish) && level(Technology::Farming) == 3)
                return "sees something swimming in the lagoon!";
            return "sees the pure magical water of the lagoon.";
        case MapSpot::Clearing:
            return level(Technology::Spirituality) >= 2 ? "sees the sacred area for the dead."
                                                        : "sees a peaceful and calm clearing.";
        case MapSpot::StrangeLily:
        case MapSpot::RareRose:
        case MapSpot::StrangePlant:
        case MapSpot::MagicPlant:
        case MapSpot::MedicalCactus:
            return "sees the strange plant.";
        case MapSpot::Garden:
            return done(ProjectId::Garden) ? "feels very well in the garden."
                                           : "sees strange dead flowers here.";
        case MapSpot::Fields:
            // Same limit as the drop on the fields, so the text promises work only when it would
            // start.
            return level(Technology::Farming) >= 2 ? "can work the fields here."
                                                   : "sees rich soil but is confused.";
        case MapSpot::Ruins:
            if (done(ProjectId::Temple)) return "is inspired by the Temple!";
            if (level(Technology::Spirituality) == 3 && done(ProjectId::Idol))
                return "could try to help rebuild the temple!";
            return "sees strangely straight rocks here.";
        case MapSpot::BoatDebris:
            // A clean beach has no phrase, though a drop there still starts a swim.
            return done(ProjectId::Beach) ? nullptr : "sees the smashed boat debris.";
        case MapSpot::RightHutSite:
            return done(ProjectId::RightHut) ? nullptr : "could try to build here.";
        case MapSpot::TopLeftHutSite:
            // Same test as in DropVillagerOnSpot: the site speaks of building only between the
            // first progress and completion. At progress 0 it stays silent, as a drop would only
            // examine it.
            return !done(ProjectId::TopLeftHut) && projects[ProjectId::TopLeftHut].progress > 0
                       ? "could try to build here."
                       : nullptr;
        case MapSpot::BottomLeftHutSite:
            return !done(ProjectId::BottomLeftHut) && projects[ProjectId::BottomLeftHut].progress > 0
                       ? "could try to build here."
                       : nullptr;
        // Places such as the food store and the buried spot end here, so the player gets no hover
        // hint about them.
        default:
            return nullptr;
    }
}

}  // namespace

// Picks a phrase by age, completes it with the pronoun and hands it to the hint line. Each early
// return leaves the hint line untouched, so a status text still showing there is not wiped by
// passing over a spot without a phrase.
void MainGameScreen::ShowSpotHoverText(int feetX, int feetY) {
    // draggedVillager is -1 while the hand is empty, and At() must not be asked for that slot.
    if (!VillagerManager::IsSlot(draggedVillager)) return;
    const Villager& v = villagerManager->At(draggedVillager);
    const MapSpot spot = regionMap->SpotAt(feetX, feetY);
    const char* phrase = nullptr;
    bool noPronoun = false;
    if (v.IsChild()) {
        // A child is excited by everything but open ground, an empty bush too.
        if (spot == MapSpot::Ground) return;
        phrase = spot == MapSpot::Mushroom ? "sees a mushroom!" : "is looking excitedly at everything.";
    } else {
        phrase = AdultPhrase(*gameState, v, spot, feetY, noPronoun);
    }
    if (!phrase) return;
    // The longest phrase with its pronoun is under 50 characters; snprintf would cut a longer one
    // rather than write past the end.
    char text[128];
    if (noPronoun)
        snprintf(text, sizeof text, "%s", phrase);
    else
        snprintf(text, sizeof text, "%s%s", v.gender == Gender::Male ? "He " : "She ", phrase);
    // For a man over the fields at Farming 2 this shows "He can work the fields here." for one
    // second of the game clock.
    SetHint(text, kHoverSeconds);
}
