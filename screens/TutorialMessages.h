// TutorialMessages.h: how an information screen takes its own tutorial texts from the game
// state's queue and shows them.
#pragma once
#include "core/GameState.h"
#include "core/ScreenId.h"
#include "core/TextId.h"

class Screen;

class TutorialMessages {
public:
    // A lesson still pending is queued once for the screen that shows it.
    static void QueueOnce(GameState& game, TextId textId, ScreenId screen);
    // Every text queued for the screen goes to show, in queue order; each entry is freed
    // once its text was shown.
    template <typename Show>
    static void ShowQueued(GameState& game, ScreenId screen, Show show) {
        for (QueuedMessage& entry : game.messageQueue) {
            if (entry.screenId != static_cast<int32_t>(screen)) continue;
            show(entry.textId);
            entry.textId = 0;
            entry.screenId = 0;
        }
    }
    // The tap sound for the lessons and milestones (93..166), then the tip box over the
    // screen.
    static void ShowWithTap(TextId textId, Screen* background);
};
