// NineSliceFrameTest.cpp: the whole-tile arithmetic of dialog frames, the tile chosen for
// each position, centring on the display, and a frame picture that is missing.
#include "framework/NineSliceFrame.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/Display.h"
#include "framework/DisplayImpl.h"
#include "framework/FrameGridImage.h"
#include "framework/InputDispatcher.h"
#include "framework/PopupDialog.h"
#include "tests/framework/WidgetFixtures.h"

namespace {

// Checks frame sizes as numbers and frame drawing as pixels of a headless 800 x 600 display. The
// constructor writes the widget pictures before a test loads them by name, then creates the
// display whose back buffer the helpers read and clear. Tiles differ in colour, so TileIndexOf can
// turn a pixel back into a tile number. The dialog tests follow the rounded frame size into the
// placement on the display. Display and dispatcher are singletons, so the destructor ends both and
// the next test starts without them.
class NineSliceFrameTest : public GameTestBase {
protected:
    NineSliceFrameTest() {
        WriteWidgetPictures(folder);
        display = Display::CreateHeadless(800, 600);
    }
    ~NineSliceFrameTest() override {
        Display::DestroyInstance();
        InputDispatcher::DestroyInstance();
    }
    uint16_t Pixel(int x, int y) { return display->GetImpl()->backBuffer->At(x, y); }
    void ClearBuffer() {
        for (auto& p : display->GetImpl()->backBuffer->pixels) p = 0;
    }
    // Borrowed from the Display singleton and gone once the fixture's destructor has run; tests
    // must not delete it.
    Display* display;
};

// The smallest dialog that can be created. Placed() opens up the inherited rect, so that a test
// can compare the stored placement with what GetRect reports.
class FramedDialog : public PopupDialog {
public:
    FramedDialog() : PopupDialog(false) {}
    void OnDrawContent() override {}
    int Result() override { return 0; }
    Rect Placed() const { return rect; }
};

// Columns and rows are the asked size divided by the tile size, rounded up, then raised to at
// least 2 because a frame needs both of its corners. With 40 pixel tiles, 121 x 81 gives 4 x 3
// tiles, or 160 x 120 pixels; with 8 pixel tiles, 17 x 9 gives 3 x 2.
TEST_F(NineSliceFrameTest, SizesRoundUpToWholeTilesOfAtLeastTwo) {
    FrameGridImage tiles40("tiles40.png", 9, 1);
    FrameGridImage tiles8("tiles8.png", 9, 1);
    struct Case {
        FrameGridImage* tiles;
        int width, height;
        int columns, rows;
    };
    const Case cases[] = {
        {&tiles40, 100, 20, 3, 2},  // 20 high needs one tile, and one becomes two
        {&tiles40, 120, 80, 3, 2},  // exact fit
        {&tiles40, 121, 81, 4, 3},  // one pixel over adds a tile
        {&tiles40, 40, 40, 2, 2},  {&tiles40, 1, 1, 2, 2}, {&tiles40, 0, 0, 2, 2},
        {&tiles8, 320, 64, 40, 8}, {&tiles8, 17, 9, 3, 2},
    };
    for (const Case& c : cases) {
        NineSliceFrame frame(c.tiles, c.width, c.height);
        const int tile = c.tiles == &tiles40 ? 40 : 8;
        EXPECT_EQ(frame.tileWidth, tile);
        EXPECT_EQ(frame.tileHeight, tile);
        EXPECT_EQ(frame.columns, c.columns) << c.width << "x" << c.height;
        EXPECT_EQ(frame.rows, c.rows) << c.width << "x" << c.height;
        EXPECT_EQ(frame.GetWidth(), c.columns * tile);
        EXPECT_EQ(frame.GetHeight(), c.rows * tile);
    }
}

// Centring uses the rounded size, not the size asked for: 100 x 20 becomes 120 x 80, so left is
// (800 - 120) / 2 = 340 and top is (600 - 80) / 2 = 260. A width of 900 becomes 23 tiles or 920
// pixels, which puts left at -60.
TEST_F(NineSliceFrameTest, TheDialogCentresOnTheWholeTileSize) {
    FrameGridImage tiles("tiles40.png", 9, 1);
    struct Case {
        int width, height;
        Rect placed;
    };
    const Case cases[] = {
        {100, 20, Rect(340, 260, 460, 340)},  // 120 x 80
        {161, 81, Rect(300, 240, 500, 360)},  // 200 x 120
        {760, 560, Rect(20, 20, 780, 580)},
        {900, 20, Rect(-60, 260, 860, 340)},  // wider than the display: centred all the same
    };
    for (const Case& c : cases) {
        FramedDialog dialog;
        dialog.SetFrame(&tiles, c.width, c.height);
        EXPECT_EQ(dialog.Placed(), c.placed) << c.width << "x" << c.height;
        Rect screenRect;
        dialog.GetRect(screenRect);
        EXPECT_EQ(screenRect, c.placed);
    }
    // Odd leftovers truncate toward zero.
    FramedDialog odd;
    // Called without a frame, so the size is used as given: (800 - 121) / 2 = 339.5 becomes 339
    // and (600 - 81) / 2 = 259.5 becomes 259. Right and bottom are then left + 121 and top + 81,
    // which keeps the size exact.
    odd.CenterOnDisplay(121, 81);
    Rect r;
    odd.GetRect(r);
    EXPECT_EQ(r, Rect(339, 259, 460, 340));
}

// The tables give the tile number by row and column. Corners are 8, 0, 5 and 6 clockwise from top
// left except that 5 is bottom left and 6 bottom right; the edges are 1 on top, 3 left, 2 right
// and 4 below, and 7 fills the middle.
TEST_F(NineSliceFrameTest, EveryPositionDrawsItsPiece) {
    FrameGridImage tiles("tiles8.png", 9, 1);
    struct Case {
        int columns, rows;
        std::vector<std::vector<int>> pieces;
    };
    const Case cases[] = {
        {4, 3, {{8, 1, 1, 0}, {3, 7, 7, 2}, {5, 4, 4, 6}}},
        {2, 2, {{8, 0}, {5, 6}}},  // no inner tiles either way
        {3, 2, {{8, 1, 0}, {5, 4, 6}}},
        {2, 4, {{8, 0}, {3, 2}, {3, 2}, {5, 6}}},
    };
    for (const Case& c : cases) {
        // The cases share one back buffer, so pixels of a larger frame drawn earlier would
        // otherwise spoil the checks beyond the edge of a smaller one.
        ClearBuffer();
        NineSliceFrame frame(&tiles, c.columns * 8, c.rows * 8);
        ASSERT_EQ(frame.columns, c.columns);
        ASSERT_EQ(frame.rows, c.rows);
        frame.Draw(100, 50, 1.0f);
        for (int r = 0; r < c.rows; ++r)
            for (int col = 0; col < c.columns; ++col) {
                // Reads the first pixel of the tile here and the last one, 7 further in both
                // directions, below. Together they catch a tile that is shifted or cut short.
                EXPECT_EQ(TileIndexOf(Pixel(100 + col * 8, 50 + r * 8)), c.pieces[r][col])
                    << c.columns << "x" << c.rows << " tile " << col << "," << r;
                EXPECT_EQ(TileIndexOf(Pixel(107 + col * 8, 57 + r * 8)), c.pieces[r][col]);
            }
        // Nothing beyond the frame.
        EXPECT_EQ(Pixel(99, 50), 0);
        EXPECT_EQ(Pixel(100 + c.columns * 8, 50), 0);
        EXPECT_EQ(Pixel(100, 50 + c.rows * 8), 0);
    }
}

// The three draws land on the same spot in rising opacity. The half drawn pixel need only differ
// from both black and the full colour of corner tile 8, so the exact rounding of the blend stays
// open.
TEST_F(NineSliceFrameTest, DrawsAtTheOpacityGiven) {
    FrameGridImage tiles("tiles8.png", 9, 1);
    NineSliceFrame frame(&tiles, 16, 16);
    frame.Draw(0, 0, 0.0f);
    EXPECT_EQ(Pixel(0, 0), 0);  // fully transparent: nothing
    frame.Draw(0, 0, 0.5f);
    const uint16_t half = Pixel(0, 0);
    EXPECT_NE(half, 0);
    EXPECT_NE(half, TileColor(8));
    frame.Draw(0, 0, 1.0f);
    EXPECT_EQ(Pixel(0, 0), TileColor(8));
}

// A dialog whose frame picture is missing has tiles of size 0: nothing may divide by them.
// The frame draws nothing, keeps the size asked for, and the dialog centres on that.
TEST_F(NineSliceFrameTest, AMissingPictureDrawsNothingAndKeepsTheSizeAsked) {
    FrameGridImage missing("nosuchtiles.png", 9, 1);
    NineSliceFrame frame(&missing, 100, 20);
    EXPECT_EQ(frame.tileWidth, 0);
    EXPECT_EQ(frame.columns, 0);
    EXPECT_EQ(frame.rows, 0);
    EXPECT_EQ(frame.GetWidth(), 100);
    EXPECT_EQ(frame.GetHeight(), 20);
    frame.Draw(0, 0, 1.0f);
    for (uint16_t p : display->GetImpl()->backBuffer->pixels) ASSERT_EQ(p, 0);

    // A null tile picture takes the same path as one that failed to load: the asked size is kept
    // and Draw must not follow the pointer.
    NineSliceFrame none(nullptr, 64, 32);
    EXPECT_EQ(none.GetWidth(), 64);
    none.Draw(0, 0, 1.0f);

    FramedDialog dialog;
    dialog.SetFrame(&missing, 100, 20);
    // With no tiles the size is not rounded, so 100 x 20 is centred as it stands: left (800 - 100)
    // / 2 = 350, top (600 - 20) / 2 = 290.
    EXPECT_EQ(dialog.Placed(), Rect(350, 290, 450, 310));
}

}  // namespace
