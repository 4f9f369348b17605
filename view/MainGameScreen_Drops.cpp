// MainGameScreen_Drops.cpp: what a villager let go over a place of the island does there:
// one rule per spot, reading the puzzles, technologies, stores and the villager's skills and
// tastes; the player's lasting job is written just before its activity starts. Three rules
// do more: the Golden Child's birth at the lagoon, the burial ground's founding at the
// clearing and the treasure dig.
#include <initializer_list>

#include "core/GameState.h"
#include "core/SoundEffectId.h"
#include "core/SoundManager.h"
#include "island/EffectManager.h"
#include "island/VillagerManager.h"
#include "view/MainGameScreen.h"

namespace {

// Water with the sprite top (Villager.y) at or above this line is the lagoon, below it the sea.
constexpr int32_t kLagoonBottomY = 900;
// The motion goes to AddFull as a plain int32_t, so the enum value is cast once here.
constexpr int32_t kRise = static_cast<int32_t>(EffectMotion::Rise);

}  // namespace

// Counts whole hours of the game clock and drops the remainder: 7300 seconds after the start give
// 7300 / 3600 = 2. A project finished after 1800 seconds would come out as 0 and is reported as 1.
int32_t MainGameScreen::CompletionHours() {
    const uint32_t elapsed = Now() - static_cast<uint32_t>(gameState->statistics.gameStartTime);
    const int32_t hours = static_cast<int32_t>(elapsed / 3600);
    return hours == 0 ? 1 : hours;
}

