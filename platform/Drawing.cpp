// Drawing.cpp: the pixel loops of the blits, fills and lines.
#include "platform/Drawing.h"

#include <cstdlib>
#include <cstring>

namespace kit {

namespace {

bool Inside(const KitRect& r, int width, int height) {
    return !r.Empty() && r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height;
}

// Source rectangle and destination placement both wholly inside their surfaces.
template <typename Src>
bool BlitFits(const Surface16& dst, int x, int y, const Src& src, const KitRect& srcRect) {
    if (dst.Empty() || src.Empty()) return false;
    if (!Inside(srcRect, src.width, src.height)) return false;
    const KitRect dstRect{x, y, x + srcRect.Width(), y + srcRect.Height()};
    return Inside(dstRect, dst.width, dst.height);
}

inline void BlendAlphaPixel(uint16_t& d, uint32_t p, uint32_t opacity) {
    uint32_t a = AlphaPixelAlpha(p);
    if (opacity != 255) a = MulWeight(a, opacity);
    if (a == 0) return;
    d = a == 255 ? AlphaPixelColor(p) : Blend565(d, AlphaPixelColor(p), a);
}

template <typename Src, typename PixelOp>
bool StretchRows(Surface16& dst, const KitRect& dstRect, const Src& src, const KitRect& srcRect, PixelOp op) {
    if (dst.Empty() || src.Empty()) return false;
    if (!Inside(srcRect, src.width, src.height) || !Inside(dstRect, dst.width, dst.height)) return false;
    const int dw = dstRect.Width(), dh = dstRect.Height();
    const int sw = srcRect.Width(), sh = srcRect.Height();
    const int stepWhole = sw / dw, stepPart = sw % dw;
    for (int j = 0; j < dh; ++j) {
        const int sy = srcRect.top + static_cast<int>(static_cast<int64_t>(j) * sh / dh);
        const auto* s = src.Row(sy) + srcRect.left;
        uint16_t* d = dst.Row(dstRect.top + j) + dstRect.left;
        // Column i samples i * sw / dw, stepped without a division per pixel.
        int column = 0, remainder = 0;
        for (int i = 0; i < dw; ++i) {
            op(d[i], s[column]);
            column += stepWhole;
            remainder += stepPart;
            if (remainder >= dw) {
                remainder -= dw;
                ++column;
            }
        }
    }
    return true;
}

}  // namespace

bool Blit(Surface16& dst, int x, int y, const Surface16& src, const KitRect& srcRect) {
    if (!BlitFits(dst, x, y, src, srcRect)) return false;
    const size_t bytes = static_cast<size_t>(srcRect.Width()) * sizeof(uint16_t);
    for (int j = 0; j < srcRect.Height(); ++j)
        std::memcpy(dst.Row(y + j) + x, src.Row(srcRect.top + j) + srcRect.left, bytes);
    return true;
}

bool BlitOpacity(Surface16& dst, int x, int y, const Surface16& src, const KitRect& srcRect,
                 uint8_t opacity) {
    if (opacity == 0) return false;
    if (opacity == 255) return Blit(dst, x, y, src, srcRect);
    if (!BlitFits(dst, x, y, src, srcRect)) return false;
    for (int j = 0; j < srcRect.Height(); ++j) {
        const uint16_t* s = src.Row(srcRect.top + j) + srcRect.left;
        uint16_t* d = dst.Row(y + j) + x;
        for (int i = 0; i < srcRect.Width(); ++i) d[i] = Blend565(d[i], s[i], opacity);
    }
    return true;
}

bool BlitAlpha(Surface16& dst, int x, int y, const AlphaSurface& src, const KitRect& srcRect) {
    return BlitAlphaOpacity(dst, x, y, src, srcRect, 255);
}

bool BlitAlphaOpacity(Surface16& dst, int x, int y, const AlphaSurface& src, const KitRect& srcRect,
                      uint8_t opacity) {
    if (opacity == 0) return false;
    if (!BlitFits(dst, x, y, src, srcRect)) return false;
    for (int j = 0; j < srcRect.Height(); ++j) {
        const uint32_t* s = src.Row(srcRect.top + j) + srcRect.left;
        uint16_t* d = dst.Row(y + j) + x;
        for (int i = 0; i < srcRect.Width(); ++i) BlendAlphaPixel(d[i], s[i], opacity);
    }
    return true;
}

bool BlitScaled(Surface16& dst, const KitRect& dstRect, const Surface16& src, const KitRect& srcRect,
                uint8_t opacity) {
    if (opacity == 0) return false;
    if (opacity == 255)
        return StretchRows(dst, dstRect, src, srcRect, [](uint16_t& d, uint16_t s) { d = s; });
    return StretchRows(dst, dstRect, src, srcRect,
                       [opacity](uint16_t& d, uint16_t s) { d = Blend565(d, s, opacity); });
}

bool BlitAlphaScaled(Surface16& dst, const KitRect& dstRect, const AlphaSurface& src, const KitRect& srcRect,
                     uint8_t opacity) {
    if (opacity == 0) return false;
    const uint32_t weight = opacity;
    return StretchRows(dst, dstRect, src, srcRect,
                       [weight](uint16_t& d, uint32_t s) { BlendAlphaPixel(d, s, weight); });
}

bool FillRect(Surface16& dst, const KitRect& rect, uint32_t colorRef) {
    if (dst.Empty() || !Inside(rect, dst.width, dst.height)) return false;
    const uint16_t c = ColorRefTo565(colorRef);
    for (int j = rect.top; j < rect.bottom; ++j) {
        uint16_t* d = dst.Row(j);
        for (int i = rect.left; i < rect.right; ++i) d[i] = c;
    }
    return true;
}

bool FillRectOpacity(Surface16& dst, const KitRect& rect, uint32_t colorRef, uint8_t opacity) {
    if (opacity == 0) return false;
    if (opacity == 255) return FillRect(dst, rect, colorRef);
    if (dst.Empty() || !Inside(rect, dst.width, dst.height)) return false;
    const uint16_t c = ColorRefTo565(colorRef);
    for (int j = rect.top; j < rect.bottom; ++j) {
        uint16_t* d = dst.Row(j);
        for (int i = rect.left; i < rect.right; ++i) d[i] = Blend565(d[i], c, opacity);
    }
    return true;
}

void DrawLine(Surface16& dst, int x1, int y1, int x2, int y2, uint32_t colorRef) {
    if (dst.Empty()) return;
    // Both ends beyond the same edge: nothing of the line is on the surface.
    if ((x1 < 0 && x2 < 0) || (y1 < 0 && y2 < 0) || (x1 >= dst.width && x2 >= dst.width) ||
        (y1 >= dst.height && y2 >= dst.height))
        return;
    const uint16_t c = ColorRefTo565(colorRef);
    int64_t x = x1, y = y1;
    const int64_t dx = std::llabs(static_cast<int64_t>(x2) - x1);
    const int64_t dy = -std::llabs(static_cast<int64_t>(y2) - y1);
    const int64_t stepX = x1 < x2 ? 1 : -1, stepY = y1 < y2 ? 1 : -1;
    int64_t error = dx + dy;
    for (;;) {
        if (x >= 0 && y >= 0 && x < dst.width && y < dst.height)
            dst.At(static_cast<int>(x), static_cast<int>(y)) = c;
        if (x == x2 && y == y2) break;
        const int64_t e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x += stepX;
        }
        if (e2 <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

}  // namespace kit
