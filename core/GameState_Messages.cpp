// GameState_Messages.cpp: the queue of tutorial texts waiting for their screen.
#include "core/GameState.h"

bool GameState::QueueMessage(int32_t textId, ScreenId screen) {
    for (QueuedMessage& entry : messageQueue) {
        if (entry.screenId != 0) continue;
        entry.textId = textId;
        entry.screenId = static_cast<int32_t>(screen);
        return true;
    }
    return false;
}
