// NineSliceFrame.h: a dialog frame laid out in whole tiles from the nine pieces of a frame
// picture (corners, edges and centre), at least two tiles wide and high.
#pragma once
#include <cstdint>

class Display;
class FrameGridImage;

class NineSliceFrame {
public:
    // The frame covers at least width x height pixels, rounded up to whole tiles. A picture
    // without tiles (missing file) gives a frame that draws nothing and keeps the size asked.
    NineSliceFrame(FrameGridImage* tiles, int width, int height);
    virtual ~NineSliceFrame();
    NineSliceFrame(const NineSliceFrame&) = delete;
    NineSliceFrame& operator=(const NineSliceFrame&) = delete;

    int GetWidth() const;
    int GetHeight() const;
    // Draws the tiles row by row from (x, y) at that opacity.
    void Draw(int x, int y, float alpha);

    // The frame index of the tile at column c, row r of a frame of columns x rows tiles.
    static int TileIndex(int c, int r, int columns, int rows);

    int32_t tileWidth = 0;
    int32_t tileHeight = 0;
    int32_t columns = 0;
    int32_t rows = 0;
    FrameGridImage* image = nullptr;  // not owned
    Display* display = nullptr;

private:
    // The size asked for, reported while there are no tiles.
    int32_t askedWidth = 0;
    int32_t askedHeight = 0;
};
