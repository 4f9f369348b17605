// WindowShellTest.cpp: the window shell over the null video backend with a fake clock:
// start-up failures and their error box, frame pacing and the late-frame rule, minimise
// and restore, closing, mouse points outside the client area, mode switching.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/WindowShell.h"
#include "platform/NullVideoBackend.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowFixtures.h"

namespace {

using kit::VideoEventType;

// A shell that counts what reaches its slots.
class CountingShell : public WindowShell {
public:
    explicit CountingShell(const WindowConfig& c) : WindowShell(c) {}
    int OnSuspend() override {
        ++suspends;
        return 0;
    }
    int OnResume() override {
        ++resumes;
        return 0;
    }
    int OnMouseDown(int x, int y) override { return Note("down", x, y); }
    int OnMouseUp(int x, int y) override { return Note("up", x, y); }
    int OnMouseMove(int x, int y) override { return Note("move", x, y); }
    int OnDoubleClick(int x, int y) override { return Note("double", x, y); }
    int OnKeyDown(int vk, KeyList* keys) override {
        heldAtLastKey = keys->count;
        return Note("keydown", vk, 0);
    }
    void OnChar(int ch) override { Note("char", ch, 0); }

    int suspends = 0;
    int resumes = 0;
    int heldAtLastKey = 0;
    std::vector<std::string> heard;

private:
    int Note(const char* what, int a, int b) {
        heard.push_back(std::string(what) + " " + std::to_string(a) + "," + std::to_string(b));
        return 0;
    }
};

class WindowShellTest : public GameTestBase {
protected:
    WindowShellTest() { kit::SetVideoBackend(&backend); }
    ~WindowShellTest() override { kit::SetVideoBackend(nullptr); }
    uint32_t Now() const { return time.clock.monotonicMs; }
    kit::NullVideoBackend backend;
};

TEST_F(WindowShellTest, StartsTheGamesWindowAndDisplay) {
    CountingShell shell(GameConfig());
    EXPECT_FALSE(shell.IsExitRequested());
    EXPECT_TRUE(backend.hasWindow);
    EXPECT_EQ(backend.title, "Korubi");
    EXPECT_FALSE(backend.params.resizable);
    EXPECT_FALSE(backend.fullScreen);
    ASSERT_NE(backend.params.icon, nullptr);
    EXPECT_EQ(backend.params.icon->width, 32);
    EXPECT_EQ(backend.displayFlags, kit::DisplaySystemMemory | kit::DisplayWindowed);
    EXPECT_TRUE(backend.keyInputOpen);
    ASSERT_NE(shell.GetBackBuffer(), nullptr);
    EXPECT_EQ(shell.GetBackBuffer()->width, 800);
    EXPECT_EQ(shell.GetBackBuffer()->height, 600);
    EXPECT_EQ(backend.presents, 0);  // the first pump presents nothing
    EXPECT_EQ(SharedMainWindow, backend.windowId);
    EXPECT_STREQ(shell.GetErrorText(), "");
}

TEST_F(WindowShellTest, StartUpFailuresSetTheExitAndShowTheirText) {
    struct Case {
        const char* what;
        void (*arrange)(WindowConfig&, kit::NullVideoBackend&);
        const char* text;
        int boxes;  // the box of a failure after the window exists comes twice: at start and teardown
    };
    const Case cases[] = {
        {"no title", [](WindowConfig& c, kit::NullVideoBackend&) { c.title = nullptr; },
         "Invalid configuration.", 1},
        {"no instance", [](WindowConfig& c, kit::NullVideoBackend&) { c.instance = nullptr; },
         "Invalid configuration.", 1},
        {"no video", [](WindowConfig&, kit::NullVideoBackend& b) { b.failInit = true; },
         "Could not register main window class.", 1},
        {"no window", [](WindowConfig&, kit::NullVideoBackend& b) { b.failCreateWindow = true; },
         "Could not create main window.", 1},
        {"no display", [](WindowConfig&, kit::NullVideoBackend& b) { b.openDisplayResult = -5; },
         "Could not open display.\nError code=0xfffffffb.", 2},
        {"no orientation", [](WindowConfig& c, kit::NullVideoBackend&) { c.orientation = 3; },
         "Could not change display mode.\nError code=0xffffffff.", 2},
        {"no key input", [](WindowConfig&, kit::NullVideoBackend& b) { b.keyInputResult = -1; }, "", 0},
    };
    for (const Case& tc : cases) {
        kit::NullVideoBackend fresh;
        kit::SetVideoBackend(&fresh);
        WindowConfig config = GameConfig();
        tc.arrange(config, fresh);
        {
            CountingShell shell(config);
            EXPECT_TRUE(shell.IsExitRequested()) << tc.what;
            EXPECT_STREQ(shell.GetErrorText(), tc.text) << tc.what;
            EXPECT_EQ(shell.Pump(true), nullptr) << tc.what;  // nothing to draw into
        }
        EXPECT_FALSE(fresh.hasWindow) << tc.what;
        EXPECT_EQ(WindowShell::Main(), nullptr) << tc.what;
        ASSERT_EQ(static_cast<int>(fresh.messageBoxes.size()), tc.boxes) << tc.what;
        for (const std::string& box : fresh.messageBoxes)
            EXPECT_EQ(box, std::string("Error|") + tc.text) << tc.what;
    }
    kit::SetVideoBackend(&backend);
}

TEST_F(WindowShellTest, SetErrorFormatsTheCode) {
    CountingShell shell(GameConfig());
    EXPECT_EQ(shell.SetError("Could not open display.", 0), 0);
    EXPECT_STREQ(shell.GetErrorText(), "Could not open display.");
    EXPECT_EQ(shell.SetError("Could not open display.", 0x8876017c), 0);
    EXPECT_STREQ(shell.GetErrorText(), "Could not open display.\nError code=0x8876017c.");
    EXPECT_EQ(shell.SetError("x", 0x1a), 0);
    EXPECT_STREQ(shell.GetErrorText(), "x\nError code=0x1a.");
    EXPECT_EQ(shell.SetError(nullptr, 5), ShellErrorFail);
    EXPECT_STREQ(shell.GetErrorText(), "Invalid error code description.");
    const std::string longText(400, 'e');
    shell.SetError(longText.c_str(), 1);
    EXPECT_EQ(std::string(shell.GetErrorText()), std::string(259, 'e'));
}

TEST_F(WindowShellTest, FramesComeEveryThirtiethOfASecondAndALateFrameIsMarked) {
    CountingShell shell(GameConfig());
    const uint32_t start = Now();
    std::vector<uint32_t> gaps;
    uint32_t last = start;
    for (int frame = 0; frame < 30; ++frame) {
        time.clock.monotonicMs += 10;  // the frame's update and draw
        ASSERT_NE(shell.Pump(true), nullptr);
        EXPECT_FALSE(shell.IsFrameLate());
        gaps.push_back(Now() - last);
        last = Now();
    }
    EXPECT_EQ(Now() - start, 1000u);  // 30 frames in exactly one second, no drift
    for (uint32_t gap : gaps) EXPECT_TRUE(gap == 33 || gap == 34) << gap;
    EXPECT_EQ(backend.presents, 30);

    // A frame that took 50 ms is presented and the next begins without sleeping.
    time.clock.monotonicMs += 50;
    const uint32_t beforeLate = Now();
    shell.Pump(true);
    EXPECT_EQ(Now(), beforeLate);
    EXPECT_TRUE(shell.IsFrameLate());
    // The count restarted from the late frame: no burst of catch-up frames.
    time.clock.monotonicMs += 5;
    shell.Pump(true);
    EXPECT_FALSE(shell.IsFrameLate());
    EXPECT_EQ(Now(), beforeLate + 33);
    EXPECT_EQ(backend.presents, 32);
}

TEST_F(WindowShellTest, AMinimisedWindowStaysInThePumpUntilRestored) {
    CountingShell shell(GameConfig());
    backend.Push(VideoEventType::FocusLost);
    backend.Push(VideoEventType::Minimized);
    backend.Push(VideoEventType::Minimized);  // a second minimise while inactive does nothing
    backend.onWait = [this](int waits) {
        if (waits == 3) {
            backend.Push(VideoEventType::Restored);
            backend.Push(VideoEventType::FocusGained);
        }
    };
    const int presentsBefore = backend.presents;
    shell.Pump(true);
    EXPECT_EQ(shell.suspends, 2);  // the focus loss and the minimise
    EXPECT_EQ(shell.resumes, 2);   // the activation and the focus gain
    EXPECT_EQ(backend.waits, 3);
    EXPECT_EQ(backend.waitedMs, 500u);                // 250 ms at most per wait, the third was cut short
    EXPECT_EQ(backend.presents, presentsBefore + 1);  // the frame before minimising only
    EXPECT_EQ(backend.minimizeRequests, 1);
    EXPECT_TRUE(shell.IsActive());
    EXPECT_FALSE(backend.suspended);
    EXPECT_TRUE(backend.keyInputOpen);
    // The next frame is due at once after the restore: the timer restarted.
    const uint32_t afterRestore = Now();
    time.clock.monotonicMs += 5;
    shell.Pump(true);
    EXPECT_EQ(Now(), afterRestore + 33);
}

TEST_F(WindowShellTest, LosingFocusOnlyKeepsFramesRunning) {
    CountingShell shell(GameConfig());
    backend.Push(VideoEventType::FocusLost);
    shell.Pump(true);
    EXPECT_EQ(shell.suspends, 1);
    EXPECT_TRUE(shell.IsActive());
    EXPECT_EQ(backend.waits, 0);
    backend.Push(VideoEventType::FocusGained);
    shell.Pump(true);
    EXPECT_EQ(shell.resumes, 1);
}

TEST_F(WindowShellTest, CloseRequestsEndThePumpAndKeepTheWindowUntilTeardown) {
    for (VideoEventType type : {VideoEventType::CloseRequest, VideoEventType::Quit}) {
        kit::NullVideoBackend fresh;
        kit::SetVideoBackend(&fresh);
        {
            CountingShell shell(GameConfig());
            fresh.Push(type);
            fresh.PushMouse(VideoEventType::MouseDown, 5, 5);  // never handled
            EXPECT_NE(shell.Pump(true), nullptr);
            EXPECT_TRUE(shell.IsExitRequested());
            EXPECT_TRUE(fresh.hasWindow);
            EXPECT_TRUE(shell.heard.empty());
            shell.Pump(true);  // returns at once from now on
            EXPECT_EQ(fresh.events.size(), 1u);
        }
        EXPECT_FALSE(fresh.hasWindow);
        EXPECT_TRUE(fresh.messageBoxes.empty());
    }
    kit::SetVideoBackend(&backend);
}

TEST_F(WindowShellTest, MousePointsOutsideTheClientAreaAreDropped) {
    CountingShell shell(GameConfig());
    struct Case {
        VideoEventType type;
        int x, y;
        bool delivered;
    };
    const Case cases[] = {
        {VideoEventType::MouseMove, 0, 0, true},     {VideoEventType::MouseMove, 799, 599, true},
        {VideoEventType::MouseMove, 800, 10, false}, {VideoEventType::MouseMove, 10, 600, false},
        {VideoEventType::MouseMove, -1, 5, false},   {VideoEventType::MouseDown, 5, -3, false},
        {VideoEventType::MouseDown, 400, 300, true}, {VideoEventType::MouseUp, 900, 300, false},
        {VideoEventType::MouseUp, 400, 300, true},
    };
    for (const Case& tc : cases) {
        shell.heard.clear();
        backend.PushMouse(tc.type, tc.x, tc.y);
        shell.Pump(true);
        EXPECT_EQ(shell.heard.size(), tc.delivered ? 1u : 0u) << tc.x << "," << tc.y;
    }
    // The button's real state follows every event, also the dropped ones.
    backend.PushMouse(VideoEventType::MouseDown, 10, 10);
    backend.PushMouse(VideoEventType::MouseUp, -20, 10);
    shell.Pump(true);
    EXPECT_FALSE(backend.LeftButtonDown());
    // Double clicks only when the configuration asks for them.
    shell.heard.clear();
    backend.PushMouse(VideoEventType::MouseDown, 1, 2, 2);
    shell.Pump(true);
    EXPECT_EQ(shell.heard, std::vector<std::string>{"down 1,2"});
}

TEST_F(WindowShellTest, DoubleClicksAndKeysReachTheirSlots) {
    WindowConfig config = GameConfig();
    config.doubleClicks = 1;
    CountingShell shell(config);
    backend.PushMouse(VideoEventType::MouseDown, 1, 2, 1);
    backend.PushMouse(VideoEventType::MouseDown, 1, 2, 2);
    backend.PushKey(VideoEventType::KeyDown, kit::VirtualKey::Shift);
    backend.PushKey(VideoEventType::KeyDown, 'A');
    backend.PushChar('A');
    shell.Pump(true);
    EXPECT_EQ(shell.heard, (std::vector<std::string>{"down 1,2", "double 1,2", "keydown 16,0", "keydown 65,0",
                                                     "char 65,0"}));
    EXPECT_EQ(shell.heldAtLastKey, 2);
}

TEST_F(WindowShellTest, SwitchingModesReopensTheDisplayAt800By600) {
    WindowConfig config = GameConfig();
    config.width = 640;
    config.height = 480;
    CountingShell shell(config);
    kit::Surface16* before = shell.GetBackBuffer();
    const int opened = backend.displaysOpened;
    EXPECT_EQ(shell.SwitchMode(false), 0);  // already windowed: nothing at all
    EXPECT_EQ(backend.displaysOpened, opened);

    EXPECT_EQ(shell.SwitchMode(true), 0);
    EXPECT_TRUE(shell.IsFullScreen());
    EXPECT_TRUE(backend.fullScreen);
    EXPECT_EQ(backend.displayFlags, kit::DisplaySystemMemory | kit::DisplayFullScreen);
    ASSERT_NE(shell.GetBackBuffer(), nullptr);
    EXPECT_EQ(shell.GetBackBuffer()->width, 800);
    EXPECT_EQ(shell.GetBackBuffer()->height, 600);
    EXPECT_NE(before, nullptr);
    EXPECT_TRUE(backend.keyInputOpen);

    EXPECT_EQ(shell.SwitchMode(false), 0);
    EXPECT_FALSE(shell.IsFullScreen());
    EXPECT_EQ(backend.displayFlags, kit::DisplaySystemMemory | kit::DisplayWindowed);
    // The surface stays the same object across the switch, so a held pointer stays good.
    EXPECT_EQ(shell.GetBackBuffer(), &backend.backBuffer);

    // A failed reopen ends the program after its error box.
    backend.openDisplayResult = -7;
    EXPECT_EQ(shell.SwitchMode(true), -7);
    EXPECT_TRUE(shell.IsExitRequested());
    EXPECT_FALSE(backend.hasWindow);
    ASSERT_EQ(backend.messageBoxes.size(), 1u);
    EXPECT_EQ(backend.messageBoxes[0], "Error|Could not open display.\nError code=0xfffffff9.");
}

TEST_F(WindowShellTest, RequestsMadeThroughTheSlots) {
    CountingShell shell(GameConfig());
    // Skipped frame opportunities: the pump waits two more frames.
    EXPECT_EQ(shell.SkipFrames(0), ShellErrorFail);
    EXPECT_EQ(shell.SkipFrames(2), 0);
    uint32_t before = Now();
    shell.Pump(true);
    EXPECT_EQ(Now() - before, 100u);
    EXPECT_EQ(backend.presents, 3);

    // A minimise request is posted when the next frame is due and carried out by the
    // pump after it.
    shell.RequestMinimize();
    backend.onWait = [this](int) { backend.Push(VideoEventType::Restored); };
    shell.Pump(true);
    EXPECT_EQ(shell.suspends, 0);
    shell.Pump(true);
    EXPECT_EQ(shell.suspends, 1);
    EXPECT_EQ(shell.resumes, 1);
    EXPECT_EQ(backend.minimizeRequests, 1);

    // Lost surfaces are restored at the next present.
    backend.surfacesLost = true;
    shell.Pump(true);
    EXPECT_EQ(backend.surfaceRestores, 1);

    // Raising, as the single-instance code asks for it.
    ASSERT_EQ(WindowShell::Main(), &shell);
    WindowShell::Main()->RequestRaise();
    shell.Pump(true);
    EXPECT_EQ(backend.raises, 1);

    // A changed orientation is applied before the next frame and reports the pointer.
    backend.mouseX = 12;
    backend.mouseY = 34;
    shell.SetOrientation(kit::OrientationNormal);
    shell.Pump(true);
    EXPECT_EQ(shell.heard.back(), "move 12,34");
    EXPECT_EQ(shell.GetMousePosition(), Point(12, 34));

    shell.RequestExit();
    EXPECT_TRUE(shell.IsExitRequested());
}

}  // namespace
