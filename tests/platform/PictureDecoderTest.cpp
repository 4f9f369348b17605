// Tests of the picture decoders on fixtures made here: every PNG colour type and depth
// that is expanded, a JPEG, a BMP, and a table of broken inputs.
#include "platform/PictureDecoder.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include "tests/support/PictureFixtures.h"

namespace {

// Decodes into both kinds of surface and gives the first pixel of each.
struct Decoded {
    // The two results are kept apart because the decoders do not accept the same formats: a whole
    // JPEG gives kKitOk for the plain surface and kKitInvalidBitmap for the alpha one.
    uint32_t plainResult, alphaResult;
    kit::Surface16 plain;
    kit::AlphaSurface alpha;
};

// Both decoders get the same bytes and a new surface each, so a surface found filled was filled by
// this decode. Nothing is asserted here, which lets the callers report a failure under the name of
// their table row.
Decoded DecodeBoth(const std::vector<uint8_t>& bytes) {
    Decoded d;
    d.plainResult = kit::DecodeSurface(bytes.data(), bytes.size(), d.plain);
    d.alphaResult = kit::DecodeAlphaSurface(bytes.data(), bytes.size(), d.alpha);
    return d;
}

// The rows are the packed samples alone, with no filter byte in front: a 2 x 1 palette picture of
// 8 bits is just {0, 1}. Palette and tRNS keep the recipe's defaults until the caller sets them.
PngRecipe Recipe(int w, int h, int colorType, int bitDepth, std::vector<uint8_t> rows) {
    PngRecipe s;
    s.width = w;
    s.height = h;
    s.colorType = colorType;
    s.bitDepth = bitDepth;
    s.rows = std::move(rows);
    return s;
}

// Each row encodes a tiny picture, decodes it both ways and looks at one pixel of row 0. The
// expected channels are written as 8-bit values, whatever the depth of the PNG.
TEST(PictureDecoder, PngColourTypesAndDepthsExpandToRgba) {
    struct Case {
        const char* what;
        PngRecipe recipe;
        int x;  // the pixel looked at, in row 0
        uint8_t r, g, b, a;
    };
    PngRecipe palette = Recipe(2, 1, PNG_COLOR_TYPE_PALETTE, 8, {0, 1});
    // Three bytes per entry: index 0 is (10, 20, 30) and index 1 is (200, 100, 50).
    palette.palette = {10, 20, 30, 200, 100, 50};
    // For a palette picture tRNS is a table of alphas by index, so index 1 comes out with alpha
    // 64.
    palette.trns = {255, 64};
    // Two 4-bit indices share the byte, high half first: 0x01 is index 0, then index 1. The case
    // looks at x = 1 and expects blue; reading the low half first would give red.
    PngRecipe palette4 = Recipe(2, 1, PNG_COLOR_TYPE_PALETTE, 4, {0x01});
    palette4.palette = {255, 0, 0, 0, 0, 255};
    PngRecipe greyKey = Recipe(2, 1, PNG_COLOR_TYPE_GRAY, 8, {7, 8});
    // For a grey picture tRNS names one grey level instead of listing alphas. The pixel of level 7
    // keeps its colour and gets alpha 0.
    greyKey.trns = {7};
    // Samples below 8 bits are packed from the high bit and scaled to the full range: 0x80 at 1
    // bit is white, then black; 0x40 at 2 bits starts with sample 1, and 1 * 255 / 3 = 85. Samples
    // of 16 bits keep their high byte, so 0xabcd becomes 0xab.
    const Case cases[] = {
        {"palette 8-bit with tRNS, index 0", palette, 0, 10, 20, 30, 255},
        {"palette 8-bit with tRNS, index 1", palette, 1, 200, 100, 50, 64},
        {"palette 4-bit", palette4, 1, 0, 0, 255, 255},
        {"grey 1-bit", Recipe(8, 1, PNG_COLOR_TYPE_GRAY, 1, {0x80}), 0, 255, 255, 255, 255},
        {"grey 1-bit, black", Recipe(8, 1, PNG_COLOR_TYPE_GRAY, 1, {0x80}), 1, 0, 0, 0, 255},
        {"grey 2-bit", Recipe(4, 1, PNG_COLOR_TYPE_GRAY, 2, {0x40}), 0, 85, 85, 85, 255},
        {"grey 8-bit", Recipe(1, 1, PNG_COLOR_TYPE_GRAY, 8, {128}), 0, 128, 128, 128, 255},
        {"grey 8-bit with a key", greyKey, 0, 7, 7, 7, 0},
        {"grey 16-bit", Recipe(1, 1, PNG_COLOR_TYPE_GRAY, 16, {0xab, 0xcd}), 0, 0xab, 0xab, 0xab, 255},
        {"grey+alpha 8-bit", Recipe(1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {200, 100}), 0, 200, 200, 200, 100},
        {"grey+alpha 16-bit", Recipe(1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 16, {0x12, 0, 0x80, 0}), 0, 0x12, 0x12,
         0x12, 0x80},
        {"RGB 8-bit", Recipe(1, 1, PNG_COLOR_TYPE_RGB, 8, {255, 128, 8}), 0, 255, 128, 8, 255},
        {"RGB 16-bit", Recipe(1, 1, PNG_COLOR_TYPE_RGB, 16, {0xf0, 1, 0x40, 2, 0x08, 3}), 0, 0xf0, 0x40, 0x08,
         255},
        {"RGBA 8-bit", Recipe(1, 1, PNG_COLOR_TYPE_RGBA, 8, {1, 2, 3, 4}), 0, 1, 2, 3, 4},
        {"RGBA 16-bit", Recipe(1, 1, PNG_COLOR_TYPE_RGBA, 16, {0xff, 0, 0, 0, 0xf8, 0, 0x7f, 0}), 0, 0xff, 0,
         0xf8, 0x7f},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes = MakePng(c.recipe);
        // An empty buffer would make the decoder fail for a fault of the fixture, so that is ruled
        // out first.
        ASSERT_FALSE(bytes.empty()) << c.what;
        Decoded d = DecodeBoth(bytes);
        // Both results are asserted, not just expected, because the pixel reads below need a
        // decoded surface.
        ASSERT_EQ(d.alphaResult, kit::kKitOk) << c.what;
        ASSERT_EQ(d.plainResult, kit::kKitOk) << c.what;
        EXPECT_EQ(d.alpha.width, c.recipe.width) << c.what;
        EXPECT_EQ(d.alpha.height, c.recipe.height) << c.what;
        // The expected colour is packed to 565 first, so the comparison covers what a 16-bit pixel
        // holds and not the full 8-bit channels.
        EXPECT_EQ(d.alpha.At(c.x, 0), kit::AlphaPixel(kit::Rgb565(c.r, c.g, c.b), c.a)) << c.what;
        // The plain surface keeps the colour and loses the alpha.
        EXPECT_EQ(d.plain.At(c.x, 0), kit::Rgb565(c.r, c.g, c.b)) << c.what;
    }
}

TEST(PictureDecoder, JpegAndBmpDecodeToTheirColours) {
    // Two flat 8 x 8 blocks side by side, so the JPEG holds them without ringing.
    std::vector<uint8_t> rgb;
    // The colour changes at x = 8, on the border of the 8 x 8 blocks JPEG works in. The pixels
    // read later, at x = 3 and x = 12, are well inside their halves.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            rgb.insert(rgb.end(),
                       {static_cast<uint8_t>(x < 8 ? 200 : 16), 100, static_cast<uint8_t>(x < 8 ? 40 : 240)});
    // Unpacking leaves the low bits zero, so red and blue can read up to 7 low and green up to 3
    // before any JPEG loss. A red of 200 decoded as 199 unpacks to 192: 8 away, still within the
    // 10 allowed.
    const auto near565 = [](uint16_t got, int r, int g, int b) {
        const int gr = (got >> 11) << 3, gg = ((got >> 5) & 63) << 2, gb = (got & 31) << 3;
        return std::abs(gr - r) <= 10 && std::abs(gg - g) <= 6 && std::abs(gb - b) <= 10;
    };
    kit::Surface16 jpeg;
    const std::vector<uint8_t> jpegBytes = MakeJpeg(16, 8, rgb);
    ASSERT_EQ(kit::DecodeSurface(jpegBytes.data(), jpegBytes.size(), jpeg), kit::kKitOk);
    ASSERT_EQ(jpeg.width, 16);
    ASSERT_EQ(jpeg.height, 8);
    EXPECT_TRUE(near565(jpeg.At(3, 3), 200, 100, 40)) << std::hex << jpeg.At(3, 3);
    EXPECT_TRUE(near565(jpeg.At(12, 5), 16, 100, 240)) << std::hex << jpeg.At(12, 5);

