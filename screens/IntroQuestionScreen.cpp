// IntroQuestionScreen.cpp: the question page: Yes keeps every tutorial text, No keeps only
// the welcome; both start the game.
#include "screens/IntroQuestionScreen.h"

#include <initializer_list>

#include "core/GameState.h"
#include "core/SoundEffectId.h"
#include "core/SoundManager.h"
#include "framework/Button.h"
#include "framework/InputEvents.h"
#include "screens/DialogWidgets.h"

namespace {
const StoryPage kQuestionPage = {"intro2_bg.jpg", {80, 81, 82, 83, 84, 85}, {320, 360, 400, 440, 480, 530}};

// The tutorial lessons and the first skill and food milestones, which No skips, and the
// welcome text, which stays.
constexpr int kFirstSkippedText = 93;
constexpr int kLastSkippedText = 143;
constexpr int kWelcomeText = 120;

constexpr int kAnswerY = 560;  // the answers carry no sounds of their own: the page plays them
}  // namespace

IntroQuestionScreen::IntroQuestionScreen()
    : StoryScreen(kQuestionPage, ScreenId::MainGame, false),
      yes_(MakeSilentDialogButton(kYesId, "Yes", 228, kAnswerY, this)),
      no_(MakeSilentDialogButton(kNoId, "No", 428, kAnswerY, this)) {}

IntroQuestionScreen::~IntroQuestionScreen() {
    for (Button* button : {yes_, no_}) {
        RemoveChild(button);
        delete button;
    }
}

void IntroQuestionScreen::OnFadedIn() {
    AddChild(yes_);
    AddChild(no_);
}

void IntroQuestionScreen::OnAfterUpdate() { soundManager_->UpdateMusic(true, true); }

void IntroQuestionScreen::Answer() {
    RemoveChild(yes_);
    RemoveChild(no_);
    gameState_->statistics.gameStartTime = gameState_->ElapsedSeconds();
    SetProceed();
}

bool IntroQuestionScreen::OnMessage(int id, int param) {
    if (id != MessageId::ButtonClicked) return false;
    if (param == kYesId) {
        Answer();
        soundManager_->PlayEffect(SoundEffectId::Ping);
    } else if (param == kNoId) {
        for (int text = kFirstSkippedText; text <= kLastSkippedText; ++text) gameState_->messagePending[text] = 0;
        gameState_->messagePending[kWelcomeText] = 1;
        Answer();
        soundManager_->PlayEffect(SoundEffectId::Hou);
    }
    return false;
}

bool IntroQuestionScreen::OnKey(int type, int code, int) {
    FlipCustomCursorOnF3(type, code, customCursor_);
    return false;
}
