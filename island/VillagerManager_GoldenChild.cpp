// VillagerManager_GoldenChild.cpp: the Golden Child's wonders: calling the butterflies to
// the garden, the party, the gifts of food, and the opening of the cave, with what the rest
// of the village does meanwhile.
#include "core/GameState.h"
#include "framework/ApplicationBase.h"
#include "island/ScriptBuilder.h"
#include "island/VillagerManager.h"

namespace {

constexpr TextId kTextCallingButterflies = 402;
constexpr TextId kTextDancing = 400;
constexpr TextId kTextMakingParty = 412;
constexpr TextId kTextObserving = 413;

constexpr int kBrisk = 150;
constexpr int kRun = 300;

constexpr int kSoundBirdsA = 7;
constexpr int kSoundBirdsB = 9;
constexpr int kSoundAngel = 74;

constexpr int kFxSparkles = 7;
constexpr int kFxBubbles = 8;
constexpr int kFxRainbow = 9;

// The Golden Child's own poses: the first ends after frame 3, the second after frame 7.
constexpr int kGoldenPoseA = 6;
constexpr int kGoldenPoseB = 7;

// The crops gift needs this farming level.
constexpr int32_t kCropsGiftFarmingLevel = 2;

}  // namespace

void VillagerManager::StartCallingButterflies(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status(kTextCallingButterflies);
    s.Walk(1455, 882);  // the garden
    s.Fx(kFxBubbles).Sound(kSoundAngel).Swing(2, kGoldenPoseB).Stop();
    s.Result(WorkResult::Butterflies);
    s.Begin();
}

void VillagerManager::StartMakingParty(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status(kTextMakingParty);
    for (int effect = kFxSparkles; effect <= kFxRainbow; ++effect) {
        s.Walk({852, 36}, {669, 35}, kRun);
        s.Sound(kSoundAngel).Fx(effect).Stand(3, kGoldenPoseA).Stop();
        const int pause = effect < kFxRainbow ? 3 : 13;
        s.Wait(pause + Random(3));
    }
    s.Begin();
}

void VillagerManager::StartPartyDancing(int slot) {
    if (!IsSlot(slot)) return;
    if (RefusesOver(slot, TasteWord::Dancing)) return;
    ScriptBuilder s(*this, slot);
    s.Status(kTextDancing);
    s.Stand(5, 5);
    s.Walk({786, 84}, {621, 71}, kBrisk);
    s.Wait(20 + Random(16));
    s.Begin();
}

void VillagerManager::StartObserving(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status(kTextObserving);
    s.Walk({1020, 50}, {252, 41}, kBrisk);  // before the cave
    s.Stand(20 + Random(5), 5);
    s.Begin();
}

void VillagerManager::StartUnblockingCave(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Unblocking the Cave");
    s.Walk({1080, 18}, {198, 7}, kBrisk);
    for (int i = 0; i < 3; ++i)
        s.Stand(2, kGoldenPoseA).Sound(kSoundAngel).Fx(kFxSparkles + i).Stand(3, kGoldenPoseA).Stop();
    s.Result(WorkResult::Cave);
    s.Begin();
}

void VillagerManager::StartMiracle(int slot) {
    if (!IsSlot(slot)) return;
    GameState& game = *GameState::Instance();

    if (Random(100) <= 25) {
        // Sparkles only.
        ClearSteps(slot);
        ScriptBuilder s(*this, slot);
        static constexpr int kSparkleSets[3] = {kFxSparkles, kFxRainbow, kFxBubbles};
        s.Fx(kSparkleSets[Random(3)]).Sound(kSoundAngel);
        s.Swing(2, Random(100) <= 50 ? kGoldenPoseA : kGoldenPoseB).Stop();
        s.Begin();
        return;
    }

    // The gifts are appended without a status and without being begun, like the child's
    // other play: the step machine takes them up from the empty script.
    ScriptBuilder s(*this, slot);
    switch (Random(7)) {
        case 0:
            s.Walk(751, 470).Fx(kFxBubbles).Sound(kSoundBirdsB).Stop().Result(WorkResult::GiftBerries);
            break;
        case 1:
            if (game.technologyLevels[Technology::Farming].level >= kCropsGiftFarmingLevel)
                s.Walk(527, 1199).Fx(kFxBubbles).Sound(kSoundBirdsA).Stop().Result(WorkResult::GiftCrops);
            break;
        case 2:
            s.Walk(1137, 1206).Fx(kFxBubbles).Sound(kSoundAngel).Stop().Result(WorkResult::GiftFood);
            break;
        case 5:
            // The party: everyone dances, and the sick are cured.
            for (int i = 0; i < kVillagerSlots; ++i) {
                Villager& v = villagers[i];
                if (!v.IsAlive()) continue;
                ClearSteps(i);
                StartPartyDancing(i);
                if (v.sick != 0) {
                    v.sick = 0;
                    game.statistics.peopleCured += 1;
                }
            }
            ClearSteps(slot);
            StartMakingParty(slot);
            break;
        case 6:
            // The cave: everyone gathers to watch the boulder move.
            if (game.projects[ProjectId::Cave].done) break;
            for (int i = 0; i < kVillagerSlots; ++i) {
                if (!villagers[i].IsAlive()) continue;
                ClearSteps(i);
                StartObserving(i);
            }
            ClearSteps(slot);
            StartUnblockingCave(slot);
            break;
        default:
            break;  // 3 and 4: nothing
    }
}
