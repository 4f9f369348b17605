// Tests of images, frame strips, frame grids and tiled grids: loading, log lines and
// frame rectangles.
#include "framework/Image.h"

#include <gtest/gtest.h>

#include "framework/FrameGridImage.h"
#include "framework/FrameStripImage.h"
#include "framework/ImageImpl.h"
#include "framework/LogFile.h"
#include "framework/TiledImage.h"
#include "platform/System.h"
#include "tests/support/PictureFixtures.h"

namespace {

// Loads small generated pictures from the test folder and checks the sizes, surfaces, log text and
// frame rectangles that the image classes report. The fixture drops the log instance before and
// after each test, so no test inherits an open log. Tests that need a picture write it first and
// then construct the image, because a load happens in the constructor and its result is read back
// through the getters. LogLines drains the log: each call returns what was written since the last
// one.
class ImageTest : public GameTestBase {
protected:
    ImageTest() { LogFile::DestroyInstance(); }
    ~ImageTest() override { LogFile::DestroyInstance(); }
    // The log so far, without the time stamps.
    std::string LogLines() {
        LogFile::DestroyInstance();  // closes (and flushes) the file
        std::string text = folder.ReadText("brcLog.txt"), out;
        // A log reopened in the same run appends, so without the removal the next call would
        // return these lines again. The file must be closed and read first.
        kit::RemoveFile(folder.File("brcLog.txt"));
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            // A last line without a newline runs to the end of the text; start then becomes size +
            // 1 and the loop ends.
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(start, end - start);
            // The first colon followed by a space ends the time stamp, since the colons in
            // 00:00:00 have digits after them. Later ones, as in "Error: INVALIDBITMAP: ", stay in
            // the text.
            const size_t colon = line.find(": ");
            out += (colon == std::string::npos ? line : line.substr(colon + 2)) + "|";
            start = end + 1;
        }
        return out;
    }
};

TEST_F(ImageTest, PngNamesInAnyCaseGetPerPixelAlpha) {
    struct Case {
        const char* name;
        bool png;
    };
    // The last three letters decide, even without a dot, so "png" counts. "ng" and "" are shorter
    // than the suffix and must simply give false.
    const Case cases[] = {{"a.png", true},  {"a.PNG", true},  {"a.Png", true}, {"png", true},
                          {"a.jpg", false}, {"a.bmp", false}, {"ng", false},   {"", false}};
    for (const Case& c : cases) EXPECT_EQ(ImageImpl::IsPngName(c.name), c.png) << c.name;
    WriteImage(folder, "pic.PNG", MakeRgbaPng(3, 2, SolidRgba(3, 2, 255, 0, 0, 7)));
    WriteImage(folder, "pic.bmp", MakeBmp24(5, 4, SolidRgb(5, 4, 0, 255, 0)));
    Image png("pic.PNG");
    Image bmp("pic.bmp");
    EXPECT_TRUE(png.HasAlpha());
    ASSERT_NE(png.GetImpl()->GetAlphaSurface(), nullptr);
    EXPECT_EQ(png.GetImpl()->GetSurface(), nullptr);
    EXPECT_EQ(png.GetWidth(), 3);
    EXPECT_EQ(png.GetHeight(), 2);
    EXPECT_FALSE(bmp.HasAlpha());
    // Asserted, not expected, because the pixel check below dereferences this surface.
    ASSERT_NE(bmp.GetImpl()->GetSurface(), nullptr);
    EXPECT_EQ(bmp.GetWidth(), 5);
    // (4, 3) is the last pixel of the 5 x 4 picture.
    EXPECT_EQ(bmp.GetImpl()->GetSurface()->At(4, 3), kit::Rgb565(0, 255, 0));
}

