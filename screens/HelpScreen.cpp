// HelpScreen.cpp: the help pages, the credits and their buttons.
#include "screens/HelpScreen.h"

#include <initializer_list>

#include "core/GameState.h"
#include "core/SoundEffectId.h"
#include "core/SoundManager.h"
#include "framework/Button.h"
#include "framework/Display.h"
#include "framework/FrameGridImage.h"
#include "framework/InputEvents.h"
#include "framework/TextAlign.h"
#include "framework/TextField.h"
#include "screens/DialogWidgets.h"

namespace {
constexpr int kBottomRowY = 563;  // the wide buttons' row; the screen plays their sounds itself
}  // namespace

HelpScreen::HelpScreen()
    : display_(Display::Get()),
      gameState_(GameState::Instance()),
      soundManager_(SoundManager::Instance()),
      backdrop_(new FrameGridImage("puzzles_bg.png", 1, 1)),
      pages_{new FrameGridImage("help1.jpg", 1, 1), new FrameGridImage("help2.jpg", 1, 1),
             new FrameGridImage("help3.jpg", 1, 1), new FrameGridImage("help4.jpg", 1, 1),
             new FrameGridImage("credits.jpg", 1, 1)},
      title_(new TextField(this, 400, 5, "Help", TextAlign::Center, nullptr)),
      menu_(MakeSilentDialogButton(kMenuId, "Menu", 5, kBottomRowY, this)),
      credits_(MakeSilentDialogButton(kCreditsId, "Credits", 138, kBottomRowY, this)),
      rightArrow_(new Button(kRightArrowId, "rightarrow.png", 418, 561, this)),
      leftArrow_(new Button(kLeftArrowId, "leftarrow.png", 375, 561, this)) {
    title_->SetColors(kColorBrown, kColorTransparent);
    AddChild(title_);
    AddChild(menu_);
    AddChild(credits_);
    AddChild(rightArrow_);
}

HelpScreen::~HelpScreen() {
    // The arrows and Credits come and go from the children: each is taken out (if it is
    // in) and deleted by itself.
    for (Control* control : {static_cast<Control*>(title_), static_cast<Control*>(menu_),
                             static_cast<Control*>(credits_), static_cast<Control*>(rightArrow_),
                             static_cast<Control*>(leftArrow_)}) {
        RemoveChild(control);
        delete control;
    }
    delete backdrop_;
    for (FrameGridImage* picture : pages_) delete picture;
}

void HelpScreen::OnUpdate() {
    if (page_ > 0 && leftHidden_) {
        AddChild(leftArrow_);
        leftHidden_ = false;
    } else if (page_ >= kLastHelpPage && !rightHidden_) {
        RemoveChild(rightArrow_);
        rightHidden_ = true;
    } else if (page_ <= 0 && !leftHidden_) {
        RemoveChild(leftArrow_);
        leftHidden_ = true;
    } else if (page_ < kLastHelpPage && rightHidden_) {
        AddChild(rightArrow_);
        rightHidden_ = false;
    }
}

void HelpScreen::OnDraw() {
    display_ = Display::Get();
    if (!display_) return;
    display_->DrawImage(backdrop_, 0, 0);
    display_->DrawImage(pages_[page_], 80, 46);
}

bool HelpScreen::OnMessage(int id, int param) {
    if (id != MessageId::ButtonClicked) return false;
    switch (param) {
        case kMenuId:
            soundManager_->PlayEffect(SoundEffectId::Sock);
            SetActive(false);
            gameState_->SetCurrentScreen(ScreenId::MainMenu);
            break;
        case kCreditsId:
            // Credits is only a child on the help pages, so the page to return to is one.
            soundManager_->PlayEffect(SoundEffectId::Ping);
            returnPage_ = page_;
            page_ = kCreditsPage;
            RemoveChild(credits_);
            break;
        case kRightArrowId:
            // The arrow stays a frame or two after the credits open; there it does nothing,
            // or it would leave the credits with the Credits button gone.
            if (page_ == kCreditsPage) break;
            soundManager_->PlayEffect(SoundEffectId::Puwump);
            if (page_ < kLastHelpPage) ++page_;
            break;
        case kLeftArrowId:
            soundManager_->PlayEffect(SoundEffectId::Pulm);
            if (page_ == kCreditsPage) {
                page_ = returnPage_;
                AddChild(credits_);
            } else if (page_ > 0) {
                --page_;
            }
            break;
        default:
            break;
    }
    return false;
}

bool HelpScreen::OnKey(int type, int code, int) {
    FlipCustomCursorOnF3(type, code, customCursor_);
    return false;
}
