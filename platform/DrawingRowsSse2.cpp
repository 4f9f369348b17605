// DrawingRowsSse2.cpp: the row loops eight pixels at a time (SSE2, always there on x86-64).
#if defined(__x86_64__) || defined(__i386__)
#include <emmintrin.h>

#include <cstdint>

#include "platform/DrawingRows.h"

// Defines the eight-lane SSE2 vocabulary for the included row loops, then publishes the resulting
// functions as a table. The macros must stand before the include, and the table after it.
#define V __m128i
#define N 8
#define LOAD16(p) _mm_loadu_si128(reinterpret_cast<const __m128i*>(p))
#define STORE16(p, v) _mm_storeu_si128(reinterpret_cast<__m128i*>(p), (v))
#define SET16(x) _mm_set1_epi16(static_cast<short>(x))
#define ADD16 _mm_add_epi16
#define SUB16 _mm_sub_epi16
// Keeps the low 16 bits of each product, which is enough for a channel difference times a weight:
// 63 * 256 + 128 = 16256 still fits a signed lane.
#define MUL16 _mm_mullo_epi16
#define SRL16 _mm_srli_epi16
// Copies the sign bit downwards, so negative differences stay negative; SRL16 shifts in zeros.
#define SRA16 _mm_srai_epi16
#define SLL16 _mm_slli_epi16
#define AND _mm_and_si128
#define OR _mm_or_si128
// An equal lane becomes all ones and gives two mask bits, so 0xffff means that all eight lanes
// matched.
#define ALL_ZERO16(v) (_mm_movemask_epi8(_mm_cmpeq_epi16((v), _mm_setzero_si128())) == 0xffff)
#define ALL_FF16(v) (_mm_movemask_epi8(_mm_cmpeq_epi16((v), _mm_set1_epi16(0xff))) == 0xffff)
// The AVX2 loops name this file's table as their tail, and this one ends the chain at the scalar
// loops.
#define TAIL_ROWS kit::detail::kScalarRows
// Eight alpha pixels as their colours and their alphas, each in 16-bit lanes.
#define LOAD_ALPHA(p, colour, alpha)                                                           \
    do {                                                                                       \
        const __m128i p0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));               \
        const __m128i p1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>((p) + 4));         \
        const __m128i low = _mm_set1_epi32(0xff);                                              \
        (colour) = _mm_packs_epi32(_mm_srai_epi32(p0, 16), _mm_srai_epi32(p1, 16));            \
        (alpha) = _mm_packs_epi32(_mm_and_si128(p0, low), _mm_and_si128(p1, low));             \
    } while (0)

#include "platform/DrawingRowsVector.inc"

namespace kit::detail {
const DrawingRows kSse2Rows = {VectorBlendUniform, VectorBlendAlpha, VectorFillBlend};
}
#endif
