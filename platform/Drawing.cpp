// Drawing.cpp: the pixel loops of the blits, fills and lines.
#include "platform/Drawing.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/DrawingRows.h"

namespace kit {

namespace {

// Checks rectangles against their surfaces, then copies, blends, stretches or fills whole rows of
// 16-bit pixels. Plain copies and opaque fills are done here, while blends go to the row loops
// that ActiveRows supplies. Scaled blits first work out which source column each destination
// column samples, then feed the gathered pixels to those same loops. Rectangles that do not fit
// are refused before a pixel is written, whereas DrawLine tests each point by itself.
bool Inside(const KitRect& r, int width, int height) {
    return !r.Empty() && r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height;
}

// Source rectangle and destination placement both wholly inside their surfaces.
template <typename Src>
bool BlitFits(const Surface16& dst, int x, int y, const Src& src, const KitRect& srcRect) {
    if (dst.Empty() || src.Empty()) return false;
    if (!Inside(srcRect, src.width, src.height)) return false;
    // The destination takes the source's size, so this one test also covers negative x and y.
    const KitRect dstRect{x, y, x + srcRect.Width(), y + srcRect.Height()};
    return Inside(dstRect, dst.width, dst.height);
}

// Stretches srcRect onto dstRect row by row: column i samples i * sw / dw, found once per
// blit; rowOp(d, s, columns, n) draws one row from the source row s.
template <typename Src, typename RowOp>
bool StretchRows(Surface16& dst, const KitRect& dstRect, const Src& src, const KitRect& srcRect, RowOp rowOp) {
    if (dst.Empty() || src.Empty()) return false;
    // Inside refuses empty rectangles, so dw and dh are at least 1 and the divisions below never
    // meet zero.
    if (!Inside(srcRect, src.width, src.height) || !Inside(dstRect, dst.width, dst.height)) return false;
    const int dw = dstRect.Width(), dh = dstRect.Height();
    const int sw = srcRect.Width(), sh = srcRect.Height();
    const int stepWhole = sw / dw, stepPart = sw % dw;
    int fixedColumns[1024];
    std::vector<int> moreColumns;
    int* columns = fixedColumns;
    // Up to 1024 columns fit the stack array; only wider stretches pay for an allocation.
    if (dw > 1024) {
        moreColumns.resize(static_cast<size_t>(dw));
        columns = moreColumns.data();
    }
    // Stepped without a division per pixel.
    int column = 0, remainder = 0;
    // Keeps column = i * sw / dw rounded down, with the fraction in remainder. For sw = 5 and dw =
    // 3 the steps are 1 whole and 2 part, which gives columns 0, 1, 3.
    for (int i = 0; i < dw; ++i) {
        columns[i] = column;
        column += stepWhole;
        remainder += stepPart;
        // Both remainder and stepPart are below dw before the addition, so a single subtraction
        // brings the sum back under dw.
        if (remainder >= dw) {
            remainder -= dw;
            ++column;
        }
    }
    for (int j = 0; j < dh; ++j) {
        // The product is taken in 64 bits so that large heights cannot overflow it. With sh = 2
        // and dh = 4 the source rows are 0, 0, 1, 1, and the last j still lands below sh.
        const int sy = srcRect.top + static_cast<int>(static_cast<int64_t>(j) * sh / dh);
        rowOp(dst.Row(dstRect.top + j) + dstRect.left, src.Row(sy) + srcRect.left, columns, dw);
    }
    return true;
}

// Gathers the sampled source pixels of a row into a buffer, a slice at a time, and hands
// each slice to a row loop.
template <typename Pixel, typename Loop>
void GatherSlices(uint16_t* d, const Pixel* s, const int* columns, int n, Loop loop) {
    // The row loops read neighbouring source pixels, but a stretch picks scattered ones, so they
    // are lined up here first. A row of 600 goes out as slices of 256, 256 and 88.
    Pixel slice[256];
    for (int start = 0; start < n; start += 256) {
        const int count = n - start < 256 ? n - start : 256;
        for (int i = 0; i < count; ++i) slice[i] = s[columns[start + i]];
        loop(d + start, slice, count);
    }
}

// One colour over n pixels, eight at a time: the compiler leaves std::fill_n of 16-bit
// values a store per pixel, and the village view fills the whole back buffer each frame.
void FillRow(uint16_t* d, int n, uint16_t c) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi16(static_cast<short>(c));
    // The unaligned store is needed because a rectangle may begin at any pixel of a row.
    for (; i + 8 <= n; i += 8) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), v);
#endif
    // Finishes the up to seven pixels left over, or the whole row where SSE2 is not compiled in.
    for (; i < n; ++i) d[i] = c;
}

}  // namespace

bool Blit(Surface16& dst, int x, int y, const Surface16& src, const KitRect& srcRect) {
    if (!BlitFits(dst, x, y, src, srcRect)) return false;
    const size_t bytes = static_cast<size_t>(srcRect.Width()) * sizeof(uint16_t);
    // Rows are copied with memcpy, so source and destination pixels must not overlap.
    for (int j = 0; j < srcRect.Height(); ++j)
        std::memcpy(dst.Row(y + j) + x, src.Row(srcRect.top + j) + srcRect.left, bytes);
    return true;
}

