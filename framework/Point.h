// Point.h: two signed 32-bit coordinates.
#pragma once
#include <cstdint>

struct Point {
    int32_t x = 0, y = 0;
    constexpr Point() = default;
    constexpr Point(int32_t px, int32_t py) : x(px), y(py) {}
    constexpr bool operator==(const Point&) const = default;
};
