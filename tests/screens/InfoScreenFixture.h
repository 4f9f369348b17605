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
#include "framework/InputDispatcher.h"
#include "framework/InputEvents.h"
#include "framework/ModalDialog.h"
#include "platform/Surface16.h"
#include "tests/screens/DialogFixture.h"  // Rgb, the fixture colour
#include "tests/support/EventRecorder.h"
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
    // A key press on a fresh screen of its own id: it must leave for the village view with
    // that many plays of the sound, take the key or pass it on to an older listener, and
    // leave the dispatcher as it found it. The screen leaves the dispatcher's list during
    // the walk, which goes on safely.
    template <typename S>
    void ExpectKeyLeaves(ScreenId own, int key, const char* sound, int plays, bool passedOn) {
        SCOPED_TRACE(key);
        backend.calls.clear();
        EventRecorder older;
        InputDispatcher::Instance()->AddListener(&older, ListenerChannel::All, false);
        game->SetCurrentScreen(own);
        const int registered = InputDispatcher::Instance()->Impl()->Count();
        S screen;
        screen.SetActive(true);
        InputDispatcher::Instance()->RouteKey(InputEventType::KeyDown, key, 0);
        EXPECT_FALSE(screen.IsActive());
        EXPECT_EQ(game->currentScreen, static_cast<int>(ScreenId::MainGame));
        EXPECT_EQ(Plays(sound), plays);
        EXPECT_EQ(older.heard.size(), passedOn ? 1u : 0u);
        EXPECT_EQ(InputDispatcher::Instance()->Impl()->Count(), registered);  // its buttons are gone too
        InputDispatcher::Instance()->RemoveListener(&older);
    }

    Display* display = nullptr;
    GameState* game = nullptr;
    BurweedFont* titleFont = nullptr;
};