    // A bitmap is exact, and its rows are stored bottom-up.
    std::vector<uint8_t> rgb3 = SolidRgb(3, 2, 0, 0, 0);
    rgb3[0] = 255;                                                // top-left red
    // Row 1 starts at byte 9 and pixel 2 is 6 bytes further; adding 1 picks its green byte, index
    // 16 of 18.
    rgb3[3 * 3 + 2 * 3 + 1] = 255;                                // bottom-right green
    const std::vector<uint8_t> bmpBytes = MakeBmp24(3, 2, rgb3);  // 3 pixels: rows padded to 12 bytes
    kit::Surface16 bmp;
    ASSERT_EQ(kit::DecodeSurface(bmpBytes.data(), bmpBytes.size(), bmp), kit::kKitOk);
    ASSERT_EQ(bmp.width, 3);
    // Row 0 of the surface is the top one. Without the flip of the stored rows red would land at
    // (0, 1) and green at (2, 0), and with the channels left in B, G, R order red would show as
    // blue.
    EXPECT_EQ(bmp.At(0, 0), kit::Rgb565(255, 0, 0));
    EXPECT_EQ(bmp.At(2, 1), kit::Rgb565(0, 255, 0));
    EXPECT_EQ(bmp.At(1, 0), 0);

    // Neither is a PNG, so neither loads with per-pixel alpha.
    kit::AlphaSurface alpha;
    // A sound picture of the wrong format gives the same code as broken data, and the surface
    // stays empty.
    EXPECT_EQ(kit::DecodeAlphaSurface(jpegBytes.data(), jpegBytes.size(), alpha), kit::kKitInvalidBitmap);
    EXPECT_EQ(kit::DecodeAlphaSurface(bmpBytes.data(), bmpBytes.size(), alpha), kit::kKitInvalidBitmap);
    EXPECT_TRUE(alpha.Empty());
}

