// RegionMap.h: the island's grid of area codes. The 1680 x 1680 world is cut into cells of
// 10 x 10 pixels, 168 by 168, each holding the MapSpot code of what lies there. The grid is
// never saved: Rebuild paints it from fixed rectangles chosen by the village's progress.
#pragma once
#include <array>
#include <cstdint>

#include "framework/Rect.h"
#include "island/MapSpot.h"

class GameState;

class RegionMap {
public:
    static constexpr int kCellSize = 10;
    static constexpr int kGridCells = 168;  // columns and rows
    static constexpr int kWorldSize = kCellSize * kGridCells;

    static RegionMap* Instance();
    static void DestroyInstance();

    // The code at a world point; Outside for a point off the grid. Points from -9 to -1
    // still fall into the first cell (the division truncates toward zero).
    MapSpot SpotAt(int32_t x, int32_t y) const {
        int32_t cx = x / kCellSize;
        int32_t cy = y / kCellSize;
        if (cx < 0 || cx >= kGridCells || cy < 0 || cy >= kGridCells) return MapSpot::Outside;
        return static_cast<MapSpot>(cells[cx * kGridCells + cy]);
    }

    // Paints the half-open world rectangle [left, right) x [top, bottom), widened outward to
    // whole cells. Both ends are kept on the grid, so no rectangle writes outside it; false
    // when the left or top edge had to be moved onto the grid.
    bool FillSpot(const Rect& rect, MapSpot code);

    // Repaints the whole grid from the game state. Marks a hut site as started (progress 1)
    // the first time it is painted, so that it stays on the map.
    void Rebuild();

    // Shades every non-ground cell over the village view, for inspection.
    void DrawDebugOverlay();

    // Column-major: the cell of column cx and row cy is cells[cx * 168 + cy].
    std::array<int32_t, kGridCells * kGridCells> cells{};

private:
    RegionMap();
    ~RegionMap() = default;
    RegionMap(const RegionMap&) = delete;
    RegionMap& operator=(const RegionMap&) = delete;

    GameState& game_;
};
