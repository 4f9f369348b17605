// WidgetFixtures.cpp: the pictures and the font of the widget tests.
#include "tests/framework/WidgetFixtures.h"

#include <vector>

#include "framework/GlyphRecord.h"
#include "platform/Surface16.h"
#include "tests/support/PictureFixtures.h"

namespace {

// The order fixes where each glyph lies in the font picture: GlyphTable and FontPictureWidth both
// walk this string, so an added character widens both alike.
const char kGlyphs[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";

int GlyphWidth(char c) { return c == 'i' ? 1 : kGlyphWidth; }

// Built once and kept for the whole run, so the pointer TestFont passes to Load stays valid.
const std::vector<GlyphRecord>& GlyphTable() {
    static const std::vector<GlyphRecord> table = [] {
        std::vector<GlyphRecord> records;
        int x = 0;
        for (const char* p = kGlyphs; *p; ++p) {
            // Each box starts where the last ended: 'h' spans x 70 to 80, 'i' 80 to 81, 'j' 81 to
            // 91.
            records.push_back(GlyphRecord{*p, x, 0, x + GlyphWidth(*p), kLineHeight});
            x += GlyphWidth(*p);
        }
        records.push_back(GlyphRecord{0, 0, 0, 0, 0});
        return records;
    }();
    return table;
}

// 62 glyphs of 10 pixels and the single-pixel 'i' give 621.
int FontPictureWidth() {
    int width = 0;
    for (const char* p = kGlyphs; *p; ++p) width += GlyphWidth(*p);
    return width;
}

// Channels that survive the reduction to 565 unchanged.
const uint8_t kStripRgb[3][3] = {{248, 0, 0}, {0, 252, 0}, {0, 0, 248}};

// Runs from 16 for tile 0 to 144 for tile 8; multiples of 8 lose nothing in the five red bits of
// 565, so the nine colours stay distinct.
uint8_t TileRed(int index) { return static_cast<uint8_t>(16 + 16 * index); }

// Lays the nine tiles in one row, so a tile size of 40 gives a 360 x 40 picture.
void WriteTiles(const TempProgramFolder& folder, const std::string& name, int tile) {
    const int width = 9 * tile;
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * tile * 4);
    for (int y = 0; y < tile; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* px = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            px[0] = TileRed(x / tile);
            px[1] = 40;
            px[2] = 8;
            px[3] = 255;
        }
    WriteImage(folder, name, MakeRgbaPng(width, tile, rgba));
}

}  // namespace

void WriteWidgetPictures(const TempProgramFolder& folder) {
    WriteImage(folder, "testfont.png",
               MakeRgbaPng(FontPictureWidth(), kLineHeight,
                           SolidRgba(FontPictureWidth(), kLineHeight, 255, 255, 255, 255)));
    const int stripWidth = 3 * kStripFrameWidth;
    std::vector<uint8_t> strip(static_cast<size_t>(stripWidth) * kStripHeight * 4);
    for (int y = 0; y < kStripHeight; ++y)
        for (int x = 0; x < stripWidth; ++x) {
            uint8_t* px = &strip[(static_cast<size_t>(y) * stripWidth + x) * 4];
            const uint8_t* rgb = kStripRgb[x / kStripFrameWidth];
            px[0] = rgb[0];
            px[1] = rgb[1];
            px[2] = rgb[2];
            px[3] = 255;
        }
    WriteImage(folder, "strip.png", MakeRgbaPng(stripWidth, kStripHeight, strip));
    WriteTiles(folder, "tiles40.png", 40);
    WriteTiles(folder, "tiles8.png", 8);
}

// WriteWidgetPictures must have run before, since the picture is loaded here.
TestFont::TestFont() { Load("testfont.png", GlyphTable().data(), 0); }

uint16_t StripFrameColor(int frame) {
    return kit::Rgb565(kStripRgb[frame][0], kStripRgb[frame][1], kStripRgb[frame][2]);
}

// Green 40 and blue 8 must match what WriteTiles paints, or TileIndexOf finds nothing.
uint16_t TileColor(int index) { return kit::Rgb565(TileRed(index), 40, 8); }

// Needs an exact match, so a cleared pixel (0) gives -1.
int TileIndexOf(uint16_t color) {
    for (int i = 0; i < 9; ++i)
        if (TileColor(i) == color) return i;
    return -1;
}
