// WindowShell.cpp: start-up, the pump and its frame pacing, the window events, the mode
// switch and the error box.
#include "framework/WindowShell.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "platform/Clock.h"
#include "platform/ProgramIcon.h"

// Start-up, event handling, frame pacing and teardown of one window, run over a video backend the
// shell does not own. The constructor sets up the window, display and key input in that order and
// signals failure through exitRequested instead of throwing. Pump then passes waiting events to
// WindowProc and, once none is left, asks IsFrameDue whether to hand out the next back buffer.
// Requests to minimise, raise, exit or change orientation only set a flag or counter the pump acts
// on later, so a handler can make them midway through an event. A window id of 0 means there is no
// window.
uint32_t SharedMainWindow = 0;

namespace {
// How long one wait of a minimised window's pump lasts at most.
constexpr uint32_t kInactiveWaitMs = 250;
// The shell that owns the main window, from its construction to its teardown.
WindowShell* g_mainShell = nullptr;
}  // namespace

WindowShell* WindowShell::Main() { return g_mainShell; }

// The address of the static is the token: never null and the same on every call, which is all the
// constructor's check of config.instance needs.
const void* ProgramInstance() {
    static const char token = 0;
    return &token;
}

bool KeyList::Contains(int key) const {
    for (int i = 0; i < count; ++i)
        if (keys[i] == key) return true;
    return false;
}

void KeyList::Press(int key) {
    // Key 0, a repeated press of a held key and a 33rd key are dropped, so a key is listed once at
    // most and one Release removes it.
    if (key == 0 || Contains(key) || count >= Capacity) return;
    keys[count++] = key;
}

void KeyList::Release(int key) {
    for (int i = 0; i < count; ++i) {
        if (keys[i] == key) {
            // The last key fills the gap, so the list keeps no press order: releasing 65 from 65,
            // 66, 67 leaves 67, 66.
            keys[i] = keys[--count];
            return;
        }
    }
}

WindowShell::WindowShell(const WindowConfig& cfg) : config(cfg) {
    g_mainShell = this;
    if (config.title) std::snprintf(className, sizeof className, "%s WndCls", config.title);
    display = &kit::GetVideoBackend();
    frameTimer = new (std::nothrow) kit::FrameTimer;
    if (!frameTimer) {
        SetError("Out of memory.", 0);
        exitRequested = 1;
        return;
    }
    if (!config.instance || !config.title) {
        SetError("Invalid configuration.", 0);
        exitRequested = 1;
        return;
    }
    if (CreateMainWindow() < 0) {
        exitRequested = 1;  // the teardown shows the error text
        return;
    }
    if (OpenDisplay() < 0) {
        ShowErrorBox();
        exitRequested = 1;
        return;
    }
    if (display->OpenKeyInput() < 0) {
        CloseDisplay();
        ShowErrorBox();
        exitRequested = 1;
        return;
    }
    kit::GetClock().SleepMs(100);
    exitRequested = 0;
    if (OnInit() < 0) exitRequested = 1;
    frameTimer->Start(config.frameRate);
    Pump(false);
}

// OnExit comes first, while the display and key input are still open. The error box needs the
// window, which ShowErrorBox destroys only after showing it.
WindowShell::~WindowShell() {
    OnExit();
    CloseDisplay();
    display->CloseKeyInput();
    keyInput.Clear();
    ShowErrorBox();
    delete frameTimer;
    frameTimer = nullptr;
    if (g_mainShell == this) g_mainShell = nullptr;
}

int WindowShell::RequestExit() {
    SetExit();
    return 0;
}

int WindowShell::RequestMinimize() {
    minimizeRequested = 1;
    return 0;
}

int WindowShell::SkipFrames(int n) {
    if (n == 0) return ShellErrorFail;
    // With n = 2 the next two due frames make IsFrameDue return 0, so the pump presents and waits
    // twice before it hands out a buffer again.
    skipFrames = n;
    return 0;
}

int WindowShell::SetFrameRate(int fps) {
    // Stored as well as applied, because Activate, SwitchMode and an orientation change restart
    // the timer from config.
    config.frameRate = fps;
    if (frameTimer) frameTimer->Start(fps);
    return 0;
}

int WindowShell::SetOrientation(int mode) {
    config.orientation = mode;
    orientationPending = 1;
    return 0;
}

int WindowShell::SetError(const char* text, int code) {
    if (!text) {
        std::snprintf(errorText, sizeof errorText, "%s", "Invalid error code description.");
        return ShellErrorFail;
    }
    std::snprintf(errorText, sizeof errorText, "%s", text);
    if (code != 0) {
        // The first snprintf cuts the text to 259 characters, so the space left is at least 1 and
        // the subtraction cannot wrap; a long text merely loses part of the code suffix.
        const size_t used = std::strlen(errorText);
        std::snprintf(errorText + used, sizeof errorText - used, "\nError code=0x%x.",
                      static_cast<unsigned>(code));
    }
    return 0;
}

