// AppWindow.h: the window the display creates: a window shell whose event slots turn
// window events into framework events for the input dispatcher.
#pragma once
#include "framework/WindowShell.h"

class AppWindow : public WindowShell {
public:
    explicit AppWindow(const WindowConfig& config);
    ~AppWindow() override;

    int OnSuspend() override;
    int OnResume() override;
    int OnKeyDown(int virtualKey, KeyList* keys) override;
    int OnKeyUp(int virtualKey, KeyList* keys) override;
    void OnChar(int character) override;
    int OnMouseDown(int x, int y) override;
    int OnMouseUp(int x, int y) override;
    int OnMouseMove(int x, int y) override;

    // The configuration the display builds for the game's window: the application's
    // title and window mode, 30 frames per second, vertical sync from the settings file
    // (UseVsync), the program's icon, a dialog frame.
    static WindowConfig MakeConfig(int width, int height);
};
