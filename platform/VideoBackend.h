// VideoBackend.h: the window, present and event source under the window shell. The
// executable installs the SDL backend; everything else (tests, headless runs) uses the
// null backend, which shows nothing and hands out events a test has queued.
#pragma once
#include <cstdint>

#include "platform/Surface16.h"

namespace kit {

// Key numbers the backends report: the Windows virtual-key numbers, so that the game's
// key table reads as it was designed. Letters are 'A'..'Z', digits '0'..'9'.
struct VirtualKey {
    enum Value : int {
        None = 0,
        Back = 8,
        Tab = 9,
        Return = 13,
        Shift = 16,
        Control = 17,
        Menu = 18,
        Pause = 19,
        Capital = 20,
        Escape = 27,
        Space = 32,
        Prior = 33,
        Next = 34,
        End = 35,
        Home = 36,
        Left = 37,
        Up = 38,
        Right = 39,
        Down = 40,
        Insert = 45,
        Delete = 46,
        F1 = 112,
        F10 = 121,
        F11 = 122,
        F12 = 123,
        LeftShift = 160,
        RightShift = 161,
        LeftControl = 162,
        RightControl = 163,
    };
};

enum class VideoEventType : int {
    None = 0,
    Quit,          // the process was asked to end
    CloseRequest,  // the window's close box, Alt+F4, the window manager's close request
    Minimized,
    Restored,
    FocusGained,
    FocusLost,
    KeyDown,  // key: a VirtualKey; repeat: held and repeated by the system
    KeyUp,
    Char,       // ch: one character of the Windows-1252 code page, 1..255
    MouseMove,  // x, y: display pixels (may lie outside the display)
    MouseDown,  // left button only; clicks: 1 single, 2 double
    MouseUp,
};

struct VideoEvent {
    VideoEventType type = VideoEventType::None;
    int key = 0;
    int ch = 0;
    int x = 0;
    int y = 0;
    int clicks = 1;
    bool repeat = false;
};

// The program's icon as 32-bit ARGB pixels (row-major, width * height).
struct IconImage {
    int width = 0;
    int height = 0;
    const uint32_t* pixels = nullptr;
};

struct WindowParams {
    const char* title = "";
    int width = 800;
    int height = 600;
    bool fullScreen = false;  // desktop full screen with a logical size of width x height
    bool resizable = false;
    const IconImage* icon = nullptr;  // null: the system's default icon
};

// Display-open flags.
constexpr uint32_t DisplayFullScreen = 0x10;
constexpr uint32_t DisplayWindowed = 0x20;
constexpr uint32_t DisplaySystemMemory = 0x40;
constexpr uint32_t DisplayVsync = 0x1000;

constexpr int OrientationNormal = 1;

class VideoBackend {
public:
    virtual ~VideoBackend() = default;

    // Starts the video system; false when it cannot start.
    virtual bool InitVideo() = 0;
    // Opens (and shows) the one window; false on failure.
    virtual bool CreateWindow(const WindowParams& params) = 0;
    // Closes the window (and the display on it); nothing when there is none.
    virtual void DestroyWindow() = 0;
    virtual bool HasWindow() const = 0;
    // An id of the window that stays the same while it exists; 0 when there is none.
    virtual uint32_t WindowId() const = 0;
    // Restyles the open window as desktop full screen or as a window.
    virtual void SetWindowFullScreen(bool fullScreen) = 0;
    virtual void MinimizeWindow() = 0;
    // Brings the window back from minimised and to the front.
    virtual void RestoreAndRaise() = 0;

    // Only OrientationNormal exists; anything else is refused with a negative result.
    virtual int SetOrientation(int orientation) = 0;
    // Opens the presenting display of width x height on the window (negative on failure).
    // The back buffer is kept across a close and reopen of the same size, so a pointer to
    // it stays good.
    virtual int OpenDisplay(uint32_t flags, int width, int height) = 0;
    virtual void CloseDisplay() = 0;
    // The surface the game draws into; null while the display is closed.
    virtual Surface16* BackBuffer() = 0;
    // Shows the back buffer (nothing while suspended or closed).
    virtual int Present() = 0;
    virtual void Suspend() = 0;
    virtual void Resume() = 0;
    // True once after the presenting surfaces were lost; RestoreSurfaces rebuilds them.
    virtual bool CheckSurfacesLost() = 0;
    virtual void RestoreSurfaces() = 0;

    // Key input (text entry) on or off; OpenKeyInput is negative on failure.
    virtual int OpenKeyInput() = 0;
    virtual void CloseKeyInput() = 0;

    // Takes the next waiting event; false when none is waiting.
    virtual bool PollEvent(VideoEvent& event) = 0;
    // Waits until an event is waiting or timeoutMs have passed; takes nothing.
    virtual void WaitEvent(uint32_t timeoutMs) = 0;

    // The pointer position in display pixels of the window's client area; false when
    // unknown. It may lie outside the display.
    virtual bool GetMousePosition(int& x, int& y) = 0;
    // Whether the left button is really down, from every button event seen.
    virtual bool LeftButtonDown() const = 0;

    // A blocking error box; where none can be shown the text goes to stderr.
    virtual void ShowMessageBox(const char* caption, const char* text) = 0;
};

// What the program does when its display is gone for good (the X server ended, the
// connection to it broke). The backend reports the loss once, from inside whichever of its
// calls found it out; the handler must not call the backend again and never returns.
using DisplayLostHandler = void (*)(const char* cause);
void SetDisplayLostHandler(DisplayLostHandler handler);
// Reports the loss: runs the handler. Without one, should it return, or for a second report
// while it runs, the cause goes to stderr and the process ends at once with status 1,
// running no exit handler and no destructor.
[[noreturn]] void ReportDisplayLost(const char* cause);

// The installed backend; the null backend when none is installed.
VideoBackend& GetVideoBackend();
// Installs a backend (null restores the null backend). The caller keeps ownership.
void SetVideoBackend(VideoBackend* backend);

}  // namespace kit
