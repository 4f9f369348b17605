// DrawingRows.cpp: the scalar loops and the choice of path.
#include "platform/DrawingRows.h"

#include "platform/Drawing.h"

namespace kit {

namespace {

// Blends blocks of pixels one at a time and chooses which set of row loops the program uses. The
// choice is a pointer to a constant table, filled on the first ActiveRows call or set earlier by
// SetDrawingPath, and the blits call through it.
void ScalarBlendUniform(uint16_t* d, int dPitch, const uint16_t* s, int sPitch, int w, int h, uint32_t weight) {
    for (int j = 0; j < h; ++j, d += dPitch, s += sPitch)
        for (int i = 0; i < w; ++i) d[i] = Blend565(d[i], s[i], weight);
}

void ScalarBlendAlpha(uint16_t* d, int dPitch, const uint32_t* s, int sPitch, int w, int h, uint32_t opacity) {
    for (int j = 0; j < h; ++j, d += dPitch, s += sPitch)
        for (int i = 0; i < w; ++i) {
            uint32_t a = AlphaPixelAlpha(s[i]);
            // Alpha 128 at opacity 128 becomes 64. The product can round to 0, so the test for
            // nothing to draw comes after it.
            if (opacity != 255) a = MulWeight(a, opacity);
            if (a == 0) continue;
            // Blend565 at 255 would give the same colour; the shortcut saves the arithmetic.
            d[i] = a == 255 ? AlphaPixelColor(s[i]) : Blend565(d[i], AlphaPixelColor(s[i]), a);
        }
}

void ScalarFillBlend(uint16_t* d, int dPitch, uint16_t colour, int w, int h, uint32_t weight) {
    for (int j = 0; j < h; ++j, d += dPitch)
        for (int i = 0; i < w; ++i) d[i] = Blend565(d[i], colour, weight);
}

const DrawingRows* g_active = nullptr;

}  // namespace

namespace detail {
const DrawingRows kScalarRows = {ScalarBlendUniform, ScalarBlendAlpha, ScalarFillBlend};
}

bool HasDrawingPath(DrawingPath path) {
    switch (path) {
        case DrawingPath::Scalar:
            return true;
#if defined(__x86_64__) || defined(__i386__)
        case DrawingPath::Sse2:
            return __builtin_cpu_supports("sse2");
        case DrawingPath::Avx2:
            return __builtin_cpu_supports("avx2");
#endif
        default:
            return false;
    }
}

const DrawingRows& RowsFor(DrawingPath path) {
#if defined(__x86_64__) || defined(__i386__)
    if (path == DrawingPath::Avx2 && HasDrawingPath(DrawingPath::Avx2)) return detail::kAvx2Rows;
    // Also catches an Avx2 request the processor cannot meet, so the order of these tests forms
    // the fallback.
    if (path != DrawingPath::Scalar && HasDrawingPath(DrawingPath::Sse2)) return detail::kSse2Rows;
#else
    (void)path;
#endif
    return detail::kScalarRows;
}

const DrawingRows& ActiveRows() {
    if (!g_active) g_active = &RowsFor(DrawingPath::Avx2);
    return *g_active;
}

// References taken earlier from ActiveRows keep the old table.
void SetDrawingPath(DrawingPath path) { g_active = &RowsFor(path); }

}  // namespace kit
