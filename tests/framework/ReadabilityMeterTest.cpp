// The text draw's observer seam and the readability meter behind it: what the observer
// is told (the glyphs as drawn, the back buffer before them) and what the meter makes of
// texts over backgrounds painted by the test.
#include "tests/support/ReadabilityMeter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/ArialBoldFont.h"
#include "framework/BurweedFont.h"
#include "framework/Display.h"
#include "framework/DisplayImpl.h"
#include "framework/LogFile.h"
#include "platform/AlphaSurface.h"
#include "platform/Surface16.h"
#include "tests/support/PictureFixtures.h"

namespace {

constexpr int kWidth = 200, kHeight = 60;
constexpr uint16_t kWhite = 0xffff;

class ReadabilityMeterTest : public GameTestBase {
protected:
    ReadabilityMeterTest() {
        // Opaque white font pictures: every glyph covers its whole box.
        WriteImage(folder, "brcarialbold.png", MakeRgbaPng(727, 40, SolidRgba(727, 40, 255, 255, 255, 255)));
        WriteImage(folder, "brcBurweed27.png", MakeRgbaPng(793, 54, SolidRgba(793, 54, 255, 255, 255, 255)));
        display = Display::CreateHeadless(kWidth, kHeight);
        buffer = display->GetImpl()->backBuffer;
        interface_ = std::make_unique<ArialBoldFont>();
        title_ = std::make_unique<BurweedFont>();
        interfaceFont = interface_.get();
        titleFont = title_.get();
    }
    ~ReadabilityMeterTest() override {
        Display::DestroyInstance();
        LogFile::DestroyInstance();
    }
    void Paint(int left, int top, int right, int bottom, uint16_t colour) {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) buffer->At(x, y) = colour;
    }

    Display* display = nullptr;
    kit::Surface16* buffer = nullptr;
    std::unique_ptr<ArialBoldFont> interface_;  // made once their pictures are written
    std::unique_ptr<BurweedFont> title_;
    BitmapFont* interfaceFont = nullptr;
    BitmapFont* titleFont = nullptr;
};

// Records what the observer is told.
struct Recorder : TextObserver {
    struct Told {
        Rect source;
        int x, y;
        uint16_t under;  // the back buffer at the glyph's first pixel when told
    };
    std::vector<Told> glyphs;
    const kit::Surface16* under = nullptr;
    Color color;
    int texts = 0, ended = 0;
    void BeginText(const char*, Color c, BitmapFont*, const kit::Surface16& buffer) override {
        ++texts;
        color = c;
        under = &buffer;
    }
    void Glyph(const kit::AlphaSurface&, const Rect& source, int x, int y) override {
        glyphs.push_back({source, x, y, under->At(x, y)});
    }
    void EndText() override { ++ended; }
};

TEST_F(ReadabilityMeterTest, TheObserverIsToldOfEachGlyphAsItWillBeDrawn) {
    Recorder recorder;
    Display::SetTextObserver(&recorder);
    Paint(0, 0, kWidth, kHeight, 0);
    // "A", a line break, then "BC" cut by the clip rectangle after 5 columns of C; the
    // missing "%" is not a glyph; a colour of alpha 0 is told as white.
    display->SetClipRect(0, 0, 10 + 12 + 1 + 5, kHeight);
    display->DrawString("A\nB%C", 10, 5, Color(0, 0, 0, 0), interfaceFont);
    display->ResetClipRect();
    Display::SetTextObserver(nullptr);
    display->DrawString("A", 100, 5, kColorWhite, interfaceFont);  // no longer told
    EXPECT_EQ(recorder.texts, 1);
    EXPECT_EQ(recorder.ended, 1);
    EXPECT_EQ(recorder.color, kColorWhite);
    ASSERT_EQ(recorder.glyphs.size(), 3u);
    EXPECT_EQ(recorder.glyphs[0].source, Rect(4, 0, 17, 20));
    EXPECT_EQ(recorder.glyphs[0].x, 10);
    EXPECT_EQ(recorder.glyphs[0].y, 5);
    EXPECT_EQ(recorder.glyphs[1].source, Rect(20, 0, 32, 20));
    EXPECT_EQ(recorder.glyphs[1].x, 10);
    EXPECT_EQ(recorder.glyphs[1].y, 25);
    EXPECT_EQ(recorder.glyphs[2].source, Rect(34, 0, 39, 20));
    EXPECT_EQ(recorder.glyphs[2].x, 23);
    // Told before anything of the text was drawn; drawn after.
    for (const Recorder::Told& g : recorder.glyphs) EXPECT_EQ(g.under, 0) << g.x << "," << g.y;
    EXPECT_EQ(buffer->At(10, 5), kWhite);
    EXPECT_EQ(buffer->At(27, 25), kWhite);
    EXPECT_EQ(buffer->At(28, 25), 0);  // clipped
}

