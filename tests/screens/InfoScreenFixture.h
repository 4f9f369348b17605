// InfoScreenFixture.h: what the information-screen tests share: a headless display with both
// fonts, the game state, the sounds on the recording backend, pictures of plain colours,
// and a watcher that notes and closes the modal boxes a screen opens.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/TextId.h"
#include "framework/Display.h"
#include "framework/DisplayImpl.h"
#include "framework/ModalDialog.h"
#include "platform/Surface16.h"
#include "tests/screens/DialogFixture.h"  // Rgb, the fixture colour
#include "tests/support/SoundTestSupport.h"

class BurweedFont;

// One modal box as the watcher saw it.
struct SeenBox {
    std::string kind;  // "tip", "message" or "statistics"
    TextId tipText = -1;
    std::string text;  // a message box's text
};

// Notes every modal box drawn over a screen and closes it by its OK button in the frame
// it first shows; a box that will not close ends the loop by a quit request.
class ModalWatcher {
public:
    void Frame();
    std::vector<SeenBox> seen;

private:
    int frames_ = 0;
};

// A screen whose every drawing lets the watcher look at the modal box over it.
template <typename S>
class Watched : public S {
public:
    void OnDraw() override {
        S::OnDraw();
        watcher.Frame();
    }
    ModalWatcher watcher;
};

class InfoScreenTest : public SoundTestBase {
protected:
    InfoScreenTest();
    ~InfoScreenTest() override;

    // A picture of one colour in the images folder (any name; PNG bytes inside).
    void WriteSolid(const char* name, int width, int height, Rgb color) const;
    // A sheet of columns x rows frames, frame i of colour colors[i].
    void WriteSheet(const char* name, int frameWidth, int frameHeight, int columns, int rows,
                    const std::vector<Rgb>& colors) const;
    // How often a sound file was started.
    int Plays(const char* file) const;
    uint16_t Pixel(int x, int y) const { return display->GetImpl()->backBuffer->At(x, y); }
    void Clear() const;

    Display* display = nullptr;
    GameState* game = nullptr;
    BurweedFont* titleFont = nullptr;
};
