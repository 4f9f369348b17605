// DialogFixture.h: the fixture of the menu dialogs' tests: a real window over the video
// double with its own frame pictures, button strip, fonts and effect sounds in a temporary
// program folder, the game state and the text table, and a script that feeds events into
// the real modal loops frame by frame.
#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/Rect.h"
#include "framework/Screen.h"
#include "platform/NullVideoBackend.h"
#include "tests/support/BackBufferSearch.h"
#include "tests/support/SoundTestSupport.h"

class BurweedFont;
class Button;
class Display;
class GameState;
class TextField;

// Fixture colours that survive the 565 back buffer unchanged.
struct Rgb {
    uint8_t r, g, b;
    uint16_t Packed() const;
};
inline constexpr Rgb kGreenTile{0, 128, 0};
inline constexpr Rgb kOrangeTile{248, 128, 0};
inline constexpr Rgb kButtonNormal{248, 0, 0};
inline constexpr Rgb kBackColor{0, 0, 248};
inline constexpr int kTile = 32;             // the frame pictures' tile size
inline constexpr int kButtonWidth = 128;     // the button strip's frame: GetWidth is one less
inline constexpr int kButtonHeight = 32;


// Rectangles in a failure message, as left, top, right, bottom.
void PrintTo(const Rect& r, std::ostream* out);

// A control's rectangle on the display, its dialog at dialogRect.
Rect OnDisplay(Button* button, const Rect& dialogRect);
Rect OnDisplay(TextField* field, const Rect& dialogRect);

// The screen the dialogs open over. Each of its draws is one frame of whichever loop runs
// (nested loops draw it too); it paints itself blue and runs the script's due steps.
class ScriptScreen : public Screen {
public:
    void OnDraw() override;
    // Each step runs `gap` frames after the one before; the first one in frame `first`.
    void Script(std::vector<std::function<void()>> steps, int first = 12, int gap = 15);
    std::vector<std::function<void()>> steps;
    std::function<void(int)> inspect;  // every frame, with its number, before painting
    int first = 12;
    int gap = 15;
    int frames = 0;
};

class DialogTest : public SoundTestBase {
protected:
    // The Windows virtual keys PressKey takes for Enter and Escape.
    static constexpr int kEnterKey = 13;
    static constexpr int kEscapeKey = 27;

    DialogTest();
    ~DialogTest() override;

    // A press and a release at a display point, taken in the current frame's flip.
    void ClickAt(int x, int y);
    void ClickCenterOf(const Rect& r) { ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2); }
    // A key pressed and released (Windows virtual key and its character, if any).
    void PressKey(int virtualKey, int ch = 0);
    void Type(const std::string& text);
    void RequestQuit();
    // A new window after a quit request, for the next case of a table.
    void ReopenWindow();
    int Plays(const std::string& sound) const;

    kit::NullVideoBackend video;
    Display* display = nullptr;
    GameState* game = nullptr;
    BurweedFont* titleFont = nullptr;
    ScriptScreen back;
};
