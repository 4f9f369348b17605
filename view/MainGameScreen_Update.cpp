// MainGameScreen_Update.cpp: the frame's update: the heartbeat, play time, the 2-second
// tick (music, simulation, props, mushroom, milestones, island events, lessons, queued
// messages, hints), the hint line, sparkles, following the selection and the camera.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/GameState.h"
#include "core/SoundEffectId.h"
#include "core/SoundManager.h"
#include "framework/LogFile.h"
#include "framework/SystemTime.h"
#include "framework/TextField.h"
#include "island/AmbientSounds.h"
#include "island/ButterflyFlock.h"
#include "island/EffectManager.h"
#include "island/IslandProps.h"
#include "island/RegionMap.h"
#include "island/TribeSimulation.h"
#include "island/VillagerManager.h"
#include "view/EncounterDialog.h"
#include "view/IslandNewsDialog.h"
#include "view/MainGameScreen.h"
#include "view/StoryEventDialog.h"

namespace {

// The nine places a mushroom may grow: x from left + Random(width), y from top + Random(height).
struct MushroomArea {
    // Top-left corners are drawn from here; the grown spot reaches 50 further right and 60 further
    // down than the drawn point.
    int left, width, top, height;
};
constexpr MushroomArea kMushroomAreas[9] = {
    {150, 36, 666, 385}, {142, 42, 1215, 59},   {306, 78, 179, 34}, {652, 199, 183, 30}, {1323, 123, 604, 56},
    {1141, 33, 224, 96}, {1361, 141, 1021, 47}, {495, 54, 579, 81}, {920, 24, 1260, 58},
};

// Painting and clearing a mushroom both go through this rectangle, so the same position gives back
// exactly the area it took.
Rect MushroomRect(int x, int y) { return Rect(x, y, x + 50, y + 60); }

// Whole seconds on the wall clock, which nextTickTime and mushroomExpiry are measured in. The
// heartbeat, playMark, hintExpiry and nextEventTime use Now() instead, so values of the two groups
// must not be compared.
uint32_t WallNow() { return static_cast<uint32_t>(NowSeconds()); }

bool Stopped(const GameState& game) { return game.gameSpeed >= kGameSpeedStopped; }

}  // namespace

void MainGameScreen::OnUpdate() {
    butterflyFlock->UpdateOnIsland();
    uint32_t now = Now();
    // While stopped the heartbeat is pushed ahead each frame, so SettleAll cannot run and the 40
    // seconds start afresh on resuming.
    if (Stopped(*gameState)) gameState->villageHeartbeat = static_cast<int32_t>(now + 40);
    // RunTick pushes the heartbeat ahead too, so this fires after a gap in the ticks: one set at
    // 100 gives 140, and 141 is the first value to pass. The check must stay ahead of RunTick,
    // which would hide the gap.
    if (gameState->villageHeartbeat < static_cast<int32_t>(now)) {
        gameState->villageHeartbeat = static_cast<int32_t>(now + 40);
        villagerManager->SettleAll();
    }
    // The guard also covers a clock that steps back: now - playMark is unsigned and would wrap to
    // a huge play time.
    if (playMark < now) {
        // Held at its top: a count from a hostile save must not wrap.
        const int64_t played = static_cast<int64_t>(gameState->playSeconds) + (now - playMark);
        gameState->playSeconds = static_cast<int32_t>(std::min<int64_t>(played, INT32_MAX));
        playMark = now;
    }
    if (nextTickTime < WallNow()) RunTick();

    // A modal dialog of the tick may have run for a while.
    now = Now();
    // While stopped, hint expiry and the save failure message wait; autosaveError keeps its value
    // until the village runs again.
    if (Stopped(*gameState)) {
        ShowStatusText(42);
    } else {
        if (hintExpiry != 0 && hintExpiry < now) {
            hintExpiry = 0;
            hintLine->SetText("");
        }
        ShowSaveFailure();
    }
    AddAmbientSparkles();
    // Sets the step that ScrollCamera applies in this same frame, so the order of the two matters.
    FollowSelection();
    ScrollCamera();
    if (!Stopped(*gameState)) villagerManager->Update();
    ambientSounds->Update();
}

