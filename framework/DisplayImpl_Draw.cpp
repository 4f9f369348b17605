// DisplayImpl_Draw.cpp: image, frame, scaled, fill, line and text draws into the back
// buffer, with the clipping and opacity rules they share.
#include <algorithm>

#include "framework/BitmapFont.h"
#include "framework/BitmapFontImpl.h"
#include "framework/DisplayImpl.h"
#include "framework/FrameGridImage.h"
#include "framework/FrameStripImage.h"
#include "framework/Image.h"
#include "framework/ImageImpl.h"
#include "framework/TextObserver.h"
#include "platform/Drawing.h"

namespace {

kit::KitRect ToKit(const Rect& r) { return kit::KitRect{r.left, r.top, r.right, r.bottom}; }

// A colour component 0.0-1.0 as a byte: whole part of (component x 255), kept in range.
uint8_t ComponentByte(float component) {
    const float v = component * 255.0f;
    // Written as a negated test so that NaN also gives 0 instead of reaching the cast.
    if (!(v > 0.0f)) return 0;
    if (v >= 255.0f) return 255;
    return static_cast<uint8_t>(v);
}

uint32_t ColorRef(float red, float green, float blue) {
    return kit::PackColorRef(ComponentByte(red), ComponentByte(green), ComponentByte(blue));
}

}  // namespace

// The added half rounds to nearest, where ComponentByte truncates: 0.5 gives 128 here and 127
// there. NaN gives 0.
int DisplayImpl::ImageOpacity(float alpha) {
    const float v = alpha * 255.0f + 0.5f;
    if (!(v > 0.0f)) return 0;
    if (v >= 255.0f) return 255;
    return static_cast<int>(v);
}

// Moves the position and trims the source together, so the remaining pixels stay where they would
// have been. With a clip of 0 to 640, a 32 wide source at x = -10 loses 10 columns on the left and
// is drawn at 0; at x = 620 it loses 12 on the right. The arguments may already be changed when
// the result is false.
bool DisplayImpl::ClipToClipRect(Rect& source, int& x, int& y) const {
    const int w = source.right - source.left;
    const int h = source.bottom - source.top;
    const Rect& clip = clipRect;
    if (x >= clip.right || y >= clip.bottom || x + w < clip.left || y + h < clip.top) return false;
    // Both trims are taken from the unclipped position.
    const int x0 = x, y0 = y;
    if (x0 < clip.left) {
        source.left += clip.left - x0;
        x = clip.left;
    }
    if (x0 + w > clip.right) source.right -= (x0 + w) - clip.right;
    if (y0 < clip.top) {
        source.top += clip.top - y0;
        y = clip.top;
    }
    if (y0 + h > clip.bottom) source.bottom -= (y0 + h) - clip.bottom;
    // Catches what the first test lets through: an empty source, or one that only touches the left
    // or top clip edge.
    return source.right > source.left && source.bottom > source.top;
}

// All unscaled image draws end here. A negative opacity selects the blits without an opacity
// argument; other values must already be 0 to 255, as ImageOpacity returns them, because they are
// cast to a byte. source, x and y are copies, so clipping does not reach the caller.
void DisplayImpl::BlitImpl(ImageImpl* impl, int x, int y, Rect source, int opacity) {
    if (!backBuffer || !impl) return;
    if (!ClipToClipRect(source, x, y)) return;
    const kit::KitRect src = ToKit(source);
    // isAlpha decides which of the two surfaces is read; if that one is null, nothing is drawn.
    if (impl->isAlpha) {
        const kit::AlphaSurface* surface = impl->GetAlphaSurface();
        if (!surface) return;
        if (opacity < 0)
            kit::BlitAlpha(*backBuffer, x, y, *surface, src);
        else
            kit::BlitAlphaOpacity(*backBuffer, x, y, *surface, src, static_cast<uint8_t>(opacity));
    } else {
        const kit::Surface16* surface = impl->GetSurface();
        if (!surface) return;
        if (opacity < 0)
            kit::Blit(*backBuffer, x, y, *surface, src);
        else
            kit::BlitOpacity(*backBuffer, x, y, *surface, src, static_cast<uint8_t>(opacity));
    }
}

