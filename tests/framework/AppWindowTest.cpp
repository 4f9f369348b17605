// AppWindowTest.cpp: window events into framework events (the key table, characters,
// mouse, activation) and the game's window configuration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/AppWindow.h"
#include "framework/ApplicationBase.h"
#include "framework/EventListener.h"
#include "framework/InputDispatcher.h"
#include "platform/NullVideoBackend.h"
#include "platform/System.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/TestApplication.h"
#include "tests/support/TestSupport.h"

namespace {

using kit::VideoEventType;
using kit::VirtualKey;

// Pushes window events into a NullVideoBackend and checks what listeners hear once AppWindow::Pump
// has run, then checks what AppWindow::MakeConfig returns. A window test builds a TestApplication,
// then the window, adds EventRecorders to the InputDispatcher singleton, pushes events and
// compares the recorded strings. The backend pointer and the dispatcher are process-wide, so the
// fixture installs the one before any window exists and gives up both at teardown. The key table
// needs none of this and is checked directly.
class AppWindowTest : public GameTestBase {
protected:
    AppWindowTest() { kit::SetVideoBackend(&backend); }
    ~AppWindowTest() override {
        // The recorders are locals of the test bodies and already gone here, and no test removes
        // them by hand, so the dispatcher goes together with its listener list.
        InputDispatcher::DestroyInstance();
        // This body runs before the members are destroyed, so the global pointer lets go of the
        // backend while it is still alive.
        kit::SetVideoBackend(nullptr);
    }
    kit::NullVideoBackend backend;
};

TEST(KeyTable, MapsExactlyTheGamesKeys) {
    struct Case {
        int virtualKey;
        int code;
    };
    // A result of 0 means that the key has no code. The sided keys have one, so LeftShift maps to
    // a code while the plain Shift gives 0.
    const Case cases[] = {
        {VirtualKey::Escape, KeyCode::Escape},
        {VirtualKey::Back, KeyCode::Backspace},
        {VirtualKey::Tab, KeyCode::Tab},
        {VirtualKey::Return, KeyCode::Enter},
        {VirtualKey::Left, KeyCode::Left},
        {VirtualKey::Right, KeyCode::Right},
        {VirtualKey::Up, KeyCode::Up},
        {VirtualKey::Down, KeyCode::Down},
        {VirtualKey::Prior, KeyCode::PageUp},
        {VirtualKey::Next, KeyCode::PageDown},
        {VirtualKey::Home, KeyCode::Home},
        {VirtualKey::End, KeyCode::End},
        {VirtualKey::Insert, KeyCode::Insert},
        {VirtualKey::Delete, KeyCode::Delete},
        {VirtualKey::LeftShift, KeyCode::LeftShift},
        {VirtualKey::RightShift, KeyCode::RightShift},
        {VirtualKey::LeftControl, KeyCode::LeftControl},
        {VirtualKey::RightControl, KeyCode::RightControl},
        {112, KeyCode::F1},
        {113, KeyCode::F2},
        {116, KeyCode::F5},
        {121, KeyCode::F10},
        // No code: generic Shift and Control, F11, F12, letters, digits, space, Alt.
        {VirtualKey::Shift, 0},
        {VirtualKey::Control, 0},
        {VirtualKey::F11, 0},
        {VirtualKey::F12, 0},
        {'A', 0},
        {'0', 0},
        {VirtualKey::Space, 0},
        {VirtualKey::Menu, 0},
        {0, 0},
    };
    for (const Case& tc : cases) EXPECT_EQ(KeyCodeForVirtualKey(tc.virtualKey), tc.code) << tc.virtualKey;
}

TEST_F(AppWindowTest, WindowEventsBecomeFrameworkEvents) {
    TestApplication game(true);
    AppWindow window(AppWindow::MakeConfig(800, 600));
    ASSERT_FALSE(window.IsExitRequested());
    EventRecorder recorder;
    InputDispatcher::Instance()->AddListener(&recorder, ListenerChannel::All, false);

    struct Case {
        const char* what;
        std::vector<kit::VideoEvent> events;
        // Key strings hold type, key code and character: Escape gives type 6 when pressed, 5 for
        // its character 27 and 7 when released. Mouse strings hold type, x and y, with 1 for a
        // move, 2 for a press and 3 for a release.
        std::vector<std::string> heard;
    };
    auto key = [](VideoEventType t, int vk) {
        kit::VideoEvent e;
        e.type = t;
        e.key = vk;
        return e;
    };
    // The character is passed as an int so that 233 stays 233; a signed char would make it
    // negative.
    auto chr = [](int ch) {
        kit::VideoEvent e;
        e.type = VideoEventType::Char;
        e.ch = ch;
        return e;
    };
    auto mouse = [](VideoEventType t, int x, int y) {
        kit::VideoEvent e;
        e.type = t;
        e.x = x;
        e.y = y;
        return e;
    };
    auto plain = [](VideoEventType t) {
        kit::VideoEvent e;
        e.type = t;
        return e;
    };
    // A key that KeyCodeForVirtualKey maps to 0 is dropped, but its character still passes. Shift
    // with A pushes five events and only the character 65 is heard. Repeats are not filtered: two
    // presses of F1 without a release give two events.
    const Case cases[] = {
        {"Escape with its character",
         {key(VideoEventType::KeyDown, VirtualKey::Escape), chr(27),
          key(VideoEventType::KeyUp, VirtualKey::Escape)},
         {"key 6,1000,0", "key 5,0,27", "key 7,1000,0"}},
        {"Shift and A: one character and no key events",
         {key(VideoEventType::KeyDown, VirtualKey::Shift), key(VideoEventType::KeyDown, 'A'), chr('A'),
          key(VideoEventType::KeyUp, 'A'), key(VideoEventType::KeyUp, VirtualKey::Shift)},
         {"key 5,0,65"}},
        {"F11 and F12 make nothing",
         {key(VideoEventType::KeyDown, VirtualKey::F11), key(VideoEventType::KeyDown, 123)},
         {}},
        {"F1 held and repeated",
         {key(VideoEventType::KeyDown, VirtualKey::F1), key(VideoEventType::KeyDown, VirtualKey::F1)},
         {"key 6,1018,0", "key 6,1018,0"}},
        {"a character of the high half", {chr(233)}, {"key 5,0,233"}},
        {"the mouse keeps its display position",
         {mouse(VideoEventType::MouseMove, 120, 76), mouse(VideoEventType::MouseDown, 121, 77),
          mouse(VideoEventType::MouseUp, 122, 78)},
         {"mouse 1,120,76", "mouse 2,121,77", "mouse 3,122,78"}},
        {"focus loss and gain",
         {plain(VideoEventType::FocusLost), plain(VideoEventType::FocusGained)},
         {"msg 32769,0,0", "msg 32769,1,0"}},
    };
    for (const Case& tc : cases) {
        // The window and the recorder serve all rows, so the strings of the previous row must go
        // first.
        recorder.heard.clear();
        for (const kit::VideoEvent& e : tc.events) backend.Push(e);
        // One call has to empty the queue, since an event left behind would turn up in the next
        // row.
        window.Pump(true);
        EXPECT_EQ(recorder.heard, tc.heard) << tc.what;
    }
}

TEST_F(AppWindowTest, ActivationReachesTheControllerBehindAModalBarrier) {
    TestApplication game(true);
    AppWindow window(AppWindow::MakeConfig(800, 600));
    EventRecorder controller, dialog;
    InputDispatcher::Instance()->AddListener(&controller, ListenerChannel::Messages, false);
    InputDispatcher::Instance()->AddListener(&dialog, ListenerChannel::All, false);
    // The dialog is now the barrier, and the controller was added before it. Activation messages
    // must still reach both, so the two recorders are compared with the same list.
    InputDispatcher::Instance()->SetBarrier(&dialog);
    backend.Push(VideoEventType::FocusLost);
    backend.Push(VideoEventType::Minimized);
    // Only two events are queued before the single Pump call, yet four messages are expected. The
    // other two come from this hook, which the backend runs when Pump waits while the window is
    // inactive.
    backend.onWait = [this](int) {
        backend.Push(VideoEventType::Restored);
        backend.Push(VideoEventType::FocusGained);
    };
    window.Pump(true);
    // FocusLost and Minimized each send 32769 with 0, Restored and FocusGained each send it with
    // 1. Equal messages in a row are not merged.
    const std::vector<std::string> expected = {"msg 32769,0,0", "msg 32769,0,0", "msg 32769,1,0",
                                               "msg 32769,1,0"};
    EXPECT_EQ(controller.heard, expected);
    EXPECT_EQ(dialog.heard, expected);
}

TEST_F(AppWindowTest, TheGamesWindowConfiguration) {
    struct Case {
        bool windowed;
        const char* ini;
        uint32_t flags;
    };
    // Every row has the system memory flag and exactly one of the two mode flags. Vsync is added
    // for any nonzero UseVsync, so 2 counts as on, while a missing file and 0 both leave it off.
    // The last row shows that section and key names ignore case.
    const Case cases[] = {
        {true, nullptr, kit::DisplaySystemMemory | kit::DisplayWindowed},
        {false, nullptr, kit::DisplaySystemMemory | kit::DisplayFullScreen},
        {true, "[brc]\nUseVsync=1\n", kit::DisplaySystemMemory | kit::DisplayWindowed | kit::DisplayVsync},
        {true, "[brc]\nUseVsync=0\n", kit::DisplaySystemMemory | kit::DisplayWindowed},
        {false, "[BRC]\nusevsync=2\n", kit::DisplaySystemMemory | kit::DisplayFullScreen | kit::DisplayVsync},
    };
    for (const Case& tc : cases) {
        // The rows share one folder, so a row without settings deletes the file instead of relying
        // on its place in the table.
        if (tc.ini)
            folder.WriteText("brc.ini", tc.ini);
        else
            kit::RemoveFile(folder.File("brc.ini"));
        // MakeConfig is given only the size; the mode reaches it through this application, which
        // therefore has to exist first.
        TestApplication game(tc.windowed);
        const WindowConfig c = AppWindow::MakeConfig(800, 600);
        // A null text must not be streamed, hence the substitute in the message.
        EXPECT_EQ(c.displayFlags, tc.flags) << (tc.ini ? tc.ini : "no file");
        EXPECT_STREQ(c.title, "Korubi");
        EXPECT_EQ(c.frameRate, 30);
        EXPECT_EQ(c.orientation, 1);
        EXPECT_EQ(c.width, 800);
        EXPECT_EQ(c.height, 600);
        EXPECT_EQ(c.iconId, 101);
        EXPECT_EQ(c.windowStyle, 0x400000u);
        EXPECT_EQ(c.doubleClicks, 0);
        EXPECT_EQ(c.runWhenInactive, 0);
        EXPECT_NE(c.instance, nullptr);

        // The window opens in the mode of the saved option from the first frame.
        kit::NullVideoBackend fresh;
        // A new backend for each row ensures that the mode and flags read below were set by this
        // window and not by an earlier one.
        kit::SetVideoBackend(&fresh);
        {
            // The inner block destroys the window while its backend is still installed.
            AppWindow window(c);
            EXPECT_EQ(fresh.fullScreen, !tc.windowed);
            EXPECT_EQ(window.IsFullScreen(), !tc.windowed);
            EXPECT_EQ(fresh.displayFlags, tc.flags);
        }
        // The row's backend dies at the end of this pass, so the global pointer has to return to
        // the fixture's backend before that.
        kit::SetVideoBackend(&backend);
    }
}

}  // namespace
