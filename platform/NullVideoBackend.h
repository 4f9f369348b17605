// NullVideoBackend.h: a backend that shows nothing. Events come from a queue that a test
// (or nothing, in a headless run) fills; every request is counted so a test can read it.
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/VideoBackend.h"

namespace kit {

class NullVideoBackend : public VideoBackend {
public:
    NullVideoBackend();
    ~NullVideoBackend() override;

    bool InitVideo() override;
    bool CreateWindow(const WindowParams& params) override;
    void DestroyWindow() override;
    bool HasWindow() const override { return hasWindow; }
    uint32_t WindowId() const override { return hasWindow ? windowId : 0; }
    void SetWindowFullScreen(bool fullScreen) override;
    void MinimizeWindow() override;
    void RestoreAndRaise() override;
    int SetOrientation(int orientation) override;
    int OpenDisplay(uint32_t flags, int width, int height) override;
    void CloseDisplay() override;
    Surface16* BackBuffer() override { return displayOpen ? &backBuffer : nullptr; }
    int Present() override;
    void Suspend() override { suspended = true; }
    void Resume() override { suspended = false; }
    bool CheckSurfacesLost() override;
    void RestoreSurfaces() override { ++surfaceRestores; }
    int OpenKeyInput() override;
    void CloseKeyInput() override { keyInputOpen = false; }
    bool PollEvent(VideoEvent& event) override;
    void WaitEvent(uint32_t timeoutMs) override;
    bool GetMousePosition(int& x, int& y) override;
    bool LeftButtonDown() const override { return leftButton; }
    void ShowMessageBox(const char* caption, const char* text) override;

    // Queueing events.
    void Push(const VideoEvent& event) { events.push_back(event); }
    void PushKey(VideoEventType type, int key, bool repeat = false);
    void PushChar(int ch);
    void PushMouse(VideoEventType type, int x, int y, int clicks = 1);
    void Push(VideoEventType type);

    // Script.
    std::deque<VideoEvent> events;
    bool failInit = false;
    bool failCreateWindow = false;
    int openDisplayResult = 0;  // a negative value makes OpenDisplay fail with it
    int keyInputResult = 0;     // a negative value makes OpenKeyInput fail with it
    bool surfacesLost = false;
    int mouseX = -1, mouseY = -1;  // the pointer; (-1, -1): outside the window
    bool echoMessageBox = false;   // also write message boxes to stderr
    // Called on each wait, with the number of waits so far (a test restores the window
    // after a few waits, for example).
    std::function<void(int)> onWait;

    // Record.
    bool hasWindow = false;
    uint32_t windowId = 7;
    WindowParams params;
    std::string title;
    bool fullScreen = false;
    bool displayOpen = false;
    uint32_t displayFlags = 0;
    int orientation = 0;
    bool suspended = false;
    bool keyInputOpen = false;
    bool leftButton = false;
    int presents = 0;
    int waits = 0;
    uint32_t waitedMs = 0;
    int minimizeRequests = 0;
    int raises = 0;
    int surfaceRestores = 0;
    int windowsCreated = 0;
    int displaysOpened = 0;
    std::vector<std::string> messageBoxes;  // "caption|text"
    Surface16 backBuffer;
};

}  // namespace kit
