// Display.h: the one drawing surface and frame presenter. Every draw of the game goes
// into the back buffer of the current frame; Flip draws the custom cursor, presents the
// frame and takes the surface for the next one.
#pragma once
#include "framework/Color.h"
#include "framework/Point.h"
#include "framework/Rect.h"

class BitmapFont;
class DisplayImpl;
class FrameGridImage;
class FrameStripImage;
class Image;
class TextObserver;

class Display {
public:
    // Creates the display (and its window) once; later calls return it unchanged.
    static Display* Create(int width, int height, const char* title, bool windowed, int bitDepth);
    // A display without a window that draws into a back buffer of its own (tests, tools).
    static Display* CreateHeadless(int width, int height);
    static Display* Get();
    static void DestroyInstance();

    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Presentation and program end.
    void Flip();
    bool IsQuitRequested();
    void RequestQuit();
    // True while the quit asked for is the player's own (the close box, the game's Quit),
    // not a signal's nor a failure's, and there is a window to ask in.
    bool IsQuitAskedByPlayer();
    // Takes back the player's quit request, so that the game can still ask a question and
    // go on; a quit from outside stays.
    void CancelPlayerQuit();
    bool IsFrameLate();
    void SetFrameDelay(int ms);
    void SetFrameRate(int fps);

    // Geometry and clipping (right and bottom exclusive).
    int GetWidth();
    int GetHeight();
    void SetClipRect(int left, int top, int right, int bottom);
    void ResetClipRect();

    // Window and full screen.
    bool IsWindowed();
    bool IsFullscreen();
    void SetWindowed();
    void SetFullscreen();

    // Cursor and mouse.
    void SetCursorImage(Image* image, int hotspotX, int hotspotY);
    void SetCustomCursor(bool on);
    void GetMousePosition(Point& position);

    // Fonts and images.
    void SetDefaultFont(BitmapFont* font);
    BitmapFont* GetDefaultFont();
    Image* CreateEmptyImage();

    // Image and frame draws, clipped to the clip rectangle.
    void DrawImage(Image* image, int x, int y);
    void DrawImageAtOrigin(Image* image);
    void DrawImageAlpha(Image* image, int x, int y, float alpha);
    void DrawImageRect(Image* image, int x, int y, Rect source);
    void DrawStripFrame(FrameStripImage* image, int x, int y, int frame);
    void DrawGridFrame(FrameGridImage* image, int x, int y, int row, int column);
    void DrawGridFrameIndex(FrameGridImage* image, int x, int y, int index);
    void DrawGridFrameIndexAlpha(FrameGridImage* image, int x, int y, int index, float alpha);

    // Scaled draws, centred on the unscaled position and trimmed at the display edges.
    void DrawImageScaled(Image* image, int x, int y, int percent);
    void DrawImageScaledAlpha(Image* image, int x, int y, float alpha, int percent);
    void DrawGridFrameScaled(FrameGridImage* image, int x, int y, int row, int column, int percent);
    void DrawGridFrameIndexScaled(FrameGridImage* image, int x, int y, int index, int percent);
    void DrawGridFrameIndexScaledAlpha(FrameGridImage* image, int x, int y, int index, float alpha,
                                       int percent);

    // Fills and lines (not clipped to the clip rectangle).
    void FillRect(Rect rect, float red, float green, float blue, float alpha);
    void FillRectColor(Rect rect, Color color);
    void DrawLine(int x1, int y1, int x2, int y2, Color color);
    void DrawLineRgba(int x1, int y1, int x2, int y2, float red, float green, float blue, float alpha);
    void DrawRectOutline(Rect rect, float red, float green, float blue, float alpha);
    void DrawRectOutlineColor(Rect rect, Color color);

    // Text in a font (null: the default font); a colour of alpha 0 means white.
    void DrawString(const char* text, int x, int y, Color color, BitmapFont* font);
    void DrawStringRight(const char* text, int x, int y, Color color, BitmapFont* font);
    void DrawStringCentered(const char* text, int x, int y, Color color, BitmapFont* font);
    void DrawStringCenteredBetween(const char* text, int x1, int x2, int y, Color color, BitmapFont* font);

    // Installs the observer every later text draw reports to (null: none, as in the game).
    static void SetTextObserver(TextObserver* observer);

    DisplayImpl* GetImpl() { return impl_; }

private:
    explicit Display(DisplayImpl* impl) : impl_(impl) {}
    DisplayImpl* impl_;
};
