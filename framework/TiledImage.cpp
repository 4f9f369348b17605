// TiledImage.cpp: loading the tile files of a tiled grid.
#include "framework/TiledImage.h"

#include <cstdio>
#include <string>

#include "framework/ImageImpl.h"

// Builds one frame grid out of several tile images: it loads the tiles row by row, adds up the
// widths of the top row and the heights of the left column to get the size of the whole picture,
// and divides that by the column and row counts to get the size of a frame.
TiledImage::TiledImage(const char* name, const char* extension, int across, int down, int columnCount,
                       int rowCount) {
    columns = columnCount;
    rows = rowCount;
    tilesAcross = across > 0 ? across : 0;
    tilesDown = down > 0 ? down : 0;
    tiles = new ImageImpl*[static_cast<size_t>(tilesAcross * tilesDown) + 1]();
    for (int r = 0; r < tilesDown; ++r) {
        for (int c = 0; c < tilesAcross; ++c) {
            char tileName[256];
            std::snprintf(tileName, sizeof tileName, "%s%d%d%s", name, c, r, extension);
            tiles[r * tilesAcross + c] = new ImageImpl(tileName);
        }
    }
    if (tilesAcross == 0 || tilesDown == 0) return;
    tileWidth = tiles[0]->GetWidth();
    tileHeight = tiles[0]->GetHeight();
    int mosaicWidth = 0, mosaicHeight = 0;
    for (int c = 0; c < tilesAcross; ++c) mosaicWidth += tiles[c]->GetWidth();
    for (int r = 0; r < tilesDown; ++r) mosaicHeight += tiles[r * tilesAcross]->GetHeight();
    // Missing tiles make every size 0; nothing below may divide by it.
    frameWidth = columns > 0 ? mosaicWidth / columns : 0;
    frameHeight = rows > 0 ? mosaicHeight / rows : 0;
    // Two tiles 400 wide and 8 columns give a mosaicWidth of 800, a frameWidth of 100 and 4 frames
    // across each tile.
    framesPerTileAcross = frameWidth > 0 ? tileWidth / frameWidth : 0;
    framesPerTileDown = frameHeight > 0 ? tileHeight / frameHeight : 0;
}
