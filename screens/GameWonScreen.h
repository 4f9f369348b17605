// GameWonScreen.h: the ending, shown when the villagers enter the opened cave; a click leads
// back to the village, where the game goes on.
#pragma once
#include "screens/StoryScreen.h"

class GameWonScreen : public StoryScreen {
public:
    GameWonScreen();

    bool OnMouse(int type, int x, int y) override;
    bool OnKey(int, int, int) override { return false; }
    bool OnMessage(int, int) override { return false; }

protected:
    void OnFadedIn() override;
};
