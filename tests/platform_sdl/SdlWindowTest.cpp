// SdlWindowTest.cpp: the application window over the SDL backend (SDL_VIDEODRIVER=dummy):
// the window opens at 800 x 600, frames run, and events fed through SDL's own queue come
// out as the framework events of the key table and the mouse and window rules.
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "framework/AppWindow.h"
#include "framework/EventListener.h"
#include "framework/InputDispatcher.h"
#include "framework/SystemTime.h"
#include "platform/PixelConvert.h"
#include "platform/sdl/SdlVideoBackend.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowFixtures.h"

namespace {

// Pushes hand-made SDL events into SDL's own queue and checks what the framework's listeners hear.
// The helpers only queue an event; it travels on when AppWindow::Pump runs, through the backend to
// InputDispatcher, and ends as a string in the recorder. So a test feeds, pumps, and then compares
// the recorded strings in order. The fixture registers the backend before it creates the window
// and unregisters it after the window is deleted. The renderer-name and key-map tests at the end
// call static functions of the backend and need no window.
class SdlWindowTest : public GameTestBase {
protected:
    SdlWindowTest() {
        // Registered before the window is created, because AppWindow opens its SDL window through
        // the registered backend.
        kit::SetVideoBackend(&backend);
        window = new AppWindow(GameConfig());
        InputDispatcher::Instance()->AddListener(&recorder, ListenerChannel::All, false);
        window->Pump(false);  // whatever opening the window queued
        // The recorder was already listening during that pump, so whatever it heard is dropped and
        // each test starts from an empty list.
        recorder.heard.clear();
    }
    ~SdlWindowTest() override {
        // The window goes first, while the dispatcher and the registered backend still exist. A
        // test that has deleted the window itself must leave the pointer null or pointing to a new
        // window.
        delete window;
        InputDispatcher::DestroyInstance();
        kit::SetVideoBackend(nullptr);
    }

    // Asked afresh for each event, because a test may replace the window, and an id stored earlier
    // would then name the old one.
    uint32_t Id() const { return SDL_GetWindowID(backend.Window()); }
    // Queues a key event whose state always agrees with its type. It brings no text with it: a
    // test that wants a typed letter must push Text as well, as SDL reports the two separately.
    void Key(Uint32 type, SDL_Keycode sym, Uint16 mod = 0, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = Id();
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
    // Queues typed text as UTF-8; each character comes out as its Windows-1252 code. The two bytes
    // C3 A9 are heard as 233 and the three bytes E2 82 AC as 128, while E6 97 A5, which has no
    // place in that code page, is heard as nothing.
    void Text(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = Id();
        // The event holds a fixed array, so longer text would be cut to fit, with its terminator
        // kept.
        SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
        SDL_PushEvent(&e);
    }
    // Coordinates are passed on unchecked, so a test can place a press or release outside the
    // window. Pass 2 for clicks to mark the second press of a double click.
    void Button(Uint32 type, Uint8 button, int x, int y, Uint8 clicks = 1) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = Id();
        e.button.button = button;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = clicks;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    void Motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = Id();
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }
    void Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = Id();
        e.window.event = event;
        SDL_PushEvent(&e);
    }

    // Members outlive the destructor's body, so the backend and the recorder are still there while
    // the window and the dispatcher are taken down.
    kit::SdlVideoBackend backend;
    AppWindow* window = nullptr;
    EventRecorder recorder;
};

