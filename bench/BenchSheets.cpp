// BenchSheets.cpp: the in-memory pictures of the drawing benchmarks.
#include "bench/BenchSheets.h"

#include <cstdlib>
#include <memory>
#include <utility>

#include "framework/FrameGridImage.h"
#include "framework/ImageImpl.h"

// Builds sheets of identical box-shaped figures with varying colours and hands them to images,
// with FillGrid joining the two steps.
kit::AlphaSurface FigureSheet(int columns, int rows, int w, int h) {
    kit::AlphaSurface s(columns * w, rows * h);
    for (int y = 0; y < rows * h; ++y)
        for (int x = 0; x < columns * w; ++x) {
            const int fx = x % w, fy = y % h;
            const int dx = std::abs(2 * fx - w) * 100 / w, dy = std::abs(2 * fy - h) * 100 / h;
            // The larger distance decides, giving a rectangle. In a 32-wide frame, fx 5 gives 68
            // (clear), 6 gives 62 (half) and 7 gives 56 (solid).
            const int d = dx > dy ? dx : dy;
            const uint8_t a = d < 60 ? 255 : d < 66 ? 128 : 0;
            s.At(x, y) = kit::AlphaPixel(static_cast<uint16_t>(x * 37 + y * 11), a);
        }
    return s;
}

void Attach(ImageImpl* impl, kit::AlphaSurface surface) {
    impl->alphaSurface = std::make_unique<kit::AlphaSurface>(std::move(surface));
    impl->isAlpha = true;
}

void FillGrid(FrameGridImage* grid, int w, int h) {
    // The grid's columns and rows must already be set, since they size the sheet.
    Attach(grid->GetImpl(), FigureSheet(grid->columns, grid->rows, w, h));
    grid->frameWidth = w;
    grid->frameHeight = h;
}
