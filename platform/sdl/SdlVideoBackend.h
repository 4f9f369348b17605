// SdlVideoBackend.h: the window, present and event source over SDL2. One window with a
// renderer and one streaming texture; the 565 back buffer is converted to XRGB8888 at
// every present where the renderer takes no 565. Where SDL's first renderer would draw
// OpenGL on the processor (no GPU driver), SDL's software renderer is taken instead.
// Events are taken one at a time and turned into the kit's events.
#pragma once
#include <cstdint>
#include <deque>
#include <string>

#include "platform/VideoBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace kit {

class SdlVideoBackend : public VideoBackend {
public:
    SdlVideoBackend();
    ~SdlVideoBackend() override;

    bool InitVideo() override;
    bool CreateWindow(const WindowParams& params) override;
    void DestroyWindow() override;
    bool HasWindow() const override { return window_ != nullptr; }
    uint32_t WindowId() const override;
    void SetWindowFullScreen(bool fullScreen) override;
    void MinimizeWindow() override;
    void RestoreAndRaise() override;
    int SetOrientation(int orientation) override;
    int OpenDisplay(uint32_t flags, int width, int height) override;
    void CloseDisplay() override;
    Surface16* BackBuffer() override { return texture_ ? &backBuffer_ : nullptr; }
    int Present() override;
    void Suspend() override { suspended_ = true; }
    void Resume() override { suspended_ = false; }
    bool CheckSurfacesLost() override;
    void RestoreSurfaces() override;
    int OpenKeyInput() override;
    void CloseKeyInput() override;
    bool PollEvent(VideoEvent& event) override;
    void WaitEvent(uint32_t timeoutMs) override;
    bool GetMousePosition(int& x, int& y) override;
    bool LeftButtonDown() const override { return leftButton_; }
    void ShowMessageBox(const char* caption, const char* text) override;

    // The virtual key of an SDL key symbol, 0 for keys the game has no number for.
    static int VirtualKeyFromSdl(int sym);
    // True when an OpenGL renderer's name (GL_RENDERER) is a rasterizer running on the processor.
    static bool IsSoftwareRasterizer(const std::string& glRenderer);

    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    // True when the back buffer is uploaded as it is, the renderer taking RGB565 textures.
    bool PresentsRgb565() const { return texture_ && native565_; }

private:
    // Turns one SDL event into kit events (none, one or several, queued in pending_).
    void Translate(const SDL_Event& e);
    void Queue(VideoEventType type, int key = 0, int ch = 0, int x = 0, int y = 0, int clicks = 1,
               bool repeat = false);
    static bool DummyDriver();
    // SDL's first renderer, or its software one where that would draw OpenGL on the processor.
    SDL_Renderer* CreateRenderer(uint32_t vsync);

    bool videoStarted_ = false;
    bool softwareGl_ = false;  // SDL's first renderer would draw OpenGL on the processor
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    uint32_t displayFlags_ = 0;
    bool native565_ = false;  // the texture is RGB565: the back buffer is uploaded as it is
    bool suspended_ = false;
    bool surfacesLost_ = false;
    bool leftButton_ = false;
    Surface16 backBuffer_;
    std::deque<VideoEvent> pending_;
};

}  // namespace kit
