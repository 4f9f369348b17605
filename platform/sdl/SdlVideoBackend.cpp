// SdlVideoBackend.cpp: the SDL2 window, present and event translation.
#include "platform/sdl/SdlVideoBackend.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Cp1252.h"
#include "platform/PixelConvert.h"
#include "platform/System.h"

namespace kit {

namespace {

struct SdlKey {
    SDL_Keycode sym;
    int virtualKey;
};

// Keys with a number of their own (letters, digits and the function keys are ranges).
const SdlKey kSdlKeys[] = {
    {SDLK_BACKSPACE, VirtualKey::Back}, {SDLK_TAB, VirtualKey::Tab},
    {SDLK_RETURN, VirtualKey::Return},  {SDLK_KP_ENTER, VirtualKey::Return},
    {SDLK_ESCAPE, VirtualKey::Escape},  {SDLK_SPACE, VirtualKey::Space},
    {SDLK_PAGEUP, VirtualKey::Prior},   {SDLK_PAGEDOWN, VirtualKey::Next},
    {SDLK_END, VirtualKey::End},        {SDLK_HOME, VirtualKey::Home},
    {SDLK_LEFT, VirtualKey::Left},      {SDLK_UP, VirtualKey::Up},
    {SDLK_RIGHT, VirtualKey::Right},    {SDLK_DOWN, VirtualKey::Down},
    {SDLK_INSERT, VirtualKey::Insert},  {SDLK_DELETE, VirtualKey::Delete},
    {SDLK_LSHIFT, VirtualKey::Shift},   {SDLK_RSHIFT, VirtualKey::Shift},
    {SDLK_LCTRL, VirtualKey::Control},  {SDLK_RCTRL, VirtualKey::Control},
    {SDLK_LALT, VirtualKey::Menu},      {SDLK_RALT, VirtualKey::Menu},
    {SDLK_PAUSE, VirtualKey::Pause},    {SDLK_CAPSLOCK, VirtualKey::Capital},
};

// The characters the system types for keys that SDL reports no text for.
int ControlCharacter(int virtualKey) {
    switch (virtualKey) {
        case VirtualKey::Back:
            return 8;
        case VirtualKey::Tab:
            return 9;
        case VirtualKey::Return:
            return 13;
        case VirtualKey::Escape:
            return 27;
        default:
            return 0;
    }
}

// The name the current OpenGL context gives for what draws it, empty when none answers.
std::string CurrentGlRenderer() {
    if (!SDL_GL_GetCurrentContext()) return {};
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

// In a child process: starts SDL's video, makes the renderer SDL would choose first and
// writes its GL_RENDERER (nothing for a renderer without OpenGL) to fd. Never returns.
[[noreturn]] void AnswerFirstRenderer(int fd) {
    std::string name;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
        SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
        SDL_RendererInfo info{};
        if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
            std::strncmp(info.name, "opengl", 6) == 0)
            name = CurrentGlRenderer();
    }
    for (size_t done = 0; done < name.size();) {
        const ssize_t n = ::write(fd, name.data() + done, name.size() - done);
        if (n <= 0 && errno != EINTR) break;
        if (n > 0) done += static_cast<size_t>(n);
    }
    _exit(0);  // no exit handlers: they belong to the parent
}

// GL_RENDERER of the renderer SDL would choose first, asked in a child process: an OpenGL
// driver once loaded never leaves (Mesa's llvmpipe alone keeps about 60 MB and a thread per
// core), so only the child maps it. Empty when the child gives no answer within 5 s.
std::string AskFirstRenderer() {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        AnswerFirstRenderer(fds[1]);
    }
    ::close(fds[1]);
    std::string name;
    if (child > 0) {
        pollfd answer{fds[0], POLLIN, 0};
        char buffer[256];
        for (;;) {
            const int ready = ::poll(&answer, 1, 5000);
            if (ready < 0 && errno == EINTR) continue;
            if (ready <= 0) {
                ::kill(child, SIGKILL);  // hung in a driver: no answer
                name.clear();
                break;
            }
            const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            if (name.size() < 4096) name.append(buffer, static_cast<size_t>(n));
        }
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    ::close(fds[0]);
    return name;
}

// SIGHUP (the terminal the game was started from closed, a logout) is a request to end
// like SIGTERM and SIGINT, which SDL itself turns into its quit event. SIGPIPE is ignored:
// a write to an X server that has just gone would otherwise end the game at once, unsaved;
// ignored, the write fails and Xlib reports the lost connection (below).
volatile sig_atomic_t g_hangUp = 0;

void OnHangUp(int) { g_hangUp = 1; }

struct TakenSignal {
    int number;
    void (*handler)(int);
    bool taken;
};
TakenSignal g_takenSignals[] = {{SIGHUP, &OnHangUp, false}, {SIGPIPE, SIG_IGN, false}};

void TakeSignals() {
    for (TakenSignal& s : g_takenSignals) {
        struct sigaction current {};
        // A run started under nohup (SIGHUP ignored) keeps ignoring it.
        if (s.taken || ::sigaction(s.number, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
        struct sigaction action {};
        action.sa_handler = s.handler;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        s.taken = ::sigaction(s.number, &action, nullptr) == 0;
    }
}

void ReleaseSignals() {
    for (TakenSignal& s : g_takenSignals) {
        if (!s.taken) continue;
        ::signal(s.number, SIG_DFL);
        s.taken = false;
    }
}

// Xlib's fatal I/O error: the X server is gone (it ended, the connection broke). Left to
// itself Xlib prints its message and calls exit(), whose handlers and static destructors
// call into SDL and X11 again on the dead connection (runs were seen to spin there at
// 100 % of a core). The game is told instead, saves and ends: this never returns to Xlib.
using XDisplayStringFunction = char* (*)(void* display);
XDisplayStringFunction g_xDisplayString = nullptr;

int OnXConnectionLost(void* display) {
    const int error = errno;
    const char* name = g_xDisplayString && display ? g_xDisplayString(display) : nullptr;
    if (!name || !*name) name = "the X server";
    char cause[320];
    if (error == EPIPE || error == 0)
        std::snprintf(cause, sizeof cause, "X connection to %s broken (explicit kill or server shutdown)", name);
    else
        std::snprintf(cause, sizeof cause, "X connection to %s broken (%s)", name, std::strerror(error));
    ReportDisplayLost(cause);
}

// Installs the handler above in the libX11 that SDL's X11 driver has loaded (SDL loads it
// itself, so the game does not link it); nothing under any other video driver.
void CatchXConnectionLoss() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    void* x11 = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!x11) return;
    using IoErrorHandler = int (*)(void*);
    using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);
    auto setHandler = reinterpret_cast<SetIoErrorHandler>(::dlsym(x11, "XSetIOErrorHandler"));
    g_xDisplayString = reinterpret_cast<XDisplayStringFunction>(::dlsym(x11, "XDisplayString"));
    if (setHandler) setHandler(&OnXConnectionLost);
    // The library stays loaded while SDL's video runs; the extra reference keeps it for
    // the handler to the end.
}

}  // namespace

