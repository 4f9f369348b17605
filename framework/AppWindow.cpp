// AppWindow.cpp: window events into framework events, and the game's window settings.
#include "framework/AppWindow.h"

#include "framework/ApplicationBase.h"
#include "framework/InputDispatcher.h"
#include "framework/InputEvents.h"

// Passes window events on to the shared InputDispatcher and fills in the settings a window is
// created with. Suspend and resume become one Activation message, and keys, characters and mouse
// events become routed input events. The handlers keep no state of their own, and those with a
// return value give 0 whatever the dispatcher does.
AppWindow::AppWindow(const WindowConfig& windowConfig) : WindowShell(windowConfig) {}

AppWindow::~AppWindow() = default;

int AppWindow::OnSuspend() {
    InputDispatcher::Instance()->RouteMessage(MessageId::Activation, 0);
    return 0;
}

int AppWindow::OnResume() {
    InputDispatcher::Instance()->RouteMessage(MessageId::Activation, 1);
    return 0;
}

int AppWindow::OnKeyDown(int virtualKey, KeyList*) {
    // A code of 0 means the key has no framework equivalent, and the event is dropped; OnKeyUp
    // uses the same test, so presses and releases are filtered alike.
    const int code = KeyCodeForVirtualKey(virtualKey);
    if (code != 0) InputDispatcher::Instance()->RouteKey(InputEventType::KeyDown, code, 0);
    return 0;
}

int AppWindow::OnKeyUp(int virtualKey, KeyList*) {
    const int code = KeyCodeForVirtualKey(virtualKey);
    if (code != 0) InputDispatcher::Instance()->RouteKey(InputEventType::KeyUp, code, 0);
    return 0;
}

void AppWindow::OnChar(int character) {
    // Characters travel in the third argument with key code 0, the reverse of the key events.
    InputDispatcher::Instance()->RouteKey(InputEventType::Char, 0, character);
}

int AppWindow::OnMouseDown(int x, int y) {
    InputDispatcher::Instance()->RouteMouse(InputEventType::MouseDown, x, y);
    return 0;
}

int AppWindow::OnMouseUp(int x, int y) {
    InputDispatcher::Instance()->RouteMouse(InputEventType::MouseUp, x, y);
    return 0;
}

int AppWindow::OnMouseMove(int x, int y) {
    InputDispatcher::Instance()->RouteMouse(InputEventType::MouseMove, x, y);
    return 0;
}

WindowConfig AppWindow::MakeConfig(int width, int height) {
    ApplicationBase* app = ApplicationBase::Get();
    WindowConfig c;
    c.instance = ProgramInstance();
    c.title = app ? app->GetTitle() : nullptr;
    c.frameRate = 30;
    // Without an application object the window still gets a configuration: windowed and with no
    // title.
    const bool windowed = app ? app->IsWindowed() : true;
    c.displayFlags = kit::DisplaySystemMemory | (windowed ? kit::DisplayWindowed : kit::DisplayFullScreen);
    // Any value but 0 turns it on; a missing key gives the default 0, which leaves it off.
    if (ReadIniInt("UseVsync", 0, "brc.ini") != 0) c.displayFlags |= kit::DisplayVsync;
    c.orientation = kit::OrientationNormal;
    c.doubleClicks = 0;
    c.runWhenInactive = 0;
    c.width = width;
    c.height = height;
    c.zoomWidth = c.zoomHeight = c.bitDepth = c.refreshRate = 0;
    c.iconId = ProgramIconId;
    c.windowStyle = WindowStyleDialogFrame;
    c.hideCursor = 0;
    return c;
}