TEST(PictureDecoder, PaletteAndTopDownBitmaps) {
    // A 2 x 2 top-down bitmap of 8 bits with a two-colour palette; rows padded to 4 bytes.
    std::vector<uint8_t> bmp(54 + 8 + 8, 0);
    // BMP fields are little-endian: 62 is stored as 3E 00 00 00 and -2 as FE FF FF FF. The buffer
    // is captured by reference, so a field can be patched again after the first decode.
    auto put32 = [&bmp](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bmp[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, static_cast<uint32_t>(bmp.size()));
    // Offset of the pixels: 14 bytes of file header, 40 of info header and 8 of palette.
    put32(10, 62);
    put32(14, 40);
    put32(18, 2);
    put32(22, static_cast<uint32_t>(-2));  // negative height: rows run top-down
    // One plane, then 8 bits per pixel. Both fields are 16 bits wide with a zero high byte, so
    // setting the low byte is enough.
    bmp[26] = 1;
    bmp[28] = 8;
    // The count of palette entries has to be given. Zero means the full 256 at this depth, 1024
    // bytes, and only 8 lie before the pixels.
    put32(46, 2);
    const uint8_t palette[8] = {255, 0, 0, 0, 0, 0, 255, 0};  // blue, red (stored B, G, R, 0)
    std::copy(palette, palette + 8, bmp.begin() + 54);
    // Each row is two indices and two bytes of padding: blue, red on top and red, red below. Read
    // bottom-up, (0, 0) would be red.
    const uint8_t pixels[8] = {0, 1, 0, 0, 1, 1, 0, 0};
    std::copy(pixels, pixels + 8, bmp.begin() + 62);
    kit::Surface16 out;
    ASSERT_EQ(kit::DecodeSurface(bmp.data(), bmp.size(), out), kit::kKitOk);
    EXPECT_EQ(out.At(0, 0), kit::Rgb565(0, 0, 255));
    EXPECT_EQ(out.At(1, 0), kit::Rgb565(255, 0, 0));
    EXPECT_EQ(out.At(0, 1), kit::Rgb565(255, 0, 0));
    // A palette that runs into the pixels is refused.
    put32(10, 58);
    // The palette's 8 bytes start at 54 and end at 62, so pixels starting at 58 would overlap its
    // second entry.
    EXPECT_EQ(kit::DecodeSurface(bmp.data(), bmp.size(), out), kit::kKitInvalidBitmap);
}

// Flips one byte of the compressed picture data (after the header chunk).
std::vector<uint8_t> Corrupted(std::vector<uint8_t> bytes, size_t at) {
    // The mask is not zero, so the byte is sure to change. An offset past the end leaves the input
    // whole.
    if (at < bytes.size()) bytes[at] ^= 0x5a;
    return bytes;
}

// Every row must give kKitInvalidBitmap from both decoders and leave both surfaces empty. The rows
// are made from pictures of the kinds decoded above, each with one thing broken or unsupported.
TEST(PictureDecoder, BrokenInputsGiveAnEmptySurfaceAndNoCrash) {
    const std::vector<uint8_t> png = MakeRgbaPng(16, 16, SolidRgba(16, 16, 1, 2, 3, 4));
    std::vector<uint8_t> rgb;
    for (int i = 0; i < 32 * 32; ++i) rgb.insert(rgb.end(), {static_cast<uint8_t>(i), 50, 90});
    const std::vector<uint8_t> jpeg = MakeJpeg(32, 32, rgb);
    const std::vector<uint8_t> bmp = MakeBmp24(4, 4, SolidRgb(4, 4, 9, 9, 9));
    PngRecipe interlaced = Recipe(2, 2, PNG_COLOR_TYPE_RGB, 8, std::vector<uint8_t>(12, 77));
    interlaced.interlaced = true;
    std::vector<uint8_t> hugePng = png;  // the header's width set to 100000, with a matching CRC
    // The width sits at offset 16, big-endian: 00 01 86 A0 is 100000.
    hugePng[16] = 0;
    hugePng[17] = 0x01;
    hugePng[18] = 0x86;
    hugePng[19] = 0xa0;
    // A chunk's CRC covers its type and data, here 4 + 13 bytes from offset 12, and is stored
    // big-endian at 29. Without the new CRC the picture would be refused for its checksum and the
    // size would go untested.
    const uLong crc = crc32(0, hugePng.data() + 12, 17);
    for (int i = 0; i < 4; ++i) hugePng[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    std::vector<uint8_t> hugeBmp = bmp;
    // The little-endian width becomes 0x7fffffff, and three bytes for each of that many pixels do
    // not fit in 32 bits.
    hugeBmp[18] = 0xff;
    hugeBmp[19] = 0xff;
    hugeBmp[20] = 0xff;
    hugeBmp[21] = 0x7f;
    std::vector<uint8_t> bmp16 = bmp;
    // Offset 28 is the bit depth.
    bmp16[28] = 16;
    std::vector<uint8_t> rle = bmp;
    // Offset 30 is the compression field, where 1 means 8-bit run-length coding.
    rle[30] = 1;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // The cuts fall in different places. A PNG ends with a 12-byte IEND chunk, so taking off 20
    // bytes also removes 8 from the chunk before it. The header chunk ends at byte 33: offset 30
    // is in its CRC and offset 45 lies beyond it.
    const Case cases[] = {
        {"empty", {}},
        {"only the PNG signature", std::vector<uint8_t>(png.begin(), png.begin() + 8)},
        {"PNG cut in the header", std::vector<uint8_t>(png.begin(), png.begin() + 20)},
        {"PNG cut in the data",
         std::vector<uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size()) - 20)},
        {"PNG with a flipped data byte", Corrupted(png, 45)},
        {"PNG with a bad header CRC", Corrupted(png, 30)},
        {"interlaced PNG", MakePng(interlaced)},
        {"PNG claiming 100000 pixels across", hugePng},
        {"JPEG cut in half",
         std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size()) / 2)},
        {"JPEG header only", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 4)},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"BMP header only", std::vector<uint8_t>(bmp.begin(), bmp.begin() + 30)},
        {"BMP cut in the pixels", std::vector<uint8_t>(bmp.begin(), bmp.end() - 10)},
        {"BMP of a huge width", hugeBmp},
        {"BMP of 16 bits", bmp16},
        {"run-length BMP", rle},
        {"just BM", {'B', 'M'}},
    };
    for (const Case& c : cases) {
        Decoded d = DecodeBoth(c.bytes);
        EXPECT_EQ(d.plainResult, kit::kKitInvalidBitmap) << c.what;
        // The alpha decoder refuses even a whole JPEG or BMP, so for those rows the plain result
        // is the telling one.
        EXPECT_EQ(d.alphaResult, kit::kKitInvalidBitmap) << c.what;
        EXPECT_TRUE(d.plain.Empty()) << c.what;
        EXPECT_TRUE(d.alpha.Empty()) << c.what;
        // No half-decoded pixels may stay behind the failure.
        EXPECT_TRUE(d.plain.pixels.empty()) << c.what;
    }
}

