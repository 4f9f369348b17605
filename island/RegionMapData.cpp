// RegionMapData.cpp: the rectangles of the island's region map.
#include "island/RegionMapData.h"

namespace region_map_data {
namespace {

using enum MapSpot;

// Each rectangle runs down to the world's bottom at 1680, so the tops alone form the stepped
// shoreline. Overlaps do no harm, since they all paint the same code.
const SpotRect shore[] = {
    {{0, 1330, 30, 1680}, Water},      {{30, 1340, 50, 1680}, Water},     {{50, 1360, 90, 1680}, Water},
    {{90, 1380, 120, 1680}, Water},    {{0, 1400, 150, 1680}, Water},     {{150, 1410, 170, 1680}, Water},
    {{170, 1420, 190, 1680}, Water},   {{190, 1440, 220, 1680}, Water},   {{220, 1450, 240, 1680}, Water},
    {{240, 1460, 260, 1680}, Water},   {{150, 1500, 330, 1680}, Water},   {{330, 1550, 430, 1680}, Water},
    {{430, 1580, 520, 1680}, Water},   {{520, 1620, 660, 1680}, Water},   {{660, 1650, 1680, 1680}, Water},
    {{1120, 1620, 1680, 1680}, Water}, {{1230, 1600, 1680, 1680}, Water}, {{1330, 1570, 1680, 1680}, Water},
    {{1430, 1540, 1680, 1680}, Water}, {{1530, 1500, 1680, 1680}, Water}, {{1610, 1460, 1680, 1680}, Water},
    {{1650, 1370, 1680, 1680}, Water},
};

// Edges off the 10-pixel grid are widened to whole cells, which closes small gaps: the cliff
// ending at y 709 fills row 70, and the one starting at 711 begins in row 71.
const SpotRect edgesAndCliffs[] = {
    {{0, 0, 40, 1330}, Blocked},       {{40, 0, 80, 1000}, Blocked},        {{0, 0, 1680, 150}, Blocked},
    {{1590, 0, 1680, 1230}, Blocked},  {{1650, 1230, 1680, 1370}, Blocked}, {{1345, 731, 1608, 771}, Blocked},
    {{1383, 711, 1608, 771}, Blocked}, {{1435, 685, 1598, 709}, Blocked},   {{1484, 580, 1600, 713}, Blocked},
};

const SpotRect oldBuilding[] = {{{461, 800, 752, 935}, OldBuilding}};

// Painted after the mushroom, so a mushroom reaching under this rock loses the shared cells.
const SpotRect middleRock[] = {{{1062, 835, 1232, 985}, Blocked}};

// These go further in than the first edge group: the left edge, widened from 122, blocks columns 1
// to 12, up to x 129.
const SpotRect lowerRockAndEdges[] = {
    {{743, 1191, 900, 1326}, Blocked},  // a rock
    {{16, 7, 1671, 170}, Blocked},      // the top edge
    {{16, 7, 122, 1273}, Blocked},      // the left edge
};

// Has to follow the left edge, which would otherwise block it again. It reopens columns 10 to 14
// in rows 96 to 105; the cells further left stay blocked.
const SpotRect leftPassage[] = {{{109, 968, 147, 1057}, Ground}};

// The bushes end at y 423, widened to 430, exactly where the front strip's first row, 43, begins.
const SpotRect berryBushes[] = {
    {{611, 439, 884, 492}, BerryBushesFront},
    {{625, 294, 806, 423}, BerryBushes},
    {{806, 303, 879, 396}, BerryBushes},
};

// The research place is painted after its front strip, which keeps only its lower rows.
const SpotRect wellAndResearch[] = {
    {{996, 543, 1123, 561}, WellFront},
    {{993, 487, 1126, 540}, Well},
    {{477, 1066, 731, 1108}, ResearchSiteFront},
    {{473, 1002, 731, 1077}, ResearchSite},
};

// Painted whether the cave is open or closed; the group chosen afterwards extends it upward or
// covers part of it.
const SpotRect caveEntranceStrip[] = {{{988, 175, 1158, 203}, CaveEntrance}};

// Replaces blocked cells of the top edge, so it must come later than that edge. It fills rows 7 to
// 17 and meets the strip in row 17, giving one unbroken entrance.
const SpotRect openCave[] = {{{1034, 75, 1158, 174}, CaveEntrance}};

// The lower boulder covers part of the entrance strip.
const SpotRect closedCave[] = {
    {{998, 64, 1175, 166}, CaveBoulder},
    {{1026, 157, 1095, 189}, CaveBoulder},
};

// Widening joins the three bands into solid water: rows 31 to 33, 34 to 43 and 44 to 47.
const SpotRect restoredLagoon[] = {
    {{146, 444, 334, 480}, Water},
    {{140, 347, 371, 440}, Water},
    {{176, 312, 377, 337}, Water},
};

// Both lie partly or wholly over the blocked top edge. When the lagoon is restored they are not
// painted, and the fresh grid shows that edge again, with ground below it.
const SpotRect blockedCreek[] = {
    {{226, 157, 333, 210}, CreekBlockage},
    {{207, 116, 347, 142}, CreekRocks},
};

// The garden must follow the cliffs: its first row, 77, is also the last row of the cliff ending
// at y 771, and its right part covers blocked cells of the island's edge.
const SpotRect clearingGardenFieldsStore[] = {
    {{1201, 177, 1530, 489}, Clearing},    {{1344, 771, 1559, 1006}, Garden},
    {{1551, 799, 1627, 915}, Garden},      {{356, 1217, 712, 1307}, Fields},
    {{1084, 1076, 1187, 1199}, FoodStore},
};

// The first piece covers a little shore water at row 145, which returns once the beach is done.
const SpotRect boatDebris[] = {
    {{220, 1365, 282, 1456}, BoatDebris}, {{267, 1371, 339, 1495}, BoatDebris},
    {{342, 1386, 428, 1544}, BoatDebris}, {{439, 1438, 517, 1548}, BoatDebris},
    {{514, 1463, 620, 1568}, BoatDebris},
};

const SpotRect giantRock[] = {
    {{377, 543, 476, 684}, GiantRock},
    {{353, 690, 476, 727}, GiantRockFoot},
};

// Painted last in Rebuild, so these spots keep their codes whatever an earlier group put there.
const SpotRect studyPlants[] = {
    {{869, 177, 926, 215}, MedicalCactus}, {{1490, 496, 1551, 559}, StrangeLily},
    {{1525, 1083, 1585, 1148}, RareRose},  {{140, 558, 225, 639}, StrangePlant},
    {{568, 175, 640, 212}, MagicPlant},    {{1080, 1320, 1170, 1410}, BuriedSpot},
};

}  // namespace

// A constexpr span can view these arrays because they have static storage, which makes their
// addresses constants; the views stay valid for the whole run.
constexpr std::span<const SpotRect> kShore{shore};
constexpr std::span<const SpotRect> kEdgesAndCliffs{edgesAndCliffs};
constexpr std::span<const SpotRect> kOldBuilding{oldBuilding};
constexpr std::span<const SpotRect> kMiddleRock{middleRock};
constexpr std::span<const SpotRect> kLowerRockAndEdges{lowerRockAndEdges};
constexpr std::span<const SpotRect> kLeftPassage{leftPassage};
constexpr std::span<const SpotRect> kBerryBushes{berryBushes};
constexpr std::span<const SpotRect> kWellAndResearch{wellAndResearch};
constexpr std::span<const SpotRect> kCaveEntranceStrip{caveEntranceStrip};
constexpr std::span<const SpotRect> kClearingGardenFieldsStore{clearingGardenFieldsStore};
constexpr std::span<const SpotRect> kGiantRock{giantRock};
constexpr std::span<const SpotRect> kStudyPlants{studyPlants};

constexpr Rect kTopLeftHut{235, 847, 379, 960};
// The site reaches 40 pixels lower than the finished hut, so rows 96 to 99 become free once it is
// built.
constexpr Rect kTopLeftHutSite{235, 847, 379, 1000};
constexpr Rect kBottomLeftHut{230, 1058, 379, 1182};
// The same size as the finished hut but 20 pixels lower.
constexpr Rect kBottomLeftHutSite{230, 1078, 379, 1202};
constexpr Rect kRightHut{834, 961, 966, 1078};
constexpr Rect kTemple{1301, 1221, 1544, 1413};
constexpr std::span<const SpotRect> kOpenCave{openCave};
constexpr std::span<const SpotRect> kClosedCave{closedCave};
constexpr std::span<const SpotRect> kRestoredLagoon{restoredLagoon};
constexpr std::span<const SpotRect> kBlockedCreek{blockedCreek};
constexpr std::span<const SpotRect> kBoatDebris{boatDebris};

}  // namespace region_map_data
