// TutorialMessages.cpp: the pending-lesson test and the tapped tip box.
#include "screens/TutorialMessages.h"

#include "core/SoundEffectId.h"
#include "core/SoundManager.h"

namespace {
// Gates tutorial texts: QueueOnce lets a pending lesson into the queue a single time, and
// ShowWithTap plays a sound before certain texts.
constexpr TextId kFirstTappedText = 93;
constexpr TextId kLastTappedText = 166;
}  // namespace

void TutorialMessages::QueueOnce(GameState& game, TextId textId, ScreenId screen) {
    if (!game.messagePending[textId]) return;
    // Cleared on queuing, so calling this on every update adds the text once.
    game.messagePending[textId] = 0;
    game.QueueMessage(textId, screen);
}

void TutorialMessages::ShowWithTap(TextId textId, Screen* background) {
    if (textId >= kFirstTappedText && textId <= kLastTappedText)
        SoundManager::Instance()->PlayEffect(SoundEffectId::Tap);
    GameState::Instance()->ShowMessage(textId, background);
}
