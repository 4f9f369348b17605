// SplashScreen.cpp: stage 0 -> 1 -> 2 -> the loading screen, each after four seconds of
// the game clock or on a button press.
#include "screens/SplashScreen.h"

#include "core/GameState.h"
#include "core/SoundEffectId.h"
#include "core/SoundManager.h"
#include "framework/Display.h"
#include "framework/FrameGridImage.h"
#include "framework/InputEvents.h"

// Steps through three pictures and then hands over to the loading screen. OnUpdate moves on when
// the game clock reaches the deadline, OnMouse does so at once on a press, and both go through
// NextPicture, which keeps stage_ within 0 to 2 so that it is a valid index for OnDraw.
SplashScreen::SplashScreen()
    : display_(Display::Get()), gameState_(GameState::Instance()), soundManager_(SoundManager::Instance()) {
    pictures_[0] = new FrameGridImage("SPLASH_BG.jpg", 1, 1);
    pictures_[1] = new FrameGridImage("SPLASH2_BG.jpg", 1, 1);
    pictures_[2] = new FrameGridImage("SPLASH3_BG.bmp", 1, 1);
}

SplashScreen::~SplashScreen() {
    for (FrameGridImage* picture : pictures_) delete picture;
}

void SplashScreen::NextPicture(uint32_t now) {
    if (stage_ < 2) {
        ++stage_;
        // Counts from the moment of the change, so a click at second 10 gives the next picture
        // until second 14.
        deadline_ = now + 4;
        return;
    }
    SetActive(false);
    gameState_->SetCurrentScreen(ScreenId::Loading);
}

void SplashScreen::OnUpdate() {
    uint32_t now = static_cast<uint32_t>(gameState_->ElapsedSeconds());
    // The first update starts the clock, so time spent before it does not shorten the first
    // picture.
    if (!started_) {
        soundManager_->PlayEffectScaled(SoundEffectId::TeachAngelY, 0.5f);
        deadline_ = now + 4;
        started_ = true;
    }
    if (now < deadline_) return;
    NextPicture(now);
}

bool SplashScreen::OnMouse(int type, int, int) {
    if (type == InputEventType::MouseDown) NextPicture(static_cast<uint32_t>(gameState_->ElapsedSeconds()));
    return false;
}

void SplashScreen::OnDraw() {
    display_ = Display::Get();
    if (display_) display_->DrawImage(pictures_[stage_], 0, 0);
}