// Works as a table of rules: the project flags, technology levels and the villager's own skills
// choose one activity, and a Start call on the villager manager begins it. Cases that give a
// lasting job call task() first; the others do not write assignedTask here, so sending a villager
// to eat or to honor the idol does not replace the job the player gave.
void MainGameScreen::DropVillagerOnSpot(int slot, MapSpot spot) {
    // The slot is range-checked before At() reads it, and an empty slot is refused too, so the
    // rules below can rely on a villager being there.
    if (!VillagerManager::IsSlot(slot) || !villagerManager->At(slot).exists) return;
    GameState& g = *gameState;
    VillagerManager& vm = *villagerManager;
    Villager& v = vm.At(slot);
    auto done = [&](ProjectId id) { return g.projects[id].done != 0; };
    auto progress = [&](ProjectId id) { return g.projects[id].progress; };
    auto level = [&](Technology t) { return g.technologyLevels[t].level; };
    auto task = [&](AssignedTask t) { v.assignedTask = t; };

    switch (spot) {
        case MapSpot::CaveBoulder:
            if (done(ProjectId::Cave)) {
                SetActive(false);
                g.SetCurrentScreen(ScreenId::GameWon);
            }
            break;
        case MapSpot::BerryBushes:
        case MapSpot::BerryBushesFront:
            // The lesson is asked for before the berry count is read, so a drop on an empty bush
            // can teach it too.
            Lesson(122);
            if (g.berries > 0) {
                task(AssignedTask::Forage);
                vm.StartForaging(slot);
            } else {
                // Without berries the status text appears for both spots, but the head shake is
                // started only for the front one, and no job is assigned.
                if (spot == MapSpot::BerryBushesFront) vm.StartShakingHead(slot);
                ShowStatusText(34);
            }
            break;
        case MapSpot::GiantRock:
        case MapSpot::GiantRockFoot:
            // A finished idol is honored. Before that, carving needs the finished temple and
            // Spirituality 3 together; with only one of the two the villager is confused.
            if (done(ProjectId::Idol)) {
                vm.StartHonoringIdol(slot);
            } else if (done(ProjectId::Temple) && level(Technology::Spirituality) >= 3) {
                task(AssignedTask::CarveIdol);
                vm.StartChiseling(slot, false);
            } else {
                vm.StartConfused(slot);
            }
            break;
        case MapSpot::ResearchSite:
        case MapSpot::ResearchSiteFront:
            Lesson(124);
            task(AssignedTask::Research);
            vm.StartResearching(slot, false);
            break;
        case MapSpot::OldBuilding:
            // Once the school is done a drop here starts nothing. Before that a researchSkill of
            // 90 is enough to found it, while 89 brings only the status text and confusion.
            if (done(ProjectId::School)) break;
            if (v.researchSkill >= 90) {
                vm.StartFoundingSchool(slot);
            } else {
                ShowStatusText(64);
                vm.StartConfused(slot);
            }
            break;
        case MapSpot::Temple:
        case MapSpot::Ruins:
            if (done(ProjectId::Temple)) {
                vm.StartHonoringTemple(slot);
            } else if (level(Technology::Spirituality) >= 2 && level(Technology::Construction) >= 3) {
                task(AssignedTask::RestoreRuins);
                vm.StartRestoringRuins(slot);
            } else {
                vm.StartConfused(slot);
            }
            break;
        case MapSpot::RightHut:
        case MapSpot::RightHutSite:
            // The boat debris asks for the same text. Lesson() clears a pending text when it
            // queues it, so whichever of these places is used first shows it.
            Lesson(117);
            // Progress is not asked here, so this hut can be started from nothing. The 9 stands
            // for the same hut in both calls, as 10 and 11 do for the other two.
            if (!done(ProjectId::RightHut)) {
                task(AssignedTask::BuildRightHut);
                vm.StartBuildingHut(slot, 9, false);
            } else {
                vm.StartExaminingHut(slot, 9);
            }
            break;
        case MapSpot::TopLeftHut:
        case MapSpot::TopLeftHutSite:
            // A drop can continue this hut but not begin it: at progress 0 the villager only
            // examines the place, and from 1 until the project is done it builds.
            if (!done(ProjectId::TopLeftHut) && progress(ProjectId::TopLeftHut) > 0) {
                task(AssignedTask::BuildTopLeftHut);
                vm.StartBuildingHut(slot, 10, false);
            } else {
                vm.StartExaminingHut(slot, 10);
            }
            break;
        case MapSpot::BottomLeftHut:
        case MapSpot::BottomLeftHutSite:
            // Same rule as the top left hut; project, job and hut number belong together and must
            // be changed together.
            if (!done(ProjectId::BottomLeftHut) && progress(ProjectId::BottomLeftHut) > 0) {
                task(AssignedTask::BuildBottomLeftHut);
                vm.StartBuildingHut(slot, 11, false);
            } else {
                vm.StartExaminingHut(slot, 11);
            }
            break;
        case MapSpot::Well:
        case MapSpot::WellFront:
            // A finished well offers chores. An unfinished one is uncovered by a villager with at
            // least some building skill; one with none gets the lesson instead.
            if (done(ProjectId::Well))
                DoWellChores(slot);
            else if (v.buildingSkill != 0)
                vm.StartUncoveringWell(slot);
            else
                RunWellLesson(slot);
            break;
        case MapSpot::FoodStore:
            if (g.food > 0) vm.StartEating(slot);
            break;
        case MapSpot::Water:
            DropInWater(slot);
            break;
        case MapSpot::CreekBlockage:
            // The lagoon comes before the garden: with Construction 2 the blockage is cleared
            // first, then the field is watered until the garden is done, and after that the lagoon
            // is enjoyed. What is left for the last branch is a blocked lagoon with Construction
            // below 2.
            if (done(ProjectId::Lagoon) && !done(ProjectId::Garden)) {
                task(AssignedTask::WaterField);
                vm.StartWateringField(slot);
            } else if (!done(ProjectId::Lagoon) && level(Technology::Construction) >= 2) {
                task(AssignedTask::ClearLagoon);
                vm.StartClearingBlockage(slot);
            } else if (done(ProjectId::Lagoon) && done(ProjectId::Garden)) {
                vm.StartEnjoyingLagoon(slot);
            } else {
                vm.StartConfused(slot);
            }
            break;
        case MapSpot::Clearing: {
            if (done(ProjectId::Cemetery)) {
                vm.StartHonoringDead(slot);
                break;
            }
            // Corpses are looked for only from Spirituality 2 on; below that the result is -1 as
            // well, so both cases end in confusion. The braces around this case keep the
            // initialized constant out of reach of the later labels, which C++ requires.
            const int corpse = level(Technology::Spirituality) >= 2 ? vm.FindCorpse() : -1;
            if (corpse != -1)
                FoundBurialGround(slot, corpse);
            else
                vm.StartConfused(slot);
            break;
        }
        case MapSpot::CaveEntrance:
            // A villager who dislikes caves stays out, and the view is kept.
            if (done(ProjectId::Cave) && !vm.Dislikes(slot, TasteWord::Caves)) {
                SetActive(false);
                g.SetCurrentScreen(ScreenId::GameWon);
            }
            break;
        case MapSpot::BuriedSpot:
            if (done(ProjectId::Treasure))
                vm.StartAdmiringTreasure(slot);
            else
                DigTreasure(slot);
            break;
        case MapSpot::StrangeLily:
        case MapSpot::RareRose:
        case MapSpot::StrangePlant:
            // The distaste for herbs is tested once for all three plants, before the spot decides
            // which study begins.
            if (vm.Dislikes(slot, TasteWord::Herbs))
                vm.StartRunningAway(slot);
            else if (spot == MapSpot::StrangeLily)
                vm.StartStudyingStrangeLily(slot);
            else if (spot == MapSpot::RareRose)
                vm.StartStudyingRareRose(slot);
            else
                vm.StartStudyingStrangePlant(slot);
            break;
        case MapSpot::MagicPlant:
            if (done(ProjectId::PlantOfLife))
                vm.StartEnjoyingMagicFruit(slot);
            else
                vm.StartStudyingFruitlessPlant(slot);
            break;
        case MapSpot::Garden:
            if (done(ProjectId::Garden)) {
                // Only the Golden Child can call the butterflies, and only until that project is
                // done; afterwards it enjoys the garden like the others.
                if (v.IsGoldenChild() && !done(ProjectId::Butterflies))
                    vm.StartCallingButterflies(slot);
                else
                    vm.StartEnjoyingGarden(slot);
            } else if (done(ProjectId::Lagoon)) {
                task(AssignedTask::WaterField);
                vm.StartWateringField(slot);
            } else {
                vm.StartCuriousAboutField(slot);
            }
            break;
        case MapSpot::Fields:
            if (level(Technology::Farming) >= 2) {
                task(AssignedTask::FarmCrops);
                vm.StartFarmingCrops(slot);
            } else {
                vm.StartConfused(slot);
            }
            break;
        case MapSpot::BoatDebris:
            Lesson(117);
            if (!done(ProjectId::Beach)) {
                task(AssignedTask::CleanBeach);
                vm.StartCleaningBeach(slot);
            } else {
                vm.StartSwimming(slot, true);
            }
            break;
        case MapSpot::MedicalCactus:
            task(AssignedTask::StudyMedicalCactus);
            vm.StartStudyingMedicalCactus(slot);
            break;
        // Spots without a rule, open ground among them, start no activity here.
        default:
            break;
    }
}

