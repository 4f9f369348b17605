// Surface16.h: an opaque RGB565 picture or back buffer (pitch = width).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kit {

struct Surface16 {
    int width = 0;
    int height = 0;
    std::vector<uint16_t> pixels;  // row-major, width * height

    Surface16() = default;
    Surface16(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w > 0 && h > 0 ? w * h : 0)) {}
    bool Empty() const { return width <= 0 || height <= 0; }
    uint16_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }
    const uint16_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }
    uint16_t& At(int x, int y) { return Row(y)[x]; }
    uint16_t At(int x, int y) const { return Row(y)[x]; }
};

// 8-bit channels to 565 by truncation.
constexpr uint16_t Rgb565(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

}  // namespace kit
