// RegionMap.cpp: the singleton, painting cells and the rebuild from the village's progress.
#include "island/RegionMap.h"

#include <algorithm>

#include "core/GameState.h"
#include "island/RegionMapData.h"

namespace {
RegionMap* g_regionMap = nullptr;

// The column (or row) just past a right (or bottom) edge, widened outward to a whole cell.
int32_t EndCell(int32_t edge) {
    return edge / RegionMap::kCellSize + (edge % RegionMap::kCellSize != 0 ? 1 : 0);
}

void Paint(RegionMap& map, std::span<const SpotRect> rects) {
    for (const SpotRect& r : rects) map.FillSpot(r.rect, r.spot);
}
}  // namespace

RegionMap* RegionMap::Instance() {
    if (!g_regionMap) g_regionMap = new RegionMap();
    return g_regionMap;
}

void RegionMap::DestroyInstance() {
    delete g_regionMap;
    g_regionMap = nullptr;
}

RegionMap::RegionMap() : game_(*GameState::Instance()) {}

bool RegionMap::FillSpot(const Rect& rect, MapSpot code) {
    constexpr int32_t kLast = kGridCells - 1;
    int32_t firstColumn = rect.left / kCellSize;
    int32_t firstRow = rect.top / kCellSize;
    bool fitted = firstColumn >= 0 && firstColumn <= kLast && firstRow >= 0 && firstRow <= kLast;
    firstColumn = std::clamp(firstColumn, 0, kLast);
    firstRow = std::clamp(firstRow, 0, kLast);
    // The ends are kept on the grid too: a rectangle reaching past the world (a mushroom
    // near the edge, a stray value) must not write beyond the cells.
    int32_t endColumn = std::clamp(EndCell(rect.right), 0, kGridCells);
    int32_t endRow = std::clamp(EndCell(rect.bottom), 0, kGridCells);
    const int32_t value = static_cast<int32_t>(code);
    // Column by column: the cells of a column lie side by side.
    for (int32_t column = firstColumn; column < endColumn; ++column)
        for (int32_t row = firstRow; row < endRow; ++row) cells[column * kGridCells + row] = value;
    return fitted;
}

void RegionMap::Rebuild() {
    namespace data = region_map_data;
    cells.fill(static_cast<int32_t>(MapSpot::Ground));
    const int population = game_.Population();
    auto done = [this](ProjectId p) { return game_.projects[p].done != 0; };

    // A hut site appears once the village is big enough and stays once it has appeared.
    auto paintHut = [&](ProjectId hut, int sitePopulation, const Rect& hutRect, MapSpot hutSpot,
                        const Rect& siteRect, MapSpot siteSpot) {
        ProjectProgress& progress = game_.projects[hut];
        if (progress.done) {
            FillSpot(hutRect, hutSpot);
        } else if (population >= sitePopulation || progress.progress != 0) {
            if (progress.progress == 0) progress.progress = 1;
            FillSpot(siteRect, siteSpot);
        }
    };

    Paint(*this, data::kShore);
    Paint(*this, data::kEdgesAndCliffs);
    Paint(*this, data::kOldBuilding);
    paintHut(ProjectId::TopLeftHut, 15, data::kTopLeftHut, MapSpot::TopLeftHut, data::kTopLeftHutSite,
             MapSpot::TopLeftHutSite);
    if (game_.mushroomExpiry != 0) {
        FillSpot(Rect(game_.mushroomX, game_.mushroomY, game_.mushroomX + data::kMushroomWidth,
                      game_.mushroomY + data::kMushroomHeight),
                 MapSpot::Mushroom);
    }
    Paint(*this, data::kMiddleRock);
    paintHut(ProjectId::BottomLeftHut, 28, data::kBottomLeftHut, MapSpot::BottomLeftHut,
             data::kBottomLeftHutSite, MapSpot::BottomLeftHutSite);
    Paint(*this, data::kLowerRockAndEdges);
    Paint(*this, data::kLeftPassage);
    Paint(*this, data::kBerryBushes);
    FillSpot(data::kRightHut, done(ProjectId::RightHut) ? MapSpot::RightHut : MapSpot::RightHutSite);
    Paint(*this, data::kWellAndResearch);
    Paint(*this, data::kCaveEntranceStrip);
    Paint(*this, done(ProjectId::Cave) ? data::kOpenCave : data::kClosedCave);
    Paint(*this, done(ProjectId::Lagoon) ? data::kRestoredLagoon : data::kBlockedCreek);
    Paint(*this, data::kClearingGardenFieldsStore);
    if (!done(ProjectId::Beach)) Paint(*this, data::kBoatDebris);
    Paint(*this, data::kGiantRock);
    FillSpot(data::kTemple, done(ProjectId::Temple) ? MapSpot::Temple : MapSpot::Ruins);
    Paint(*this, data::kStudyPlants);
}