void MainGameScreen::DoWellChores(int slot) {
    VillagerManager& vm = *villagerManager;
    const GameState& g = *gameState;
    // Drawn again until a chore starts; two of the three always start one.
    for (;;) {
        const int chore = Random(3);
        if (chore == 0) {
            vm.StartDrinkingWellWater(slot);
            return;
        }
        if (chore == 1) {
            // Below Farming 2 there are no crops to water, so the draw is repeated. With an even
            // draw, drinking and the third chore then come up half the time each.
            if (g.technologyLevels[Technology::Farming].level < 2) continue;
            vm.StartWateringCrops(slot);
            return;
        }
        // The strange patch is watered only while the garden is untouched; at progress 1 or more
        // this draw becomes another drink, so it still starts something.
        if (!g.projects[ProjectId::Garden].done && g.projects[ProjectId::Garden].progress == 0)
            vm.StartWateringStrangePatch(slot);
        else
            vm.StartDrinkingWellWater(slot);
        return;
    }
}

// The status text and head shake come with every such drop, but the selection moves only when
// Lesson() really queued its text. Later drops therefore leave the player's selection alone.
void MainGameScreen::RunWellLesson(int slot) {
    ShowStatusText(54);
    villagerManager->StartShakingHead(slot);
    if (!Lesson(126)) return;
    for (int builder = 0; builder < kVillagerSlots; ++builder) {
        const Villager& b = villagerManager->At(builder);
        // Takes the first living villager, from slot 0 up, with any building skill. The dropped
        // one has none and is never its own answer; if nobody qualifies, the selection stays as it
        // was.
        if (!b.IsAlive() || b.buildingSkill <= 0) continue;
        villagerManager->ClearSelection();
        villagerManager->SelectVillager(builder);
        return;
    }
}

