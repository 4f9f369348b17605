// BenchSheets.h: pictures built in memory for the drawing benchmarks, at the game's frame
// sizes, so that a benchmark needs no image files.
#pragma once
#include "platform/AlphaSurface.h"

class FrameGridImage;
class ImageImpl;

// Frames of w x h, each a figure: opaque inside, a soft one-pixel edge, transparent around.
kit::AlphaSurface FigureSheet(int columns, int rows, int w, int h);
// Makes the surface the image's per-pixel-alpha picture.
void Attach(ImageImpl* impl, kit::AlphaSurface surface);
// Gives the grid a figure sheet of its columns x rows frames of w x h.
void FillGrid(FrameGridImage* grid, int w, int h);
