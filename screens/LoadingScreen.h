// LoadingScreen.h: shown while the controller builds the game one step per frame; leaves
// for the village view or the main menu once its progress reaches 99.
#pragma once
#include <cstdint>

#include "framework/Screen.h"

class FrameGridImage;
class GameState;
class ProgressBar;
class TextField;

class LoadingScreen : public Screen {
public:
    LoadingScreen();
    ~LoadingScreen() override;

    bool OnMouse(int, int, int) override { return false; }
    bool OnKey(int, int, int) override { return false; }
    bool OnMessage(int, int) override { return false; }
    void OnDraw() override;
    void OnUpdate() override;

    void SetProgress(int32_t value) { progress_ = value; }
    int32_t Progress() const { return progress_; }

private:
    Display* display_;
    GameState* gameState_;
    ProgressBar* progressBar_;
    FrameGridImage* background_;
    FrameGridImage* gameLogo_;
    FrameGridImage* makerLogo_;
    FrameGridImage* editionLogo1_;
    FrameGridImage* editionLogo2_;
    int32_t progress_ = 0;
    TextField* label_;
};
