// FrameGridImage.h: a picture cut into a grid of equal frames; as a tiled grid (TiledImage)
// the picture is spread over several tile files and each frame request selects its tile.
#pragma once
#include "framework/Image.h"
#include "framework/Rect.h"

class FrameGridImage : public Image {
public:
    FrameGridImage(const char* name, int columns, int rows);
    ~FrameGridImage() override;

    int GetColumns() const { return columns; }
    int GetRows() const { return rows; }
    // The frame's rectangle, right and bottom exclusive. On a tiled grid the tile holding
    // the frame becomes the image's current picture and the rectangle lies inside it; a
    // frame outside the grid selects no tile.
    void GetFrameRect(int column, int row, Rect& rect);
    // Whether (column, row) is a frame of the grid with a size to draw.
    bool HasFrame(int column, int row) const {
        return column >= 0 && row >= 0 && column < columns && row < rows && frameWidth > 0 && frameHeight > 0;
    }

    int columns = 0;
    int rows = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    int tilesAcross = 0;
    int tilesDown = 0;
    int framesPerTileAcross = 0;
    int framesPerTileDown = 0;
    ImageImpl** tiles = nullptr;  // tilesAcross x tilesDown, row order; null for a plain grid

protected:
    // The tiled grid's start: an image without a file.
    FrameGridImage();
};
