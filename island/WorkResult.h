// WorkResult.h: what a work-result step books when it runs. The results that advance a
// project carry the same number as the project's ProjectId; ids not listed book nothing.
#pragma once
#include <cstdint>

#include "core/GameTypes.h"

// The work-result id of the project it advances.
constexpr int32_t ProjectResult(ProjectId project) { return static_cast<int32_t>(project); }

enum class WorkResult : int32_t {
    Cave = ProjectResult(ProjectId::Cave),
    Lagoon = ProjectResult(ProjectId::Lagoon),
    Beach = ProjectResult(ProjectId::Beach),
    Garden = ProjectResult(ProjectId::Garden),
    Treasure = ProjectResult(ProjectId::Treasure),
    Idol = ProjectResult(ProjectId::Idol),
    Temple = ProjectResult(ProjectId::Temple),
    RightHut = ProjectResult(ProjectId::RightHut),
    TopLeftHut = ProjectResult(ProjectId::TopLeftHut),
    BottomLeftHut = ProjectResult(ProjectId::BottomLeftHut),
    Berries = 14,
    Crops = 15,
    Fish = 16,
    BigCatch = 17,
    Research = 18,
    StrangePatch = 19,
    School = ProjectResult(ProjectId::School),
    Well = ProjectResult(ProjectId::Well),
    RareRose = ProjectResult(ProjectId::RareRose),
    MedicalCactus = ProjectResult(ProjectId::MedicalCactus),
    StrangeLily = ProjectResult(ProjectId::StrangeLily),
    StrangePlant = ProjectResult(ProjectId::StrangePlant),
    Butterflies = ProjectResult(ProjectId::Butterflies),
    MagicFish = ProjectResult(ProjectId::MagicFish),
    Mushroom = 32,
    GoldenMushroom = 33,
    GiftBerries = 37,
    GiftCrops = 38,
    GiftFood = 39,
    Eating = 41,
    MushroomPicked = 42,
};