// The file loaders tell a file that is not there from one that cannot be decoded, each with its
// own code.
TEST(PictureDecoder, FilesMissingOrBroken) {
    TempProgramFolder folder;
    kit::Surface16 plain;
    kit::AlphaSurface alpha;
    EXPECT_EQ(kit::LoadSurfaceFile(folder.File("none.jpg"), plain), kit::kKitBitmapNotFound);
    EXPECT_EQ(kit::LoadAlphaSurfaceFile(folder.File("none.png"), alpha), kit::kKitBitmapNotFound);
    folder.WriteBytes("bad.png", {1, 2, 3});
    EXPECT_EQ(kit::LoadAlphaSurfaceFile(folder.File("bad.png"), alpha), kit::kKitInvalidBitmap);
    folder.WriteBytes("good.png", MakeRgbaPng(3, 2, SolidRgba(3, 2, 255, 0, 0, 9)));
    ASSERT_EQ(kit::LoadAlphaSurfaceFile(folder.File("good.png"), alpha), kit::kKitOk);
    // The last pixel of the last row, with red as 0xf800 and the alpha of 9 kept.
    EXPECT_EQ(alpha.At(2, 1), kit::AlphaPixel(0xf800, 9));
    // A PNG read as a plain picture (the decoder goes by content, not by name).
    folder.WriteBytes("png-inside.jpg", MakeRgbaPng(3, 2, SolidRgba(3, 2, 255, 0, 0, 9)));
    // The same PNG bytes under a .jpg name load as a plain picture, and the alpha of 9 is dropped.
    ASSERT_EQ(kit::LoadSurfaceFile(folder.File("png-inside.jpg"), plain), kit::kKitOk);
    EXPECT_EQ(plain.At(0, 0), 0xf800);
}

}  // namespace
