// PlayerVillage.h: the saved village of one player (43,828 bytes, slots 1-5 and 21-25).
// Its layout is the file format: every offset is pinned below.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/GameTypes.h"

// Holds one player's village as a single run of bytes that is read and written whole, so field
// order, sizes and padding all matter to existing files. GameState inherits it and uses most
// fields in place, while the tribe passes through savedVillagers: unpacked after a load, packed
// before a save. The assertions below stop the build when a pinned field moves.
struct PlayerVillage {
    int32_t cameraX;
    int32_t cameraY;
    char playerName[33];
    Flag8 messagePending[166];  // by text id 0..165: still to be shown once
    // Brings 8 + 33 + 166 = 207 bytes up to 208, the four-byte boundary the next record needs.
    uint8_t villagePadding0;
    // 257 entries of 156 bytes take 40,092 bytes, which puts statistics at 40,300.
    SavedVillager savedVillagers[257];
    GameStatistics statistics;
    GameStatistics internetRanks;
    IndexedArray<ProjectProgress, 99, ProjectId> projects;
    uint8_t villageReserved0[8];
    IndexedArray<TechnologyLevel, kTechnologyCount, Technology> technologyLevels;
    int32_t food;
    int32_t nextCropTime;
    int32_t berries;
    int32_t crops;
    uint32_t techPoints;
    int32_t nextEventTime;
    int32_t lastTickTime;
    int32_t playSeconds;
    int32_t difficulty;  // Difficulty
    float musicVolume;
    float effectsVolume;
    int32_t gameSpeed;  // GameSpeed, plus 999 while stopped
    GraveRecord graves[50];
    int32_t makerTextLength;
    char makerText[44];
};

// The last field confirms the total: makerText starts at 43,784 and its 44 bytes end at 43,828,
// with no tail padding.
static_assert(sizeof(PlayerVillage) == 43828);
static_assert(offsetof(PlayerVillage, playerName) == 8);
static_assert(offsetof(PlayerVillage, messagePending) == 41);
static_assert(offsetof(PlayerVillage, savedVillagers) == 208);
static_assert(offsetof(PlayerVillage, statistics) == 40300);
static_assert(offsetof(PlayerVillage, internetRanks) == 40492);
static_assert(offsetof(PlayerVillage, projects) == 40684);
static_assert(offsetof(PlayerVillage, technologyLevels) == 41484);
static_assert(offsetof(PlayerVillage, food) == 41532);
static_assert(offsetof(PlayerVillage, techPoints) == 41548);
static_assert(offsetof(PlayerVillage, difficulty) == 41564);
static_assert(offsetof(PlayerVillage, musicVolume) == 41568);
static_assert(offsetof(PlayerVillage, gameSpeed) == 41576);
static_assert(offsetof(PlayerVillage, graves) == 41580);
static_assert(offsetof(PlayerVillage, makerTextLength) == 43780);
static_assert(offsetof(PlayerVillage, makerText) == 43784);