bool SdlVideoBackend::IsSoftwareRasterizer(const std::string& glRenderer) {
    // Mesa's llvmpipe, softpipe and its old swrast ("Software Rasterizer"). A GPU driver
    // built on LLVM (radeonsi) names "LLVM" too, but never "llvmpipe".
    std::string name;
    for (char c : glRenderer) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* software : {"llvmpipe", "softpipe", "software rasterizer"})
        if (name.find(software) != std::string::npos) return true;
    return false;
}

SDL_Renderer* SdlVideoBackend::CreateRenderer(uint32_t vsync) {
    SDL_Renderer* renderer = nullptr;
    // OpenGL drawn by the processor is no faster than SDL's own software renderer and costs
    // far more memory: then SDL's software renderer draws, unless vertical sync is asked for,
    // which only OpenGL can give (SDL's software renderer cannot wait for the display).
    if (softwareGl_ && vsync == 0) {
        // The window's pixels go to the screen through SDL's own surface, not through a
        // texture of SDL's OpenGL renderer. Where the video driver has no surface of its own
        // (Wayland) the software renderer fails and the first renderer draws after all.
        const char* before = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        const std::string previous = before ? before : "";
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, before ? previous.c_str() : nullptr);
    }
    if (!renderer) renderer = SDL_CreateRenderer(window_, -1, vsync);
    if (!renderer) renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    return renderer;
}

SdlVideoBackend::SdlVideoBackend() = default;

SdlVideoBackend::~SdlVideoBackend() {
    DestroyWindow();
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoStarted_ = false;
        ReleaseSignals();
    }
}

int SdlVideoBackend::VirtualKeyFromSdl(int sym) {
    if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + (sym - SDLK_a);
    if (sym >= SDLK_0 && sym <= SDLK_9) return '0' + (sym - SDLK_0);
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return VirtualKey::F1 + (sym - SDLK_F1);
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return 97 + (sym - SDLK_KP_1);  // the number pad
    if (sym == SDLK_KP_0) return 96;
    for (const SdlKey& k : kSdlKeys)
        if (k.sym == sym) return k.virtualKey;
    return 0;
}