TEST_F(SdlWindowTest, OpensTheGamesWindowAndRunsFrames) {
    ASSERT_FALSE(window->IsExitRequested()) << window->GetErrorText();
    SDL_Window* w = backend.Window();
    ASSERT_NE(w, nullptr);
    int width = 0, height = 0;
    SDL_GetWindowSize(w, &width, &height);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    EXPECT_STREQ(SDL_GetWindowTitle(w), "Korubi");
    EXPECT_FALSE(SDL_GetWindowFlags(w) & SDL_WINDOW_RESIZABLE);
    EXPECT_FALSE(SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN);
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(backend.Renderer(), &lw, &lh);
    EXPECT_EQ(lw, 800);
    EXPECT_EQ(lh, 600);
    // The shared handle is the SDL window id; it returns to 0 when the window is deleted.
    EXPECT_EQ(SharedMainWindow, Id());

    const uint32_t start = NowMs();
    for (int frame = 0; frame < 30; ++frame) {
        kit::Surface16* back = window->Pump(true);
        ASSERT_NE(back, nullptr);
        ASSERT_EQ(back->width, 800);
        ASSERT_EQ(back->height, 600);
        // Each frame whitens one more pixel of the diagonal. Pixel (2, 2) is read back after the
        // loop, so the test also relies on Pump leaving earlier drawing in the back buffer.
        back->At(frame, frame) = kit::Rgb565(255, 255, 255);
    }
    EXPECT_EQ(NowMs() - start, 1000u);  // on the fake clock: 30 frames a second
    EXPECT_FALSE(window->IsFrameLate());

    // The present shows the 565 pixels widened to full intensity.
    kit::Surface16* back = window->GetBackBuffer();
    // Red and green go right beside the white pixel (2, 2), so that one read of row 2 covers all
    // three.
    back->At(3, 2) = kit::Rgb565(255, 0, 0);
    back->At(4, 2) = kit::Rgb565(0, 255, 0);
    ASSERT_EQ(backend.Present(), 0);
    uint32_t pixels[8] = {};
    SDL_Rect row = {0, 2, 8, 1};
    ASSERT_EQ(SDL_RenderReadPixels(backend.Renderer(), &row, SDL_PIXELFORMAT_RGB888, pixels, sizeof pixels),
              0)
        << SDL_GetError();
    // The top byte of this pixel format carries no colour, so it is masked off before comparing.
    EXPECT_EQ(pixels[3] & 0xFFFFFFu, 0xFF0000u);
    EXPECT_EQ(pixels[4] & 0xFFFFFFu, 0x00FF00u);
    EXPECT_EQ(pixels[2] & 0xFFFFFFu, 0xFFFFFFu);  // drawn in frame 2 above

    // Whether uploaded as 565 or widened first, every colour shows as the lookup widens it.
    EXPECT_FALSE(backend.PresentsRgb565());  // the dummy driver's renderer is the software one
    // Writes every 16-bit value once, in order. 82 rows hold 65600 pixels, where 81 would hold
    // 64800, too few for 65536 values. The last 64 pixels wrap round to 0 to 63 and are not
    // compared.
    for (int line = 0; line < 82; ++line)
        for (int x = 0; x < 800; ++x) back->At(x, line) = static_cast<uint16_t>(line * 800 + x);
    ASSERT_EQ(backend.Present(), 0);
    std::vector<uint32_t> shown(800 * 82);
    SDL_Rect top = {0, 0, 800, 82};
    ASSERT_EQ(SDL_RenderReadPixels(backend.Renderer(), &top, SDL_PIXELFORMAT_RGB888, shown.data(), 800 * 4), 0);
    for (int v = 0; v < 65536; ++v)
        ASSERT_EQ(shown[v] & 0xFFFFFFu, kit::Rgb565ToXrgb8888(static_cast<uint16_t>(v)) & 0xFFFFFFu) << v;
}

