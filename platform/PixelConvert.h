// PixelConvert.h: RGB565 to 32-bit XRGB8888 for presenting the back buffer.
#pragma once
#include <cstddef>
#include <cstdint>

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

// Converts count pixels from src to dst; the two may not overlap.
inline void Convert565ToXrgb8888(const uint16_t* src, uint32_t* dst, size_t count) {
    const uint32_t* table = detail::Rgb565ToXrgbLookup();
    for (size_t i = 0; i < count; ++i) dst[i] = table[src[i]];
}

}  // namespace kit