void DisplayImpl::BlitScaledImpl(ImageImpl* impl, int x, int y, Rect source, float alpha, int percent) {
    if (!backBuffer || !impl) return;
    const float scale = static_cast<float>(percent) / 100.0f;
    const int w = source.right - source.left;
    const int h = source.bottom - source.top;
    // Sizes are cut to whole pixels: 33 at 50 percent gives 16.
    const int sw = static_cast<int>(static_cast<double>(w) * static_cast<double>(scale));
    const int sh = static_cast<int>(static_cast<double>(h) * static_cast<double>(scale));
    // Besides skipping empty results, this ensures that scale is above zero before the divisions
    // below.
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
    Rect dest;
    // Half of the growth goes to each side, so the picture keeps its centre: 40 wide at 200
    // percent becomes 80 and starts at x - 20; at 50 percent it becomes 20 and starts at x + 10.
    dest.left = x - (sw - w) / 2;
    dest.right = dest.left + sw;
    dest.top = y - (sh - h) / 2;
    dest.bottom = dest.top + sh;
    // Trimmed at the display's edges, not at the clip rectangle.
    const int overLeft = dest.left < 0 ? -dest.left : 0;
    const int overTop = dest.top < 0 ? -dest.top : 0;
    const int overRight = dest.right > width ? dest.right - width : 0;
    const int overBottom = dest.bottom > height ? dest.bottom - height : 0;
    if (overLeft) {
        dest.left = 0;
        // The overhang is in display pixels and is divided by the scale to get source pixels: 20
        // columns off the left edge at 200 percent skip 10 source columns. The other three edges
        // work the same way.
        source.left += static_cast<int>(static_cast<float>(overLeft) / scale);
    }
    if (overTop) {
        dest.top = 0;
        source.top += static_cast<int>(static_cast<float>(overTop) / scale);
    }
    if (overRight) {
        dest.right = width;
        source.right -= static_cast<int>(static_cast<float>(overRight) / scale);
    }
    if (overBottom) {
        dest.bottom = height;
        source.bottom -= static_cast<int>(static_cast<float>(overBottom) / scale);
    }
    const uint8_t opacity = static_cast<uint8_t>(ImageOpacity(alpha));
    if (impl->isAlpha) {
        if (const kit::AlphaSurface* surface = impl->GetAlphaSurface())
            kit::BlitAlphaScaled(*backBuffer, ToKit(dest), *surface, ToKit(source), opacity);
    } else {
        if (const kit::Surface16* surface = impl->GetSurface())
            kit::BlitScaled(*backBuffer, ToKit(dest), *surface, ToKit(source), opacity);
    }
}

void DisplayImpl::DrawImage(Image* image, int x, int y) {
    if (!image) return;
    BlitImpl(image->GetImpl(), x, y, Rect(0, 0, image->GetWidth(), image->GetHeight()), -1);
}

void DisplayImpl::DrawImageAlpha(Image* image, int x, int y, float alpha) {
    if (!image) return;
    // An alpha of 1.0 becomes opacity 255, not -1, so this still takes the blit with an opacity
    // argument.
    BlitImpl(image->GetImpl(), x, y, Rect(0, 0, image->GetWidth(), image->GetHeight()), ImageOpacity(alpha));
}

void DisplayImpl::DrawImageRect(Image* image, int x, int y, Rect source) {
    if (!image) return;
    BlitImpl(image->GetImpl(), x, y, source, -1);
}

void DisplayImpl::DrawStripFrame(FrameStripImage* image, int x, int y, int frame) {
    if (!image || !image->HasFrame(frame)) return;
    Rect source;
    // The strip's rectangle ends one short of the next frame, and the blit treats right as
    // exclusive. With frames 40 wide, frame 1 spans 40 to 79, so 39 columns are drawn.
    image->GetFrameRect(frame, source);
    BlitImpl(image->GetImpl(), x, y, source, -1);
}