TEST_F(SdlWindowTest, SdlEventsBecomeTheFrameworkEventsOfTheTables) {
    // One row: what to feed and the exact strings expected, in order. An empty list means that
    // nothing may be heard.
    struct Case {
        const char* what;
        std::function<void()> feed;
        std::vector<std::string> heard;
    };
    // The strings can be read from the first row: pressing Escape gives kind 6 with the key's
    // code, then kind 5 with the character 27, and letting go gives kind 7. For the mouse, 1 is a
    // move, 2 a press and 3 a release.
    const Case cases[] = {
        {"Escape types 27",
         [&] {
             // No Text is pushed here, so the character 27 has to come from the key press itself.
             // The same holds for Backspace, Tab and Enter.
             Key(SDL_KEYDOWN, SDLK_ESCAPE);
             Key(SDL_KEYUP, SDLK_ESCAPE);
         },
         {"key 6,1000,0", "key 5,0,27", "key 7,1000,0"}},
        {"Backspace types 8", [&] { Key(SDL_KEYDOWN, SDLK_BACKSPACE); }, {"key 6,1001,0", "key 5,0,8"}},
        {"Tab types 9", [&] { Key(SDL_KEYDOWN, SDLK_TAB); }, {"key 6,1002,0", "key 5,0,9"}},
        {"both Enter keys type 13",
         [&] {
             // Both keys give the same code and character, so a listener cannot tell them apart.
             Key(SDL_KEYDOWN, SDLK_RETURN);
             Key(SDL_KEYDOWN, SDLK_KP_ENTER);
         },
         {"key 6,1003,0", "key 5,0,13", "key 6,1003,0", "key 5,0,13"}},
        {"a held key repeats with its character",
         [&] { Key(SDL_KEYDOWN, SDLK_BACKSPACE, 0, 1); },
         {"key 6,1001,0", "key 5,0,8"}},
        {"arrows and the page keys",
         [&] {
             // The codes run from 1004 to 1013 in the order of this list. None of these keys types
             // a character, not even Delete, although Backspace does.
             for (SDL_Keycode k : {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN, SDLK_PAGEUP, SDLK_PAGEDOWN,
                                   SDLK_HOME, SDLK_END, SDLK_INSERT, SDLK_DELETE})
                 Key(SDL_KEYDOWN, k);
         },
         {"key 6,1004,0", "key 6,1005,0", "key 6,1006,0", "key 6,1007,0", "key 6,1008,0", "key 6,1009,0",
          "key 6,1010,0", "key 6,1011,0", "key 6,1012,0", "key 6,1013,0"}},
        {"F1 and F10 have codes, F11 and F12 none",
         [&] {
             for (SDL_Keycode k : {SDLK_F1, SDLK_F10, SDLK_F11, SDLK_F12}) Key(SDL_KEYDOWN, k);
         },
         {"key 6,1018,0", "key 6,1027,0"}},
        {"Shift and Control alone make nothing",
         [&] {
             for (SDL_Keycode k : {SDLK_LSHIFT, SDLK_RSHIFT, SDLK_LCTRL, SDLK_RCTRL}) Key(SDL_KEYDOWN, k);
         },
         {}},
        {"a letter is only its character",
         [&] {
             // The key press must stay silent, or the letter would arrive twice: once from the key
             // and once from the text event.
             Key(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT);
             Text("A");
         },
         {"key 5,0,65"}},
        {"keys with Alt held belong to the system", [&] { Key(SDL_KEYDOWN, SDLK_F4, KMOD_LALT); }, {}},
        {"typed text in Windows-1252",
         [&] { Text("\xC3\xA9\xE2\x82\xAC\xE6\x97\xA5 "); },
         {"key 5,0,233", "key 5,0,128", "key 5,0,32"}},
        {"left button and moves at display positions",
         [&] {
             // Each event has its own point, so a position carried over from the event before
             // would show up.
             Motion(120, 76);
             Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 121, 77);
             Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 122, 78);
         },
         {"mouse 1,120,76", "mouse 2,121,77", "mouse 3,122,78"}},
        {"right and middle buttons make nothing",
         [&] {
             Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1);
             Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1, 1);
             Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 1);
         },
         {}},
        {"a double click is two presses and two releases",
         [&] {
             Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, 1);
             Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 5, 5, 1);
             // SDL marks this press with a click count of 2, yet it must be heard just like the
             // first one.
             Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, 2);
             Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 5, 5, 2);
         },
         {"mouse 2,5,5", "mouse 3,5,5", "mouse 2,5,5", "mouse 3,5,5"}},
        {"points outside the client area are dropped",
         [&] {
             // Valid x runs from 0 to 799, so 800 is the first column outside; -1 is the first row
             // above the top.
             Motion(800, 5);
             Motion(5, -1);
         },
         {}},
        {"focus loss and gain",
         [&] {
             Window(SDL_WINDOWEVENT_FOCUS_LOST);
             Window(SDL_WINDOWEVENT_FOCUS_GAINED);
         },
         {"msg 32769,0,0", "msg 32769,1,0"}},
        {"minimise and restore",
         [&] {
             // Losing focus and being minimised each send the inactive message, and coming back
             // sends the active one twice. Listeners must accept the same state repeated.
             Window(SDL_WINDOWEVENT_FOCUS_LOST);
             Window(SDL_WINDOWEVENT_MINIMIZED);
             Window(SDL_WINDOWEVENT_RESTORED);
             Window(SDL_WINDOWEVENT_FOCUS_GAINED);
         },
         {"msg 32769,0,0", "msg 32769,0,0", "msg 32769,1,0", "msg 32769,1,0"}},
    };
    // All rows share one window, so what one row leaves behind reaches the next. A row that
    // presses the left button therefore also releases it; a button left down would change what a
    // later move produces.
    for (const Case& tc : cases) {
        recorder.heard.clear();
        tc.feed();
        window->Pump(true);
        EXPECT_EQ(recorder.heard, tc.heard) << tc.what;
        EXPECT_FALSE(window->IsExitRequested()) << tc.what;
    }
}

