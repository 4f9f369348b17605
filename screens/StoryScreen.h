// StoryScreen.h: the shared design of the story pages: a full-screen picture that fades in
// from black under six centred lines of text, waits for the player, and fades out to black
// before it switches screens.
#pragma once
#include <cstdint>

#include "core/ScreenId.h"
#include "core/TextId.h"
#include "framework/Rect.h"
#include "framework/Screen.h"

class FrameGridImage;
class GameState;
class SoundManager;
class TextField;
class TextTable;

// The six text ids and their heights on one page.
struct StoryPage {
    const char* background;
    TextId lines[6];
    int32_t lineY[6];
};

class StoryScreen : public Screen {
public:
    static constexpr int kFadeFrames = 50;
    static constexpr float kFadeStep = 0.02f;

    ~StoryScreen() override;

    void OnDraw() override;
    void OnUpdate() override;

    float VeilOpacity() const { return veil_; }
    bool FadedIn() const { return fadedIn_; }
    bool ProceedSet() const { return proceed_; }

protected:
    // next: the screen shown once the fade-out ends; veilEndsFadeIn: a veil that has
    // dropped to 0.0 also ends the fade-in (the intro page and the ending).
    StoryScreen(const StoryPage& page, ScreenId next, bool veilEndsFadeIn);

    // The moment the fade-in ends (the ending's gong, the question page's buttons).
    virtual void OnFadedIn() {}
    // Runs at the end of every update.
    virtual void OnAfterUpdate() {}
    void SetProceed() { proceed_ = true; }
    void RestartFade() { started_ = false; }

    Display* display_;
    GameState* gameState_;
    TextTable* textTable_;
    SoundManager* soundManager_;

private:
    bool started_ = false;
    int32_t fadeInFrames_ = 0;
    int32_t fadeOutFrames_ = 0;
    bool fadedIn_ = false;
    bool proceed_ = false;
    float veil_ = 1.0f;
    FrameGridImage* background_;
    Rect fullScreen_{0, 0, 800, 600};
    TextField* lines_[6];
    ScreenId next_;
    bool veilEndsFadeIn_;
};
