// DrawingPathsTest.cpp: the vector blits and fills give the scalar loops' pixels bit for bit,
// over random pixels, the alphas and opacities that have their own rules, and every tail.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/Drawing.h"
#include "platform/DrawingRows.h"

namespace {

// Draws the same random pictures once with the scalar loops and once with a vector path, and
// demands equal pixels. The fixture supplies the random surfaces. ExpectSameAsScalar switches the
// global drawing path around two runs of one lambda, while the second test takes the row functions
// straight from RowsFor and leaves that setting alone. The scalar result is the only reference
// here, so a mistake shared by both paths goes unnoticed.
class DrawingPathsTest : public ::testing::Test {
protected:
    // The chosen path outlives a test, so it is set again here even when an assertion ended the
    // test early.
    ~DrawingPathsTest() override { kit::SetDrawingPath(kit::DrawingPath::Avx2); }
    // A fixed seed, and a new fixture for each test, so a failing case comes back on the next run.
    std::mt19937 random{20261219};

    uint16_t Colour() { return static_cast<uint16_t>(random()); }
    // Mostly the clear and solid ends a sprite has, with every value in between.
    uint8_t Alpha() {
        // Of eight picks, 0 to 2 give alpha 0, 3 and 4 give 255, 5 gives 1 or 254, and 6 and 7
        // give a random byte.
        const uint32_t pick = random() % 8;
        return pick < 3 ? 0 : pick < 5 ? 255 : pick == 5 ? (random() % 2 ? 1 : 254) : static_cast<uint8_t>(random());
    }
    kit::Surface16 Opaque(int w, int h) {
        kit::Surface16 s(w, h);
        for (uint16_t& p : s.pixels) p = Colour();
        return s;
    }
    kit::AlphaSurface WithAlpha(int w, int h, bool clearRuns) {
        kit::AlphaSurface s(w, h);
        // With clearRuns, pixels 0 to 15, 48 to 63 and so on are fully clear, long enough to fill
        // a whole vector. The index runs on through the rows, so a run need not start at a row's
        // edge.
        for (size_t i = 0; i < s.pixels.size(); ++i)
            s.pixels[i] = kit::AlphaPixel(Colour(), clearRuns && (i / 16) % 3 == 0 ? 0 : Alpha());
        return s;
    }
};

// Runs one drawing on the same target with the scalar loops and with the path, and
// compares every pixel.
void ExpectSameAsScalar(kit::DrawingPath path, const kit::Surface16& target,
                        const std::function<void(kit::Surface16&)>& draw, const std::string& what) {
    // Each run gets its own copy, because a blend reads the target it writes to.
    kit::Surface16 expected = target, actual = target;
    kit::SetDrawingPath(kit::DrawingPath::Scalar);
    draw(expected);
    kit::SetDrawingPath(path);
    draw(actual);
    // ASSERT_EQ leaves only this helper, so the caller's loops go on to the next case.
    ASSERT_EQ(actual.pixels, expected.pixels) << what;
}

TEST_F(DrawingPathsTest, EveryVectorPathDrawsTheScalarPixels) {
    for (kit::DrawingPath path : {kit::DrawingPath::Sse2, kit::DrawingPath::Avx2}) {
        // A path this machine lacks is skipped, and the test then passes without having compared
        // it.
        if (!kit::HasDrawingPath(path)) continue;
        const std::string name = path == kit::DrawingPath::Sse2 ? "sse2" : "avx2";
        // Sixteen pixels of 16 bits fill an AVX2 register and eight an SSE2 one, so widths up to
        // 67 give every remainder, with and without full registers before it.
        for (int width = 1; width <= 67; ++width) {
            const int height = 1 + static_cast<int>(random() % 4);
            const kit::Surface16 target = Opaque(80, 8);
            const kit::Surface16 picture = Opaque(width, height);
            const kit::AlphaSurface sprite = WithAlpha(width, height, width % 2 == 0);
            // Keeps x + width within the 80 columns: width 67 allows x from 0 to 13. A blit that
            // does not fit draws nothing, and two untouched targets would compare equal.
            const int x = static_cast<int>(random() % (81 - width));
            const kit::KitRect all{0, 0, width, height};
            for (uint8_t opacity : {uint8_t(1), uint8_t(77), uint8_t(128), uint8_t(254), uint8_t(255)}) {
                const std::string what = name + " width " + std::to_string(width) + " opacity " + std::to_string(opacity);
                ExpectSameAsScalar(path, target, [&](kit::Surface16& d) { kit::BlitOpacity(d, x, 1, picture, all, opacity); },
                                   "opacity blit, " + what);
                ExpectSameAsScalar(path, target, [&](kit::Surface16& d) { kit::BlitAlphaOpacity(d, x, 2, sprite, all, opacity); },
                                   "alpha blit, " + what);
                ExpectSameAsScalar(path, target,
                                   [&](kit::Surface16& d) { kit::FillRectOpacity(d, {x, 0, x + width, 8}, 0x3377cc, opacity); },
                                   "fill, " + what);
                // Stretched to another width (down and up), and at 70 % as the portraits are.
                for (int to : {1 + width * 7 / 10, width, 80 - x}) {
                    // Width 10 goes to 8, 10 and 80 - x columns, while the 1 to 4 source rows are
                    // always stretched to 8.
                    const kit::KitRect onto{x, 0, x + to, 8};
                    ExpectSameAsScalar(path, target, [&](kit::Surface16& d) { kit::BlitScaled(d, onto, picture, all, opacity); },
                                       "scaled blit to " + std::to_string(to) + ", " + what);
                    ExpectSameAsScalar(path, target,
                                       [&](kit::Surface16& d) { kit::BlitAlphaScaled(d, onto, sprite, all, opacity); },
                                       "scaled alpha blit to " + std::to_string(to) + ", " + what);
                }
            }
        }
    }
}

// The blend of every pair of channel values at the weights with their own rules.
TEST_F(DrawingPathsTest, RowLoopsAgreeOnEveryChannelPair) {
    std::vector<uint16_t> under, over;
    for (int a = 0; a < 64; ++a)
        for (int b = 0; b < 64; ++b) {
            // Green takes all 64 x 64 pairs; red and blue keep the low five bits and so meet each
            // of their 32 x 32 pairs four times. For a = 40, b = 3 red blends 8 towards 3 and blue
            // 3 towards 8.
            under.push_back(static_cast<uint16_t>(((a & 31) << 11) | (a << 5) | (b & 31)));
            over.push_back(static_cast<uint16_t>(((b & 31) << 11) | (b << 5) | (a & 31)));
        }
    const int n = static_cast<int>(under.size());
    for (kit::DrawingPath path : {kit::DrawingPath::Sse2, kit::DrawingPath::Avx2}) {
        if (!kit::HasDrawingPath(path)) continue;
        const kit::DrawingRows& rows = kit::RowsFor(path);
        // Weights from 128 up are raised by one before the shift, so 127, 128 and 129 straddle
        // that step.
        for (uint32_t weight : {1u, 2u, 127u, 128u, 129u, 253u, 254u}) {
            std::vector<uint16_t> expected = under, actual = under;
            kit::RowsFor(kit::DrawingPath::Scalar).blendUniform(expected.data(), 0, over.data(), 0, n, 1, weight);
            rows.blendUniform(actual.data(), 0, over.data(), 0, n, 1, weight);
            ASSERT_EQ(actual, expected) << "weight " << weight;
        }
        for (uint32_t opacity : {1u, 128u, 255u}) {
            std::vector<uint32_t> sprite(under.size());
            // 7 is odd, so any 256 pixels in a row get each alpha once: 0, 7, 14 and on to 252,
            // then 3.
            for (int i = 0; i < n; ++i) sprite[i] = kit::AlphaPixel(over[i], static_cast<uint8_t>(i * 7));
            std::vector<uint16_t> expected = under, actual = under;
            kit::RowsFor(kit::DrawingPath::Scalar).blendAlpha(expected.data(), 0, sprite.data(), 0, n, 1, opacity);
            rows.blendAlpha(actual.data(), 0, sprite.data(), 0, n, 1, opacity);
            ASSERT_EQ(actual, expected) << "opacity " << opacity;
        }
    }
}

}  // namespace
