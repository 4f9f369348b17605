// WindowShell.h: the program's one window and its message pump. Each frame the display
// calls Pump(true): present the back buffer, sleep to the next frame of the frame timer,
// then handle every waiting window event (all input reaches the game here) and hand back
// the back buffer of the next frame. While minimised the pump keeps the game inside it.
#pragma once
#include <atomic>
#include <cstdint>

#include "framework/Point.h"
#include "framework/WindowConfig.h"
#include "platform/FrameTimer.h"
#include "platform/Surface16.h"
#include "platform/VideoBackend.h"

// The general failure result of the shell's operations.
constexpr int ShellErrorFail = static_cast<int>(0x80004005u);

// The keys held down, as the shell has seen them go down and up.
struct KeyList {
    static constexpr int Capacity = 32;
    int count = 0;
    int keys[Capacity] = {};
    bool Contains(int key) const;
    void Press(int key);
    void Release(int key);
    void Clear() { count = 0; }
};

class WindowShell {
public:
    explicit WindowShell(const WindowConfig& config);

    virtual int RequestExit();
    virtual int RequestMinimize();
    virtual int SkipFrames(int n);
    virtual int SetFrameRate(int fps);
    virtual int SetOrientation(int mode);
    virtual int SetError(const char* text, int code);
    virtual int OnInit();
    virtual int OnExit();
    virtual int OnSuspend();
    virtual int OnResume();
    virtual int OnKeyDown(int virtualKey, KeyList* keys);
    virtual int OnKeyUp(int virtualKey, KeyList* keys);
    virtual void OnChar(int character);
    virtual int OnMouseDown(int x, int y);
    virtual int OnMouseUp(int x, int y);
    virtual int OnDoubleClick(int x, int y);
    virtual int OnMouseMove(int x, int y);
    // Handles one window event; the result is that of the slot it went to (0 mostly).
    virtual int WindowProc(const kit::VideoEvent& event);
    virtual ~WindowShell();

    // Presents (when asked), waits for the next frame and handles the waiting events;
    // returns the surface to draw the next frame into (null when there is none).
    kit::Surface16* Pump(bool present);
    int SwitchMode(bool fullScreen);
    bool IsExitRequested() const { return exitRequested != 0; }
    // The player's own request to end (the game's Quit): as the close box does.
    void SetExit() {
        exitRequested = 1;
        exitByPlayer = true;
    }
    // True while the exit asked for is the player's (the close box, the game's Quit), not
    // a signal's nor a failure's, and the window is still there to ask in.
    bool IsExitAskedByPlayer() const { return exitRequested != 0 && exitByPlayer && window != 0; }
    // Takes back the player's exit request so that a question can still be asked; an exit
    // from outside or by a failure stays.
    void CancelPlayerExit() {
        if (!IsExitAskedByPlayer()) return;
        exitRequested = 0;
        exitByPlayer = false;
    }
    bool IsFrameLate() const { return (frameFlags & 1u) != 0; }
    bool IsFullScreen() const { return (config.displayFlags & kit::DisplayFullScreen) != 0; }
    bool IsActive() const { return active != 0; }
    // The pointer in window client coordinates; may lie outside the display.
    Point GetMousePosition();
    kit::Surface16* GetBackBuffer();
    const char* GetErrorText() const { return errorText; }
    const WindowConfig& GetConfig() const { return config; }
    uint32_t GetWindowId() const { return window; }

    // Asks the window to come back from minimised and to the front at the next pass of
    // the pump. Safe to call from any thread (the single-instance listener does).
    void RequestRaise() { raiseRequested.store(true); }
    // The shell of the program's main window while one exists, else null.
    static WindowShell* Main();

    // Slot 18's helpers, callable by derived windows.
    int CreateMainWindow();
    int OpenDisplay();
    void CloseDisplay();
    void ShowErrorBox();

protected:
    int IsFrameDue();
    int PresentAndWait();
    void Activate();       // a window activation while inactive
    void SuspendWindow();  // the shell's own minimise message

    uint32_t window = 0;  // the backend's window id, 0 when there is none
    int32_t active = 1;
    int32_t orientationPending = 0;
    int32_t skipFrames = 0;
    int32_t minimizeRequested = 0;
    int32_t exitRequested = 0;
    bool exitByPlayer = false;  // exitRequested was set by the player's own request
    int32_t wasInactive = 0;
    char errorText[260] = {};
    char className[260] = {};
    uint32_t frameFlags = 0;
    WindowConfig config;
    kit::VideoBackend* display = nullptr;  // the video backend, not owned
    KeyList keyInput;
    kit::FrameTimer* frameTimer = nullptr;
    int32_t minimizePosted = 0;  // the shell's own minimise messages waiting in the queue
    std::atomic<bool> raiseRequested{false};
};

// The id of the program's main window (0 when none); the single-instance code reads it.
extern uint32_t SharedMainWindow;
