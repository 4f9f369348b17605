// StoryScreen.cpp: the fade in, the wait and the fade out of a story page.
#include "screens/StoryScreen.h"

#include "core/GameState.h"
#include "core/SoundManager.h"
#include "core/TextTable.h"
#include "framework/ArialBoldFont.h"
#include "framework/Display.h"
#include "framework/FrameGridImage.h"
#include "framework/TextAlign.h"
#include "framework/TextField.h"

namespace {
// Runs a story page as a small state machine driven by OnUpdate: a black veil over the picture
// thins out, the page waits until SetProceed has been called, then the veil thickens again and the
// next screen is set. OnUpdate computes the veil's opacity and OnDraw paints it, so the fade
// advances by updates, not by clock time.
constexpr int kLineCentreX = 390;
}  // namespace

StoryScreen::StoryScreen(const StoryPage& page, ScreenId next, bool veilEndsFadeIn)
    : display_(Display::Get()),
      gameState_(GameState::Instance()),
      textTable_(TextTable::Instance()),
      soundManager_(SoundManager::Instance()),
      background_(new FrameGridImage(page.background, 1, 1)),
      next_(next),
      veilEndsFadeIn_(veilEndsFadeIn) {
    for (int i = 0; i < 6; ++i) {
        lines_[i] = new TextField(this, kLineCentreX, page.lineY[i], textTable_->GetText(page.lines[i]),
                                  TextAlign::Center, textTable_->uiFont);
        lines_[i]->SetColors(kColorBlack, kColorTransparent);
        AddChild(lines_[i]);
    }
}

StoryScreen::~StoryScreen() {
    // Each line leaves the child list before it is deleted, so the screen is not left holding a
    // pointer to a freed field.
    for (TextField* line : lines_) {
        RemoveChild(line);
        delete line;
    }
    delete background_;
}

void StoryScreen::OnUpdate() {
    if (!started_) {
        started_ = true;
        veil_ = 1.0f;
    }
    if (!fadedIn_) {
        ++fadeInFrames_;
        veil_ = 1.0f - static_cast<float>(fadeInFrames_) * kFadeStep;
    }
    const bool fadeInDone = fadeInFrames_ >= kFadeFrames || (veilEndsFadeIn_ && veil_ <= 0.0f);
    if (!fadedIn_ && fadeInDone && fadeOutFrames_ == 0) {
        fadedIn_ = true;
        veil_ = 0.0f;
        OnFadedIn();
    }
    if (fadedIn_ && proceed_) {
        veil_ = static_cast<float>(fadeOutFrames_) * kFadeStep;
        ++fadeOutFrames_;
        // The first of the 50 fade-out updates sets a veil of 0.0 and the last 0.98; the counters
        // and flags then go back to their start so that a later visit fades in again.
        if (fadeOutFrames_ >= kFadeFrames) {
            fadedIn_ = started_ = proceed_ = false;
            fadeInFrames_ = fadeOutFrames_ = 0;
            SetActive(false);
            gameState_->SetCurrentScreen(next_);
        }
    }
    OnAfterUpdate();
}

void StoryScreen::OnDraw() {
    display_ = Display::Get();
    if (!display_) return;
    display_->DrawImage(background_, 0, 0);
    display_->FillRect(fullScreen_, 0.0f, 0.0f, 0.0f, veil_);
}
