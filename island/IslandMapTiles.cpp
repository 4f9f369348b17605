// IslandMapTiles.cpp: loading and drawing the background tiles.
#include "island/IslandMapTiles.h"

#include <cstdio>

#include "framework/Display.h"
#include "framework/Image.h"

// Holds the background as a grid of owned pictures, each with its rectangle in world pixels. Load
// fills both, Draw shifts the rectangles by the camera, and tiles not yet loaded are skipped.
IslandMapTiles::IslandMapTiles() = default;

IslandMapTiles::~IslandMapTiles() {
    for (auto& row : tiles)
        for (Image*& tile : row) {
            delete tile;
            tile = nullptr;
        }
}

bool IslandMapTiles::Load() {
    for (int r = 0; r < TilesDown; ++r) {
        for (int c = 0; c < TilesAcross; ++c) {
            char name[32];
            // The name puts the column first while the arrays put the row first: row 1, column 2
            // is MapX2Y1.jpg, with its left edge at 1024 and its top at 512.
            std::snprintf(name, sizeof name, "MapX%dY%d.jpg", c, r);
            delete tiles[r][c];  // a second load replaces the tiles instead of leaking them
            tiles[r][c] = new Image(name);
            tileRects[r][c] = Rect(c * TileSize, r * TileSize, (c + 1) * TileSize, (r + 1) * TileSize);
        }
    }
    return true;
}

bool IslandMapTiles::Draw(int cameraX, int cameraY) {
    Display* display = Display::Get();
    if (!display) return false;
    for (int r = 0; r < TilesDown; ++r)
        for (int c = 0; c < TilesAcross; ++c)
            if (tiles[r][c])
                display->DrawImage(tiles[r][c], tileRects[r][c].left - cameraX,
                                   tileRects[r][c].top - cameraY);
    return true;
}