bool BlitOpacity(Surface16& dst, int x, int y, const Surface16& src, const KitRect& srcRect,
                 uint8_t opacity) {
    if (opacity == 0) return false;
    // The uniform loop is specified for weights 1 to 254, so both ends are settled before it is
    // reached.
    if (opacity == 255) return Blit(dst, x, y, src, srcRect);
    if (!BlitFits(dst, x, y, src, srcRect)) return false;
    // The surface widths serve as pitches, in pixels rather than bytes, to step from one row to
    // the next.
    ActiveRows().blendUniform(dst.Row(y) + x, dst.width, src.Row(srcRect.top) + srcRect.left, src.width,
                              srcRect.Width(), srcRect.Height(), opacity);
    return true;
}

bool BlitAlpha(Surface16& dst, int x, int y, const AlphaSurface& src, const KitRect& srcRect) {
    return BlitAlphaOpacity(dst, x, y, src, srcRect, 255);
}

bool BlitAlphaOpacity(Surface16& dst, int x, int y, const AlphaSurface& src, const KitRect& srcRect,
                      uint8_t opacity) {
    // Opacity 255 gets no shortcut to a copy here, because each pixel still has its own alpha to
    // apply.
    if (opacity == 0) return false;
    if (!BlitFits(dst, x, y, src, srcRect)) return false;
    ActiveRows().blendAlpha(dst.Row(y) + x, dst.width, src.Row(srcRect.top) + srcRect.left, src.width,
                            srcRect.Width(), srcRect.Height(), opacity);
    return true;
}

bool BlitScaled(Surface16& dst, const KitRect& dstRect, const Surface16& src, const KitRect& srcRect,
                uint8_t opacity) {
    if (opacity == 0) return false;
    // An opaque stretch copies straight through the column table and needs no gathering.
    if (opacity == 255)
        return StretchRows(dst, dstRect, src, srcRect, [](uint16_t* d, const uint16_t* s, const int* columns, int n) {
            for (int i = 0; i < n; ++i) d[i] = s[columns[i]];
        });
    const DrawingRows& rows = ActiveRows();
    return StretchRows(dst, dstRect, src, srcRect, [&](uint16_t* d, const uint16_t* s, const int* columns, int n) {
        // Each slice is passed as a block one row high, so the pitches are never stepped and can
        // be 0.
        GatherSlices(d, s, columns, n,
                     [&](uint16_t* to, const uint16_t* from, int count) { rows.blendUniform(to, 0, from, 0, count, 1, opacity); });
    });
}

bool BlitAlphaScaled(Surface16& dst, const KitRect& dstRect, const AlphaSurface& src, const KitRect& srcRect,
                     uint8_t opacity) {
    if (opacity == 0) return false;
    const DrawingRows& rows = ActiveRows();
    return StretchRows(dst, dstRect, src, srcRect, [&](uint16_t* d, const uint32_t* s, const int* columns, int n) {
        GatherSlices(d, s, columns, n,
                     [&](uint16_t* to, const uint32_t* from, int count) { rows.blendAlpha(to, 0, from, 0, count, 1, opacity); });
    });
}

bool FillRect(Surface16& dst, const KitRect& rect, uint32_t colorRef) {
    if (dst.Empty() || !Inside(rect, dst.width, dst.height)) return false;
    // The colour is converted once for the whole rectangle.
    const uint16_t c = ColorRefTo565(colorRef);
    for (int j = rect.top; j < rect.bottom; ++j) FillRow(dst.Row(j) + rect.left, rect.Width(), c);
    return true;
}

bool FillRectOpacity(Surface16& dst, const KitRect& rect, uint32_t colorRef, uint8_t opacity) {
    if (opacity == 0) return false;
    if (opacity == 255) return FillRect(dst, rect, colorRef);
    if (dst.Empty() || !Inside(rect, dst.width, dst.height)) return false;
    const uint16_t c = ColorRefTo565(colorRef);
    ActiveRows().fillBlend(dst.Row(rect.top) + rect.left, dst.width, c, rect.Width(), rect.Height(), opacity);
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
    // The ends are widened before subtracting, since two distant int values can differ by more
    // than an int holds.
    const int64_t dx = std::llabs(static_cast<int64_t>(x2) - x1);
    const int64_t dy = -std::llabs(static_cast<int64_t>(y2) - y1);
    const int64_t stepX = x1 < x2 ? 1 : -1, stepY = y1 < y2 ? 1 : -1;
    // Since dy is held as a negative number, one error term serves every slope and direction. From
    // (0,0) to (3,1) it starts at 3 - 1 = 2, and the points are (0,0), (1,0), (2,1), (3,1).
    int64_t error = dx + dy;
    for (;;) {
        // Points outside are skipped but still walked, so the visible part keeps the same pixels
        // as the unclipped line.
        if (x >= 0 && y >= 0 && x < dst.width && y < dst.height)
            dst.At(static_cast<int>(x), static_cast<int>(y)) = c;
        // Tested after plotting, so the end point is drawn and a line of zero length gives one
        // pixel.
        if (x == x2 && y == y2) break;
        const int64_t e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x += stepX;
        }
        // Uses e2 from before the x step; both tests may pass in one round, which makes a diagonal
        // move.
        if (e2 <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

}  // namespace kit
