// RegionMap_Draw.cpp: the debug overlay that shades the grid's cells over the village view.
#include "core/GameState.h"
#include "framework/Display.h"
#include "island/RegionMap.h"

namespace {
struct Shade {
    float red, green, blue;
};

// False for the codes the overlay leaves out (open ground and the unused obstacle 14).
bool ShadeOf(int32_t code, Shade& shade) {
    if (code == 1)
        shade = {0.9f, 0.5f, 0.5f};  // impassable
    else if (code >= 2 && code <= 13)
        shade = {0.8f, 0.8f, 0.5f};  // other obstacles
    else if (code == 15)
        shade = {0.5f, 0.9f, 0.5f};  // water
    else if (code >= 16 && code <= 41)
        shade = {0.8f, 0.8f, 0.9f};  // named places
    else
        return false;
    return true;
}
}  // namespace

void RegionMap::DrawDebugOverlay() {
    // Asked each time: the map may outlive or predate the display.
    Display* display = Display::Get();
    if (!display) return;
    const int32_t cameraX = game_.cameraX;
    const int32_t cameraY = game_.cameraY;
    for (int32_t cx = 0; cx < kGridCells; ++cx) {
        for (int32_t cy = 0; cy < kGridCells; ++cy) {
            Shade shade;
            if (!ShadeOf(cells[cx * kGridCells + cy], shade)) continue;
            const Rect square(cx * kCellSize + 1 - cameraX, cy * kCellSize + 1 - cameraY,
                              (cx + 1) * kCellSize - 1 - cameraX, (cy + 1) * kCellSize - 1 - cameraY);
            display->FillRect(square, shade.red, shade.green, shade.blue, 0.6f);
        }
    }
}