// A release at x 900 is outside the 800 pixel width, so listeners are not told of it, though the
// button state is cleared. The next move inside is then delivered as the missing release, and
// moves after that are ordinary again.
TEST_F(SdlWindowTest, AReleaseOutsideTheWindowIsRepairedByTheNextMoveInside) {
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100);
    window->Pump(true);
    EXPECT_TRUE(IsLeftButtonDown());
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 900, 100);  // dropped, but the button is up
    window->Pump(true);
    EXPECT_FALSE(IsLeftButtonDown());
    Motion(300, 200);
    // The first move was used up as the release at (300, 200); this second one shows that moves
    // are heard as moves again.
    Motion(301, 200);
    window->Pump(true);
    // The list was not cleared between the pumps, so it holds the whole sequence.
    EXPECT_EQ(recorder.heard,
              (std::vector<std::string>{"mouse 2,100,100", "mouse 3,300,200", "mouse 1,301,200"}));
}

TEST_F(SdlWindowTest, CloseRequestsEndTheGame) {
    Window(SDL_WINDOWEVENT_CLOSE);
    // The frame in which the close arrives still gets its back buffer. The request only sets a
    // flag, which the caller has to check.
    EXPECT_NE(window->Pump(true), nullptr);
    EXPECT_TRUE(window->IsExitRequested());
    EXPECT_NE(backend.Window(), nullptr);  // destroyed by the teardown only
    delete window;
    // Nulled so that the fixture's destructor does not delete the window twice if the test stops
    // here.
    window = nullptr;
    EXPECT_EQ(backend.Window(), nullptr);
    EXPECT_EQ(SharedMainWindow, 0u);

    // A fresh window, so that the exit flag set by the first close cannot satisfy the check below.
    // SDL_QUIT names no window, unlike the events the helpers build.
    window = new AppWindow(GameConfig());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    window->Pump(true);
    EXPECT_TRUE(window->IsExitRequested());
}

// The X server that has just gone is met by a write to its connection: while the window's
// video runs, that write fails (and Xlib reports the loss, which saves the game) instead of
// ending the process at once with SIGPIPE.
TEST_F(SdlWindowTest, AWriteToAConnectionThatIsGoneFails) {
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    // With its other end closed, a write to this socket raises SIGPIPE, whose default action kills
    // the process. If the signal is ignored, the write returns -1 with EPIPE instead.
    close(ends[1]);
    const char byte = 0;
    // Cleared first, so that the EPIPE found below comes from this write.
    errno = 0;
    EXPECT_EQ(write(ends[0], &byte, 1), -1);
    EXPECT_EQ(errno, EPIPE);
    close(ends[0]);
}

