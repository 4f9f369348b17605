// LoadingScreen.cpp: the background under a white veil, the bamboo meter, the logos and
// the "Loading..." line.
#include "screens/LoadingScreen.h"

#include "core/GameState.h"
#include "framework/Display.h"
#include "framework/FrameGridImage.h"
#include "framework/TextAlign.h"
#include "framework/TextField.h"
#include "screens/ProgressBar.h"

// Shows a progress meter over a veiled picture and picks the next screen when the count is full.
// The count rises by one in each OnUpdate and can also be set from outside through SetProgress;
// OnDraw passes the same number to the meter.
LoadingScreen::LoadingScreen()
    : display_(Display::Get()),
      gameState_(GameState::Instance()),
      progressBar_(ProgressBar::Instance()),
      background_(new FrameGridImage("bxshtBG.png", 1, 1)),
      gameLogo_(new FrameGridImage("logo1.png", 1, 1)),
      makerLogo_(new FrameGridImage("brcLogo.png", 1, 1)),
      editionLogo1_(new FrameGridImage("edition_logo1.png", 1, 1)),
      editionLogo2_(new FrameGridImage("edition_logo2.png", 1, 1)),
      label_(new TextField(this, 400, 550, "Loading...", TextAlign::Center, nullptr)) {
    label_->SetColors(Color(34, 34, 34, 255), kColorTransparent);
    AddChild(label_);
}

LoadingScreen::~LoadingScreen() {
    delete background_;
    delete gameLogo_;
    delete makerLogo_;
    delete editionLogo1_;
    delete editionLogo2_;
    // The label is a child of this screen, so it is taken out of the child list before it is
    // deleted.
    RemoveChild(label_);
    delete label_;
}

// The count is raised before the test, so a value of 98 already leaves in this update. A
// gameStartTime of 0 means no game has begun, which leads to the menu.
void LoadingScreen::OnUpdate() {
    ++progress_;
    if (progress_ < 99) return;
    SetActive(false);
    gameState_->SetCurrentScreen(gameState_->statistics.gameStartTime != 0 ? ScreenId::MainGame
                                                                           : ScreenId::MainMenu);
}

void LoadingScreen::OnDraw() {
    display_ = Display::Get();
    if (!display_) return;
    display_->DrawImage(background_, 0, 0);
    // Half-opaque white over the background only; the meter and logos are drawn afterwards and
    // keep their full strength.
    display_->FillRect(Rect(0, 0, 800, 600), 1.0f, 1.0f, 1.0f, 0.5f);
    progressBar_->Draw(static_cast<int32_t>(ProgressBarKind::Pieces), 240, 500, progress_);
    display_->DrawImage(gameLogo_, 255, 50);
    display_->DrawImage(makerLogo_, 47, 400);
    display_->DrawImage(editionLogo1_, 596, 400);
    display_->DrawImage(editionLogo2_, 270, 279);
    // The label is drawn here and, as a child of the screen, once more after this.
    label_->Draw();
}
