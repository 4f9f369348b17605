// IslandPropsData.h: the compiled-in places of the island props, in world pixels and in
// the order the rebuild adds them.
#pragma once
#include <cstdint>
#include <span>

#include "core/GameTypes.h"
#include "island/IslandProps.h"

// A hut site: the hut once built, else up to two scaffolds by the building's progress.
struct HutSite {
    ProjectId project;
    int32_t hutX, hutY;
    int32_t firstFrom;  // the first scaffold shows from this progress on
    int32_t firstX, firstY;
    int32_t secondAbove;  // the second one above this progress
    int32_t secondX, secondY;
};

// A piece that shows while a project's progress (or a store) passes its limit.
struct LimitedProp {
    int32_t limit;
    int32_t x;
    int32_t y;
    int32_t frame;  // -1: the whole image
};

// A berry bush: shown while the berry store is above its threshold.
struct BerryBush {
    int32_t threshold;
    PropImage image;
    int32_t x;
    int32_t y;
};

// A prop at a fixed place with a frame.
struct PlacedFrame {
    int32_t x;
    int32_t y;
    int32_t frame;
};

// The flowers of one grave, added just before the grave itself.
struct GraveFlowerEntry {
    int32_t graveIndex;
    int32_t count;
    PlacedFrame bunches[2];
};

namespace island_props_data {

// The right hut, the top-left hut and the bottom-left hut.
extern const std::span<const HutSite> kHutSites;

// Beach wreckage: each piece shows while the beach's progress is below its limit.
extern const std::span<const LimitedProp> kBeachDebris;
// Nine bushes, from the last one left to the fullest store.
extern const std::span<const BerryBush> kBerryBushes;
// The western crop block (above 400 crops) and the eastern one (any crops).
extern const std::span<const PlacedFrame> kWestCrops;
extern const std::span<const PlacedFrame> kEastCrops;
// Temple scaffolds: each shows once the temple's progress reaches its limit.
extern const std::span<const LimitedProp> kTempleScaffolds;
// The flowers along the burial ground's top once the cemetery is founded.
extern const std::span<const PlacedFrame> kCemeteryFlowers;
// Flowers beside some graves (14 bunches over 12 graves).
extern const std::span<const GraveFlowerEntry> kGraveFlowers;

}  // namespace island_props_data
