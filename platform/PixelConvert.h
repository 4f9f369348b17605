// PixelConvert.h: RGB565 to 32-bit XRGB8888 for presenting the back buffer.
#pragma once
#include <cstddef>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kit {

namespace detail {

// One entry per 565 value; each channel widened by bit replication so that full
// intensity maps to 0xff and black to 0x00.
struct Rgb565ToXrgbTable {
    uint32_t entries[65536];
    Rgb565ToXrgbTable() {
        for (uint32_t v = 0; v < 65536; ++v) {
            const uint32_t r5 = (v >> 11) & 0x1f;
            const uint32_t g6 = (v >> 5) & 0x3f;
            const uint32_t b5 = v & 0x1f;
            const uint32_t r = (r5 << 3) | (r5 >> 2);
            const uint32_t g = (g6 << 2) | (g6 >> 4);
            const uint32_t b = (b5 << 3) | (b5 >> 2);
            entries[v] = 0xff000000u | (r << 16) | (g << 8) | b;
        }
    }
};

inline const uint32_t* Rgb565ToXrgbLookup() {
    static const Rgb565ToXrgbTable table;
    return table.entries;
}

}  // namespace detail

// One 565 value to XRGB8888 (the X byte is 0xff).
inline uint32_t Rgb565ToXrgb8888(uint16_t v) { return detail::Rgb565ToXrgbLookup()[v]; }

// Converts count pixels from src to dst; the two may not overlap. Eight pixels at a time
// in 16-bit lanes where SSE2 is there (always on x86-64), the same bits as the lookup.
inline void Convert565ToXrgb8888(const uint16_t* src, uint32_t* dst, size_t count) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i m3 = _mm_set1_epi16(0x03), m7 = _mm_set1_epi16(0x07);
    const __m128i mF8 = _mm_set1_epi16(0xF8), mFC = _mm_set1_epi16(0xFC);
    const __m128i alpha = _mm_set1_epi16(static_cast<short>(0xFF00));
    for (; i + 8 <= count; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i r = _mm_or_si128(_mm_and_si128(_mm_srli_epi16(v, 8), mF8), _mm_srli_epi16(v, 13));
        const __m128i g = _mm_or_si128(_mm_and_si128(_mm_srli_epi16(v, 3), mFC), _mm_and_si128(_mm_srli_epi16(v, 9), m3));
        const __m128i b = _mm_or_si128(_mm_and_si128(_mm_slli_epi16(v, 3), mF8), _mm_and_si128(_mm_srli_epi16(v, 2), m7));
        const __m128i bg = _mm_or_si128(b, _mm_slli_epi16(g, 8));
        const __m128i ra = _mm_or_si128(r, alpha);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_unpacklo_epi16(bg, ra));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 4), _mm_unpackhi_epi16(bg, ra));
    }
#endif
    const uint32_t* table = detail::Rgb565ToXrgbLookup();
    for (; i < count; ++i) dst[i] = table[src[i]];
}

}  // namespace kit