struct MeterCase {
    const char* what;
    uint16_t ground;                 // the background
    uint16_t under;                  // painted under part of the text
    int underLeft, underRight;       // columns of that part, rows 10-30
    Color color;
    bool title;
    bool fails;
};

TEST_F(ReadabilityMeterTest, EachTextIsMeasuredByItsWeakestGlyph) {
    constexpr uint16_t kBlack = 0, kGrey = kit::Rgb565(137, 137, 137), kPlate = kit::Rgb565(240, 220, 180);
    // "ABC" at (10, 10) in the interface font: A 10-23, B 24-36, C 37-48.
    const MeterCase cases[] = {
        {"white over black", kBlack, kBlack, 0, 0, kColorWhite, false, false},
        {"white over white", kWhite, kWhite, 0, 0, kColorWhite, false, true},
        {"brown over a light plate", kPlate, kPlate, 0, 0, kColorBrown, false, false},
        {"one letter over white, the others over black", kBlack, kWhite, 37, 49, kColorWhite, false, true},
        {"a third of one letter over white", kBlack, kWhite, 44, 49, kColorWhite, false, true},
        {"one stray white pixel under a letter", kBlack, kWhite, 15, 16, kColorWhite, false, false},
        {"white over grey (3.5 : 1): the title font's ratio", kGrey, kGrey, 0, 0, kColorWhite, true, false},
        {"white over grey (3.5 : 1): under the interface font's", kGrey, kGrey, 0, 0, kColorWhite, false, true},
        {"white at half opacity over black", kBlack, kBlack, 0, 0, Color(255, 255, 255, 128), false, false},
        {"white at a sixth over black", kBlack, kBlack, 0, 0, Color(255, 255, 255, 40), false, true},
    };
    for (const MeterCase& c : cases) {
        SCOPED_TRACE(c.what);
        ReadabilityMeter meter;
        meter.Arm("case");
        Paint(0, 0, kWidth, kHeight, c.ground);
        // The stray pixel stands alone; the others cover the rows of the text.
        if (c.underRight - c.underLeft == 1)
            Paint(c.underLeft, 20, c.underRight, 21, c.under);
        else if (c.underRight > c.underLeft)
            Paint(c.underLeft, 10, c.underRight, 30, c.under);
        display->DrawString("ABC", 10, 10, c.color, c.title ? titleFont : interfaceFont);
        ASSERT_EQ(meter.Stages().count("case"), 1u);
        EXPECT_EQ(meter.Stages().at("case").texts, 1);
        EXPECT_EQ(meter.Failures().size(), c.fails ? 1u : 0u) << meter.Table();
    }
}

TEST_F(ReadabilityMeterTest, OnlyArmedTextsCountOncePerFrameAndEachStageKeepsItsLowest) {
    ReadabilityMeter meter;
    Paint(0, 0, kWidth, kHeight, 0);
    display->DrawString("A", 120, 10, kColorWhite, interfaceFont);  // not armed
    meter.Arm("dark");
    display->DrawString("A", 10, 10, kColorWhite, interfaceFont);
    display->DrawString("B", 60, 10, Color(0, 153, 0, 255), interfaceFont);
    meter.Arm("light");
    Paint(0, 0, kWidth, kHeight, kWhite);
    display->DrawString("C", 10, 10, kColorWhite, interfaceFont);
    display->DrawString("C", 10, 10, kColorWhite, interfaceFont);  // again over itself: not again
    meter.NextFrame();
    display->DrawString("C", 10, 10, kColorWhite, interfaceFont);  // the next frame's
    meter.Disarm();
    display->DrawString("D", 10, 10, kColorWhite, interfaceFont);
    ASSERT_EQ(meter.Stages().size(), 2u);
    EXPECT_EQ(meter.Stages().at("dark").texts, 2);
    EXPECT_EQ(meter.Stages().at("dark").lowest.text, "B");
    EXPECT_NEAR(meter.Stages().at("dark").lowest.ratio, 5.6, 0.1);
    EXPECT_EQ(meter.Stages().at("light").texts, 2);
    ASSERT_EQ(meter.Failures().size(), 1u);
    EXPECT_EQ(meter.Failures()[0].text, "C");
    EXPECT_EQ(meter.Failures()[0].stage, "light");
    EXPECT_DOUBLE_EQ(meter.Failures()[0].ratio, 1.0);
}

}  // namespace
