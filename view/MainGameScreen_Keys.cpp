// MainGameScreen_Keys.cpp: the keys of the village view (pause, the panel buttons' letters,
// Escape, full screen, the body row, the hint line's place) and the panel buttons' clicks.
#include "core/GameState.h"
#include "core/SoundEffectId.h"
#include "core/SoundManager.h"
#include "framework/Display.h"
#include "framework/InputEvents.h"
#include "framework/TextField.h"
#include "island/TribeSimulation.h"
#include "island/VillagerManager.h"
#include "view/MainGameScreen.h"

// Turns keys and panel button clicks of the village view into actions. A letter key is translated
// into a button's id and sent to OnMessage as a ButtonClicked message, as is Escape, so a key and
// a click take the same path. OnMessage plays the button's sound and, for a change of screen, ends
// the running pointer gesture before it touches the selection. The detail button first needs a
// living villager from ChooseDetailVillager; the technology, map and puzzle buttons share
// LeaveFor. The current and the previous selection in gameState link these methods.
bool MainGameScreen::OnKey(int type, int code, int ch) {
    if (type == InputEventType::Char) {
        int button = 0;
        switch (ch) {
            case ' ':
                TogglePause();
                return false;
            case 'D':
            case 'd':
                button = detailButtonId;
                break;
            case 'M':
            case 'm':
                button = mapButtonId;
                break;
            case 'P':
            case 'p':
                button = puzzlesButtonId;
                break;
            case 'T':
            case 't':
                button = techButtonId;
                break;
            default:
                return false;
        }
        OnMessage(MessageId::ButtonClicked, button);
        return true;
    }
    if (type != InputEventType::KeyDown) return false;
    switch (code) {
        case KeyCode::Escape:
            OnMessage(MessageId::ButtonClicked, menuButtonId);
            return true;
        case KeyCode::F1:
            if (display && display->IsWindowed())
                display->SetFullscreen();
            else if (display)
                display->SetWindowed();
            return false;
        case KeyCode::F6: {
            const int slot = gameState->selectedVillager;
            // The selection may be -1, so the slot is tested before At. The row stops at 0.
            if (VillagerManager::IsSlot(slot) && villagerManager->At(slot).bodyRow > 0)
                --villagerManager->At(slot).bodyRow;
            return false;
        }
        case KeyCode::F7:
        case KeyCode::F8: {
            Rect r;
            hintLine->GetRect(r);
            // F7 moves the line up by one pixel and F8 down by one; the left edge stays.
            hintLine->SetPosition(r.left, r.top + (code == KeyCode::F7 ? -1 : 1));
            return false;
        }
        default:
            return false;
    }
}

void MainGameScreen::TogglePause() {
    // The pause is kept in the speed itself: a running speed s is stored as s + kGameSpeedStopped,
    // and the next toggle subtracts it again, so no second field is needed. A stored value of
    // exactly kGameSpeedStopped would give back 0, so Normal is used instead.
    const int32_t stored = gameState->gameSpeed;
    if (stored < kGameSpeedStopped) {
        // The simulation gets the old and the new speed before gameSpeed is overwritten.
        tribeSimulation->OnSpeedChanged(stored, kGameSpeedStopped);
        gameState->gameSpeed = stored + kGameSpeedStopped;
        return;
    }
    const int32_t resumed =
        stored == kGameSpeedStopped ? static_cast<int32_t>(GameSpeed::Normal) : stored - kGameSpeedStopped;
    tribeSimulation->OnSpeedChanged(stored, resumed);
    gameState->gameSpeed = resumed;
    // OnUpdate sets the pause text on each frame while stopped, so it is taken away here on
    // resuming.
    hintExpiry = 0;
    hintLine->SetText("");
}

bool MainGameScreen::OnMessage(int id, int param) {
    if (id != MessageId::ButtonClicked) return false;
    if (param == menuButtonId) {
        soundManager->PlayEffect(SoundEffectId::Hou);
        EndGesture();
        SetActive(false);
        gameState->SetCurrentScreen(ScreenId::MainMenu);
        villagerManager->ClearSelection();
        scrollStep = Point(0, 0);
        gameState->selectedVillager = -1;
    } else if (param == detailButtonId) {
        soundManager->PlayEffect(SoundEffectId::Ping);
        EndGesture();
        // With nobody alive the choice fails and the village view stays open.
        if (ChooseDetailVillager()) {
            SetActive(false);
            gameState->SetCurrentScreen(ScreenId::VillagerDetail);
        }
    } else if (param == techButtonId) {
        soundManager->PlayEffect(SoundEffectId::Pulm);
        LeaveFor(ScreenId::Technologies);
    } else if (param == mapButtonId) {
        soundManager->PlayEffect(SoundEffectId::Puwump);
        LeaveFor(ScreenId::OverviewMap);
    } else if (param == puzzlesButtonId) {
        soundManager->PlayEffect(SoundEffectId::Sock);
        LeaveFor(ScreenId::Puzzles);
    }
    return false;
}

void MainGameScreen::LeaveFor(ScreenId id) {
    // This comes first because it puts down a carried villager, which draggedVillager must still
    // name.
    EndGesture();
    SetActive(false);
    gameState->SetCurrentScreen(id);
    // A selection of -1 is not copied, so the last real choice survives for ChooseDetailVillager.
    if (gameState->selectedVillager != -1) gameState->previousSelectedVillager = gameState->selectedVillager;
    villagerManager->ClearSelection();
    scrollStep = Point(0, 0);
    gameState->selectedVillager = -1;
}

bool MainGameScreen::ChooseDetailVillager() {
    auto living = [&](int slot) {
        return VillagerManager::IsSlot(slot) && villagerManager->At(slot).IsAlive();
    };
    if (living(gameState->selectedVillager)) return true;
    if (living(gameState->previousSelectedVillager)) {
        gameState->selectedVillager = gameState->previousSelectedVillager;
        villagerManager->At(gameState->selectedVillager).selected = true;
        return true;
    }
    // Counting down makes the highest living slot win: with only 2 and 5 alive, 5 is chosen.
    for (int slot = kVillagerSlots - 1; slot >= 0; --slot) {
        if (!living(slot)) continue;
        gameState->selectedVillager = slot;
        gameState->previousSelectedVillager = slot;
        villagerManager->At(slot).selected = true;
        return true;
    }
    gameState->selectedVillager = -1;
    gameState->previousSelectedVillager = -1;
    villagerManager->ClearSelection();
    return false;
}
