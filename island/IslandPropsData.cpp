// IslandPropsData.cpp: the tables of the island props.
#include "island/IslandPropsData.h"

#include <cstdint>

namespace island_props_data {
namespace {

// The right hut's site is a building site from the start: its first scaffold always shows.
constexpr HutSite kHutSiteTable[] = {
    {ProjectId::RightHut, 818, 944, INT32_MIN, 858, 1024, 125, 883, 994},
    {ProjectId::TopLeftHut, 225, 832, 1, 250, 917, 200, 299, 887},
    {ProjectId::BottomLeftHut, 220, 1048, 1, 260, 1138, 300, 235, 1108},
};

// Pieces vanish one by one as the beach is cleaned.
constexpr LimitedProp kBeachDebrisTable[] = {
    {150, 361, 1469, 1}, {120, 285, 1447, 2}, {45, 429, 1469, 3}, {90, 225, 1393, 0},
    {30, 279, 1393, 1},  {90, 340, 1427, 2},  {15, 554, 1531, 3}, {75, 386, 1500, 0},
    {5, 343, 1463, 2},   {105, 544, 1520, 1}, {60, 502, 1495, 3},
};

// Thresholds rise down the table, so a growing store adds bushes in table order: 500 is above 0,
// 150, 300 and 450, which shows Berry9 to Berry6.
constexpr BerryBush kBerryBushTable[] = {
    {0, PropImage::Berry9, 660, 406},    {150, PropImage::Berry8, 704, 399},
    {300, PropImage::Berry7, 828, 356},  {450, PropImage::Berry6, 653, 314},
    {600, PropImage::Berry5, 713, 299},  {750, PropImage::Berry4, 785, 359},
    {900, PropImage::Berry3, 769, 305},  {1050, PropImage::Berry2, 654, 367},
    {1300, PropImage::Berry1, 740, 363},
};

// Upper row tall plants (frame 0), lower row bushy ones (frame 1).
constexpr PlacedFrame kWestCropTable[] = {
    {369, 1214, 0}, {394, 1216, 0}, {415, 1215, 0}, {435, 1215, 0}, {462, 1216, 0}, {500, 1214, 0},
    {370, 1255, 1}, {392, 1252, 1}, {414, 1253, 1}, {435, 1252, 1}, {463, 1254, 1}, {501, 1256, 1},
};
// The y values and frames repeat the western block's, with x 160 to 171 pixels further right;
// moving a row in one block alone breaks the line across the field.
constexpr PlacedFrame kEastCropTable[] = {
    {533, 1214, 0}, {560, 1216, 0}, {583, 1215, 0}, {604, 1215, 0}, {626, 1216, 0}, {662, 1214, 0},
    {532, 1255, 1}, {561, 1252, 1}, {585, 1253, 1}, {605, 1252, 1}, {626, 1254, 1}, {661, 1256, 1},
};

// Table order is drawing order, not order of appearance, so sorting by limit would change which
// scaffold overlaps which. At progress 300 the limits 1, 125 and 250 are reached and three show;
// at 0 none does.
constexpr LimitedProp kTempleScaffoldTable[] = {
    {375, 1355, 1260, -1}, {500, 1305, 1340, -1}, {625, 1325, 1290, -1}, {1, 1405, 1220, -1},
    {250, 1425, 1350, -1}, {875, 1365, 1360, -1}, {125, 1399, 1305, -1}, {750, 1389, 1281, -1},
};

constexpr PlacedFrame kCemeteryFlowerTable[] = {
    {1250, 180, 1}, {1325, 170, 0}, {1400, 180, 1}, {1475, 170, 0},
};

// Entries are found by grave index, not by position in the table. Grave 24 is row 2, column 4, so
// its cell starts at (1353, 260) and its bunch lies at (1340, 270). The count must match the
// bunches filled in, since an empty {} would otherwise read as frame 0 at (0, 0).
constexpr GraveFlowerEntry kGraveFlowerTable[] = {
    {2, 1, {{1233, 200, 0}, {}}},
    {7, 1, {{1379, 210, 1}, {}}},
    {14, 1, {{1299, 240, 1}, {}}},
    {18, 1, {{1425, 230, 0}, {}}},
    {24, 1, {{1340, 270, 0}, {}}},
    {22, 1, {{1260, 280, 0}, {}}},
    {32, 1, {{1333, 330, 0}, {}}},
    {37, 1, {{1479, 330, 1}, {}}},
    {43, 2, {{1233, 380, 0}, {1314, 392, 1}}},
    {46, 2, {{1379, 392, 1}, {1464, 380, 0}}},
    {10, 1, {{1187, 228, 0}, {}}},
    {29, 1, {{1522, 263, 0}, {}}},
};

}  // namespace

// The header's extern declarations give these const spans external linkage; without that include
// they would be private to this source. Each takes its length from its table.
const std::span<const HutSite> kHutSites{kHutSiteTable};
const std::span<const LimitedProp> kBeachDebris{kBeachDebrisTable};
const std::span<const BerryBush> kBerryBushes{kBerryBushTable};
const std::span<const PlacedFrame> kWestCrops{kWestCropTable};
const std::span<const PlacedFrame> kEastCrops{kEastCropTable};
const std::span<const LimitedProp> kTempleScaffolds{kTempleScaffoldTable};
const std::span<const PlacedFrame> kCemeteryFlowers{kCemeteryFlowerTable};
const std::span<const GraveFlowerEntry> kGraveFlowers{kGraveFlowerTable};

}  // namespace island_props_data
