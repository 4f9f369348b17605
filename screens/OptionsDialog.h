// OptionsDialog.h: the options: effects and music volumes on two sliders, full screen or a
// window, the difficulty and the game speed (or stopped time). Every choice takes effect
// at once and is written into the game state; the one button closes the dialog.
#pragma once
#include <cstdint>

#include "framework/PopupDialog.h"

class Button;
class Display;
class FrameGridImage;
class GameState;
class Image;
class SoundManager;

class OptionsDialog : public PopupDialog {
public:
    static constexpr int kDoneId = 2;
    static constexpr int kContentWidth = 640;
    static constexpr int kContentHeight = 448;

    // The main menu passes "Done" and the green style.
    OptionsDialog(const char* buttonCaption, int style);
    ~OptionsDialog() override;
    OptionsDialog(const OptionsDialog&) = delete;
    OptionsDialog& operator=(const OptionsDialog&) = delete;

    // Done closes the dialog with its sound.
    bool OnMessage(int id, int param) override;
    // Presses on the radios and handles, drags of a handle, the release; never taken.
    bool OnMouse(int type, int x, int y) override;
    int Result() override { return result; }
    void OnDrawContent() override;

protected:
    bool showFullScreenRow = true;  // false when brc.ini forces a mode
    bool draggingSounds = false;
    bool draggingMusic = false;
    int32_t soundHandleX = 0;  // 0..240 pixels along the track
    int32_t musicHandleX = 0;
    int32_t doneId = kDoneId;
    SoundManager* soundManager = nullptr;
    GameState* game = nullptr;
    int32_t left = 0;  // the content area's origin and middle on the display
    int32_t centerX = 0;
    int32_t top = 0;
    Image* radioBlank = nullptr;  // owned
    Image* radioSelected = nullptr;
    Image* sliderTrack = nullptr;
    Image* sliderHandle = nullptr;
    Display* shown = nullptr;
    bool fullScreen = false;
    float effectsVolume = 0.0f;
    float musicVolume = 0.0f;
    FrameGridImage* frameImage = nullptr;  // owned
    Button* doneButton = nullptr;          // a child
    int32_t result = 0;
    bool closing = false;

private:
    void Press(int x, int y);
    // Moves a handle to the pointer and returns the volume it stands for.
    float Drag(int x, int32_t& handleX);
    void ChangeSpeed(int32_t newSpeed);
    void DrawRadio(int x, int y, bool selected);
};