// Defaults for derived windows to override. The constructor reads a negative OnInit result as
// failure; key and mouse results become WindowProc's result, which Pump ignores.
int WindowShell::OnInit() { return 0; }
int WindowShell::OnExit() { return 0; }
int WindowShell::OnSuspend() { return 0; }
int WindowShell::OnResume() { return 0; }
int WindowShell::OnKeyDown(int, KeyList*) { return 0; }
int WindowShell::OnKeyUp(int, KeyList*) { return 0; }
void WindowShell::OnChar(int) {}
int WindowShell::OnMouseDown(int, int) { return 0; }
int WindowShell::OnMouseUp(int, int) { return 0; }
int WindowShell::OnDoubleClick(int, int) { return 0; }
int WindowShell::OnMouseMove(int, int) { return 0; }

int WindowShell::CreateMainWindow() {
    if (!display->InitVideo()) {
        SetError("Could not register main window class.", 0);
        return ShellErrorFail;
    }
    kit::WindowParams params;
    params.title = config.title;
    params.width = config.width;
    params.height = config.height;
    params.fullScreen = IsFullScreen();
    // The default windowed frame can be resized; any style of the configuration (the
    // game's dialog frame) cannot.
    params.resizable = !params.fullScreen && config.windowStyle == 0;
    params.icon = config.iconId != 0 ? kit::ProgramIcon(config.iconId) : nullptr;
    if (!display->CreateWindow(params)) {
        SetError("Could not create main window.", 0);
        return ShellErrorFail;
    }
    window = display->WindowId();
    if (window == 0) window = 1;  // a backend without ids still has its one window
    SharedMainWindow = window;
    return 0;
}

int WindowShell::OpenDisplay() {
    if (config.orientation != 0) {
        const int r = display->SetOrientation(config.orientation);
        if (r < 0) {
            SetError("Could not change display mode.", r);
            return r;
        }
    }
    const int r = display->OpenDisplay(config.displayFlags, config.width, config.height);
    if (r < 0) {
        SetError("Could not open display.", r);
        return r;
    }
    return 0;
}

void WindowShell::CloseDisplay() { display->CloseDisplay(); }

// Without an error text this only destroys the window. The shared id is compared before window is
// zeroed, and a later call finds 0 and destroys nothing.
void WindowShell::ShowErrorBox() {
    if (errorText[0] != '\0') display->ShowMessageBox("Error", errorText);
    if (window != 0) {
        display->DestroyWindow();
        if (SharedMainWindow == window) SharedMainWindow = 0;
        window = 0;
    }
}

kit::Surface16* WindowShell::GetBackBuffer() { return window != 0 ? display->BackBuffer() : nullptr; }

Point WindowShell::GetMousePosition() {
    int x = -1, y = -1;
    if (window == 0 || !display->GetMousePosition(x, y)) return Point(-1, -1);
    return Point(x, y);
}

kit::Surface16* WindowShell::Pump(bool present) {
    if (present) PresentAndWait();
    while (!exitRequested) {
        // The exchange takes the request exactly once even if another thread sets it meanwhile;
        // with no window the request is used up without effect.
        if (raiseRequested.exchange(false) && window != 0) display->RestoreAndRaise();
        // The shell's own posted messages come before input, as posted messages do.
        if (minimizePosted > 0) {
            --minimizePosted;
            SuspendWindow();
            continue;
        }
        kit::VideoEvent event;
        if (display->PollEvent(event)) {
            // One event at a time: a handler may run a modal loop that pumps again.
            WindowProc(event);
            // Going back to the loop test means that an event which requests the exit leaves the
            // events behind it unhandled.
            continue;
        }
        // Reached only when no event is waiting. 1 hands out a frame, a negative result ends the
        // program, and 0 waits a frame instead of spinning.
        const int r = IsFrameDue();
        if (r == 1) return GetBackBuffer();
        if (r < 0)
            exitRequested = 1;
        else
            PresentAndWait();
    }
    return GetBackBuffer();
}

int WindowShell::IsFrameDue() {
    if (orientationPending) {
        const int r = display->SetOrientation(config.orientation);
        if (r < 0) {
            SetError("Could not change display mode.", r);
            return r;
        }
        // The pointer may map to another point after the change, so the game is told its position
        // without waiting for a real move; it gets (-1, -1) when there is none.
        const Point p = GetMousePosition();
        OnMouseMove(p.x, p.y);
        frameTimer->Start(config.frameRate);
        orientationPending = 0;
    }
    if (minimizeRequested) {
        // Only queued here: if this call returns 1, the caller still gets its frame and the window
        // is suspended in the next Pump.
        ++minimizePosted;
        minimizeRequested = 0;
    }
    if (active || config.runWhenInactive) {
        if (skipFrames == 0) return 1;
        --skipFrames;
    }
    return 0;
}

