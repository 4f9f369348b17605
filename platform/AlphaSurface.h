// AlphaSurface.h: a picture with per-pixel alpha; each pixel is (rgb565 << 16) | alpha.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kit {

// Holds a picture as one contiguous block of 32-bit pixels, colour in the upper half and alpha in
// the low byte. Row and At compute positions from width without checking bounds, so callers keep
// coordinates inside and pixels at width * height.
struct AlphaSurface {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // row-major, width * height

    AlphaSurface() = default;
    // New pixels are zero, which is black at alpha 0. A side of zero or less allocates nothing,
    // and Empty reports it.
    AlphaSurface(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w > 0 && h > 0 ? w * h : 0)) {}
    bool Empty() const { return width <= 0 || height <= 0; }
    uint32_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }
    const uint32_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }
    uint32_t& At(int x, int y) { return Row(y)[x]; }
    uint32_t At(int x, int y) const { return Row(y)[x]; }
};

// Bits 8 to 15 stay zero: colour 0xF800 with alpha 0x80 gives 0xF8000080.
constexpr uint32_t AlphaPixel(uint16_t rgb565, uint8_t alpha) { return (static_cast<uint32_t>(rgb565) << 16) | alpha; }
constexpr uint16_t AlphaPixelColor(uint32_t p) { return static_cast<uint16_t>(p >> 16); }
constexpr uint8_t AlphaPixelAlpha(uint32_t p) { return static_cast<uint8_t>(p & 0xff); }

}  // namespace kit
