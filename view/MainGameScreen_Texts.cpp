// MainGameScreen_Texts.cpp: the hint line's status texts with their numbers, the queued
// tutorial and puzzle texts shown over the view, the lesson rule, the walk off forbidden
// ground after a drop, and the small helpers the other parts share.
#include <cstdio>

#include "core/GameState.h"
#include "core/SoundEffectId.h"
#include "core/SoundManager.h"
#include "core/TextTable.h"
#include "framework/TextField.h"
#include "island/ButterflyFlock.h"
#include "island/RegionMap.h"
#include "island/VillagerManager.h"
#include "view/MainGameScreen.h"

namespace {

// The percentage texts: their project and the progress that completes it.
struct ProgressText {
    TextId text;
    ProjectId project;
    int32_t full;
};
constexpr ProgressText kProgressTexts[] = {
    {44, ProjectId::Lagoon, 350},     {45, ProjectId::Idol, 1350},         {46, ProjectId::RightHut, 250},
    {47, ProjectId::TopLeftHut, 400}, {48, ProjectId::BottomLeftHut, 600}, {51, ProjectId::Temple, 1000},
};

// The celebration area of each puzzle text 150..165 (the hut's and the butterflies' are
// worked out when shown).
constexpr int kPuzzleAreas[16] = {1, 30, 31, 2, 3, 4, 5, 7, 28, 8, 0, 12, 2, 22, 4, 23};

// A position's feet may not stay here after a drop.
bool Forbidden(MapSpot spot, const Villager& v) {
    const int code = static_cast<int>(spot);
    if (code >= 1 && code <= 14) return true;
    return spot == MapSpot::Water && v.IsChild() && !v.IsGoldenChild();
}

}  // namespace

int AbsValue(int n) { return n < 0 ? -n : n; }

uint32_t MainGameScreen::Now() { return static_cast<uint32_t>(gameState->ElapsedSeconds()); }

void MainGameScreen::SetHint(const char* text, uint32_t seconds) {
    hintLine->SetText(text);
    hintExpiry = Now() + seconds;
}

bool MainGameScreen::Lesson(TextId id) {
    if (!gameState->messagePending[id]) return false;
    gameState->messagePending[id] = 0;
    gameState->QueueMessage(id, ScreenId::MainGame);
    return true;
}

void MainGameScreen::ShowStatusText(TextId id) {
    const GameState& g = *gameState;
    const char* text = textTable->GetText(id);
    char line[256];
    snprintf(line, sizeof line, "%s", text);
    switch (id) {
        case 21:
            snprintf(line, sizeof line, "%s: %i", text, g.food);
            break;
        case 43:
            snprintf(line, sizeof line, "%s: %u", text, g.techPoints);
            break;
        case 49:
            if (g.crops != 0)
                snprintf(line, sizeof line, "%s %i", text, g.crops);
            else
                snprintf(line, sizeof line, "%s %lld", textTable->GetText(50),
                         (static_cast<long long>(g.nextCropTime) - static_cast<int32_t>(Now())) / 60);
            break;
        case 52:
            snprintf(line, sizeof line, "%s %i", text, g.berries);
            break;
        default:
            for (const ProgressText& p : kProgressTexts)
                if (p.text == id)
                    // Wide, so that a progress from a hostile save cannot overflow.
                    snprintf(line, sizeof line, "%s %lld", text,
                             static_cast<long long>(g.projects[p.project].progress) * 100 / p.full);
            break;
    }
    SetHint(line, kStatusSeconds);
}

void MainGameScreen::ShowQueuedMessage(TextId id) {
    // The tip box takes the pointer: a press, map drag or carried villager ends here.
    EndGesture();
    if (id >= 150 && id <= 165) {
        soundManager->PlayEffect(SoundEffectId::TeachAngelY);
        int area = kPuzzleAreas[id - 150];
        if (id == 160) {
            area = gameState->projects[ProjectId::BottomLeftHut].done ? 11
                   : gameState->projects[ProjectId::TopLeftHut].done  ? 10
                                                                      : 9;
        } else if (id == 164) {
            butterflyFlock->Place(true);
        }
        villagerManager->StartVillageCelebration(area);
    } else if (id >= 93 && id <= 166) {
        soundManager->PlayEffect(SoundEffectId::Tap);
    } else {
        soundManager->PlayEffect(SoundEffectId::ChimeSlow);
    }
    gameState->ShowMessage(id, this);
}

void MainGameScreen::PushVillagerOutOfWater() {
    const int slot = draggedVillager;
    if (!VillagerManager::IsSlot(slot)) return;
    Villager& v = villagerManager->At(slot);
    // The target's feet (815, 1187) stand on open ground; the bound only guards against a
    // map where no way leads there.
    for (int step = 0; step < 4000 && Forbidden(regionMap->SpotAt(v.x + 20, v.y + 65), v); ++step) {
        v.x += v.x < 795 ? 2 : -2;
        v.y += v.y < 1122 ? 2 : -2;
    }
}
