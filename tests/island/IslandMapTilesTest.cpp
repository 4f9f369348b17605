// Tests of the island background tiles: file names, tile rectangles and drawing through
// the village view's clip rectangle.
#include "island/IslandMapTiles.h"

#include <gtest/gtest.h>

#include "framework/Display.h"
#include "framework/DisplayImpl.h"
#include "framework/Image.h"
#include "framework/ImageImpl.h"
#include "framework/LogFile.h"
#include "tests/support/PictureFixtures.h"

namespace {

// Tile (row r, column c) is painted red = 40 + 40 c, green = 40 + 40 r.
uint8_t TileRed(int c) { return static_cast<uint8_t>(40 + 40 * c); }
uint8_t TileGreen(int r) { return static_cast<uint8_t>(40 + 40 * r); }

class IslandMapTilesTest : public GameTestBase {
protected:
    ~IslandMapTilesTest() override {
        Display::DestroyInstance();
        LogFile::DestroyInstance();
    }
    void WriteTiles() {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                WriteImage(folder, "MapX" + std::to_string(c) + "Y" + std::to_string(r) + ".jpg",
                           MakeJpeg(512, 512, SolidRgb(512, 512, TileRed(c), TileGreen(r), 0)));
    }
    // Which tile a back-buffer pixel came from, as (row, column); (-1, -1) for none.
    static std::pair<int, int> TileOf(uint16_t pixel) {
        if (pixel == 0) return {-1, -1};
        const int red = (pixel >> 11) << 3, green = ((pixel >> 5) & 63) << 2;
        return {(green - 40 + 20) / 40, (red - 40 + 20) / 40};
    }
};

TEST_F(IslandMapTilesTest, LoadsSixteenTilesByColumnAndRow) {
    WriteTiles();
    IslandMapTiles tiles;
    EXPECT_EQ(tiles.GetTile(0, 0), nullptr);
    EXPECT_TRUE(tiles.Load());
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            ASSERT_NE(tiles.GetTile(r, c), nullptr);
            EXPECT_EQ(tiles.GetTile(r, c)->GetWidth(), 512);
            EXPECT_EQ(tiles.GetTileRect(r, c), Rect(c * 512, r * 512, (c + 1) * 512, (r + 1) * 512));
        }
    // Tile (row 1, column 2) is MapX2Y1.jpg.
    const uint16_t pixel = tiles.GetTile(1, 2)->GetImpl()->GetSurface()->At(5, 5);
    EXPECT_EQ(TileOf(pixel), std::make_pair(1, 2));
    EXPECT_TRUE(tiles.Load());  // loading again replaces the tiles
    EXPECT_EQ(tiles.GetTile(3, 3)->GetWidth(), 512);
}

TEST_F(IslandMapTilesTest, DrawsThroughTheViewsClipRectangle) {
    WriteTiles();
    IslandMapTiles tiles;
    tiles.Load();
    EXPECT_FALSE(tiles.Draw(0, 0));  // no display yet
    Display* display = Display::CreateHeadless(800, 600);
    const kit::Surface16& buffer = *display->GetImpl()->backBuffer;
    struct Case {
        int cameraX, cameraY;
        Point screen;
        std::pair<int, int> tile;
    };
    const Case cases[] = {
        {-205, -5, Point(205, 5), {0, 0}},     // the world's corner at the view's corner
        {-205, -5, Point(716, 5), {0, 0}},     // world x 511
        {-205, -5, Point(717, 5), {0, 1}},     // world x 512
        {885, 1205, Point(205, 5), {2, 2}},    // world (1090, 1210)
        {885, 1205, Point(794, 479), {3, 3}},  // world (1679, 1684)
        {300, 500, Point(500, 300), {1, 1}},   // world (800, 800)
        {885, 1205, Point(204, 5), {-1, -1}},  // left of the view: untouched
        {885, 1205, Point(795, 100), {-1, -1}}, {885, 1205, Point(300, 480), {-1, -1}},
        {-205, -5, Point(300, 4), {-1, -1}},
    };
    for (const Case& c : cases) {
        display->GetImpl()->backBuffer->pixels.assign(800 * 600, 0);
        display->SetClipRect(205, 5, 795, 480);
        EXPECT_TRUE(tiles.Draw(c.cameraX, c.cameraY));
        display->ResetClipRect();
        EXPECT_EQ(TileOf(buffer.At(c.screen.x, c.screen.y)), c.tile)
            << "camera " << c.cameraX << "," << c.cameraY << " screen " << c.screen.x << "," << c.screen.y;
    }
}

TEST_F(IslandMapTilesTest, MissingTilesDrawNothing) {
    IslandMapTiles tiles;
    tiles.Load();
    EXPECT_EQ(tiles.GetTile(2, 3)->GetWidth(), 0);
    Display* display = Display::CreateHeadless(800, 600);
    display->GetImpl()->backBuffer->pixels.assign(800 * 600, 0);
    EXPECT_TRUE(tiles.Draw(0, 0));
    for (uint16_t p : display->GetImpl()->backBuffer->pixels) ASSERT_EQ(p, 0);
}

}  // namespace
