// Display.cpp: the display singleton, forwarding every call to its DisplayImpl.
#include "framework/Display.h"

#include "framework/DisplayImpl.h"
#include "framework/Image.h"

namespace {
// Set by whichever of Create and CreateHeadless runs first and cleared when that display goes. The
// other members reach their state through impl_, so this pointer only decides what Get returns and
// whether a new display is made.
Display* g_display = nullptr;
}  // namespace

// The title, window mode and bit depth are accepted but not read here; only the size reaches
// DisplayImpl. The pointer is assigned after both constructors return, so Get still gives null
// while DisplayImpl is being built.
Display* Display::Create(int width, int height, const char*, bool, int) {
    if (!g_display) g_display = new Display(new DisplayImpl(width, height));
    return g_display;
}

// Shares the pointer with Create: if a windowed display already exists, that one comes back and
// the size given here is ignored. The Headless tag only selects the other DisplayImpl constructor.
Display* Display::CreateHeadless(int width, int height) {
    if (!g_display) g_display = new Display(new DisplayImpl(width, height, DisplayImpl::Headless{}));
    return g_display;
}

Display* Display::Get() { return g_display; }

// The pointer is cleared before the delete, so Get already returns null while the display is torn
// down. A second call, or one without a display, deletes null and does nothing.
void Display::DestroyInstance() {
    Display* display = g_display;
    g_display = nullptr;
    delete display;
}

// Quitting is requested first because both calls need impl_ alive. The last check matters when a
// display is deleted directly; through DestroyInstance the pointer is already null.
Display::~Display() {
    if (!IsQuitRequested()) RequestQuit();
    delete impl_;
    if (g_display == this) g_display = nullptr;
}

void Display::Flip() { impl_->Flip(); }
bool Display::IsQuitRequested() { return impl_->IsQuitRequested(); }
void Display::RequestQuit() { impl_->RequestQuit(); }
bool Display::IsQuitAskedByPlayer() { return impl_->IsQuitAskedByPlayer(); }
void Display::CancelPlayerQuit() { impl_->CancelPlayerQuit(); }
bool Display::IsFrameLate() { return impl_->IsFrameLate(); }
void Display::SetFrameDelay(int ms) { impl_->frameDelayMs = ms; }
void Display::SetFrameRate(int) {}

int Display::GetWidth() { return impl_->width; }
int Display::GetHeight() { return impl_->height; }
void Display::SetClipRect(int left, int top, int right, int bottom) {
    impl_->SetClipRect(left, top, right, bottom);
}
void Display::ResetClipRect() { impl_->ResetClipRect(); }

bool Display::IsWindowed() { return impl_->windowed; }
// Derived from the same flag as IsWindowed, so the two answers are always opposite.
bool Display::IsFullscreen() { return !impl_->windowed; }
void Display::SetWindowed() { impl_->SetWindowed(); }
void Display::SetFullscreen() { impl_->SetFullscreen(); }

void Display::SetCursorImage(Image* image, int hotspotX, int hotspotY) {
    impl_->SetCursorImage(image, hotspotX, hotspotY);
}
void Display::SetCustomCursor(bool on) { impl_->SetCustomCursor(on); }
void Display::GetMousePosition(Point& position) { impl_->GetMousePosition(position); }

// The observer is a static of DisplayImpl, so it can be set before a display exists and stays set
// after one is destroyed.
void Display::SetTextObserver(TextObserver* observer) { DisplayImpl::textObserver = observer; }

void Display::SetDefaultFont(BitmapFont* font) { impl_->defaultFont = font; }
BitmapFont* Display::GetDefaultFont() { return impl_->defaultFont; }
// The display keeps no pointer to the new image, so the caller has to delete it.
Image* Display::CreateEmptyImage() { return new Image(""); }

