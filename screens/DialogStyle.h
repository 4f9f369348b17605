// DialogStyle.h: the frame colour a game dialog is opened with, and the tile picture of it.
#pragma once

class FrameGridImage;

struct DialogStyle {
    enum Value : int {
        Green = 0,
        Orange = 2,  // any value but this one gives the green frame
    };

    // The tile picture of the style's frame: "OrangeDlgTileGrid.png" for Orange, else
    // "GreenDlgTileGrid.png".
    static const char* TileImageName(int style);
    // Loads the style's nine frame tiles (9 columns, 1 row); the caller owns the result.
    static FrameGridImage* LoadTiles(int style);
};