int WindowShell::PresentAndWait() {
    if (active) display->Present();
    frameFlags &= ~1u;
    const bool running = active || config.runWhenInactive;
    if (running && frameTimer->WaitNextFrame() == kit::FrameTimer::Late) frameFlags |= 1u;
    if (!running) {
        // A paused game sleeps here until an event or the time limit, so the pump still gets to
        // notice a raise request, which arrives as a flag and not as an event.
        display->WaitEvent(kInactiveWaitMs);
        wasInactive = 1;
    } else {
        wasInactive = 0;
    }
    if (active && display->CheckSurfacesLost()) display->RestoreSurfaces();
    kit::GetClock().SleepMs(0);
    return 0;
}

void WindowShell::Activate() {
    if (active) return;
    display->OpenKeyInput();
    display->Resume();
    active = 1;
    OnResume();
    frameTimer->Start(config.frameRate);
}

// OnSuspend runs while the window still counts as active and the display is not yet suspended.
// Held keys are forgotten because key input closes before their releases could arrive. The test of
// active makes a second queued minimise harmless.
void WindowShell::SuspendWindow() {
    if (!active) return;
    OnSuspend();
    active = 0;
    display->MinimizeWindow();
    display->CloseKeyInput();
    keyInput.Clear();
    display->Suspend();
}

int WindowShell::WindowProc(const kit::VideoEvent& event) {
    using kit::VideoEventType;
    // The far edges are exclusive: at width 800, x = 799 is inside and 800 is not.
    const bool inside = event.x >= 0 && event.y >= 0 && event.x < config.width && event.y < config.height;
    switch (event.type) {
        case VideoEventType::Quit:
            // An outside request to end (a signal: SIGTERM, SIGINT, SIGHUP) ends the game
            // through its normal shutdown without asking anything.
            exitByPlayer = false;
            exitRequested = 1;
            return 0;
        case VideoEventType::CloseRequest:
            // The close box and Alt+F4 end the game through its normal shutdown; the
            // window goes in the teardown.
            if (!exitRequested) SetExit();
            return 0;
        case VideoEventType::Minimized:
            ++minimizePosted;
            return 0;
        case VideoEventType::Restored:
            Activate();
            return 0;
        case VideoEventType::FocusGained:
            // Does nothing if the window only lost focus, hence the OnResume below. After a
            // minimise both calls reach OnResume, so an override must bear being called twice.
            Activate();
            OnResume();
            return 0;
        case VideoEventType::FocusLost:
            // Losing focus leaves active set, so frames go on; only SuspendWindow stops them.
            OnSuspend();
            return 0;
        case VideoEventType::KeyDown:
            // The list is updated before the handler runs, so OnKeyDown finds the new key in it
            // and OnKeyUp no longer finds the released one.
            keyInput.Press(event.key);
            return OnKeyDown(event.key, &keyInput);
        case VideoEventType::KeyUp:
            keyInput.Release(event.key);
            return OnKeyUp(event.key, &keyInput);
        case VideoEventType::Char:
            OnChar(event.ch);
            return 0;
        case VideoEventType::MouseMove:
            // Points outside the client area never reach the game.
            if (!active || !inside) return 0;
            return OnMouseMove(event.x, event.y);
        case VideoEventType::MouseDown:
            if (!inside) return 0;
            // A third quick press, with clicks = 3, also counts as a double click; with the
            // setting off each press is a plain OnMouseDown.
            if (config.doubleClicks && event.clicks >= 2) return OnDoubleClick(event.x, event.y);
            return OnMouseDown(event.x, event.y);
        case VideoEventType::MouseUp:
            if (!inside) return 0;
            return OnMouseUp(event.x, event.y);
        case VideoEventType::None:
            break;
    }
    return 0;
}

// Display and key input are closed before the window changes mode, and the new flags and size are
// stored before OpenDisplay reads them. A failure to reopen either one requests the exit and
// returns the backend's code.
int WindowShell::SwitchMode(bool fullScreen) {
    if (IsFullScreen() == fullScreen) return 0;
    CloseDisplay();
    display->CloseKeyInput();
    keyInput.Clear();
    display->SetWindowFullScreen(fullScreen);
    if (fullScreen)
        config.displayFlags = (config.displayFlags & ~kit::DisplayWindowed) | kit::DisplayFullScreen;
    else
        config.displayFlags = (config.displayFlags & ~kit::DisplayFullScreen) | kit::DisplayWindowed;
    // WindowProc's bounds test uses this size too, so mouse input follows the new mode at once.
    config.width = 800;
    config.height = 600;
    config.zoomWidth = 0;
    config.zoomHeight = 0;
    int r = OpenDisplay();
    if (r < 0) {
        exitRequested = 1;
        ShowErrorBox();
        return r;
    }
    r = display->OpenKeyInput();
    if (r >= 0) {
        frameTimer->Start(config.frameRate);
        return 0;
    }
    exitRequested = 1;
    CloseDisplay();
    ShowErrorBox();
    return r;
}
