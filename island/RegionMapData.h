// RegionMapData.h: the rectangles the region map is painted from, in world pixels
// (left, top, right, bottom). Rebuild paints them in a fixed order; later ones win.
#pragma once
#include <span>

#include "framework/Rect.h"
#include "island/MapSpot.h"

struct SpotRect {
    Rect rect;
    MapSpot spot;
};

namespace region_map_data {

// Painted unconditionally, each group at its place in the order.
extern const std::span<const SpotRect> kShore;           // water along the bottom and lower right
extern const std::span<const SpotRect> kEdgesAndCliffs;  // the island's edges, the right-hand cliffs
extern const std::span<const SpotRect> kOldBuilding;
extern const std::span<const SpotRect> kMiddleRock;
extern const std::span<const SpotRect> kLowerRockAndEdges;
extern const std::span<const SpotRect> kLeftPassage;  // ground cut through the left edge
extern const std::span<const SpotRect> kBerryBushes;
extern const std::span<const SpotRect> kWellAndResearch;
extern const std::span<const SpotRect> kCaveEntranceStrip;
extern const std::span<const SpotRect> kClearingGardenFieldsStore;
extern const std::span<const SpotRect> kGiantRock;
extern const std::span<const SpotRect> kStudyPlants;

// Chosen by the village's progress.
extern const Rect kTopLeftHut;
extern const Rect kTopLeftHutSite;
extern const Rect kBottomLeftHut;
extern const Rect kBottomLeftHutSite;
extern const Rect kRightHut;  // the finished hut and its site share the rectangle
extern const Rect kTemple;    // the temple and its ruins share the rectangle
extern const std::span<const SpotRect> kOpenCave;
extern const std::span<const SpotRect> kClosedCave;
extern const std::span<const SpotRect> kRestoredLagoon;
extern const std::span<const SpotRect> kBlockedCreek;
extern const std::span<const SpotRect> kBoatDebris;

// The mushroom's rectangle reaches this far from its position.
inline constexpr int kMushroomWidth = 50;
inline constexpr int kMushroomHeight = 60;

}  // namespace region_map_data
