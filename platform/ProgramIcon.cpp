// ProgramIcon.cpp: a 32 x 32 picture of a palm island in a round sea.
#include "platform/ProgramIcon.h"

#include <cmath>
#include <cstdint>

namespace kit {

namespace {

// Paints the icon into a fixed 32 x 32 pixel array from back to front: disc, sand, trunk, then
// fronds, each later layer replacing the pixels under it. ProgramIcon builds the picture on its
// first valid request and then hands out a pointer to that same one; ids other than 101 get
// nullptr.
constexpr int kSize = 32;

uint32_t Argb(int a, int r, int g, int b) {
    return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) |
           (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
}

struct PalmIcon {
    uint32_t pixels[kSize * kSize];
    IconImage image;

    PalmIcon() {
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const float dx = static_cast<float>(x) - 15.5f;
                const float dy = static_cast<float>(y) - 15.5f;
                const float d = std::sqrt(dx * dx + dy * dy);
                uint32_t c = 0;  // transparent outside the disc
                // The outermost pixel of the disc is a dark rim. Inside it the blue falls with y,
                // to 190 - 32 = 158 at y 16, so the sea darkens downwards.
                if (d <= 15.5f) c = d > 14.5f ? Argb(255, 20, 60, 110) : Argb(255, 40, 120, 190 - y * 2);
                // The sand: a low ellipse near the bottom.
                const float ex = (static_cast<float>(x) - 16.0f) / 10.0f;
                const float ey = (static_cast<float>(y) - 24.0f) / 3.5f;
                if (ex * ex + ey * ey <= 1.0f) c = Argb(255, 230, 205, 130);
                pixels[y * kSize + x] = c;
            }
        }
        // The trunk leans from the sand up to the crown.
        for (int y = 9; y <= 23; ++y) {
            // Integer division makes the lean: y 23 gives x 15 and y 9 gives x 18, the crown's
            // column.
            const int x = 15 + (23 - y) / 4;
            for (int w = 0; w < 2; ++w) pixels[y * kSize + x + w] = Argb(255, 120, 80, 40);
        }
        // Five fronds out of the crown at (18, 9).
        const float angles[5] = {3.3f, 3.9f, 4.7f, 5.5f, 6.1f};
        for (float a : angles) {
            for (int i = 0; i <= 8; ++i) {
                const float t = static_cast<float>(i);
                const int x = 18 + static_cast<int>(std::lround(std::cos(a) * t));
                // y grows downwards, so the negative sines of these angles lift the frond while
                // the squared term bends its tip down. For 4.7 at t 8, about -8 + 3.84 rounds to
                // -4, so y is 5.
                const int y = 9 + static_cast<int>(std::lround(std::sin(a) * t + t * t * 0.06f));
                if (x >= 0 && x < kSize && y >= 0 && y < kSize)
                    pixels[y * kSize + x] = Argb(255, 40, 150, 50);
                if (x >= 0 && x < kSize && y + 1 >= 0 && y + 1 < kSize)
                    pixels[(y + 1) * kSize + x] = Argb(255, 25, 105, 35);
            }
        }
        image.width = kSize;
        image.height = kSize;
        // This points into the object itself, so a copied PalmIcon would still refer to the pixels
        // of the first.
        image.pixels = pixels;
    }
};

}  // namespace

const IconImage* ProgramIcon(int iconId) {
    if (iconId != 101) return nullptr;
    static const PalmIcon icon;
    return &icon.image;
}

}  // namespace kit
