// Color.h: a colour of four bytes (red, green, blue, alpha) and the shared constants.
#pragma once
#include <cstdint>

struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color() = default;
    constexpr Color(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kColorTransparent{0, 0, 0, 0};
inline constexpr Color kColorBlack{0, 0, 0, 255};
inline constexpr Color kColorWhite{255, 255, 255, 255};
inline constexpr Color kColorLightGrey{220, 220, 220, 255};
inline constexpr Color kColorRed{255, 0, 0, 255};
inline constexpr Color kColorGreen{0, 255, 0, 255};
inline constexpr Color kColorBlue{0, 0, 255, 255};
// The titles of the information screens and the village view's captions.
inline constexpr Color kColorBrown{69, 34, 0, 255};
// A text button's caption under the pointer or pressed.
inline constexpr Color kColorDarkGrey{85, 85, 85, 255};
