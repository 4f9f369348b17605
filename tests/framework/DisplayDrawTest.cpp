// Pixel tests of the drawing operations: the back buffer is read after each kind of draw
// on small pictures made by the test.
#include <gtest/gtest.h>

#include <functional>

#include "framework/ArialBoldFont.h"
#include "framework/Display.h"
#include "framework/DisplayImpl.h"
#include "framework/FrameGridImage.h"
#include "framework/FrameStripImage.h"
#include "framework/Image.h"
#include "framework/LogFile.h"
#include "framework/TiledImage.h"
#include "platform/Drawing.h"
#include "tests/support/PictureFixtures.h"

namespace {

// Draws small pictures with known pixels into a headless RGB565 back buffer and reads the buffer
// back to see where each draw landed and which source pixels it used. The fixture writes the
// picture files, creates the display and then loads the images, in that order, since the images
// are found by file name. Most checks are tables of lambdas: a loop clears the buffer, runs one
// draw and compares either the bounding box of the changed pixels or a few single pixels. The back
// buffer and the clip rectangle are shared by all cases of a test, so a case that changes the clip
// rectangle has to be followed by a reset.
constexpr uint16_t kBlue = kit::Rgb565(0, 0, 255);
constexpr uint16_t kRed = kit::Rgb565(255, 0, 0);
constexpr uint16_t kGreen = kit::Rgb565(0, 255, 0);
constexpr uint16_t kWhite = 0xffff;
constexpr int kWidth = 200, kHeight = 120;

// A picture whose red channel is the column and green the row, so any pixel tells which
// source pixel it came from.
std::vector<uint8_t> Gradient(int w, int h) {
    // Steps of 8 for red and 4 for green match the 5 and 6 bits that RGB565 keeps, so neighbouring
    // columns and rows stay distinct after conversion. The cast to a byte wraps from column 32 on:
    // column 38 gives 304, stored as 48, the same red as column 6.
    std::vector<uint8_t> rgb;
    // Pixels are appended row by row from the top, three bytes each, so the vector ends up with w
    // * h * 3 bytes.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            rgb.insert(rgb.end(), {static_cast<uint8_t>(x * 8), static_cast<uint8_t>(y * 4), 0});
    return rgb;
}
// The expected back buffer value for source pixel (x, y). It repeats the formula of Gradient, wrap
// included, so the two have to change together.
uint16_t GradientPixel(int x, int y) {
    return kit::Rgb565(static_cast<uint8_t>(x * 8), static_cast<uint8_t>(y * 4), 0);
}

// Owns the test pictures and gives direct access to the pixels of the display. The images are
// members, so they are released after the destructor body has already destroyed the display.
class DisplayDrawTest : public GameTestBase {
protected:
    DisplayDrawTest() {
        // 40 x 20 red: the left half opaque, the right half at alpha 128.
        std::vector<uint8_t> sprite = SolidRgba(40, 20, 255, 0, 0, 255);
        // Four bytes per pixel with alpha last, so the index ends in + 3: pixel (20, 0) has its
        // alpha at byte (0 * 40 + 20) * 4 + 3 = 83.
        for (int y = 0; y < 20; ++y)
            for (int x = 20; x < 40; ++x) sprite[(static_cast<size_t>(y) * 40 + x) * 4 + 3] = 128;
        WriteImage(folder, "sprite.png", MakeRgbaPng(40, 20, sprite));
        WriteImage(folder, "plain.bmp", MakeBmp24(40, 20, SolidRgb(40, 20, 0, 255, 0)));
        // Cut into three strip frames of 10 x 10 below, so frame n starts at source column n * 10.
        WriteImage(folder, "wide.bmp", MakeBmp24(30, 10, Gradient(30, 10)));
        WriteImage(folder, "gradient.bmp", MakeBmp24(40, 20, Gradient(40, 20)));
        // A grid of 4 x 2 frames of 10 x 10 and one of 2 x 1 villager-sized frames.
        WriteImage(folder, "grid.bmp", MakeBmp24(40, 20, Gradient(40, 20)));
        WriteImage(folder, "frames.png", MakeRgbaPng(80, 65, SolidRgba(80, 65, 255, 255, 255, 255)));
        // The only lossy picture here, so its pixels are compared with a tolerance instead of
        // exactly.
        WriteImage(folder, "photo.jpg", MakeJpeg(16, 8, SolidRgb(16, 8, 0, 255, 0)));
        // White and opaque everywhere, which turns each glyph into a solid rectangle whose edges
        // can be measured.
        WriteImage(folder, "brcarialbold.png", MakeRgbaPng(727, 40, SolidRgba(727, 40, 255, 255, 255, 255)));
        display = Display::CreateHeadless(kWidth, kHeight);
        // The tests read backBuffer and clipRect through this pointer; it belongs to the display
        // and is of no use after DestroyInstance.
        impl = display->GetImpl();
        sprite_ = std::make_unique<Image>("sprite.png");
        plain = std::make_unique<Image>("plain.bmp");
        gradient = std::make_unique<Image>("gradient.bmp");
        // Columns come before rows here, while DrawGridFrame takes the row first and the column
        // second.
        grid = std::make_unique<FrameGridImage>("grid.bmp", 4, 2);
        frames = std::make_unique<FrameGridImage>("frames.png", 2, 1);
        strip = std::make_unique<FrameStripImage>("wide.bmp", 3);
        Clear(kBlue);
    }
    ~DisplayDrawTest() override {
        // The display is a single shared instance, and creating one while another exists returns
        // the old one. Destroying it here gives the next test a new buffer and a full clip
        // rectangle.
        Display::DestroyInstance();
        LogFile::DestroyInstance();
    }
    // Writes the pixels directly instead of using a fill, so the result depends neither on the
    // clip rectangle nor on the fill code under test.
    void Clear(uint16_t c) {
        for (auto& p : impl->backBuffer->pixels) p = c;
    }
    uint16_t Px(int x, int y) const { return impl->backBuffer->At(x, y); }
    // The smallest rectangle holding every pixel that is not the background.
    Rect Drawn(uint16_t background) const {
        // Starts inside out, with left and top at their largest and right and bottom at 0, so the
        // first differing pixel sets all four sides.
        Rect r(kWidth, kHeight, 0, 0);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (Px(x, y) != background) {
                    r.left = std::min(r.left, x);
                    r.top = std::min(r.top, y);
                    // Right and bottom are exclusive, hence the + 1: a single pixel at (10, 5)
                    // gives (10, 5)-(11, 6).
                    r.right = std::max(r.right, x + 1);
                    r.bottom = std::max(r.bottom, y + 1);
                }
        // A pixel that was found makes right at least 1, so 0 means that nothing differed. The
        // inside-out rectangle is then replaced by Rect(), the value the tables use for no
        // drawing. A draw in the background colour also counts as nothing.
        return r.right == 0 ? Rect() : r;
    }