void MainGameScreen::RunTick() {
    const uint32_t wallNow = WallNow();
    nextTickTime = wallNow + 2;
    gameState->villageHeartbeat = static_cast<int32_t>(Now() + 40);
    soundManager->UpdateMusic(false, false);
    tribeSimulation->Tick();
    islandProps->Rebuild();
    UpdateMushroom(wallNow);
    if (gameState->Population() < 1) ShowStatusText(31);

    Flag8* pending = gameState->messagePending;
    // At most one of the two is queued per tick, and 133 goes first. A 133 held back by 119 holds
    // back 132 as well. Clearing the flag before queueing keeps the next tick from queueing the
    // message again.
    if (pending[133] && !pending[119] && !pending[107] && !pending[111]) {
        pending[133] = 0;
        gameState->QueueMessage(133, ScreenId::MainGame);
    } else if (pending[132] && !pending[133] && !pending[107] && !pending[111]) {
        pending[132] = 0;
        gameState->QueueMessage(132, ScreenId::MainGame);
    }

    // The subtraction is unsigned: with nextTickTime at 102 and the clock at 103 it wraps far
    // above 3 and logs. A true result skips the check, since an event dialog may have let the
    // clock run past nextTickTime.
    if (!TriggerIslandEvent() && nextTickTime - WallNow() > 3)
        LogFile::Instance()->WriteLine("Seconds Timer out of bounds!");
    RunDragLessons();
    ShowFirstQueuedMessage();
    ShowFirstHint();
}

void MainGameScreen::UpdateMushroom(uint32_t wallNow) {
    GameState& g = *gameState;
    // While this flag stays set, each tick plants the plain mushroom at the fixed place again and
    // renews its 100 seconds.
    if (g.messagePending[118]) {
        g.mushroomGolden = 0;
        g.mushroomX = 724;
        g.mushroomY = 220;
        g.mushroomExpiry = static_cast<int32_t>(wallNow + 100);
        regionMap->FillSpot(MushroomRect(g.mushroomX, g.mushroomY), MapSpot::Mushroom);
    }
    if (g.mushroomExpiry == 0) {
        const int chance = Random(120);
        // Two of the 120 values, 118 and 119, let a mushroom grow on this tick.
        if (chance >= 118) {
            const MushroomArea& area = kMushroomAreas[Random(9)];
            // For the first area, x falls in 150 to 185 and y in 666 to 1050.
            const int x = area.left + Random(area.width);
            const int y = area.top + Random(area.height);
            const int golden = Random(100);
            g.mushroomX = x;
            g.mushroomY = y;
            g.mushroomGolden = golden < 5 ? 1 : 0;
            g.mushroomExpiry = static_cast<int32_t>(wallNow + 60);
            regionMap->FillSpot(MushroomRect(x, y), MapSpot::Mushroom);
        }
        return;
    }
    // A mushroom that went (expired, or 1 once picked) gives its area back once; repainting
    // it on every tick would undo each rebuild of the places it overlapped.
    if (static_cast<uint32_t>(g.mushroomExpiry) < wallNow) {
        // Zero means no mushroom, so the next tick returns to the growth draw. The old position
        // stays stored and names the area to repaint.
        g.mushroomExpiry = 0;
        regionMap->FillSpot(MushroomRect(g.mushroomX, g.mushroomY), MapSpot::Ground);
    }
}