TEST_F(ImageTest, LoadsWriteTheirLogLines) {
    WriteImage(folder, "good.png", MakeRgbaPng(2, 2, SolidRgba(2, 2, 1, 1, 1, 1)));
    // Starts like a PNG signature, then breaks off into bytes that cannot be parsed.
    WriteImage(folder, "broken.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
    // Valid JPEG data under a PNG name: the load must fail, not fall back on the content.
    WriteImage(folder, "jpegdata.png", MakeJpeg(8, 8, SolidRgb(8, 8, 5, 5, 5)));
    struct Case {
        const char* name;
        std::string log;
        // Also the expected height: the good picture is 2 x 2 and the others give 0 x 0.
        int width;
    };
    const Case cases[] = {
        {"good.png", " Loading Graphic -> good.png| - Success!||", 2},
        {"missing.png",
         " Loading Graphic -> missing.png|  - Error: BITMAPNOTFOUND: The specified bitmap could not be "
         "found| |",
         0},
        {"broken.png",
         " Loading Graphic -> broken.png|  - Error: INVALIDBITMAP: The bitmap file could not be parsed.| |",
         0},
        {"jpegdata.png",
         " Loading Graphic -> jpegdata.png|  - Error: INVALIDBITMAP: The bitmap file could not be parsed.| |",
         0},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        Image image(c.name);
        EXPECT_EQ(image.GetWidth(), c.width) << c.name;
        EXPECT_EQ(image.GetHeight(), c.width) << c.name;
        // Draining here, once per case, keeps one load's lines out of the next comparison. The
        // empty name must log nothing.
        EXPECT_EQ(LogLines(), c.log) << c.name;
    }
    // A failed load still leaves its one surface, empty.
    Image missing("missing.png");
    ASSERT_NE(missing.GetImpl()->GetAlphaSurface(), nullptr);
    EXPECT_TRUE(missing.GetImpl()->GetAlphaSurface()->Empty());
    // An empty name still gets an impl, but one without surfaces; a default-constructed image has
    // no impl, and its width must still read 0.
    Image none("");
    EXPECT_EQ(none.GetImpl()->GetAlphaSurface(), nullptr);
    EXPECT_EQ(none.GetImpl()->GetSurface(), nullptr);
    EXPECT_FALSE(none.HasAlpha());
    Image withoutFile;
    EXPECT_EQ(withoutFile.GetImpl(), nullptr);
    EXPECT_EQ(withoutFile.GetWidth(), 0);
}

TEST_F(ImageTest, StripAndGridFrameRectangles) {
    WriteImage(folder, "strip.png", MakeRgbaPng(90, 10, SolidRgba(90, 10, 0, 0, 0, 255)));
    WriteImage(folder, "grid.png", MakeRgbaPng(288, 32, SolidRgba(288, 32, 0, 0, 0, 255)));
    FrameStripImage strip("strip.png", 3);
    EXPECT_EQ(strip.frameWidth, 30);
    EXPECT_EQ(strip.GetFrameCount(), 3);
    Rect r;
    strip.GetFrameRect(2, r);
    // Frame 2 starts at 2 * 30 = 60 and its right edge is 60 + 30 - 1 = 89. Grid frames below use
    // left + width instead: 256 + 32 = 288.
    EXPECT_EQ(r, Rect(60, 0, 89, 10));
    strip.GetFrameRect(0, r);
    EXPECT_EQ(r, Rect(0, 0, 29, 10));
    FrameGridImage grid("grid.png", 9, 1);
    EXPECT_EQ(grid.frameWidth, 32);
    EXPECT_EQ(grid.frameHeight, 32);
    grid.GetFrameRect(8, 0, r);
    EXPECT_EQ(r, Rect(256, 0, 288, 32));
    EXPECT_TRUE(grid.HasFrame(8, 0));
    EXPECT_FALSE(grid.HasFrame(9, 0));
    EXPECT_FALSE(grid.HasFrame(0, 1));
    EXPECT_FALSE(grid.HasFrame(-1, 0));
}

TEST_F(ImageTest, MissingPicturesGiveFramesOfSizeZeroWithoutDividing) {
    FrameStripImage strip("none.png", 3);
    // A count of 0 would be a division by zero if the width were computed from it.
    FrameStripImage noFrames("none.png", 0);
    FrameGridImage grid("none.png", 4, 4);
    FrameGridImage noGrid("none.png", 0, 0);
    TiledImage tiled("none_", ".png", 2, 2, 32, 20);
    EXPECT_EQ(strip.frameWidth, 0);
    EXPECT_EQ(noFrames.frameWidth, 0);
    EXPECT_FALSE(strip.HasFrame(0));
    EXPECT_EQ(grid.frameWidth, 0);
    EXPECT_EQ(noGrid.frameHeight, 0);
    EXPECT_FALSE(grid.HasFrame(0, 0));
    EXPECT_EQ(tiled.frameWidth, 0);
    EXPECT_EQ(tiled.framesPerTileAcross, 0);
    // Starts with a width of 2, so the zero width below shows that the call overwrote it.
    Rect r(1, 2, 3, 4);
    tiled.GetFrameRect(0, 0, r);
    EXPECT_EQ(tiled.GetImpl(), nullptr);  // no tile selected
    EXPECT_EQ(r.GetWidth(), 0);
}

TEST_F(ImageTest, TiledGridNamesTilesColumnFirstAndSelectsTheFramesTile) {
    for (const char* name : {"sheet00.png", "sheet10.png", "sheet01.png", "sheet11.png"})
        WriteImage(folder, name, MakeRgbaPng(512, 400, SolidRgba(512, 400, 0, 0, 0, 255)));
    // 32 x 20 frames over 2 x 2 tiles make 16 x 10 per tile, so a 512 x 400 tile has frames of 32
    // x 40.
    TiledImage sheet("sheet", ".png", 2, 2, 32, 20);
    EXPECT_EQ(LogLines(),
              " Loading Graphic -> sheet00.png| - Success!||"
              " Loading Graphic -> sheet10.png| - Success!||"
              " Loading Graphic -> sheet01.png| - Success!||"
              " Loading Graphic -> sheet11.png| - Success!||");
    EXPECT_EQ(sheet.frameWidth, 32);
    EXPECT_EQ(sheet.frameHeight, 40);
    EXPECT_EQ(sheet.framesPerTileAcross, 16);
    EXPECT_EQ(sheet.framesPerTileDown, 10);
    EXPECT_EQ(sheet.GetWidth(), 0);  // before the first frame request
    struct Case {
        int column, row, tile;
        Rect rect;
    };
    // Frame (17, 12) lies in tile column 17 / 16 = 1 and row 12 / 10 = 1, index 1 * 2 + 1 = 3.
    // Inside that tile it is frame (1, 2), at x 32 and y 80.
    const Case cases[] = {
        {17, 12, 3, Rect(32, 80, 64, 120)},
        {0, 0, 0, Rect(0, 0, 32, 40)},
        {31, 0, 1, Rect(480, 0, 512, 40)},
        {15, 19, 2, Rect(480, 360, 512, 400)},
    };
    for (const Case& c : cases) {
        Rect r;
        sheet.GetFrameRect(c.column, c.row, r);
        EXPECT_EQ(r, c.rect) << c.column << "," << c.row;
        // Asking for a rectangle also switches the current tile, so the impl and width belong to
        // the frame requested last.
        EXPECT_EQ(sheet.GetImpl(), sheet.tiles[c.tile]) << c.column << "," << c.row;
        EXPECT_EQ(sheet.GetWidth(), 512);
    }
    // Outside the grid: no tile, and never an index past the tile array.
    for (auto [column, row] : {std::pair{32, 0}, std::pair{0, 20}, std::pair{-1, 0}, std::pair{0, -3}}) {
        Rect r;
        sheet.GetFrameRect(column, row, r);
        // The loop above left a tile selected, so null shows that a bad request clears it.
        // Negative indices need their own check: -1 / 16 and -3 / 10 both truncate to tile 0.
        EXPECT_EQ(sheet.GetImpl(), nullptr) << column << "," << row;
    }
}

}  // namespace
