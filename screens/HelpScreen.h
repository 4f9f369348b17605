// HelpScreen.h: four help pages with arrows to page through them, a credits page, and the
// way back to the main menu. The page shown last is shown again on the next visit.
#pragma once
#include <cstdint>

#include "framework/Screen.h"

class Button;
class FrameGridImage;
class GameState;
class SoundManager;
class TextField;

class HelpScreen : public Screen {
public:
    static constexpr int kMenuId = 1;
    static constexpr int kCreditsId = 2;
    static constexpr int kLeftArrowId = 4;
    static constexpr int kRightArrowId = 5;
    static constexpr int32_t kLastHelpPage = 3;
    static constexpr int32_t kCreditsPage = 4;

    HelpScreen();
    // Deletes every control it owns, whether or not it is a child at the time.
    ~HelpScreen() override;

    bool OnMouse(int, int, int) override { return false; }
    bool OnKey(int type, int code, int ch) override;
    bool OnMessage(int id, int param) override;
    void OnDraw() override;
    // Brings at most one arrow in line with the page per frame.
    void OnUpdate() override;

    int32_t Page() const { return page_; }
    int32_t ReturnPage() const { return returnPage_; }

private:
    Display* display_;
    GameState* gameState_;
    SoundManager* soundManager_;
    int32_t page_ = 0;
    int32_t returnPage_ = 0;
    bool leftHidden_ = true;
    bool rightHidden_ = false;
    FrameGridImage* backdrop_;
    FrameGridImage* pages_[5];
    TextField* title_;
    Button* menu_;
    Button* credits_;
    Button* rightArrow_;
    Button* leftArrow_;
    bool customCursor_ = false;
};
