// DisplayImpl.cpp: the display's window, frame presentation and cursor.
#include "framework/DisplayImpl.h"

#include "framework/AppWindow.h"
#include "framework/ApplicationBase.h"
#include "framework/Image.h"
#include "platform/Clock.h"

namespace {

// Without an application object the answer is true, so the display starts out marked as windowed.
bool ApplicationWantsWindow() {
    ApplicationBase* app = ApplicationBase::Get();
    return app ? app->IsWindowed() : true;
}

}  // namespace

DisplayImpl::DisplayImpl(int w, int h) : width(w), height(h), windowed(ApplicationWantsWindow()) {
    window = new AppWindow(AppWindow::MakeConfig(width, height));
    clipRect = Rect(0, 0, width, height);
    backBuffer = window->Pump(false);
}

DisplayImpl::DisplayImpl(int w, int h, Headless)
    : width(w),
      height(h),
      windowed(ApplicationWantsWindow()),
      ownBuffer(std::make_unique<kit::Surface16>(w, h)) {
    clipRect = Rect(0, 0, width, height);
    // Borrowed from ownBuffer. window stays null here, so Flip keeps this same buffer for the
    // display's whole life.
    backBuffer = ownBuffer.get();
}

DisplayImpl::~DisplayImpl() { delete window; }

// The cursor is drawn after the frame's other draws so that it lies on top, and before Pump, which
// supplies the next back buffer. It goes through DrawImage, so the clip rectangle trims it too.
void DisplayImpl::Flip() {
    Point mouse;
    GetMousePosition(mouse);
    const bool outside = mouse.x < 0 || mouse.x >= width || mouse.y < 0 || mouse.y >= height;
    if (outside) {
        if (!cursorHidden) cursorHidden = true;
    } else if (cursorHidden && (cursorImage || !customCursor)) {
        // Back inside, the cursor shows again unless a custom cursor is wanted and no image is
        // set; then it stays hidden.
        cursorHidden = false;
    }
    if (cursorImage && customCursor && !cursorHidden)
        DrawImage(cursorImage, mouse.x - hotspotX, mouse.y - hotspotY);
    if (frameDelayMs != 0) kit::GetClock().SleepMs(static_cast<uint32_t>(frameDelayMs));
    if (window) backBuffer = window->Pump(true);
}

bool DisplayImpl::IsQuitRequested() { return window ? window->IsExitRequested() : headlessQuit; }

void DisplayImpl::RequestQuit() {
    if (window)
        window->SetExit();
    else
        headlessQuit = true;
}

// Without a window nobody can be asked anything.
bool DisplayImpl::IsQuitAskedByPlayer() { return window && window->IsExitAskedByPlayer(); }

// Leaves headlessQuit alone, so a RequestQuit made without a window still stands.
void DisplayImpl::CancelPlayerQuit() {
    if (window) window->CancelPlayerExit();
}

bool DisplayImpl::IsFrameLate() { return window && window->IsFrameLate(); }

void DisplayImpl::SetWindowed() {
    if (windowed) return;
    if (window) window->SwitchMode(false);
    windowed = true;
}

void DisplayImpl::SetFullscreen() {
    if (!windowed) return;
    if (window) window->SwitchMode(true);
    windowed = false;
}

// The image is borrowed: it must stay alive until another image or null replaces it. With hotspot
// (10, 4) and the mouse at (100, 50), Flip draws it at (90, 46).
void DisplayImpl::SetCursorImage(Image* image, int x, int y) {
    cursorImage = image;
    hotspotX = x;
    hotspotY = y;
    if (customCursor) cursorHidden = image == nullptr;
}

void DisplayImpl::SetCustomCursor(bool on) {
    customCursor = on;
    if (on && !cursorImage && !cursorHidden) cursorHidden = true;
}

void DisplayImpl::GetMousePosition(Point& position) {
    position = window ? window->GetMousePosition() : headlessMouse;
}
