// IslandMapTiles.h: the island's background picture, sixteen 512 x 512 JPEG tiles
// covering 2048 x 2048 world pixels, drawn under everything in the village view.
#pragma once
#include "framework/Rect.h"

class Image;

class IslandMapTiles {
public:
    static constexpr int TileSize = 512;
    static constexpr int TilesAcross = 4;
    static constexpr int TilesDown = 4;

    IslandMapTiles();
    ~IslandMapTiles();
    IslandMapTiles(const IslandMapTiles&) = delete;
    IslandMapTiles& operator=(const IslandMapTiles&) = delete;

    // Loads MapX<column>Y<row>.jpg for every tile; always true.
    bool Load();
    // Draws every tile at its world place less the camera; false without a display. The
    // caller's clip rectangle cuts away what lies outside its view.
    bool Draw(int cameraX, int cameraY);

    Image* GetTile(int row, int column) const { return tiles[row][column]; }
    const Rect& GetTileRect(int row, int column) const { return tileRects[row][column]; }

private:
    Image* tiles[TilesDown][TilesAcross] = {};
    Rect tileRects[TilesDown][TilesAcross];
};
