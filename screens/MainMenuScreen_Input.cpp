// MainMenuScreen_Input.cpp: the menu's hover sounds, idle timer and buttons, and the way
// into the game.
#include "screens/MainMenuScreen.h"

#include "core/GameState.h"
#include "core/SoundEffectId.h"
#include "core/SoundManager.h"
#include "framework/Display.h"
#include "framework/InputEvents.h"
#include "island/ButterflyFlock.h"
#include "screens/ChangePlayerDialog.h"
#include "screens/DialogStyle.h"
#include "screens/MessageDialog.h"
#include "screens/NewPlayerDialog.h"
#include "screens/OptionsDialog.h"

namespace {

constexpr TextId kRestartQuestionText = 61;  // "Are you sure you want to restart the current game?"
constexpr int kIdleSeconds = 7;

// The hover sound of each button, in the order of MainMenuScreen::Hover from Play.
constexpr int kHoverSounds[6] = {SoundEffectId::Hou,    SoundEffectId::Ping, SoundEffectId::Pulm,
                                 SoundEffectId::Puwump, SoundEffectId::Tap,  SoundEffectId::Sock};

}  // namespace

bool MainMenuScreen::OnMouse(int type, int x, int y) {
    mouse_ = Point(x, y);
    if (type != InputEventType::MouseMove) return false;
    idleDeadline_ = Now() + kIdleSeconds;
    for (int i = 0; i < 6; ++i) {
        if (!hoverRects_[i].Contains(x, y)) continue;
        // Change Player's rectangle sounds also while the button is not shown.
        if (hovered_ != i + 1) {
            hovered_ = i + 1;
            soundManager_->PlayEffect(kHoverSounds[i]);
        }
        return false;
    }
    if (hoverRects_[6].Contains(x, y))
        butterflies_->SetAllStates(ButterflyState::FollowPoint, false);
    else
        hovered_ = None;
    return false;
}

bool MainMenuScreen::OnMessage(int id, int param) {
    if (id != MessageId::ButtonClicked) return false;
    switch (param) {
        case kQuitId:
            if (Display* display = Display::Get()) display->RequestQuit();
            break;
        case kPlayId:
            soundManager_->PlayEffect(SoundEffectId::Hou);
            PlayFlow();
            break;
        case kStartOverId: {
            soundManager_->PlayEffect(SoundEffectId::Ping);
            MessageDialog question(kRestartQuestionText, DialogStyle::Green, true);
            if (question.DoModal(this, false) == MessageDialog::kOk) {
                gameState_->RestartGame();
                PlayFlow();
            }
            break;
        }
        case kChangePlayerId: {
            soundManager_->PlayEffect(SoundEffectId::Sock);
            bool changed;
            {
                ChangePlayerDialog dialog(DialogStyle::Green);
                dialog.DoModal(this, false);
                changed = dialog.PlayerChanged();
            }
            // The label follows the profile in every case, before Play may open the
            // nickname dialog: deleting the current player can leave no profile at all.
            RefreshPlayerLabel();
            if (changed) {
                gameState_->mushroomExpiry = 0;
                OnMessage(MessageId::ButtonClicked, kPlayId);
            }
            break;
        }
        case kOptionsId: {
            soundManager_->PlayEffect(SoundEffectId::Pulm);
            OptionsDialog options("Done", DialogStyle::Green);
            options.DoModal(this, false);
            break;
        }
        case kHelpId:
            soundManager_->PlayEffect(SoundEffectId::Puwump);
            SetActive(false);
            gameState_->SetCurrentScreen(ScreenId::Help);
            break;
        default:
            break;
    }
    return false;
}

void MainMenuScreen::PlayFlow() {
    if (gameState_->statistics.gameStartTime != 0) {
        gameState_->SetCurrentScreen(ScreenId::MainGame);
    } else {
        if (gameState_->currentSlot == 0) {
            NewPlayerDialog nickname(DialogStyle::Green);
            if (nickname.DoModal(this, false) == -1) return;
        }
        gameState_->SetCurrentScreen(ScreenId::Intro);
    }
    SetActive(false);
}