void MainGameScreen::DropInWater(int slot) {
    GameState& g = *gameState;
    VillagerManager& vm = *villagerManager;
    Villager& v = vm.At(slot);
    auto done = [&](ProjectId id) { return g.projects[id].done != 0; };
    const int farming = g.technologyLevels[Technology::Farming].level;
    // nursingSince serves as a flag here: any value other than 0 means a baby is with her.
    const bool expecting = v.nursingSince != 0;
    soundManager->PlayEffect(SoundEffectId::Splash1);

    if (v.y <= kLagoonBottomY) {
        if (expecting) {
            // The birth needs the idol, Fertility 3 and no earlier Golden Child; if one of them
            // fails, she cares or worries instead.
            if (!done(ProjectId::GoldenChild) && done(ProjectId::Idol) &&
                g.technologyLevels[Technology::Fertility].level >= 3)
                BearGoldenChild(slot);
            else
                vm.StartCaringOrWorrying(slot);
        } else if (!done(ProjectId::MagicFish) && farming == 3 && v.farmingSkill >= 90) {
            vm.StartHuntingStrangeFish(slot);
        } else {
            vm.StartEnjoyingLagoon(slot);
        }
        return;
    }
    // A nursing mother leaves the sea at once, whatever her tastes or the state of the beach.
    if (expecting) {
        vm.StartLeavingWater(slot);
    } else if (done(ProjectId::Beach) && !vm.Dislikes(slot, TasteWord::Swimming) &&
               !vm.Dislikes(slot, TasteWord::TheOcean)) {
        if (farming == 3) {
            v.assignedTask = AssignedTask::Fish;
            vm.StartFishing(slot);
        } else {
            ShowStatusText(39);
            vm.StartSwimming(slot, false);
        }
    } else {
        // Reached by a dirty beach or by a distaste; the text is shown only for the beach, so a
        // villager who dislikes swimming leaves without a word.
        vm.StartLeavingWater(slot);
        if (!done(ProjectId::Beach)) ShowStatusText(36);
    }
}

void MainGameScreen::BearGoldenChild(int slot) {
    GameState& g = *gameState;
    VillagerManager& vm = *villagerManager;
    // The child is created before anything is written, so a failure leaves the mother and the
    // project unchanged.
    const int child = vm.CreateVillager(kGoldenChildFamily, SkillType::None, 0, Gender::Random, 40);
    // With every slot taken there is no child to bear: the mother only worries.
    if (child == -1) {
        vm.StartCaringOrWorrying(slot);
        return;
    }
    Villager& mother = vm.At(slot);
    mother.fatherFamilyId = kGoldenChildFamily;
    g.projects[ProjectId::GoldenChild].done = 1;
    g.statistics.completionHours[ProjectId::GoldenChild] = CompletionHours();
    Lesson(162);
    vm.At(child).lastAgingTime = Now();
    // Ends the nursing. Left set, the next drop in water would still treat her as a nursing
    // mother.
    mother.nursingSince = 0;
    mother.multipleBirth = 0;
    mother.carriedItem = CarriedItem::None;
    // Makes 40 sparkles, one of each kind per round, scattered from x 224 to 309 and y 362 to 412.
    for (int i = 0; i < 20; ++i) {
        for (EffectKind kind : {EffectKind::SparkleA, EffectKind::SparkleB}) {
            const int y = 362 + Random(51);
            const int x = 224 + Random(86);
            effectManager->AddFull(kind, x, y, 1, false, kRise, EffectLayer::OverVillagers);
        }
    }
}

// Expects a real corpse slot; the caller has already sorted out -1. The project counts as done at
// the drop, not when the burial ends, so the next villager let go here honors the dead.
void MainGameScreen::FoundBurialGround(int slot, int corpse) {
    // Must come first: cleared afterwards, any steps the burial had set would be lost.
    villagerManager->ClearSteps(slot);
    villagerManager->StartBuryingDead(slot, corpse);
    gameState->projects[ProjectId::Cemetery].done = 1;
    Lesson(161);
    gameState->statistics.completionHours[ProjectId::Cemetery] = CompletionHours();
}

void MainGameScreen::DigTreasure(int slot) {
    const GameState& g = *gameState;
    const Villager& v = villagerManager->At(slot);
    const int treasureProgress = g.projects[ProjectId::Treasure].progress;
    if (g.technologyLevels[Technology::Science].level < 3 ||
        g.technologyLevels[Technology::Construction].level < 3)
        return;
    // Starting the dig takes a buildingSkill of 90, but once there is progress anyone may carry
    // on.
    if (v.buildingSkill < 90 && treasureProgress <= 0) return;
    ShowStatusText(55);
    const int chance = Random(100);
    // The first dig starts for draws 0 to 19, one in five; a draw of 57 shows the text and nothing
    // more. With progress made, the draw no longer matters.
    if (chance < 20 || treasureProgress > 0) villagerManager->StartDigging(slot);
}
