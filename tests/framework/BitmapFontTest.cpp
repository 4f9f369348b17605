// Tests of the bitmap fonts: loading and row layout, measuring, glyph lookup and tinting.
#include "framework/BitmapFont.h"

#include <gtest/gtest.h>

#include "framework/ArialBoldFont.h"
#include "framework/BitmapFontImpl.h"
#include "framework/BurweedFont.h"
#include "tests/support/PictureFixtures.h"

namespace {

// White glyph pictures whose alpha runs with x, so tinting can be seen to keep it.
void WriteFontPicture(const TempProgramFolder& folder, const std::string& name, int width, int height) {
    std::vector<uint8_t> rgba = SolidRgba(width, height, 255, 255, 255, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rgba[(static_cast<size_t>(y) * width + x) * 4 + 3] = static_cast<uint8_t>(x);
    WriteImage(folder, name, MakeRgbaPng(width, height, rgba));
}

class BitmapFontTest : public GameTestBase {
protected:
    BitmapFontTest() {
        WriteFontPicture(folder, "brcarialbold.png", 727, 40);
        WriteFontPicture(folder, "brcBurweed27.png", 793, 54);
    }
};

Rect Glyph(BitmapFont& font, char c) {
    Rect r(0, -7, 0, -9);  // top and bottom as a caller might have left them
    font.GetImpl()->GetGlyphRect(c, r);
    return r;
}

TEST_F(BitmapFontTest, TextWidthsOfTheInterfaceFont) {
    ArialBoldFont font;
    EXPECT_EQ(font.Spacing(), 1);
    struct Case {
        const char* text;
        int width;
    };
    const Case cases[] = {
        {"", 0},
        {"A", 13},
        {"AB", 13 + 1 + 12},
        {"AB\nAB", 26},      // the line break adds no spacing
        {"A\nAB\n", 26},     // the widest line
        {"%", 0},            // no glyph: one spacing, taken back at the end
        {"A%", 13 + 1 + 0},  // a missing glyph still counts one spacing
        {"A B", 13 + 1 + 6 + 1 + 12},
        {"\xe9", 0},  // bytes from 0x80 have no glyph
        {"10", 7 + 1 + 9},
    };
    for (const Case& c : cases) EXPECT_EQ(font.GetTextWidth(c.text), c.width) << c.text;
    EXPECT_EQ(font.GetNumberWidth(10), font.GetTextWidth("10"));
    EXPECT_EQ(font.GetNumberWidth(-10), font.GetTextWidth("-10"));
}

TEST_F(BitmapFontTest, TextHeightsOfBothFonts) {
    ArialBoldFont arial;
    BurweedFont burweed;
    EXPECT_EQ(burweed.Spacing(), 0);
    EXPECT_EQ(arial.GetTextHeight(nullptr), 20);
    EXPECT_EQ(burweed.GetTextHeight(nullptr), 27);
    EXPECT_EQ(arial.GetTextHeight("one"), 20);
    EXPECT_EQ(arial.GetTextHeight("a\nb\nc"), 60);
    EXPECT_EQ(burweed.GetTextHeight("\n"), 54);
    BitmapFont never;
    EXPECT_EQ(never.GetTextWidth("A"), 0);
    EXPECT_EQ(never.GetTextHeight("A"), 0);
    EXPECT_EQ(never.GetTextHeight(nullptr), 0);
}

TEST_F(BitmapFontTest, GlyphBoxesAsListed) {
    ArialBoldFont arial;
    BurweedFont burweed;
    struct Case {
        BitmapFont* font;
        char c;
        Rect box;
    };
    const Case cases[] = {
        {&arial, 'A', Rect(4, 0, 17, 20)},       {&arial, 'z', Rect(610, 0, 619, 20)},
        {&arial, ' ', Rect(610, 19, 616, 20)},   {&arial, '9', Rect(718, 0, 727, 20)},
        {&arial, '!', Rect(0, 20, 4, 40)},       {&arial, '-', Rect(61, 20, 66, 40)},
        {&burweed, 'A', Rect(0, 0, 18, 27)},     {&burweed, ' ', Rect(760, 26, 771, 27)},
        {&burweed, '1', Rect(786, 0, 793, 27)},  {&burweed, '2', Rect(0, 27, 11, 54)},
        {&burweed, '-', Rect(168, 27, 174, 54)}, {&burweed, '`', Rect(160, 27, 163, 54)},
        {&arial, '%', Rect(0, -7, 0, -9)},  // no record: top and bottom untouched
        {&arial, '(', Rect(0, -7, 0, -9)},
    };
    for (const Case& c : cases) EXPECT_EQ(Glyph(*c.font, c.c), c.box) << c.c;
}

TEST_F(BitmapFontTest, NarrowOrMissingPictureMovesGlyphsButKeepsWidths) {
    WriteFontPicture(folder, "narrow.png", 400, 80);
    BitmapFont narrow;
    EXPECT_TRUE(narrow.Load("narrow", ArialBoldGlyphs, 1));
    // 'd' (380-390) still fits; 'e' (392-401) is the first glyph past the edge and starts a
    // row of its own at x 0, one line height and a pixel lower; 'f' follows it there.
    EXPECT_EQ(Glyph(narrow, 'd'), Rect(380, 0, 390, 20));
    EXPECT_EQ(Glyph(narrow, 'e'), Rect(0, 21, 9, 41));
    EXPECT_EQ(Glyph(narrow, 'f'), Rect(402 - 392, 21, 409 - 392, 41));
    EXPECT_EQ(narrow.GetTextWidth("def"), ArialBoldFont().GetTextWidth("def"));

    BitmapFont missing;
    EXPECT_FALSE(missing.Load("nothere", ArialBoldGlyphs, 1));
    EXPECT_EQ(missing.GetTextWidth("AB"), 26);
    EXPECT_EQ(missing.GetTextHeight(nullptr), 20);

    // The compiled-in table is not rewritten: a font loaded afterwards has the listed boxes.
    ArialBoldFont after;
    EXPECT_EQ(Glyph(after, 'f'), Rect(402, 0, 409, 20));
    EXPECT_EQ(Glyph(after, 'A'), Rect(4, 0, 17, 20));
}

TEST_F(BitmapFontTest, TintedCopiesPerColour) {
    ArialBoldFont font;
    BitmapFontImpl* impl = font.GetImpl();
    kit::AlphaSurface* picture = impl->surface.get();
    EXPECT_EQ(impl->GetColoredSurface(Color(255, 255, 255, 255)), picture);
    EXPECT_EQ(impl->GetColoredSurface(Color(255, 255, 255, 128)), picture);
    kit::AlphaSurface* dark = impl->GetColoredSurface(Color(10, 20, 30, 255));
    EXPECT_NE(dark, picture);
    EXPECT_EQ(impl->GetColoredSurface(Color(10, 20, 30, 100)), dark);
    kit::AlphaSurface* other = impl->GetColoredSurface(Color(10, 20, 31, 255));
    EXPECT_NE(other, dark);
    EXPECT_EQ(impl->GetColoredSurface(Color(10, 20, 30, 255)), dark);

    struct Case {
        Color color;
        int x;  // picture alpha = x
        uint32_t pixel;
    };
    const Case cases[] = {
        {Color(255, 0, 0, 255), 128, (0xF800u << 16) | 128},
        {Color(0, 255, 0, 255), 255, (0x07E0u << 16) | 255},
        {Color(0, 0, 255, 9), 3, (0x001Fu << 16) | 3},
        {Color(7, 3, 7, 255), 200, 200},  // below the 565 steps: black
    };
    for (const Case& c : cases) {
        kit::AlphaSurface* tinted = impl->GetColoredSurface(c.color);
        ASSERT_EQ(tinted->width, 727);
        EXPECT_EQ(tinted->At(c.x, 5), c.pixel) << c.x;
        EXPECT_EQ(tinted->At(c.x, 39), c.pixel) << c.x;
    }
}

}  // namespace