    Display* display = nullptr;
    DisplayImpl* impl = nullptr;
    std::unique_ptr<Image> sprite_, plain, gradient;
    std::unique_ptr<FrameGridImage> grid, frames;
    std::unique_ptr<FrameStripImage> strip;
};

// One table row: the text shown when the check fails, the draw to run, and the box it should leave
// on a cleared buffer.
struct DrawCase {
    const char* what;
    std::function<void(Display*)> draw;
    Rect drawn;  // empty: nothing drawn
};

// The table checks only where something was drawn. The pixel checks after it prove that the right
// frame was picked, which a box cannot show because all grid frames have the same size.
TEST_F(DisplayDrawTest, ImageAndFrameDrawsPlaceTheirSource) {
    // No files with these names are written by the fixture, so both objects stand for pictures
    // that could not be loaded, and drawing them must leave the buffer untouched.
    TiledImage missingTiles("none_", ".png", 2, 2, 32, 20);
    Image missing("none.png");
    // Grid indices run along the rows: with 4 columns, index 6 is row 6 / 4 = 1, column 6 % 4 = 2,
    // and 8 is the first index past the 4 * 2 frames. A source rectangle that reaches past the
    // picture, such as columns 30 to 50 of a picture 40 wide, draws nothing at all instead of
    // being trimmed.
    const DrawCase cases[] = {
        {"whole image", [&](Display* d) { d->DrawImage(plain.get(), 10, 5); }, Rect(10, 5, 50, 25)},
        {"at the origin", [&](Display* d) { d->DrawImageAtOrigin(plain.get()); }, Rect(0, 0, 40, 20)},
        {"part of it", [&](Display* d) { d->DrawImageRect(plain.get(), 10, 5, Rect(5, 5, 15, 10)); },
         Rect(10, 5, 20, 10)},
        {"strip frame: one column short", [&](Display* d) { d->DrawStripFrame(strip.get(), 10, 5, 1); },
         Rect(10, 5, 19, 15)},
        {"grid frame (row 1, column 2)", [&](Display* d) { d->DrawGridFrame(grid.get(), 0, 0, 1, 2); },
         Rect(0, 0, 10, 10)},
        {"grid frame by index", [&](Display* d) { d->DrawGridFrameIndex(grid.get(), 0, 0, 6); },
         Rect(0, 0, 10, 10)},
        {"grid frame row outside", [&](Display* d) { d->DrawGridFrame(grid.get(), 0, 0, 2, 0); }, Rect()},
        {"grid frame column outside", [&](Display* d) { d->DrawGridFrame(grid.get(), 0, 0, 0, 4); }, Rect()},
        {"index past the last frame", [&](Display* d) { d->DrawGridFrameIndex(grid.get(), 0, 0, 8); },
         Rect()},
        {"negative index", [&](Display* d) { d->DrawGridFrameIndex(grid.get(), 50, 50, -1); }, Rect()},
        {"strip frame past the last", [&](Display* d) { d->DrawStripFrame(strip.get(), 0, 0, 3); }, Rect()},
        {"tiled grid without tiles", [&](Display* d) { d->DrawGridFrame(&missingTiles, 0, 0, 0, 0); },
         Rect()},
        {"missing picture", [&](Display* d) { d->DrawImage(&missing, 0, 0); }, Rect()},
        {"source rectangle off the picture",
         [&](Display* d) { d->DrawImageRect(plain.get(), 0, 0, Rect(30, 0, 50, 5)); }, Rect()},
    };
    for (const DrawCase& c : cases) {
        Clear(kBlue);
        c.draw(display);
        EXPECT_EQ(Drawn(kBlue), c.drawn) << c.what;
    }
    Clear(kBlue);
    display->DrawGridFrame(grid.get(), 0, 0, 1, 2);
    // Row 1, column 2 of 10 x 10 frames begins at source (20, 10) and ends at (29, 19).
    EXPECT_EQ(Px(0, 0), GradientPixel(20, 10));
    EXPECT_EQ(Px(9, 9), GradientPixel(29, 19));
    Clear(kBlue);
    display->DrawStripFrame(strip.get(), 0, 0, 2);
    EXPECT_EQ(Px(0, 0), GradientPixel(20, 0));
}

// The clip rectangle is half open like the boxes: a picture that ends exactly at its left edge, or
// starts at its right edge, shows nothing. At x 11 the picture covers columns 11 to 50, so only
// column 50 is left.
TEST_F(DisplayDrawTest, ClipRectangleTrimsImageDraws) {
    struct Case {
        int x, y;
        Rect drawn;
    };
    // Clip rectangle (50, 20)-(150, 80); the picture is 40 x 20.
    const Case cases[] = {
        {150, 30, Rect()},                  // at the right edge
        {10, 30, Rect()},                   // ending exactly at the left edge
        {11, 30, Rect(50, 30, 51, 50)},     // one column inside on the left
        {149, 30, Rect(149, 30, 150, 50)},  // one column inside on the right
        {60, 80, Rect()},                   // at the bottom edge
        {60, 0, Rect()},                    // ending exactly at the top
        {60, 1, Rect(60, 20, 100, 21)},     // one row inside at the top
        {60, 70, Rect(60, 70, 100, 80)},    // trimmed at the bottom
        {-500, 30, Rect()},
    };
    for (const Case& c : cases) {
        Clear(kBlue);
        display->SetClipRect(50, 20, 150, 80);
        display->DrawImage(plain.get(), c.x, c.y);
        // Reset before measuring, so that no case leaves its clip rectangle to the next one.
        display->ResetClipRect();
        EXPECT_EQ(Drawn(kBlue), c.drawn) << c.x << "," << c.y;
    }
    // Wider than the clip rectangle and crossing both sides: trimmed on both, showing the
    // source columns that lie inside.
    Clear(kBlue);
    display->SetClipRect(50, 20, 60, 80);
    display->DrawImage(gradient.get(), 45, 30);
    display->ResetClipRect();
    EXPECT_EQ(Drawn(kBlue), Rect(50, 30, 60, 50));
    // Trimming on the left must skip source columns as well: 50 - 45 = 5 is the first one visible,
    // and 59 - 45 = 14 the last. Without the skip, column 0 would appear at x 50.
    EXPECT_EQ(Px(50, 30), GradientPixel(5, 0));
    EXPECT_EQ(Px(59, 49), GradientPixel(14, 19));
    EXPECT_EQ(impl->clipRect, Rect(0, 0, kWidth, kHeight));
}

TEST_F(DisplayDrawTest, OpacityOfImageDraws) {
    // The two probes fall in the two halves of sprite.png, opaque at x 5 and alpha 128 at x 30. A
    // picture without alpha gives the same value at both.
    struct Case {
        const char* what;
        std::function<void(Display*)> draw;
        uint16_t opaquePart, halfPart;  // pixels (5, 5) and (30, 5)
    };
    const Case cases[] = {
        {"png as it is", [&](Display* d) { d->DrawImage(sprite_.get(), 0, 0); }, kRed,
         kit::Blend565(kBlue, kRed, 128)},
        {"png at 0.5: half of each pixel's alpha",
         [&](Display* d) { d->DrawImageAlpha(sprite_.get(), 0, 0, 0.5f); }, kit::Blend565(kBlue, kRed, 128),
         kit::Blend565(kBlue, kRed, 64)},
        {"png at 1.0", [&](Display* d) { d->DrawImageAlpha(sprite_.get(), 0, 0, 1.0f); }, kRed,
         kit::Blend565(kBlue, kRed, 128)},
        {"png at 0", [&](Display* d) { d->DrawImageAlpha(sprite_.get(), 0, 0, 0.0f); }, kBlue, kBlue},
        {"plain at 0.5: uniform 128", [&](Display* d) { d->DrawImageAlpha(plain.get(), 0, 0, 0.5f); },
         kit::Blend565(kBlue, kGreen, 128), kit::Blend565(kBlue, kGreen, 128)},
        {"plain at 0.25: 64", [&](Display* d) { d->DrawImageAlpha(plain.get(), 0, 0, 0.25f); },
         kit::Blend565(kBlue, kGreen, 64), kit::Blend565(kBlue, kGreen, 64)},
        {"plain as it is", [&](Display* d) { d->DrawImage(plain.get(), 0, 0); }, kGreen, kGreen},
        {"grid frame index at 0.5",
         [&](Display* d) { d->DrawGridFrameIndexAlpha(frames.get(), 0, 0, 0, 0.5f); },
         kit::Blend565(kBlue, kWhite, 128), kit::Blend565(kBlue, kWhite, 128)},
        {"alpha above 1 stays opaque", [&](Display* d) { d->DrawImageAlpha(plain.get(), 0, 0, 1.5f); },
         kGreen, kGreen},
    };
    for (const Case& c : cases) {
        Clear(kBlue);
        c.draw(display);
        EXPECT_EQ(Px(5, 5), c.opaquePart) << c.what;
        EXPECT_EQ(Px(30, 5), c.halfPart) << c.what;
    }
    // Images turn 0.5 into 128 and 0.25 into 64, whereas FillRect gives 127 and 63 for the same
    // values, so the two conversions are not interchangeable. Values outside 0 to 1 are clamped:
    // -0.2 becomes 0.
    EXPECT_EQ(DisplayImpl::ImageOpacity(0.5f), 128);
    EXPECT_EQ(DisplayImpl::ImageOpacity(1.0f), 255);
    EXPECT_EQ(DisplayImpl::ImageOpacity(-0.2f), 0);

    // A JPEG picture blends uniformly too.
    Image photo("photo.jpg");
    Clear(0);
    display->DrawImageAlpha(&photo, 0, 0, 0.5f);
    // Takes the six green bits out of the pixel. Full green is 63, so half over black is about 32,
    // and the margin of 2 absorbs the JPEG loss.
    EXPECT_NEAR((Px(3, 3) >> 5) & 63, 32, 2);
}

// The scaled picture is centred on the box the unscaled one would fill, not on the given point. At
// 150 % the 40 x 20 picture becomes 60 x 30 and moves by (40 - 60) / 2 = -10 and (20 - 30) / 2 =
// -5, from (100, 50) to (90, 45). Sizes and offsets are cut to whole pixels: at 25 % the height is
// 5 and the offset 7.5 becomes 7.
TEST_F(DisplayDrawTest, ScaledDrawsCentreOnThePositionAndTrimAtTheDisplay) {
    const DrawCase cases[] = {
        {"150 %", [&](Display* d) { d->DrawImageScaled(plain.get(), 100, 50, 150); }, Rect(90, 45, 150, 75)},
        {"25 %", [&](Display* d) { d->DrawImageScaled(plain.get(), 100, 50, 25); }, Rect(115, 57, 125, 62)},
        {"100 %", [&](Display* d) { d->DrawImageScaled(plain.get(), 100, 50, 100); }, Rect(100, 50, 140, 70)},
        // A 40 x 65 frame: 70 % is 27 x 45, 65 % is 25 x 42 (single-precision scale).
        {"frame at 70 %", [&](Display* d) { d->DrawGridFrameScaled(frames.get(), 100, 50, 0, 1, 70); },
         Rect(106, 60, 133, 105)},
        {"frame at 65 %", [&](Display* d) { d->DrawGridFrameIndexScaled(frames.get(), 100, 50, 1, 65); },
         Rect(107, 61, 132, 103)},
        {"half off the left at 50 %", [&](Display* d) { d->DrawImageScaled(gradient.get(), -20, 50, 50); },
         Rect(0, 55, 10, 65)},
        {"99 % off the right", [&](Display* d) { d->DrawImageScaled(plain.get(), 180, 50, 99); },
         Rect(180, 50, 200, 69)},
        {"100 % off the right", [&](Display* d) { d->DrawImageScaled(plain.get(), 180, 50, 100); },
         Rect(180, 50, 200, 70)},
        {"101 % off the right", [&](Display* d) { d->DrawImageScaled(plain.get(), 180, 50, 101); },
         Rect(180, 50, 200, 70)},
        {"off the bottom", [&](Display* d) { d->DrawImageScaled(plain.get(), 10, 110, 100); },
         Rect(10, 110, 50, 120)},
        {"the clip rectangle does not apply",
         [&](Display* d) {
             // This clip rectangle does not touch the target box, so a draw that obeyed it would
             // leave the buffer empty.
             d->SetClipRect(0, 0, 5, 5);
             d->DrawImageScaled(plain.get(), 100, 50, 100);
             d->ResetClipRect();
         },
         Rect(100, 50, 140, 70)},
        {"0 %", [&](Display* d) { d->DrawImageScaled(plain.get(), 100, 50, 0); }, Rect()},
        {"wholly off the display", [&](Display* d) { d->DrawImageScaled(plain.get(), 300, 50, 100); },
         Rect()},
        {"frame index outside",
         [&](Display* d) { d->DrawGridFrameIndexScaled(frames.get(), 100, 50, 2, 100); }, Rect()},
        {"scaled at alpha 0", [&](Display* d) { d->DrawImageScaledAlpha(plain.get(), 100, 50, 0.0f, 100); },
         Rect()},
    };
    for (const DrawCase& c : cases) {
        Clear(kBlue);
        c.draw(display);
        EXPECT_EQ(Drawn(kBlue), c.drawn) << c.what;
    }
    // The half that is off the display is skipped in the source: column 20 onward shows.
    Clear(kBlue);
    display->DrawImageScaled(gradient.get(), -20, 50, 50);
    // At 50 % the picture is 20 wide and starts at -20 + 10 = -10. The 10 hidden target columns
    // stand for 20 source columns, and x 9 then shows source column 20 + 9 * 2 = 38.
    EXPECT_EQ(Px(0, 55), GradientPixel(20, 0));
    EXPECT_EQ(Px(9, 55), GradientPixel(38, 0));
    // Scaled with opacity, per pixel alpha times opacity.
    Clear(kBlue);
    display->DrawImageScaledAlpha(sprite_.get(), 0, 0, 0.5f, 100);
    EXPECT_EQ(Px(5, 5), kit::Blend565(kBlue, kRed, 128));
    EXPECT_EQ(Px(30, 5), kit::Blend565(kBlue, kRed, 64));
    Clear(kBlue);
    display->DrawGridFrameIndexScaledAlpha(frames.get(), 0, 0, 0, 0.5f, 200);
    // At 200 % the 40 x 65 frame grows to 80 x 130 around its own centre and starts off the
    // display, so the probe lies well inside it.
    EXPECT_EQ(Px(30, 40), kit::Blend565(kBlue, kWhite, 128));
}

// Fills and lines follow other rules than images: they ignore the clip rectangle or the alpha in
// places, and a fill that does not fit the display is dropped whole.
TEST_F(DisplayDrawTest, FillsAndLines) {
    struct Case {
        const char* what;
        std::function<void(Display*)> draw;
        uint16_t at15;  // pixel (15, 15)
    };
    // A right side of 201 is one more than the display width, and the fill then leaves even the
    // pixels inside unchanged. Both line calls pass a low alpha, 0.5 and 10 of 255, and still
    // expect the full colour.
    const Case cases[] = {
        {"opaque fill", [](Display* d) { d->FillRect(Rect(10, 10, 20, 20), 1, 0, 0, 1.0f); }, kRed},
        {"fill at 0.25: opacity 63", [](Display* d) { d->FillRect(Rect(10, 10, 20, 20), 1, 0, 0, 0.25f); },
         kit::Blend565(kBlue, kRed, 63)},
        {"fill at 0.5: opacity 127", [](Display* d) { d->FillRect(Rect(10, 10, 20, 20), 1, 0, 0, 0.5f); },
         kit::Blend565(kBlue, kRed, 127)},
        {"fill colour, alpha 255",
         [](Display* d) { d->FillRectColor(Rect(10, 10, 20, 20), Color(0, 255, 0, 255)); }, kGreen},
        {"fill colour, alpha 128",
         [](Display* d) { d->FillRectColor(Rect(10, 10, 20, 20), Color(0, 255, 0, 128)); },
         kit::Blend565(kBlue, kGreen, 128)},
        {"fill past the display", [](Display* d) { d->FillRect(Rect(10, 10, 201, 20), 1, 0, 0, 1.0f); },
         kBlue},
        {"fill ignores the clip rectangle",
         [](Display* d) {
             // Pixel (15, 15) lies outside this clip rectangle, so red there proves that the fill
             // did not use it.
             d->SetClipRect(0, 0, 1, 1);
             d->FillRect(Rect(10, 10, 20, 20), 1, 0, 0, 1.0f);
             d->ResetClipRect();
         },
         kRed},
        {"line at alpha 0.5 is opaque", [](Display* d) { d->DrawLineRgba(0, 15, 30, 15, 1, 0, 0, 0.5f); },
         kRed},
        {"line of a colour", [](Display* d) { d->DrawLine(15, 0, 15, 30, Color(0, 255, 0, 10)); }, kGreen},
    };
    for (const Case& c : cases) {
        Clear(kBlue);
        c.draw(display);
        EXPECT_EQ(Px(15, 15), c.at15) << c.what;
    }
    // The outline runs along right and bottom themselves.
    Clear(kBlue);
    display->DrawRectOutlineColor(Rect(10, 10, 20, 15), Color(255, 255, 255, 255));
    EXPECT_EQ(Drawn(kBlue), Rect(10, 10, 21, 16));
    // The four corners and a point on the bottom, left and right sides; the pixel checked after
    // the loop shows that the inside stays empty.
    for (auto [x, y] : {std::pair{10, 10}, std::pair{20, 10}, std::pair{20, 15}, std::pair{10, 15},
                        std::pair{15, 15}, std::pair{10, 12}, std::pair{20, 12}})
        EXPECT_EQ(Px(x, y), kWhite) << x << "," << y;
    EXPECT_EQ(Px(15, 12), kBlue);
    Clear(kBlue);
    // Unlike a fill, an outline that leaves the display still shows its visible part. The right
    // and bottom sides lie outside, so the box comes from the top line at y 100 and the left line
    // at x 190.
    display->DrawRectOutline(Rect(190, 100, 250, 150), 1, 0, 0, 0.1f);  // clipped by the surface
    EXPECT_EQ(Drawn(kBlue), Rect(190, 100, 200, 120));
}

TEST_F(DisplayDrawTest, TextPlacementColourAndClipping) {
    ArialBoldFont font;  // an opaque white picture: every glyph draws its whole box
    // The numbers follow from glyphs 20 high, with A 13 wide, B 12, C 11, and one column of
    // spacing. Centring on 100 starts at 100 - 13 / 2 = 94, rounding the half down first. Centring
    // between 100 and 120 halves the free space instead: (20 - 13) / 2 = 3 gives 103, not 104. The
    // case without a font relies on no default font being set yet.
    const DrawCase cases[] = {
        {"one letter", [&](Display* d) { d->DrawString("A", 10, 10, Color(0, 0, 0, 0), &font); },
         Rect(10, 10, 23, 30)},
        {"two lines", [&](Display* d) { d->DrawString("AB\nCD", 10, 10, kColorWhite, &font); },
         Rect(10, 10, 10 + 13 + 1 + 12, 50)},
        {"top trimmed by the clip rectangle",
         [&](Display* d) {
             d->SetClipRect(0, 15, kWidth, kHeight);
             d->DrawString("A", 10, 10, kColorWhite, &font);
         },
         Rect(10, 15, 23, 30)},
        {"past the right edge",
         [&](Display* d) {
             d->SetClipRect(0, 0, 30, kHeight);
             d->DrawString("ABC", 10, 10, kColorWhite, &font);
         },
         Rect(10, 10, 30, 30)},
        {"centred", [&](Display* d) { d->DrawStringCentered("A", 100, 10, kColorWhite, &font); },
         Rect(94, 10, 107, 30)},
        {"right-aligned", [&](Display* d) { d->DrawStringRight("A", 100, 10, kColorWhite, &font); },
         Rect(87, 10, 100, 30)},
        {"centred between",
         [&](Display* d) { d->DrawStringCenteredBetween("A", 100, 120, 10, kColorWhite, &font); },
         Rect(103, 10, 116, 30)},
        {"no font anywhere", [&](Display* d) { d->DrawString("A", 10, 10, kColorWhite, nullptr); }, Rect()},
        {"only missing glyphs", [&](Display* d) { d->DrawString("%(;", 10, 10, kColorWhite, &font); },
         Rect()},
    };
    for (const DrawCase& c : cases) {
        Clear(0);
        c.draw(display);
        // Two of the cases leave their clip rectangle set, so the loop resets it for all of them.
        display->ResetClipRect();
        EXPECT_EQ(Drawn(0), c.drawn) << c.what;
    }
    // "AB\nCD": C starts the second line at x 10, one line height down; D follows it.
    Clear(0);
    display->DrawString("AB\nCD", 10, 10, kColorWhite, &font);
    EXPECT_EQ(Px(10, 30), kWhite);
    EXPECT_EQ(Px(10 + 11, 30), 0);  // the spacing after C (11 wide)
    EXPECT_EQ(Px(10 + 12, 30), kWhite);
    // A missing glyph does not move the pen: B follows A as in "AB".
    Clear(0);
    display->DrawString("A%B", 10, 10, kColorWhite, &font);
    // A covers columns 10 to 22, column 23 is spacing and B covers 24 to 35. The unknown character
    // adds neither width nor spacing.
    EXPECT_EQ(Px(23, 10), 0);
    EXPECT_EQ(Px(24, 10), kWhite);
    EXPECT_EQ(Px(35, 10), kWhite);
    EXPECT_EQ(Px(36, 10), 0);
    // Colours: tinted, and the alpha byte is the opacity.
    struct Tint {
        Color color;
        uint16_t pixel;
    };
    // The colour multiplies the white glyph, so the pixel is the tint itself. Color(0, 0, 0, 0) is
    // a special value that draws the glyph untinted and opaque, not invisible.
    const Tint tints[] = {{Color(255, 0, 0, 255), kRed},
                          {Color(255, 0, 0, 128), kit::Blend565(0, kRed, 128)},
                          {Color(0, 0, 0, 0), kWhite},
                          {Color(69, 34, 0, 255), kit::Rgb565(69, 34, 0)}};
    for (const Tint& t : tints) {
        Clear(0);
        display->DrawString("A", 10, 10, t.color, &font);
        EXPECT_EQ(Px(12, 12), t.pixel) << int(t.color.r) << "," << int(t.color.a);
    }
    // The default font serves a text draw without a font.
    display->SetDefaultFont(&font);
    Clear(0);
    display->DrawStringCentered("A", 100, 10, kColorWhite, nullptr);
    EXPECT_EQ(Drawn(0), Rect(94, 10, 107, 30));
    // The font is a local of this test and is gone before the fixture destroys the display, so the
    // display must not keep pointing at it.
    display->SetDefaultFont(nullptr);
}

}  // namespace