void Display::DrawImage(Image* image, int x, int y) { impl_->DrawImage(image, x, y); }
void Display::DrawImageAtOrigin(Image* image) { impl_->DrawImage(image, 0, 0); }
void Display::DrawImageAlpha(Image* image, int x, int y, float alpha) {
    impl_->DrawImageAlpha(image, x, y, alpha);
}
void Display::DrawImageRect(Image* image, int x, int y, Rect source) {
    impl_->DrawImageRect(image, x, y, source);
}
void Display::DrawStripFrame(FrameStripImage* image, int x, int y, int frame) {
    impl_->DrawStripFrame(image, x, y, frame);
}
void Display::DrawGridFrame(FrameGridImage* image, int x, int y, int row, int column) {
    impl_->DrawGridFrame(image, x, y, row, column);
}
void Display::DrawGridFrameIndex(FrameGridImage* image, int x, int y, int index) {
    impl_->DrawGridFrameIndex(image, x, y, index);
}
void Display::DrawGridFrameIndexAlpha(FrameGridImage* image, int x, int y, int index, float alpha) {
    impl_->DrawGridFrameIndexAlpha(image, x, y, index, alpha);
}

// Takes the alpha path at full opacity, so plain and translucent scaling share one routine.
void Display::DrawImageScaled(Image* image, int x, int y, int percent) {
    impl_->DrawImageScaledAlpha(image, x, y, 1.0f, percent);
}
void Display::DrawImageScaledAlpha(Image* image, int x, int y, float alpha, int percent) {
    impl_->DrawImageScaledAlpha(image, x, y, alpha, percent);
}
void Display::DrawGridFrameScaled(FrameGridImage* image, int x, int y, int row, int column, int percent) {
    impl_->DrawGridFrameScaledAlpha(image, x, y, row, column, 1.0f, percent);
}
void Display::DrawGridFrameIndexScaled(FrameGridImage* image, int x, int y, int index, int percent) {
    impl_->DrawGridFrameIndexScaledAlpha(image, x, y, index, 1.0f, percent);
}
void Display::DrawGridFrameIndexScaledAlpha(FrameGridImage* image, int x, int y, int index, float alpha,
                                            int percent) {
    impl_->DrawGridFrameIndexScaledAlpha(image, x, y, index, alpha, percent);
}

void Display::FillRect(Rect rect, float red, float green, float blue, float alpha) {
    impl_->FillRect(rect, red, green, blue, alpha);
}
// Bytes become fractions of one: kColorLightGrey (220, 220, 220, 255) gives about 0.863 three
// times and alpha 1.0. The float divisor is needed, since integer division would turn every value
// below 255 into 0.
void Display::FillRectColor(Rect rect, Color color) {
    impl_->FillRect(rect, color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
}
// Only red, green and blue are passed on, so colours that differ just in alpha draw the same line.
void Display::DrawLine(int x1, int y1, int x2, int y2, Color color) {
    impl_->DrawLineRgba(x1, y1, x2, y2, color.r / 255.0f, color.g / 255.0f, color.b / 255.0f);
}
void Display::DrawLineRgba(int x1, int y1, int x2, int y2, float red, float green, float blue, float) {
    impl_->DrawLineRgba(x1, y1, x2, y2, red, green, blue);
}
void Display::DrawRectOutline(Rect rect, float red, float green, float blue, float) {
    impl_->DrawRectOutline(rect, red, green, blue);
}
// As with lines, the colour's alpha is dropped; FillRectColor is the one that passes it on.
void Display::DrawRectOutlineColor(Rect rect, Color color) {
    impl_->DrawRectOutline(rect, color.r / 255.0f, color.g / 255.0f, color.b / 255.0f);
}

// The colour stays in bytes here, unlike in the fills and lines; BitmapFontImpl also compares its
// tinted copies by byte values.
void Display::DrawString(const char* text, int x, int y, Color color, BitmapFont* font) {
    impl_->DrawString(text, x, y, color, font);
}
void Display::DrawStringRight(const char* text, int x, int y, Color color, BitmapFont* font) {
    impl_->DrawStringRight(text, x, y, color, font);
}
void Display::DrawStringCentered(const char* text, int x, int y, Color color, BitmapFont* font) {
    impl_->DrawStringCentered(text, x, y, color, font);
}
void Display::DrawStringCenteredBetween(const char* text, int x1, int x2, int y, Color color,
                                        BitmapFont* font) {
    impl_->DrawStringCenteredBetween(text, x1, x2, y, color, font);
}