void DisplayImpl::DrawGridFrame(FrameGridImage* image, int x, int y, int row, int column) {
    // Row comes first in this method's parameters, but the image's own methods take column first.
    if (!image || !image->HasFrame(column, row)) return;
    Rect source;
    // Must run before GetImpl: on a tiled grid this call selects the tile that GetImpl then
    // returns, or null when there is none, which BlitImpl skips.
    image->GetFrameRect(column, row, source);
    BlitImpl(image->GetImpl(), x, y, source, -1);
}

void DisplayImpl::DrawGridIndex(FrameGridImage* image, int x, int y, int index, int opacity) {
    // Rejects zero columns, which would divide by zero, and negative indexes.
    if (!image || image->GetColumns() <= 0 || index < 0) return;
    // Frames are counted along each row: with 8 columns, index 19 is column 3, row 2.
    const int column = index % image->GetColumns(), row = index / image->GetColumns();
    if (!image->HasFrame(column, row)) return;
    Rect source;
    image->GetFrameRect(column, row, source);
    BlitImpl(image->GetImpl(), x, y, source, opacity);
}

void DisplayImpl::DrawGridFrameIndex(FrameGridImage* image, int x, int y, int index) {
    DrawGridIndex(image, x, y, index, -1);
}

void DisplayImpl::DrawGridFrameIndexAlpha(FrameGridImage* image, int x, int y, int index, float alpha) {
    DrawGridIndex(image, x, y, index, ImageOpacity(alpha));
}

void DisplayImpl::DrawImageScaledAlpha(Image* image, int x, int y, float alpha, int percent) {
    if (!image) return;
    BlitScaledImpl(image->GetImpl(), x, y, Rect(0, 0, image->GetWidth(), image->GetHeight()), alpha, percent);
}

void DisplayImpl::DrawGridFrameScaledAlpha(FrameGridImage* image, int x, int y, int row, int column,
                                           float alpha, int percent) {
    if (!image || !image->HasFrame(column, row)) return;
    Rect source;
    image->GetFrameRect(column, row, source);
    BlitScaledImpl(image->GetImpl(), x, y, source, alpha, percent);
}

void DisplayImpl::DrawGridFrameIndexScaledAlpha(FrameGridImage* image, int x, int y, int index, float alpha,
                                                int percent) {
    // Guards the division and remainder below; whether the frame exists is checked in
    // DrawGridFrameScaledAlpha.
    if (!image || image->GetColumns() <= 0 || index < 0) return;
    DrawGridFrameScaledAlpha(image, x, y, index / image->GetColumns(), index % image->GetColumns(), alpha,
                             percent);
}

// Neither this nor the line draws apply clipRect; coordinates are passed on as given. Only an
// alpha of exactly 1.0 takes the opaque fill, and other values are truncated by ComponentByte, not
// rounded as for images.
void DisplayImpl::FillRect(Rect rect, float red, float green, float blue, float alpha) {
    if (!backBuffer) return;
    const uint32_t color = ColorRef(red, green, blue);
    if (alpha == 1.0f)
        kit::FillRect(*backBuffer, ToKit(rect), color);
    else
        kit::FillRectOpacity(*backBuffer, ToKit(rect), color, ComponentByte(alpha));
}

void DisplayImpl::DrawLineRgba(int x1, int y1, int x2, int y2, float red, float green, float blue) {
    if (!backBuffer) return;
    kit::DrawLine(*backBuffer, x1, y1, x2, y2, ColorRef(red, green, blue));
}

void DisplayImpl::DrawRectOutline(Rect rect, float red, float green, float blue) {
    // The sides run round the rectangle, each starting at the corner where the last one ended.
    // right and bottom are used as they are: for Rect(0, 0, 10, 10) the right side lies at x = 10.
    DrawLineRgba(rect.left, rect.top, rect.right, rect.top, red, green, blue);
    DrawLineRgba(rect.right, rect.top, rect.right, rect.bottom, red, green, blue);
    DrawLineRgba(rect.right, rect.bottom, rect.left, rect.bottom, red, green, blue);
    DrawLineRgba(rect.left, rect.bottom, rect.left, rect.top, red, green, blue);
}

