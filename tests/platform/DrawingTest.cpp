// Tests of our software blits, fills, lines and the 565 conversion of the present.
#include "platform/Drawing.h"

#include <gtest/gtest.h>

#include "platform/PixelConvert.h"

namespace {

using kit::KitRect;

// Checks the software drawing on small surfaces against colours worked out by hand or by
// ReferenceBlend, a plain per-channel version of the blend. The cases go from the blend of two
// pixels through blits, stretches, fills and lines to the widening of 565 pixels to 32 bits. Most
// draw on a fresh blue or black surface, then look at pixels inside the shape and just outside it.
// Rectangles are left, top, right, bottom, with right and bottom exclusive, and the return value
// tells whether a call was refused.
constexpr uint16_t kRed = kit::Rgb565(255, 0, 0);
// Red and blue share no bits, so blending one over the other moves one channel up and the other
// down while green stays 0.
constexpr uint16_t kBlue = kit::Rgb565(0, 0, 255);
constexpr uint16_t kWhite = 0xffff;

kit::Surface16 Filled(int w, int h, uint16_t c) {
    kit::Surface16 s(w, h);
    for (auto& p : s.pixels) p = c;
    return s;
}

// A per-channel reference of the blend: dst + (src - dst) * weight / 255, rounded, in 565 units.
uint16_t ReferenceBlend(uint16_t d, uint16_t s, int weight) {
    // Adding weight >> 7 stretches 0..255 to 0..256, so that a shift by 8 can stand for the
    // division and weight 255 gives exactly the source. At 128 the factor is 129: 0 to 31 gives
    // (31 * 129 + 128) >> 8 = 16. Going down, the shift of the negative value rounds towards minus
    // infinity, so 31 to 0 gives 31 - 16 = 15.
    auto channel = [weight](int dc, int sc) {
        const int w = weight + (weight >> 7);
        return dc + (((sc - dc) * w + 128) >> 8);
    };
    // The channels are blended apart and then packed, so no carry or borrow can pass from one into
    // the next.
    return static_cast<uint16_t>((channel(d >> 11, s >> 11) << 11) |
                                 (channel((d >> 5) & 63, (s >> 5) & 63) << 5) | channel(d & 31, s & 31));
}

TEST(Blend565, EndsAndMiddleOfTheWeight) {
    EXPECT_EQ(kit::Blend565(kBlue, kRed, 0), kBlue);
    EXPECT_EQ(kit::Blend565(kBlue, kRed, 255), kRed);
    // Black to white at 128: each channel about half of its range.
    const uint16_t half = kit::Blend565(0, kWhite, 128);
    EXPECT_EQ(half >> 11, 16);
    // Green has six bits: (63 * 129 + 128) >> 8 = 32.
    EXPECT_EQ((half >> 5) & 63, 32);
    EXPECT_EQ(half & 31, 16);
    // Blending downward never leaves the range of the two colours.
    EXPECT_EQ(kit::Blend565(kWhite, 0, 128), ReferenceBlend(kWhite, 0, 128));
    EXPECT_EQ(kit::Blend565(kWhite, 0, 255), 0);
}

TEST(Blend565, WeightProduct) {
    EXPECT_EQ(kit::MulWeight(255, 255), 255u);
    EXPECT_EQ(kit::MulWeight(255, 128), 128u);
    // 128 * 128 / 255 is 64.25, rounded to 64. The full weight 255 must leave the other factor as
    // it is.
    EXPECT_EQ(kit::MulWeight(128, 128), 64u);
    EXPECT_EQ(kit::MulWeight(0, 255), 0u);
}

TEST(KitBlit, OpaqueAndUniformOpacity) {
    const kit::Surface16 src = Filled(4, 3, kRed);
    struct Case {
        int opacity;  // -1: the plain copy
        uint16_t expected;
    };
    // At 128 red rises to 16 and blue falls to 15, which makes 0x800f.
    const Case cases[] = {{-1, kRed}, {255, kRed}, {0, kBlue}, {128, ReferenceBlend(kBlue, kRed, 128)}};
    for (const Case& c : cases) {
        kit::Surface16 dst = Filled(10, 10, kBlue);
        if (c.opacity < 0)
            kit::Blit(dst, 2, 3, src, KitRect{0, 0, 4, 3});
        else
            kit::BlitOpacity(dst, 2, 3, src, KitRect{0, 0, 4, 3}, static_cast<uint8_t>(c.opacity));
        // The 4 x 3 picture at (2, 3) covers columns 2 to 5 and rows 3 to 5, so these two checks
        // are its opposite corners.
        EXPECT_EQ(dst.At(2, 3), c.expected) << c.opacity;
        EXPECT_EQ(dst.At(5, 5), c.expected) << c.opacity;
        EXPECT_EQ(dst.At(6, 5), kBlue) << "right of the blit, opacity " << c.opacity;
        EXPECT_EQ(dst.At(2, 6), kBlue) << "below the blit, opacity " << c.opacity;
        EXPECT_EQ(dst.At(1, 3), kBlue);
    }
}

TEST(KitBlit, RectanglesNotWhollyInsideDrawNothing) {
    const kit::Surface16 src = Filled(4, 4, kRed);
    kit::AlphaSurface alpha(4, 4);
    // Full alpha, so a blit that drew in spite of a bad rectangle would leave a visible mark.
    for (auto& p : alpha.pixels) p = kit::AlphaPixel(kRed, 255);
    struct Case {
        const char* what;
        int x, y;
        KitRect src;
    };
    // Nothing is clipped here: one column or row too many refuses the whole blit. At y = 7 four
    // rows would end at 11 on a surface of 10.
    const Case cases[] = {
        {"source past the right", 0, 0, {1, 0, 5, 4}},
        {"source above", 0, 0, {0, -1, 4, 3}},
        {"empty source", 0, 0, {2, 2, 2, 4}},
        {"destination off the left", -1, 0, {0, 0, 4, 4}},
        {"destination past the bottom", 0, 7, {0, 0, 4, 4}},
        {"inverted source", 0, 0, {3, 0, 1, 4}},
    };
    for (const Case& c : cases) {
        kit::Surface16 dst = Filled(10, 10, kBlue);
        EXPECT_FALSE(kit::Blit(dst, c.x, c.y, src, c.src)) << c.what;
        EXPECT_FALSE(kit::BlitOpacity(dst, c.x, c.y, src, c.src, 100)) << c.what;
        EXPECT_FALSE(kit::BlitAlpha(dst, c.x, c.y, alpha, c.src)) << c.what;
        EXPECT_FALSE(kit::BlitAlphaOpacity(dst, c.x, c.y, alpha, c.src, 100)) << c.what;
        // The four calls share one target, so a pixel written by any of them shows up here.
        for (uint16_t p : dst.pixels) ASSERT_EQ(p, kBlue) << c.what;
    }
    kit::Surface16 empty;
    kit::Surface16 dst = Filled(10, 10, kBlue);
    // A surface without pixels is refused as source and as target.
    EXPECT_FALSE(kit::Blit(dst, 0, 0, empty, KitRect{0, 0, 0, 0}));
    EXPECT_FALSE(kit::Blit(empty, 0, 0, src, KitRect{0, 0, 4, 4}));
}

TEST(KitBlit, PerPixelAlphaTimesOpacity) {
    kit::AlphaSurface src(4, 1);
    const uint8_t alphas[4] = {0, 64, 128, 255};
    for (int i = 0; i < 4; ++i) src.At(i, 0) = kit::AlphaPixel(kRed, alphas[i]);
    for (int opacity : {255, 128, 0}) {
        kit::Surface16 dst = Filled(4, 1, kBlue);
        kit::BlitAlphaOpacity(dst, 0, 0, src, KitRect{0, 0, 4, 1}, static_cast<uint8_t>(opacity));
        for (int i = 0; i < 4; ++i) {
            // Alpha and opacity are first multiplied into one weight, and the blend is done once
            // with it: 128 and 128 give 64, which takes blue from 31 to 23 and red from 0 to 8.
            const int weight = static_cast<int>(kit::MulWeight(alphas[i], static_cast<uint32_t>(opacity)));
            EXPECT_EQ(dst.At(i, 0), ReferenceBlend(kBlue, kRed, weight))
                << "alpha " << int(alphas[i]) << " opacity " << opacity;
        }
    }
    kit::Surface16 dst = Filled(4, 1, kBlue);
    kit::BlitAlpha(dst, 0, 0, src, KitRect{0, 0, 4, 1});
    EXPECT_EQ(dst.At(0, 0), kBlue);
    EXPECT_EQ(dst.At(3, 0), kRed);
}

TEST(KitBlit, NearestStretchSamplesColumnsAndRows) {
    // A 4 x 2 source with a distinct value per pixel.
    kit::Surface16 src(4, 2);
    // Row 0 holds 1 to 4 and row 1 holds 11 to 14, so a value names its source pixel, and none
    // equals the 0 of the target.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) src.At(x, y) = static_cast<uint16_t>(y * 10 + x + 1);
    struct Case {
        KitRect dst, src;
        std::vector<uint16_t> firstRow;
    };
    const Case cases[] = {
        {{0, 0, 8, 4}, {0, 0, 4, 2}, {1, 1, 2, 2, 3, 3, 4, 4}},  // doubled
        {{0, 0, 2, 1}, {0, 0, 4, 2}, {1, 3}},                    // halved
        {{0, 0, 3, 2}, {0, 0, 4, 2}, {1, 2, 3}},                 // 4 -> 3: i * 4 / 3
        {{1, 0, 3, 2}, {2, 0, 4, 2}, {3, 4}},                    // a source part, at an offset
    };
    for (const Case& c : cases) {
        kit::Surface16 dst = Filled(8, 4, 0);
        // Opacity 255 copies the samples unchanged; a lower one would mix them with the target and
        // hide where they came from.
        ASSERT_TRUE(kit::BlitScaled(dst, c.dst, src, c.src, 255));
        for (size_t i = 0; i < c.firstRow.size(); ++i)
            EXPECT_EQ(dst.At(c.dst.left + static_cast<int>(i), 0), c.firstRow[i]) << i;
    }
    kit::Surface16 dst = Filled(8, 4, 0);
    kit::BlitScaled(dst, KitRect{0, 0, 8, 4}, src, KitRect{0, 0, 4, 2}, 255);
    EXPECT_EQ(dst.At(0, 1), 1);   // row 1 of 4 samples source row 0
    EXPECT_EQ(dst.At(0, 2), 11);  // row 2 samples source row 1
    // Refused for a target one column too wide, a source one column too wide, and opacity 0, even
    // though the rectangles of the last call fit.
    EXPECT_FALSE(kit::BlitScaled(dst, KitRect{0, 0, 9, 4}, src, KitRect{0, 0, 4, 2}, 255));
    EXPECT_FALSE(kit::BlitScaled(dst, KitRect{0, 0, 8, 4}, src, KitRect{0, 0, 5, 2}, 255));
    EXPECT_FALSE(kit::BlitScaled(dst, KitRect{0, 0, 8, 4}, src, KitRect{0, 0, 4, 2}, 0));
}

TEST(KitBlit, AlphaStretchBlendsEachSampledPixel) {
    kit::AlphaSurface src(2, 1);
    src.At(0, 0) = kit::AlphaPixel(kRed, 0);
    src.At(1, 0) = kit::AlphaPixel(kRed, 255);
    kit::Surface16 dst = Filled(4, 2, kBlue);
    ASSERT_TRUE(kit::BlitAlphaScaled(dst, KitRect{0, 0, 4, 2}, src, KitRect{0, 0, 2, 1}, 128));
    // Columns 0 and 1 sample the clear source pixel, 2 and 3 the solid one. Both target rows read
    // the single source row.
    EXPECT_EQ(dst.At(1, 1), kBlue);
    EXPECT_EQ(dst.At(2, 1), ReferenceBlend(kBlue, kRed, 128));
}

TEST(KitFill, OpaqueBlendedAndRefused) {
    const uint32_t red = kit::PackColorRef(255, 0, 0);
    kit::Surface16 dst = Filled(10, 10, kBlue);
    EXPECT_TRUE(kit::FillRect(dst, KitRect{1, 1, 3, 3}, red));
    EXPECT_EQ(dst.At(1, 1), kRed);
    EXPECT_EQ(dst.At(2, 2), kRed);
    EXPECT_EQ(dst.At(3, 3), kBlue);
    EXPECT_TRUE(kit::FillRectOpacity(dst, KitRect{5, 5, 6, 6}, red, 63));
    // 63 lies below 128 and is used as it is: red becomes (31 * 63 + 128) >> 8 = 8 and blue 23.
    EXPECT_EQ(dst.At(5, 5), ReferenceBlend(kBlue, kRed, 63));
    EXPECT_FALSE(kit::FillRect(dst, KitRect{5, 5, 11, 6}, red));
    EXPECT_FALSE(kit::FillRect(dst, KitRect{-1, 0, 2, 2}, red));
    EXPECT_FALSE(kit::FillRect(dst, KitRect{4, 4, 4, 8}, red));
    EXPECT_FALSE(kit::FillRectOpacity(dst, KitRect{0, 0, 2, 2}, red, 0));
    // Two of the refused rectangles cover this corner, so it would have changed had either been
    // drawn.
    EXPECT_EQ(dst.At(0, 0), kBlue);
    // The packed colour is red | green << 8 | blue << 16.
    EXPECT_EQ(kit::ColorRefTo565(kit::PackColorRef(0, 255, 0)), kit::Rgb565(0, 255, 0));

    // Rows are filled several pixels at a time: every width and start covers exactly its span.
    for (int left = 0; left < 4; ++left) {
        // The furthest span ends at 3 + 35 = 38, which leaves two columns on the right to catch a
        // fill that runs over.
        for (int width = 1; width <= 35; ++width) {
            kit::Surface16 row = Filled(40, 1, kBlue);
            ASSERT_TRUE(kit::FillRect(row, KitRect{left, 0, left + width, 1}, red));
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(row.At(x, 0), x >= left && x < left + width ? kRed : kBlue) << left << " " << width << " " << x;
        }
    }
}

TEST(KitLine, BresenhamWithBothEndsClippedToTheSurface) {
    const uint32_t white = kit::PackColorRef(255, 255, 255);
    struct Case {
        int x1, y1, x2, y2;
        std::vector<std::pair<int, int>> lit;
        int count;
    };
    // A line lights the larger of its two distances plus one, since both ends are drawn: (0, 0) to
    // (4, 2) gives 5 pixels. From -5 to 12 only columns 0 to 9 remain, so 10.
    const Case cases[] = {
        {1, 1, 5, 1, {{1, 1}, {5, 1}}, 5},                  // horizontal, both ends
        {2, 6, 2, 2, {{2, 2}, {2, 6}}, 5},                  // vertical, drawn upward
        {0, 0, 4, 2, {{0, 0}, {2, 1}, {4, 2}}, 5},          // shallow
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 4},  // diagonal
        {-5, 3, 12, 3, {{0, 3}, {9, 3}}, 10},               // clipped at both sides
        {-5, -5, -1, 20, {}, 0},                            // wholly left
        {3, 3, 3, 3, {{3, 3}}, 1},                          // one point
    };
    for (const Case& c : cases) {
        kit::Surface16 dst(10, 10);
        kit::DrawLine(dst, c.x1, c.y1, c.x2, c.y2, white);
        for (auto [x, y] : c.lit) EXPECT_EQ(dst.At(x, y), kWhite) << x << "," << y;
        int count = 0;
        // The listed points are only samples; the count catches stray or missing pixels elsewhere.
        for (uint16_t p : dst.pixels) count += p == kWhite;
        EXPECT_EQ(count, c.count) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

TEST(PixelConvert, BitReplicationOfEveryChannel) {
    struct Case {
        uint16_t in;
        uint32_t out;
    };
    // The top bits are repeated in the freed low bits, so 31 and 63 reach 255: red 16 gives 0x80 |
    // 0x04, green 32 gives 0x80 | 0x02. The top byte is always 0xff.
    const Case cases[] = {
        {0x0000, 0xff000000}, {0xffff, 0xffffffff}, {0xf800, 0xffff0000}, {0x07e0, 0xff00ff00},
        {0x001f, 0xff0000ff}, {0x0801, 0xff080008},  // lowest red and blue bit: 1 -> 0x08
        {0x8410, 0xff848284},                        // red 16 -> 0x84, green 32 -> 0x82, blue 16 -> 0x84
    };
    std::vector<uint16_t> src;
    for (const Case& c : cases) src.push_back(c.in);
    std::vector<uint32_t> dst(src.size());
    kit::Convert565ToXrgb8888(src.data(), dst.data(), src.size());
    for (size_t i = 0; i < src.size(); ++i) EXPECT_EQ(dst[i], cases[i].out) << std::hex << cases[i].in;
    // The vector loop and the lookup agree on every value, at every offset of the tail.
    std::vector<uint16_t> all(65536 + 7);
    // The factor is odd, so the first 65536 entries hold every 16-bit value once, in scattered
    // order. The last seven repeat the first seven, which lets any start from 0 to 7 still meet
    // every value.
    for (size_t v = 0; v < all.size(); ++v) all[v] = static_cast<uint16_t>(v * 40503u);
    // Lengths go from 65543 down to 65536, so the remainder after groups of eight runs from 7 to 0
    // while the start moves on by one pixel.
    for (size_t start = 0; start < 8; ++start) {
        std::vector<uint32_t> wide(all.size() - start);
        kit::Convert565ToXrgb8888(all.data() + start, wide.data(), wide.size());
        for (size_t v = 0; v < wide.size(); ++v) ASSERT_EQ(wide[v], kit::Rgb565ToXrgb8888(all[start + v])) << v;
    }
    // Every 8-bit value survives the round trip through 565 within its truncation.
    for (int v = 0; v < 256; ++v) {
        const uint32_t out = kit::Rgb565ToXrgb8888(
            kit::Rgb565(static_cast<uint8_t>(v), static_cast<uint8_t>(v), static_cast<uint8_t>(v)));
        // Red loses its low three bits, so 7 comes back as 0, the largest error. Green loses two,
        // hence the limit of 3.
        EXPECT_LE(std::abs(static_cast<int>((out >> 16) & 0xff) - v), 7);
        EXPECT_LE(std::abs(static_cast<int>((out >> 8) & 0xff) - v), 3);
    }
}

}  // namespace
