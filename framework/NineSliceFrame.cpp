// NineSliceFrame.cpp: the tile arithmetic of a dialog frame and its drawing.
#include "framework/NineSliceFrame.h"

#include "framework/Display.h"
#include "framework/FrameGridImage.h"

namespace {

// Frame index by row kind (top, inner, bottom) and column kind (left, inner, right).
constexpr int kTileIndex[3][3] = {
    {8, 1, 0},
    {3, 7, 2},
    {5, 4, 6},
};

// Tiles needed to cover size pixels, rounding up; never fewer than two.
int32_t TilesFor(int size, int32_t tile) {
    const int32_t count = (size + tile - 1) / tile;
    return count < 2 ? 2 : count;
}

// 0 first, 2 last, 1 in between.
int Kind(int i, int count) { return i == 0 ? 0 : (i == count - 1 ? 2 : 1); }

}  // namespace

NineSliceFrame::NineSliceFrame(FrameGridImage* tiles, int width, int height)
    : image(tiles), display(Display::Get()), askedWidth(width), askedHeight(height) {
    if (image) {
        Rect first;
        image->GetFrameRect(0, 0, first);
        tileWidth = first.GetWidth();
        tileHeight = first.GetHeight();
    }
    // A missing picture has tiles of size 0: no tiles to lay out and nothing to divide by.
    if (tileWidth <= 0 || tileHeight <= 0) {
        tileWidth = tileHeight = 0;
        return;
    }
    columns = TilesFor(width, tileWidth);
    rows = TilesFor(height, tileHeight);
}

NineSliceFrame::~NineSliceFrame() = default;

int NineSliceFrame::GetWidth() const { return tileWidth > 0 ? columns * tileWidth : askedWidth; }

int NineSliceFrame::GetHeight() const { return tileHeight > 0 ? rows * tileHeight : askedHeight; }

int NineSliceFrame::TileIndex(int c, int r, int columnCount, int rowCount) {
    return kTileIndex[Kind(r, rowCount)][Kind(c, columnCount)];
}

void NineSliceFrame::Draw(int x, int y, float alpha) {
    if (!display) display = Display::Get();
    if (!display || !image) return;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            display->DrawGridFrameIndexAlpha(image, x + c * tileWidth, y + r * tileHeight,
                                             TileIndex(c, r, columns, rows), alpha);
}
