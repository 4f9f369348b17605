// GameWonScreen.cpp: the ending page and its gong.
#include "screens/GameWonScreen.h"

#include "core/SoundEffectId.h"
#include "core/SoundManager.h"
#include "framework/InputEvents.h"

namespace {
// Fills a StoryScreen with the ending page, plays a gong from OnFadedIn and lets a mouse press,
// not its release, call SetProceed; the next screen is the main game.
const StoryPage kEndingPage = {"gamewin_bg.jpg", {87, 88, 89, 90, 91, 92}, {330, 370, 410, 450, 490, 530}};
}  // namespace

GameWonScreen::GameWonScreen() : StoryScreen(kEndingPage, ScreenId::MainGame, true) {}

bool GameWonScreen::OnMouse(int type, int, int) {
    if (type == InputEventType::MouseDown) SetProceed();
    return false;
}

void GameWonScreen::OnFadedIn() { soundManager_->PlayEffect(SoundEffectId::Gong1); }
