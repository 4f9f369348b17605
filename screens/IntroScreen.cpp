// IntroScreen.cpp: the first story page.
#include "screens/IntroScreen.h"

#include "core/SoundManager.h"
#include "framework/InputEvents.h"

namespace {
const StoryPage kIntroPage = {"intro1_bg.jpg", {74, 75, 76, 77, 78, 79}, {320, 360, 400, 440, 480, 530}};
}  // namespace

IntroScreen::IntroScreen() : StoryScreen(kIntroPage, ScreenId::IntroQuestion, true) {}

bool IntroScreen::OnMouse(int type, int, int) {
    // A click during the fade-in is remembered: the fade-out follows it at once.
    if (type == InputEventType::MouseDown) SetProceed();
    return false;
}

void IntroScreen::OnActivate(bool active) {
    if (active) RestartFade();
}

void IntroScreen::OnAfterUpdate() { soundManager_->UpdateMusic(true, true); }
