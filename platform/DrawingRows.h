// DrawingRows.h: the per-row pixel loops behind the blits and fills, in a scalar form (the
// reference, and for other processors) and vector forms chosen once at start-up.
#pragma once
#include <cstdint>

namespace kit {

// The loops over a block of rows: d and s step by their pitches (in pixels) from row to
// row. Weights and opacities are bytes, as in Blend565 and MulWeight.
struct DrawingRows {
    // d = Blend565(d, s, weight) for weight 1..254.
    void (*blendUniform)(uint16_t* d, int dPitch, const uint16_t* s, int sPitch, int w, int h, uint32_t weight);
    // Each alpha pixel blended by its alpha times the opacity (1..255): nothing at 0,
    // a copy of its colour at 255.
    void (*blendAlpha)(uint16_t* d, int dPitch, const uint32_t* s, int sPitch, int w, int h, uint32_t opacity);
    // d = Blend565(d, colour, weight) for weight 1..254.
    void (*fillBlend)(uint16_t* d, int dPitch, uint16_t colour, int w, int h, uint32_t weight);
};

enum class DrawingPath { Scalar, Sse2, Avx2 };

// The loops of one path; a path the processor lacks gives the best one it has.
const DrawingRows& RowsFor(DrawingPath path);
// Whether this processor runs the path.
bool HasDrawingPath(DrawingPath path);
// The loops the blits use: the best path at start-up; tests switch it to compare paths.
const DrawingRows& ActiveRows();
void SetDrawingPath(DrawingPath path);

namespace detail {
extern const DrawingRows kScalarRows;
#if defined(__x86_64__) || defined(__i386__)
extern const DrawingRows kSse2Rows;
extern const DrawingRows kAvx2Rows;
#endif
}  // namespace detail

}  // namespace kit
