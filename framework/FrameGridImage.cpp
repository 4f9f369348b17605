// FrameGridImage.cpp: frame rectangles of plain and tiled grids.
#include "framework/FrameGridImage.h"

#include "framework/ImageImpl.h"

FrameGridImage::FrameGridImage(const char* name, int columnCount, int rowCount)
    : Image(name), columns(columnCount), rows(rowCount) {
    // A missing picture gives frames of size 0; a grid of no columns or rows divides nothing.
    frameWidth = columns > 0 ? GetWidth() / columns : 0;
    frameHeight = rows > 0 ? GetHeight() / rows : 0;
}

FrameGridImage::FrameGridImage() = default;

FrameGridImage::~FrameGridImage() {
    if (!tiles) return;
    impl_ = nullptr;  // the current tile is one of the tiles
    const int count = tilesAcross * tilesDown;
    for (int i = 0; i < count; ++i) delete tiles[i];
    delete[] tiles;
    tiles = nullptr;
}

void FrameGridImage::GetFrameRect(int column, int row, Rect& rect) {
    if (tiles) {
        impl_ = nullptr;
        if (!HasFrame(column, row) || framesPerTileAcross <= 0 || framesPerTileDown <= 0) {
            rect.Clear();
            return;
        }
        const int tileColumn = column / framesPerTileAcross;
        const int tileRow = row / framesPerTileDown;
        // A grid whose frames do not fill its tiles exactly may reach past the last tile.
        if (tileColumn >= tilesAcross || tileRow >= tilesDown) {
            rect.Clear();
            return;
        }
        impl_ = tiles[tileColumn + tileRow * tilesAcross];
        column %= framesPerTileAcross;
        row %= framesPerTileDown;
    }
    rect.left = column * frameWidth;
    rect.top = row * frameHeight;
    rect.right = rect.left + frameWidth;
    rect.bottom = rect.top + frameHeight;
}