// False means that no event is due or nobody lives here. True means that one was due, even if no
// dialog opened.
bool MainGameScreen::TriggerIslandEvent() {
    const int32_t now = static_cast<int32_t>(Now());
    if (now < gameState->nextEventTime || gameState->Population() == 0) return false;
    // The pick serves as a readiness test and is not handed to the dialogs. When it fails,
    // nextEventTime is left alone, so the next tick tries again.
    const int slot = villagerManager->RandomLivingVillager(true);
    if (slot == -1) return true;
    const Villager& v = villagerManager->At(slot);
    if (v.age != v.processedAge) return true;

    GameStatistics& stats = gameState->statistics;
    enum { Story, News, Encounter } kind;
    const int storyDraw = Random(100);
    // The first event is a story whatever the draw. After that 20 of 100 draws give a story, and
    // the other 80 split evenly between news and encounter.
    if (storyDraw < 20 || stats.eventsSeen == 0) {
        kind = Story;
        // The second event comes 1800 seconds after the first; later gaps are 12 to 23 whole
        // hours, 43200 to 82800 seconds.
        gameState->nextEventTime = stats.eventsSeen == 0 ? now + 1800 : now + (12 + Random(12)) * 3600;
    } else {
        const int newsDraw = Random(100);
        kind = newsDraw < 50 ? News : Encounter;
        gameState->nextEventTime = now + (12 + Random(12)) * 3600;
    }
    soundManager->PlayEffect(SoundEffectId::ChimeSlow);
    // Counted after the choice above, which needs to see zero for the first event. Stopping at the
    // maximum avoids signed overflow.
    if (stats.eventsSeen < INT32_MAX) ++stats.eventsSeen;
    // Indexed by kind, so the order must match the enum; the numbers go into the log line alone.
    static constexpr int kBlocks[] = {1, 4, 5};
    LogFile::Instance()->WriteLine("Triggering event in block %i. Current time is %i, next event at %i",
                                   kBlocks[kind], now, gameState->nextEventTime);
    EndGesture();
    if (kind == Story) {
        StoryEventDialog dialog;
        dialog.DoModal(this, false);
    } else if (kind == News) {
        // Integer division: a population of 7 gives 2, one or two villagers give 0, and 30 or more
        // give 10.
        int magnitude = gameState->Population() / 3;
        if (magnitude > 10) magnitude = 10;
        IslandNewsDialog dialog(magnitude);
        dialog.DoModal(this, false);
    } else {
        EncounterDialog dialog;
        dialog.DoModal(this, false);
    }
    return true;
}

void MainGameScreen::RunDragLessons() {
    Flag8* pending = gameState->messagePending;
    // More than 50 on either axis since the position last stored in lessonCamera; exactly 50 does
    // not count.
    const bool moved = AbsValue(gameState->cameraX - lessonCamera.x) > 50 ||
                       AbsValue(gameState->cameraY - lessonCamera.y) > 50;
    const Point camera(gameState->cameraX, gameState->cameraY);
    // The first lesson that applies.
    if (Lesson(120)) return;
    if (Lesson(94)) {
        // Camera movement for lesson 95 is measured from here.
        lessonCamera = camera;
        return;
    }
    if (draggedVillager == -1) {
        // Lesson is called after the movement test passes, and its success restarts the
        // measurement from the current camera.
        if (moved && Lesson(95)) lessonCamera = camera;
    } else if (pending[99] && !pending[97] && moved) {
        pending[95] = 0;
        pending[97] = 0;
        Lesson(99);
    }
}

void MainGameScreen::ShowFirstQueuedMessage() {
    for (QueuedMessage& entry : gameState->messageQueue) {
        // Entries for other screens stay queued, and one message is shown per tick.
        if (entry.screenId != static_cast<int32_t>(ScreenId::MainGame)) continue;
        const TextId text = entry.textId;
        ShowQueuedMessage(text);
        // Set again after the message is shown, replacing the time RunTick chose at its start.
        // Texts 94 to 97 get 6 seconds before the next tick, others 2.
        nextTickTime = WallNow() + (text >= 94 && text <= 97 ? 6 : 2);
        entry.textId = 0;
        entry.screenId = 0;
        return;
    }
}

void MainGameScreen::ShowSaveFailure() {
    if (gameState->autosaveError == 0) return;
    char line[160];
    std::snprintf(line, sizeof line, "The village could not be saved: %s", std::strerror(gameState->autosaveError));
    // Cleared once the text is built, so one failure is reported once.
    gameState->autosaveError = 0;
    SetHint(line, kStatusSeconds);
}