bool SdlVideoBackend::InitVideo() {
    if (videoStarted_) return true;
    // Asked before SDL's video starts here, so the child starts its own; headless runs
    // (the dummy driver) have no OpenGL to ask about.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && !DummyDriver()) softwareGl_ = IsSoftwareRasterizer(AskFirstRenderer());
    // The close box is the window's close request only: SDL's quit event is left to the
    // signals, which ask nothing before the game ends.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL video: %s\n", SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    TakeSignals();
    CatchXConnectionLoss();
    return true;
}

bool SdlVideoBackend::CreateWindow(const WindowParams& params) {
    if (window_) return true;
    if (!InitVideo()) return false;
    Uint32 flags = 0;
    if (params.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (params.resizable) flags |= SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(params.title ? params.title : "", SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, params.width, params.height, flags);
    if (!window_) {
        std::fprintf(stderr, "SDL window: %s\n", SDL_GetError());
        return false;
    }
    if (params.icon && params.icon->pixels) {
        SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint32_t*>(params.icon->pixels), params.icon->width, params.icon->height, 32,
            params.icon->width * 4, SDL_PIXELFORMAT_ARGB8888);
        if (icon) {
            SDL_SetWindowIcon(window_, icon);
            SDL_FreeSurface(icon);
        }
    }
    // The game draws its own pointer; the system's is never shown over the window.
    SDL_ShowCursor(SDL_DISABLE);
    leftButton_ = false;
    SetLeftButtonQuery([this] { return leftButton_; });
    return true;
}

void SdlVideoBackend::DestroyWindow() {
    CloseDisplay();
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SetLeftButtonQuery(nullptr);
    }
    pending_.clear();
}

uint32_t SdlVideoBackend::WindowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

void SdlVideoBackend::SetWindowFullScreen(bool fullScreen) {
    if (!window_) return;
    SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlVideoBackend::MinimizeWindow() {
    if (window_) SDL_MinimizeWindow(window_);
}

void SdlVideoBackend::RestoreAndRaise() {
    if (!window_) return;
    SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
}

int SdlVideoBackend::SetOrientation(int orientation) { return orientation == OrientationNormal ? 0 : -1; }

int SdlVideoBackend::OpenDisplay(uint32_t flags, int width, int height) {
    if (!window_ || width <= 0 || height <= 0) return -1;
    CloseDisplay();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    const Uint32 vsync = (flags & DisplayVsync) ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_ = CreateRenderer(vsync);
    if (!renderer_) {
        std::fprintf(stderr, "SDL renderer: %s\n", SDL_GetError());
        return -2;
    }
    SDL_RenderSetLogicalSize(renderer_, width, height);
    // Where an accelerated renderer takes 565 textures the back buffer is uploaded as it is.
    // Elsewhere each frame is widened to XRGB8888 first: the software renderer would widen
    // 565 itself, no faster and with other rounding (full green shows as 0xFE).
    SDL_RendererInfo info{};
    bool native565 = false;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED))
        for (Uint32 i = 0; i < info.num_texture_formats; ++i)
            native565 = native565 || info.texture_formats[i] == SDL_PIXELFORMAT_RGB565;
    texture_ = SDL_CreateTexture(renderer_, native565 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB888,
                                 SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture_) {
        std::fprintf(stderr, "SDL texture: %s\n", SDL_GetError());
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        return -3;
    }
    // A window's client area is the display; full screen shows it scaled with bars.
    if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN)) SDL_SetWindowSize(window_, width, height);
    if (backBuffer_.width != width || backBuffer_.height != height) backBuffer_ = Surface16(width, height);
    native565_ = native565;
    displayFlags_ = flags;
    return 0;
}

void SdlVideoBackend::CloseDisplay() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

int SdlVideoBackend::Present() {
    if (!texture_ || suspended_) return -1;
    void* pixels = nullptr;
    int pitch = 0;
    if (native565_) {
        SDL_UpdateTexture(texture_, nullptr, backBuffer_.pixels.data(), backBuffer_.width * 2);
    } else if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
        // Widened straight into the texture's own pixels: no frame-sized buffer of ours
        // in between, and one copy less.
        const size_t width = static_cast<size_t>(backBuffer_.width);
        for (int y = 0; y < backBuffer_.height; ++y)
            Convert565ToXrgb8888(backBuffer_.Row(y),
                                 reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) +
                                                             static_cast<size_t>(y) * static_cast<size_t>(pitch)),
                                 width);
        SDL_UnlockTexture(texture_);
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    return 0;
}

bool SdlVideoBackend::CheckSurfacesLost() {
    const bool lost = surfacesLost_;
    surfacesLost_ = false;
    return lost;
}

