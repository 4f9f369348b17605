// IntroQuestionScreen.h: the second story page, which asks whether the player wants help
// the first time; the answer sets the tutorial texts, starts the game's clock and leads to
// the village.
#pragma once
#include "screens/StoryScreen.h"

class Button;

class IntroQuestionScreen : public StoryScreen {
public:
    static constexpr int kYesId = 1;
    static constexpr int kNoId = 2;

    IntroQuestionScreen();
    // Deletes Yes and No whether or not they are children.
    ~IntroQuestionScreen() override;

    bool OnMouse(int, int, int) override { return false; }
    bool OnKey(int type, int code, int ch) override;
    bool OnMessage(int id, int param) override;

protected:
    void OnFadedIn() override;
    void OnAfterUpdate() override;

private:
    void Answer();

    Button* yes_;
    Button* no_;
    bool customCursor_ = false;
};
