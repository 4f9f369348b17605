// SplashScreen.h: the three pictures shown at start, four seconds each or until a click.
#pragma once
#include <cstdint>

#include "framework/Screen.h"

class FrameGridImage;
class GameState;
class SoundManager;

class SplashScreen : public Screen {
public:
    SplashScreen();
    ~SplashScreen() override;

    bool OnMouse(int type, int x, int y) override;
    bool OnKey(int, int, int) override { return false; }
    bool OnMessage(int, int) override { return false; }
    void OnDraw() override;
    void OnUpdate() override;

    int32_t Stage() const { return stage_; }

private:
    void NextPicture(uint32_t now);

    uint32_t deadline_ = 0;  // game-clock second at which the picture gives way
    Display* display_;
    GameState* gameState_;
    SoundManager* soundManager_;
    int32_t stage_ = 0;
    bool started_ = false;
    FrameGridImage* pictures_[3];
};
