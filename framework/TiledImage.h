// TiledImage.h: a frame grid whose picture is spread over tile files named
// name + tile column digit + tile row digit + extension.
#pragma once
#include "framework/FrameGridImage.h"

class TiledImage : public FrameGridImage {
public:
    TiledImage(const char* name, const char* extension, int tilesAcross, int tilesDown, int columns,
               int rows);
};