void MainGameScreen::ShowFirstHint() {
    for (int32_t text : gameState->hintQueue) {
        if (text == 0) continue;
        ShowStatusText(text);
        break;
    }
    // Hints left over are dropped, not kept for later: a queue of 0, 12, 30 shows 12 and discards
    // 30.
    for (int32_t& text : gameState->hintQueue) text = 0;
}

void MainGameScreen::AddAmbientSparkles() {
    const auto& projects = gameState->projects;
    auto sparkle = [&](EffectKind kind, int left, int width, int top, int height) {
        // Separate statements fix the order of the draws, y before x; as call arguments their
        // order would be unspecified.
        const int y = top + Random(height);
        const int x = left + Random(width);
        effectManager->AddSimple(kind, x, y, 1);
    };
    const int chance = Random(1000);
    // Drawn per frame: 50 of 1000 values pass. The idol sparkle needs a further 3 of 20, about
    // 0.75 percent of frames.
    if (chance < 50) {
        sparkle(EffectKind::SparkleA, 0, 200, 1400, 200);
        sparkle(EffectKind::SparkleA, 214, 231, 1559, 115);
        sparkle(EffectKind::SparkleA, 1437, 243, 1587, 82);
        if (projects[ProjectId::Lagoon].done) sparkle(EffectKind::SparkleA, 146, 200, 312, 150);
        if (!projects[ProjectId::Idol].done) {
            const int idolChance = Random(20);
            if (idolChance < 3) sparkle(EffectKind::SparkleA, 387, 70, 553, 120);
        }
        if (projects[ProjectId::Treasure].done) {
            sparkle(EffectKind::SparkleA, 1100, 43, 1345, 28);
            sparkle(EffectKind::SparkleB, 1100, 43, 1345, 28);
        }
    }
    // Has its own draw, independent of the sparkle chance above.
    if (!projects[ProjectId::Cave].done) {
        const int blinkChance = Random(25000);
        if (blinkChance < 3) effectManager->AddSimple(EffectKind::Blink, 1050 + Random(50), 75, 1);
    }
}

void MainGameScreen::FollowSelection() {
    if (draggedVillager != -1) return;  // the pointer sets the step while dragging
    const int slot = gameState->selectedVillager;
    // Nobody selected (a selection cleared elsewhere too): the camera stands still.
    if (!VillagerManager::IsSlot(slot) || !villagerManager->At(slot).exists) {
        scrollStep = Point(0, 0);
        return;
    }
    const Point p = villagerManager->Position(slot);
    const int sx = p.x - gameState->cameraX;
    const int sy = p.y - gameState->cameraY;
    // The camera moves 2 per frame until the villager is inside 245 to 735 across and 45 to 380
    // down. A villager standing at x 1000 with cameraX at 200 is at 800 on screen, so the camera
    // steps right and rests at 266.
    scrollStep.x = sx < 245 ? -2 : sx > 735 ? 2 : 0;
    scrollStep.y = sy < 45 ? -2 : sy > 380 ? 2 : 0;
}

void MainGameScreen::ScrollCamera() {
    // A zero step also skips the clamping and the move of a carried villager below.
    if (scrollStep == Point(0, 0)) return;
    gameState->cameraX += scrollStep.x;
    gameState->cameraY += scrollStep.y;
    // Screen x is world x minus cameraX, so at this limit the island's left edge lies exactly on
    // viewport.left.
    if (gameState->cameraX < -viewport.left) {
        gameState->cameraX = -viewport.left;
        scrollStep.x = 0;
    } else if (gameState->cameraX > RegionMap::kWorldSize - viewport.right) {
        gameState->cameraX = RegionMap::kWorldSize - viewport.right;
        scrollStep.x = 0;
    }
    if (gameState->cameraY < -viewport.top)
        gameState->cameraY = -viewport.top;
    else if (gameState->cameraY > RegionMap::kWorldSize - (viewport.bottom - viewport.top))
        gameState->cameraY = RegionMap::kWorldSize - (viewport.bottom - viewport.top);
    // The carried villager follows the clamped camera, so that it stays under the hand at
    // the edges of the island too.
    if (draggedVillager != -1)
        villagerManager->MoveHeldTo(draggedVillager, dragPoint.x - 5, dragPoint.y + 13);
}
