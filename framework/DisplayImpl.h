// DisplayImpl.h: the display's state and the drawing code behind Display.
#pragma once
#include <cstdint>
#include <memory>

#include "framework/Color.h"
#include "framework/Point.h"
#include "framework/Rect.h"
#include "platform/Surface16.h"

class AppWindow;
class BitmapFont;
class FrameGridImage;
class FrameStripImage;
class Image;
class ImageImpl;
class TextObserver;

// The default text colour: white, never changed.
inline constexpr Color kDefaultTextColor = kColorWhite;

class DisplayImpl {
public:
    // Builds the window and takes its first back buffer.
    DisplayImpl(int width, int height);
    // No window: draws into a back buffer of its own; the mouse position is set by hand.
    struct Headless {};
    DisplayImpl(int width, int height, Headless);
    ~DisplayImpl();
    DisplayImpl(const DisplayImpl&) = delete;
    DisplayImpl& operator=(const DisplayImpl&) = delete;

    void Flip();
    bool IsQuitRequested();
    void RequestQuit();
    bool IsQuitAskedByPlayer();
    void CancelPlayerQuit();
    bool IsFrameLate();
    void SetWindowed();
    void SetFullscreen();
    void SetCursorImage(Image* image, int x, int y);
    void SetCustomCursor(bool on);
    void GetMousePosition(Point& position);
    void SetClipRect(int left, int top, int right, int bottom) { clipRect = Rect(left, top, right, bottom); }
    void ResetClipRect() { clipRect = Rect(0, 0, width, height); }

    // Drawing; see Display.
    void DrawImage(Image* image, int x, int y);
    void DrawImageAlpha(Image* image, int x, int y, float alpha);
    void DrawImageRect(Image* image, int x, int y, Rect source);
    void DrawStripFrame(FrameStripImage* image, int x, int y, int frame);
    void DrawGridFrame(FrameGridImage* image, int x, int y, int row, int column);
    void DrawGridFrameIndex(FrameGridImage* image, int x, int y, int index);
    void DrawGridFrameIndexAlpha(FrameGridImage* image, int x, int y, int index, float alpha);
    void DrawImageScaledAlpha(Image* image, int x, int y, float alpha, int percent);
    void DrawGridFrameScaledAlpha(FrameGridImage* image, int x, int y, int row, int column, float alpha,
                                  int percent);
    void DrawGridFrameIndexScaledAlpha(FrameGridImage* image, int x, int y, int index, float alpha,
                                       int percent);
    void FillRect(Rect rect, float red, float green, float blue, float alpha);
    void DrawLineRgba(int x1, int y1, int x2, int y2, float red, float green, float blue);
    void DrawRectOutline(Rect rect, float red, float green, float blue);
    void DrawString(const char* text, int x, int y, Color color, BitmapFont* font);
    void DrawStringRight(const char* text, int x, int y, Color color, BitmapFont* font);
    void DrawStringCentered(const char* text, int x, int y, Color color, BitmapFont* font);
    void DrawStringCenteredBetween(const char* text, int x1, int x2, int y, Color color, BitmapFont* font);

    // Clips a source rectangle drawn at (x, y) to the clip rectangle; false when nothing
    // remains.
    bool ClipToClipRect(Rect& source, int& x, int& y) const;
    // Calls place(source, x, y) for each glyph of text drawn at (x, y), clipped as drawn.
    template <typename Place>
    void WalkGlyphs(const char* text, int x, int y, BitmapFont* font, Place place) const;
    // The opacity byte of an image alpha: whole part of (alpha x 255 + 0.5).
    static int ImageOpacity(float alpha);

    // The headless display's mouse position.
    void SetHeadlessMousePosition(Point position) { headlessMouse = position; }

    // Told of every text before it is drawn (Display::SetTextObserver); null in the game.
    static TextObserver* textObserver;

    int32_t width = 0;
    int32_t height = 0;
    int32_t frameDelayMs = 0;
    bool windowed = true;
    bool customCursor = true;
    bool cursorHidden = true;
    AppWindow* window = nullptr;
    kit::Surface16* backBuffer = nullptr;
    Image* cursorImage = nullptr;
    int32_t hotspotX = 0;
    int32_t hotspotY = 0;
    BitmapFont* defaultFont = nullptr;
    Rect clipRect;

private:
    // opacity < 0: no opacity argument (a plain or per-pixel-alpha blit).
    void BlitImpl(ImageImpl* impl, int x, int y, Rect source, int opacity);
    void DrawGridIndex(FrameGridImage* image, int x, int y, int index, int opacity);
    void BlitScaledImpl(ImageImpl* impl, int x, int y, Rect source, float alpha, int percent);
    BitmapFont* ResolveFont(BitmapFont* font) const;

    std::unique_ptr<kit::Surface16> ownBuffer;  // the headless display's back buffer
    Point headlessMouse{-1, -1};
    bool headlessQuit = false;
};
