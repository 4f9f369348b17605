// DialogStyle.cpp: the two frame pictures.
#include "screens/DialogStyle.h"

#include "framework/FrameGridImage.h"

namespace {

constexpr int kTileColumns = 9;  // the nine pieces of a frame side by side

}  // namespace

const char* DialogStyle::TileImageName(int style) {
    return style == Orange ? "OrangeDlgTileGrid.png" : "GreenDlgTileGrid.png";
}

FrameGridImage* DialogStyle::LoadTiles(int style) { return new FrameGridImage(TileImageName(style), kTileColumns, 1); }