void SdlVideoBackend::RestoreSurfaces() {
    if (!renderer_) return;
    // Rebuild the renderer and texture; the back buffer itself is ours and survives.
    OpenDisplay(displayFlags_, backBuffer_.width, backBuffer_.height);
}

int SdlVideoBackend::OpenKeyInput() {
    SDL_StartTextInput();
    return 0;
}

void SdlVideoBackend::CloseKeyInput() {
    if (videoStarted_) SDL_StopTextInput();
}

void SdlVideoBackend::Queue(VideoEventType type, int key, int ch, int x, int y, int clicks, bool repeat) {
    VideoEvent e;
    e.type = type;
    e.key = key;
    e.ch = ch;
    e.x = x;
    e.y = y;
    e.clicks = clicks;
    e.repeat = repeat;
    pending_.push_back(e);
}

void SdlVideoBackend::Translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            Queue(VideoEventType::Quit);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    Queue(VideoEventType::CloseRequest);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    Queue(VideoEventType::Minimized);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    Queue(VideoEventType::Restored);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Queue(VideoEventType::FocusGained);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Queue(VideoEventType::FocusLost);
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // With Alt held a key is a system key (Alt+Tab, Alt+F4, menus): not the game's.
            if (e.key.keysym.mod & KMOD_ALT) break;
            const int vk = VirtualKeyFromSdl(e.key.keysym.sym);
            if (vk == 0) break;
            const bool down = e.type == SDL_KEYDOWN;
            Queue(down ? VideoEventType::KeyDown : VideoEventType::KeyUp, vk, 0, 0, 0, 1, e.key.repeat != 0);
            // SDL types no control characters: make the ones the system types for these keys.
            const int ch = down ? ControlCharacter(vk) : 0;
            if (ch != 0) Queue(VideoEventType::Char, 0, ch);
            break;
        }
        case SDL_TEXTINPUT: {
            std::string bytes;
            Utf8ToCp1252(e.text.text, bytes);
            for (char c : bytes) Queue(VideoEventType::Char, 0, static_cast<unsigned char>(c));
            break;
        }
        case SDL_MOUSEMOTION:
            Queue(VideoEventType::MouseMove, 0, 0, e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            // Every left-button event counts for the button's state, also those outside
            // the client area, which the shell drops.
            leftButton_ = e.type == SDL_MOUSEBUTTONDOWN;
            Queue(leftButton_ ? VideoEventType::MouseDown : VideoEventType::MouseUp, 0, 0, e.button.x,
                  e.button.y, e.button.clicks);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            surfacesLost_ = true;
            break;
        default:
            break;
    }
}

bool SdlVideoBackend::PollEvent(VideoEvent& event) {
    if (g_hangUp) {
        g_hangUp = 0;
        Queue(VideoEventType::Quit);
    }
    while (pending_.empty()) {
        if (!videoStarted_) return false;
        SDL_Event e;
        if (!SDL_PollEvent(&e)) return false;
        Translate(e);
    }
    event = pending_.front();
    pending_.pop_front();
    return true;
}

void SdlVideoBackend::WaitEvent(uint32_t timeoutMs) {
    if (!pending_.empty() || !videoStarted_ || g_hangUp) return;
    SDL_WaitEventTimeout(nullptr, static_cast<int>(timeoutMs));
}

bool SdlVideoBackend::GetMousePosition(int& x, int& y) {
    if (!window_) return false;
    int wx = 0, wy = 0;
    if (SDL_GetMouseFocus() == window_) {
        SDL_GetMouseState(&wx, &wy);
    } else {
        int gx = 0, gy = 0, left = 0, top = 0;
        SDL_GetGlobalMouseState(&gx, &gy);
        SDL_GetWindowPosition(window_, &left, &top);
        wx = gx - left;
        wy = gy - top;
    }
    if (renderer_) {
        float lx = 0.0f, ly = 0.0f;
        SDL_RenderWindowToLogical(renderer_, wx, wy, &lx, &ly);
        x = static_cast<int>(std::floor(lx));
        y = static_cast<int>(std::floor(ly));
    } else {
        x = wx;
        y = wy;
    }
    return true;
}

bool SdlVideoBackend::DummyDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) driver = std::getenv("SDL_VIDEODRIVER");
    return driver && std::strcmp(driver, "dummy") == 0;
}

void SdlVideoBackend::ShowMessageBox(const char* caption, const char* text) {
    if (!caption) caption = "";
    if (!text) text = "";
    // A headless run must never block on a box nobody can see.
    if (DummyDriver() || SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, window_) != 0)
        std::fprintf(stderr, "%s: %s\n", caption, text);
}

}  // namespace kit