TEST_F(SdlWindowTest, SwitchesToDesktopFullScreenAndBack) {
    ASSERT_EQ(window->SwitchMode(true), 0) << window->GetErrorText();
    EXPECT_TRUE(SDL_GetWindowFlags(backend.Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    int lw = 0, lh = 0;
    // The logical size stays 800 x 600 whatever the desktop measures, so drawing and mouse
    // positions keep the game's own coordinates.
    SDL_RenderGetLogicalSize(backend.Renderer(), &lw, &lh);
    EXPECT_EQ(lw, 800);
    EXPECT_EQ(lh, 600);
    ASSERT_NE(window->Pump(true), nullptr);
    EXPECT_EQ(window->GetBackBuffer()->width, 800);
    ASSERT_EQ(window->SwitchMode(false), 0) << window->GetErrorText();
    // The desktop full-screen flag includes this bit, so the check rules out both kinds of full
    // screen.
    EXPECT_FALSE(SDL_GetWindowFlags(backend.Window()) & SDL_WINDOW_FULLSCREEN);
    int width = 0, height = 0;
    SDL_GetWindowSize(backend.Window(), &width, &height);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    EXPECT_FALSE(window->IsExitRequested());
}

TEST_F(SdlWindowTest, ErrorBoxesGoToStandardErrorOnTheDummyDriver) {
    // Capturing has to begin before the box is shown. The line break inside the message is kept,
    // and one more ends the output.
    testing::internal::CaptureStderr();
    backend.ShowMessageBox("Error", "Could not open display.\nError code=0x5.");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: Could not open display.\nError code=0x5.\n");
}

// The renderer names OpenGL drivers give: only those drawing on the processor send the game
// to SDL's software renderer.
TEST(SdlRendererChoice, OnlyRasterizersOnTheProcessorCountAsSoftware) {
    // The word LLVM alone proves nothing: the AMD and SVGA3D rows contain it and still count as
    // hardware. A name that wraps llvmpipe, as zink's does, counts as software.
    const struct {
        const char* glRenderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"SVGA3D; build: RELEASE;  LLVM;", false},
        {"", false},  // no OpenGL context answered
    };
    for (const auto& c : cases)
        EXPECT_EQ(kit::SdlVideoBackend::IsSoftwareRasterizer(c.glRenderer), c.software) << c.glRenderer;
}

TEST(SdlKeyMap, LettersDigitsAndTheNumberPad) {
    // SDL's code for a letter is its lower-case character, 97 for a, while the virtual key is the
    // capital, 65.
    EXPECT_EQ(kit::SdlVideoBackend::VirtualKeyFromSdl(SDLK_a), 'A');
    EXPECT_EQ(kit::SdlVideoBackend::VirtualKeyFromSdl(SDLK_z), 'Z');
    EXPECT_EQ(kit::SdlVideoBackend::VirtualKeyFromSdl(SDLK_0), '0');
    // SDL numbers the pad's keys 1 to 9 and then 0, so 0 does not follow the same offset as the
    // others. Hence both ends of the range 96 to 105 are checked.
    EXPECT_EQ(kit::SdlVideoBackend::VirtualKeyFromSdl(SDLK_KP_0), 96);
    EXPECT_EQ(kit::SdlVideoBackend::VirtualKeyFromSdl(SDLK_KP_9), 105);
    EXPECT_EQ(kit::SdlVideoBackend::VirtualKeyFromSdl(SDLK_F12), 123);
    EXPECT_EQ(kit::SdlVideoBackend::VirtualKeyFromSdl(SDLK_LSHIFT), kit::VirtualKey::Shift);
    // A key without an entry gives 0.
    EXPECT_EQ(kit::SdlVideoBackend::VirtualKeyFromSdl(SDLK_SEMICOLON), 0);
}

}  // namespace
