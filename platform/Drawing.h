// Drawing.h: our software blits, fills and lines over RGB565 surfaces.
//
// Every blit and fill draws nothing (and answers false) when its source or destination
// rectangle is empty or not wholly inside its surface; callers clip first. Lines clip
// themselves to the surface. Weights are bytes: 0 draws nothing, 255 is a plain copy.
#pragma once
#include <cstdint>

#include "platform/AlphaSurface.h"
#include "platform/Surface16.h"

namespace kit {

// A rectangle of the kit: right and bottom exclusive.
struct KitRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool Empty() const { return right <= left || bottom <= top; }
};

// Colours for fills and lines are packed red | green << 8 | blue << 16.
constexpr uint32_t PackColorRef(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16);
}
constexpr uint16_t ColorRefTo565(uint32_t colorRef) {
    return Rgb565(static_cast<uint8_t>(colorRef), static_cast<uint8_t>(colorRef >> 8),
                  static_cast<uint8_t>(colorRef >> 16));
}

// Source-over blend of two 565 colours: dst + (src - dst) * weight / 255 per channel, rounded.
inline uint16_t Blend565(uint16_t dst, uint16_t src, uint32_t weight) {
    const int w = static_cast<int>(weight + (weight >> 7));  // 0..256, 255 -> 256
    const int dr = dst >> 11, dg = (dst >> 5) & 0x3f, db = dst & 0x1f;
    const int sr = src >> 11, sg = (src >> 5) & 0x3f, sb = src & 0x1f;
    const int r = dr + (((sr - dr) * w + 128) >> 8);
    const int g = dg + (((sg - dg) * w + 128) >> 8);
    const int b = db + (((sb - db) * w + 128) >> 8);
    return static_cast<uint16_t>((r << 11) | (g << 5) | b);
}

// The product of two byte weights, rounded: a * b / 255.
constexpr uint32_t MulWeight(uint32_t a, uint32_t b) {
    const uint32_t x = a * b + 128;
    return (x + (x >> 8)) >> 8;
}

// Plain copy of srcRect to (x, y).
bool Blit(Surface16& dst, int x, int y, const Surface16& src, const KitRect& srcRect);
// Uniform blend of srcRect at (x, y) with the given opacity.
bool BlitOpacity(Surface16& dst, int x, int y, const Surface16& src, const KitRect& srcRect, uint8_t opacity);
// Each pixel blended by its own alpha.
bool BlitAlpha(Surface16& dst, int x, int y, const AlphaSurface& src, const KitRect& srcRect);
// Each pixel blended by its own alpha times the opacity.
bool BlitAlphaOpacity(Surface16& dst, int x, int y, const AlphaSurface& src, const KitRect& srcRect,
                      uint8_t opacity);
// Nearest-pixel stretch of srcRect onto dstRect: destination column i samples source
// column left + i * srcW / dstW (rows likewise); uniform opacity.
bool BlitScaled(Surface16& dst, const KitRect& dstRect, const Surface16& src, const KitRect& srcRect,
                uint8_t opacity);
// The same for a per-pixel-alpha source, each pixel's alpha times the opacity.
bool BlitAlphaScaled(Surface16& dst, const KitRect& dstRect, const AlphaSurface& src, const KitRect& srcRect,
                     uint8_t opacity);
// Opaque and blended rectangle fills.
bool FillRect(Surface16& dst, const KitRect& rect, uint32_t colorRef);
bool FillRectOpacity(Surface16& dst, const KitRect& rect, uint32_t colorRef, uint8_t opacity);
// An opaque one-pixel Bresenham line with both end points, clipped to the surface.
void DrawLine(Surface16& dst, int x1, int y1, int x2, int y2, uint32_t colorRef);

}  // namespace kit
