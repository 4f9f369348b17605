// ControllerBase.cpp: display creation, the frame loop and the framework teardown.
#include "framework/ControllerBase.h"

#include "framework/ApplicationBase.h"
#include "framework/Display.h"
#include "framework/InputDispatcher.h"
#include "framework/LogFile.h"

// Builds the display from the application object's settings, runs the frame loop on it and tears
// the framework down. Without an application object no display is made here, and Run returns false
// unless one exists from elsewhere. The default input handlers return false for every event.
ControllerBase::ControllerBase() {
    ApplicationBase* app = ApplicationBase::Get();
    if (!app) return;
    int frameRate = app->GetFrameRate();
    int bitDepth = app->GetBitDepth();
    bool windowed = app->IsWindowed();
    const char* title = app->GetTitle();
    int height = app->GetHeight();
    int width = app->GetWidth();
    Display* display = Display::Create(width, height, title, windowed, bitDepth);
    if (display) display->SetFrameRate(frameRate);
}

ControllerBase::~ControllerBase() {
    Display::DestroyInstance();
    InputDispatcher::DestroyInstance();
    LogFile::DestroyInstance();
}

bool ControllerBase::OnMouse(int, int, int) { return false; }
bool ControllerBase::OnKey(int, int, int) { return false; }
bool ControllerBase::OnMessage(int, int) { return false; }

bool ControllerBase::Run() {
    Display* display = Display::Get();
    if (!display) return false;
    // The quit test comes after Flip, so at least one frame runs, and a quit requested during
    // Update still finishes its frame.
    do {
        Update();
        Draw();
        display->Flip();
    } while (!display->IsQuitRequested());
    return true;
}
