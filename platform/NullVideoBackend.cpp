// NullVideoBackend.cpp: the headless backend.
#include "platform/NullVideoBackend.h"

#include <cstdio>

#include "platform/Clock.h"
#include "platform/System.h"

namespace kit {

// Keeps the window, display and input state in plain fields and draws nothing. A caller sets the
// fail flags and result codes and queues events; the methods obey them and record what was asked.
// PollEvent hands out the oldest event first, and the button state follows the events it delivers,
// not those still queued. Opening a display needs a window, and Present needs an open display that
// is not suspended.
NullVideoBackend::NullVideoBackend() = default;

NullVideoBackend::~NullVideoBackend() {
    if (hasWindow) DestroyWindow();
}

bool NullVideoBackend::InitVideo() { return !failInit; }

bool NullVideoBackend::CreateWindow(const WindowParams& p) {
    if (failCreateWindow) return false;
    params = p;
    // The title is kept in the object, so params.title does not depend on how long the caller's
    // string lives.
    title = p.title ? p.title : "";
    params.title = title.c_str();
    fullScreen = p.fullScreen;
    hasWindow = true;
    ++windowsCreated;
    // The lambda captures this, so the query must be cleared before the object goes; the
    // destructor does it through DestroyWindow.
    SetLeftButtonQuery([this] { return leftButton; });
    return true;
}

void NullVideoBackend::DestroyWindow() {
    if (!hasWindow) return;
    CloseDisplay();
    hasWindow = false;
    SetLeftButtonQuery(nullptr);
}

void NullVideoBackend::SetWindowFullScreen(bool on) { fullScreen = on; }

void NullVideoBackend::MinimizeWindow() { ++minimizeRequests; }

void NullVideoBackend::RestoreAndRaise() { ++raises; }

int NullVideoBackend::SetOrientation(int value) {
    if (value != OrientationNormal) return -1;
    orientation = value;
    return 0;
}

int NullVideoBackend::OpenDisplay(uint32_t flags, int width, int height) {
    if (openDisplayResult < 0) return openDisplayResult;
    if (!hasWindow || width <= 0 || height <= 0) return -1;
    // At an unchanged size the buffer and its pixels are kept across a close and reopen.
    if (backBuffer.width != width || backBuffer.height != height) backBuffer = Surface16(width, height);
    displayFlags = flags;
    displayOpen = true;
    ++displaysOpened;
    return 0;
}

void NullVideoBackend::CloseDisplay() { displayOpen = false; }

int NullVideoBackend::Present() {
    if (!displayOpen || suspended) return -1;
    ++presents;
    return 0;
}

bool NullVideoBackend::CheckSurfacesLost() {
    // Reports a loss once, because reading the flag clears it.
    bool lost = surfacesLost;
    surfacesLost = false;
    return lost;
}

int NullVideoBackend::OpenKeyInput() {
    if (keyInputResult < 0) return keyInputResult;
    keyInputOpen = true;
    return 0;
}

bool NullVideoBackend::PollEvent(VideoEvent& event) {
    if (events.empty()) return false;
    event = events.front();
    events.pop_front();
    if (event.type == VideoEventType::MouseDown) leftButton = true;
    if (event.type == VideoEventType::MouseUp) leftButton = false;
    return true;
}

void NullVideoBackend::WaitEvent(uint32_t timeoutMs) {
    ++waits;
    // The callback may queue an event, and the wait then ends without sleeping or adding to
    // waitedMs. The count is raised first, so the first call gets 1.
    if (onWait) onWait(waits);
    if (!events.empty()) return;
    waitedMs += timeoutMs;
    GetClock().SleepMs(timeoutMs);
}

bool NullVideoBackend::GetMousePosition(int& x, int& y) {
    // The coordinates are written even without a window; only the return value tells the two cases
    // apart.
    x = mouseX;
    y = mouseY;
    return hasWindow;
}

void NullVideoBackend::ShowMessageBox(const char* caption, const char* text) {
    messageBoxes.push_back(std::string(caption ? caption : "") + "|" + (text ? text : ""));
    if (echoMessageBox) std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
}

void NullVideoBackend::PushKey(VideoEventType type, int key, bool repeat) {
    VideoEvent e;
    e.type = type;
    e.key = key;
    e.repeat = repeat;
    events.push_back(e);
}

void NullVideoBackend::PushChar(int ch) {
    VideoEvent e;
    e.type = VideoEventType::Char;
    e.ch = ch;
    events.push_back(e);
}

void NullVideoBackend::PushMouse(VideoEventType type, int x, int y, int clicks) {
    VideoEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.clicks = clicks;
    events.push_back(e);
}

void NullVideoBackend::Push(VideoEventType type) {
    VideoEvent e;
    e.type = type;
    events.push_back(e);
}

}  // namespace kit
