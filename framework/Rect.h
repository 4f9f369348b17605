// Rect.h: a rectangle of four signed 32-bit edges. Contains() includes all four edges;
// drawing treats right and bottom as exclusive.
#pragma once
#include <cstdint>

struct Rect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    constexpr Rect() = default;
    constexpr Rect(int32_t l, int32_t t, int32_t r, int32_t b) : left(l), top(t), right(r), bottom(b) {}
    constexpr int32_t GetWidth() const { return right - left; }
    constexpr int32_t GetHeight() const { return bottom - top; }
    constexpr void Clear() { left = top = right = bottom = 0; }
    // Moves every edge inward by d (outward for a negative d).
    constexpr void Deflate(int32_t d) {
        left += d;
        top += d;
        right -= d;
        bottom -= d;
    }
    constexpr bool Contains(int32_t x, int32_t y) const { return left <= x && x <= right && top <= y && y <= bottom; }
    constexpr bool operator==(const Rect&) const = default;
};
