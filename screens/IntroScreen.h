// IntroScreen.h: the first story page (the tribe's flight from its burning island); a click
// leads to the second page.
#pragma once
#include "screens/StoryScreen.h"

class IntroScreen : public StoryScreen {
public:
    IntroScreen();

    bool OnMouse(int type, int x, int y) override;
    bool OnKey(int, int, int) override { return false; }
    bool OnMessage(int, int) override { return false; }
    // Each visit fades in again.
    void OnActivate(bool active) override;

protected:
    void OnAfterUpdate() override;
};
