// DrawingRowsAvx2.cpp: the row loops sixteen pixels at a time. This file alone is compiled
// for AVX2 and is only called where the processor has it, so it includes no header with
// inline code that the rest of the program could end up sharing.
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include <cstdint>

#include "platform/DrawingRows.h"

#define V __m256i
#define N 16
#define LOAD16(p) _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p))
#define STORE16(p, v) _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), (v))
#define SET16(x) _mm256_set1_epi16(static_cast<short>(x))
#define ADD16 _mm256_add_epi16
#define SUB16 _mm256_sub_epi16
#define MUL16 _mm256_mullo_epi16
#define SRL16 _mm256_srli_epi16
#define SRA16 _mm256_srai_epi16
#define SLL16 _mm256_slli_epi16
#define AND _mm256_and_si256
#define OR _mm256_or_si256
#define ALL_ZERO16(v) _mm256_testz_si256((v), (v))
#define ALL_FF16(v) (_mm256_movemask_epi8(_mm256_cmpeq_epi16((v), _mm256_set1_epi16(0xff))) == -1)
#define TAIL_ROWS kit::detail::kSse2Rows  // the last eight and fewer
// (x * w + 128) >> 8 as one rounding high multiply by w * 128: exact, since both sides are
// the same floor of a quotient; w = 256 (32768, one past the lanes) becomes 32767, which
// gives x itself for every channel difference (|x| < 64), as 256 does.
#define PREPARE_WEIGHT(w) _mm256_min_epu16(_mm256_slli_epi16((w), 7), _mm256_set1_epi16(32767))
#define SCALE16(x, w) _mm256_mulhrs_epi16((x), (w))
// Sixteen alpha pixels; the packs work within 128-bit halves, the permute puts the four
// groups of four back in order.
#define LOAD_ALPHA(p, colour, alpha)                                                                      \
    do {                                                                                                  \
        const __m256i p0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));                       \
        const __m256i p1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>((p) + 8));                 \
        const __m256i low = _mm256_set1_epi32(0xff);                                                      \
        (colour) = _mm256_permute4x64_epi64(                                                              \
            _mm256_packs_epi32(_mm256_srai_epi32(p0, 16), _mm256_srai_epi32(p1, 16)), 0xd8);              \
        (alpha) = _mm256_permute4x64_epi64(                                                               \
            _mm256_packs_epi32(_mm256_and_si256(p0, low), _mm256_and_si256(p1, low)), 0xd8);              \
    } while (0)

#include "platform/DrawingRowsVector.inc"

namespace kit::detail {
const DrawingRows kAvx2Rows = {VectorBlendUniform, VectorBlendAlpha, VectorFillBlend};
}
#endif
