// Tests of the display: creation, the custom cursor rules of Flip, window and full-screen
// flags, the quit request and frame presentation through the window.
#include "framework/Display.h"

#include <gtest/gtest.h>

#include "framework/AppWindow.h"
#include "framework/DisplayImpl.h"
#include "framework/Image.h"
#include "framework/InputDispatcher.h"
#include "framework/LogFile.h"
#include "platform/NullVideoBackend.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/TestApplication.h"

namespace {

// Checks the display's own state and what Flip does around a frame, first without a window and
// then through a null video backend. The cursor tests share one helper that blackens the back
// buffer, places the mouse, flips and looks for the white of the cursor picture at one pixel. The
// display, dispatcher and log are single shared instances, so the fixture destroys them after each
// test. The window tests register their backend before creating a display and destroy the display
// before removing the backend.
constexpr uint16_t kWhite = 0xffff;

class DisplayTest : public GameTestBase {
protected:
    // A solid white cursor picture, so every pixel it covers reads as kWhite on the black buffer.
    DisplayTest() { WriteImage(folder, "hand.bmp", MakeBmp24(4, 4, SolidRgb(4, 4, 255, 255, 255))); }
    ~DisplayTest() override {
        Display::DestroyInstance();
        InputDispatcher::DestroyInstance();
        LogFile::DestroyInstance();
    }
    // Clears the back buffer, moves the mouse and flips; true when the cursor showed.
    bool FlipShowsCursorAt(Display* display, Point mouse, int x, int y) {
        DisplayImpl* impl = display->GetImpl();
        // Black first, so that white at the probe can only come from this flip. The mouse has to
        // be placed before Flip, which decides there whether to draw the cursor.
        for (auto& p : impl->backBuffer->pixels) p = 0;
        impl->SetHeadlessMousePosition(mouse);
        display->Flip();
        return impl->backBuffer->At(x, y) == kWhite;
    }
};

TEST_F(DisplayTest, CreatedOnceAndDestroyed) {
    EXPECT_EQ(Display::Get(), nullptr);
    Display* display = Display::CreateHeadless(800, 600);
    EXPECT_EQ(Display::Get(), display);
    // While a display exists, both ways of creating one return it and disregard the new size; the
    // width and height checks below still see 800 x 600.
    EXPECT_EQ(Display::CreateHeadless(10, 10), display);
    EXPECT_EQ(Display::Create(10, 10, "x", false, 32), display);
    EXPECT_EQ(display->GetWidth(), 800);
    EXPECT_EQ(display->GetHeight(), 600);
    ASSERT_NE(display->GetImpl()->backBuffer, nullptr);
    EXPECT_EQ(display->GetImpl()->backBuffer->width, 800);
    EXPECT_EQ(display->GetImpl()->clipRect, Rect(0, 0, 800, 600));
    display->SetClipRect(1, 2, 3, 4);
    EXPECT_EQ(display->GetImpl()->clipRect, Rect(1, 2, 3, 4));
    display->ResetClipRect();
    EXPECT_EQ(display->GetImpl()->clipRect, Rect(0, 0, 800, 600));
    Image* empty = display->CreateEmptyImage();
    EXPECT_EQ(empty->GetWidth(), 0);
    // The caller owns the image that CreateEmptyImage returns.
    delete empty;
    EXPECT_FALSE(display->IsQuitRequested());
    // A quit request only sets a flag here; the display remains usable until DestroyInstance.
    display->RequestQuit();
    EXPECT_TRUE(display->IsQuitRequested());
    EXPECT_FALSE(display->IsFrameLate());
    Display::DestroyInstance();
    EXPECT_EQ(Display::Get(), nullptr);
}

TEST_F(DisplayTest, CursorShowsOnlyInsideTheDisplayWithAnImageSet) {
    Display* display = Display::CreateHeadless(200, 100);
    Image hand("hand.bmp");
    // No cursor image yet: nothing drawn, even inside.
    EXPECT_FALSE(FlipShowsCursorAt(display, Point(50, 50), 50, 50));
    // With the hotspot at (2, 2) the 4 x 4 picture covers from two pixels before the mouse to one
    // pixel after it.
    display->SetCursorImage(&hand, 2, 2);
    struct Case {
        Point mouse;
        Point probe;  // a pixel the cursor covers when drawn
        bool shown;
    };
    // The last inside position is (199, 99). In the outside cases the probe is a pixel the picture
    // would still reach: a mouse at x 200 would cover columns 198 to 201, so black at 199 shows
    // that the cursor was left out, not just cut off.
    const Case cases[] = {
        {Point(50, 50), Point(48, 48), true},    {Point(199, 50), Point(197, 48), true},
        {Point(200, 50), Point(199, 50), false}, {Point(50, 100), Point(50, 99), false},
        {Point(-1, 50), Point(0, 50), false},    {Point(50, -1), Point(50, 0), false},
        {Point(0, 0), Point(0, 0), true},        {Point(199, 99), Point(199, 99), true},
        {Point(40, 30), Point(41, 31), true},  // the hotspot sits on the mouse: (38..41, 28..31)
        {Point(40, 30), Point(42, 30), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FlipShowsCursorAt(display, c.mouse, c.probe.x, c.probe.y), c.shown)
            << c.mouse.x << "," << c.mouse.y;
    // A cursor near the edge is clipped like any image, by the clip rectangle.
    display->SetClipRect(0, 0, 40, 100);
    // The cursor covers columns 38 to 41 and the clip rectangle ends before 40, so column 39 shows
    // and column 40 does not.
    EXPECT_TRUE(FlipShowsCursorAt(display, Point(40, 30), 39, 30));
    EXPECT_FALSE(FlipShowsCursorAt(display, Point(40, 30), 40, 30));
    display->ResetClipRect();
}

// Two separate switches decide whether the cursor is drawn: the image and the custom cursor
// setting. Turning the setting off keeps the image, so turning it on again shows the cursor
// without setting the image anew.
TEST_F(DisplayTest, CursorSwitches) {
    Display* display = Display::CreateHeadless(200, 100);
    Image hand("hand.bmp");
    display->SetCursorImage(&hand, 0, 0);
    EXPECT_TRUE(FlipShowsCursorAt(display, Point(10, 10), 10, 10));
    display->SetCursorImage(nullptr, 0, 0);
    EXPECT_TRUE(display->GetImpl()->cursorHidden);
    EXPECT_FALSE(FlipShowsCursorAt(display, Point(10, 10), 10, 10));
    display->SetCursorImage(&hand, 0, 0);
    EXPECT_TRUE(FlipShowsCursorAt(display, Point(10, 10), 10, 10));
    display->SetCustomCursor(false);
    EXPECT_FALSE(FlipShowsCursorAt(display, Point(10, 10), 10, 10));
    display->SetCustomCursor(true);
    EXPECT_TRUE(FlipShowsCursorAt(display, Point(10, 10), 10, 10));
    // Turning the custom cursor on without an image hides it.
    display->SetCursorImage(nullptr, 0, 0);
    display->SetCustomCursor(false);
    // Called for its effect on cursorHidden; the result is not needed.
    FlipShowsCursorAt(display, Point(10, 10), 10, 10);  // off and inside: shown state
    EXPECT_FALSE(display->GetImpl()->cursorHidden);
    display->SetCustomCursor(true);
    EXPECT_TRUE(display->GetImpl()->cursorHidden);
}

TEST_F(DisplayTest, FrameDelaySleepsOnTheClock) {
    Display* display = Display::CreateHeadless(20, 20);
    // The sleep advances the test clock instead of waiting, so the delay can be compared exactly:
    // nothing by default, then 7 ms for one flip.
    const uint32_t before = time.clock.monotonicMs;
    display->Flip();
    EXPECT_EQ(time.clock.monotonicMs, before);
    display->SetFrameDelay(7);
    display->Flip();
    EXPECT_EQ(time.clock.monotonicMs, before + 7);
}

// Adds a window backend to the fixture. The backend is a member of this class and is gone by the
// time the base destructor runs, so the display has to be destroyed here already.
class DisplayWindowTest : public DisplayTest {
protected:
    DisplayWindowTest() { kit::SetVideoBackend(&backend); }
    ~DisplayWindowTest() override {
        Display::DestroyInstance();
        kit::SetVideoBackend(nullptr);
    }
    kit::NullVideoBackend backend;
};

TEST_F(DisplayWindowTest, FlipPresentsTheWindowsBackBuffer) {
    TestApplication game(true);
    Display* display = Display::Create(800, 600, "ignored", false, 32);
    DisplayImpl* impl = display->GetImpl();
    ASSERT_NE(impl->window, nullptr);
    EXPECT_TRUE(display->IsWindowed());
    // The display draws straight into the backend's buffer and keeps no copy.
    EXPECT_EQ(impl->backBuffer, backend.BackBuffer());
    EXPECT_EQ(backend.presents, 0);  // the first back buffer is taken without presenting
    Image hand("hand.bmp");
    display->SetCursorImage(&hand, 2, 2);
    // With a window the mouse position comes from the backend, not from the headless setter.
    backend.mouseX = 100;
    backend.mouseY = 60;
    Point mouse;
    display->GetMousePosition(mouse);
    EXPECT_EQ(mouse, Point(100, 60));
    display->Flip();
    EXPECT_EQ(backend.presents, 1);
    // Presenting may change the buffer, so after a flip the display has to hold the backend's
    // current one.
    EXPECT_EQ(impl->backBuffer, backend.BackBuffer());
    // The top left pixel of the cursor: (100 - 2, 60 - 2).
    EXPECT_EQ(backend.BackBuffer()->At(98, 58), kWhite);  // drawn before the present

    display->SetWindowed();  // already windowed: no switch
    EXPECT_FALSE(backend.fullScreen);
    display->SetFullscreen();
    EXPECT_TRUE(display->IsFullscreen());
    EXPECT_TRUE(backend.fullScreen);
    // The second call changes nothing: these calls set a mode and do not toggle it, so one
    // SetWindowed is enough to go back.
    display->SetFullscreen();
    display->SetWindowed();
    EXPECT_FALSE(backend.fullScreen);
    display->SetFrameRate(60);
    // The window's configured rate stays at 30 whatever SetFrameRate is given here.
    EXPECT_EQ(impl->window->GetConfig().frameRate, 30);

    EXPECT_FALSE(display->IsQuitRequested());
    display->RequestQuit();
    EXPECT_TRUE(display->IsQuitRequested());
    // With a window, the quit request is passed on to it as well.
    EXPECT_TRUE(impl->window->IsExitRequested());
}

TEST_F(DisplayWindowTest, FullScreenFromTheApplicationAndQuitOnDestruction) {
    TestApplication game(false);
    Display* display = Display::Create(800, 600, "ignored", true, 16);
    EXPECT_TRUE(display->IsFullscreen());
    AppWindow* window = display->GetImpl()->window;
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->IsExitRequested());
    Display::DestroyInstance();
    // The window pointer is no longer used after the display is destroyed; the backend outlives
    // both and can still be asked.
    EXPECT_FALSE(backend.hasWindow);
}

}  // namespace