// The result is still null when no default font is set, so callers check it.
BitmapFont* DisplayImpl::ResolveFont(BitmapFont* font) const { return font ? font : defaultFont; }

TextObserver* DisplayImpl::textObserver = nullptr;

// DrawString runs this walk for the observer and again for the blits, so both get the same glyphs
// and positions. text, font and the font's impl must not be null; DrawString checks them first.
template <typename Place>
void DisplayImpl::WalkGlyphs(const char* text, int x, int y, BitmapFont* font, Place place) const {
    BitmapFontImpl* impl = font->GetImpl();
    const int lineHeight = font->GetTextHeight(nullptr);
    int penX = x, penY = y;
    for (const char* p = text; *p; ++p) {
        if (*p == '\n') {
            // Each new line starts at the x passed in, so text placed by the right or centred
            // draws is shifted as one block, not line by line.
            penX = x;
            penY += lineHeight;
            continue;
        }
        Rect box;
        impl->GetGlyphRect(*p, box);
        const int glyphWidth = box.right - box.left;
        // A glyph without width takes no room at all, not even the spacing.
        if (glyphWidth == 0) continue;
        Rect source = box;
        int gx = penX, gy = penY;
        if (ClipToClipRect(source, gx, gy)) place(source, gx, gy);
        // Clipping worked on copies, so the pen moves by the full glyph width even when the glyph
        // was trimmed or dropped. With width 8 and spacing 1, a pen at 100 moves to 109.
        penX += glyphWidth + impl->spacing;
    }
}

void DisplayImpl::DrawString(const char* text, int x, int y, Color color, BitmapFont* font) {
    font = ResolveFont(font);
    if (!font || !text || !backBuffer) return;
    BitmapFontImpl* impl = font->GetImpl();
    if (!impl || !impl->surface) return;
    // Alpha 0 stands for no colour given: the whole colour is replaced, its red, green and blue
    // included. This comes before the opacity and the coloured surface are taken, since both
    // depend on it.
    if (color.a == 0) color = kDefaultTextColor;
    const int opacity = color.a;
    const kit::AlphaSurface* surface = impl->GetColoredSurface(color);
    if (!surface) return;
    // The observer gets the complete text, with glyphs already clipped, before the first pixel of
    // it is drawn.
    if (textObserver) {
        textObserver->BeginText(text, color, font, *backBuffer);
        WalkGlyphs(text, x, y, font, [&](const Rect& source, int gx, int gy) {
            textObserver->Glyph(*surface, source, gx, gy);
        });
        textObserver->EndText();
    }
    WalkGlyphs(text, x, y, font, [&](const Rect& source, int gx, int gy) {
        if (opacity == 255)
            kit::BlitAlpha(*backBuffer, gx, gy, *surface, ToKit(source));
        else
            kit::BlitAlphaOpacity(*backBuffer, gx, gy, *surface, ToKit(source), static_cast<uint8_t>(opacity));
    });
}

void DisplayImpl::DrawStringRight(const char* text, int x, int y, Color color, BitmapFont* font) {
    // Resolved before measuring, because the width must come from the font that will draw.
    font = ResolveFont(font);
    if (!font) return;
    // x is the right edge: text 50 wide at x = 300 starts at 250.
    DrawString(text, x - font->GetTextWidth(text), y, color, font);
}

void DisplayImpl::DrawStringCentered(const char* text, int x, int y, Color color, BitmapFont* font) {
    font = ResolveFont(font);
    if (!font) return;
    DrawString(text, x - font->GetTextWidth(text) / 2, y, color, font);
}

void DisplayImpl::DrawStringCenteredBetween(const char* text, int x1, int x2, int y, Color color,
                                            BitmapFont* font) {
    font = ResolveFont(font);
    if (!font) return;
    // With x1 = 100, x2 = 200 and text 40 wide, drawing starts at 130. Text wider than the gap
    // overhangs both sides: 120 wide starts at 90.
    DrawString(text, x1 + (x2 - x1 - font->GetTextWidth(text)) / 2, y, color, font);
}
