// GameTypes.h: the enumerations and small records of the saved village: projects,
// technologies, difficulty, game speed, statistics, graves, queued messages.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/IndexedArray.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the save records are stored little-endian as they lie in memory");

// Index of GameState.projects and GameStatistics.completionHours; equal to the work result
// of the project. Ids not listed are never used.
enum class ProjectId : int32_t {
    Cave = 1,
    Lagoon = 2,
    Beach = 3,
    Garden = 4,
    Treasure = 5,
    Idol = 7,
    Temple = 8,
    RightHut = 9,
    TopLeftHut = 10,
    BottomLeftHut = 11,
    Cemetery = 12,
    GoldenChild = 13,
    School = 22,
    Well = 23,
    RareRose = 24,
    MedicalCactus = 25,
    StrangeLily = 26,
    StrangePlant = 27,
    HerbMastery = 28,
    Butterflies = 29,
    MagicFish = 30,
    PlantOfLife = 31,
};

// The sixteen puzzles, in the order of their texts 150..165.
inline constexpr ProjectId kPuzzleProjects[16] = {
    ProjectId::Cave,        ProjectId::MagicFish, ProjectId::PlantOfLife, ProjectId::Lagoon,
    ProjectId::Beach,       ProjectId::Garden,    ProjectId::Treasure,    ProjectId::Idol,
    ProjectId::HerbMastery, ProjectId::Temple,    ProjectId::RightHut,    ProjectId::Cemetery,
    ProjectId::GoldenChild, ProjectId::School,    ProjectId::Butterflies, ProjectId::Well,
};

// Index of GameState.technologyLevels; a level is 1..3.
enum class Technology : int32_t {
    Spirituality = 0,
    Science = 1,
    Construction = 2,
    Medicine = 3,
    Fertility = 4,
    Farming = 5,
};
inline constexpr int kTechnologyCount = 6;

enum class Difficulty : int32_t { Easy = 0, Normal = 1, Hard = 2 };

// Real minutes per age unit; stopped time is the running value plus 999.
enum class GameSpeed : int32_t { Double = 3, Normal = 6, Half = 10 };
inline constexpr int32_t kGameSpeedStopped = 999;

// A one-byte flag of a saved record. Stored as a byte so that a file holding any other
// value than 0 or 1 reads as "set" instead of being undefined.
using Flag8 = uint8_t;

struct GameStatistics {
    int32_t gameStartTime;
    int32_t pointsEarned;
    int32_t babiesMade;
    int32_t foodGathered;
    int32_t peopleCured;
    int32_t mushroomsFound;
    int32_t maxPopulation;
    int32_t villagersBuried;
    int32_t oldestVillager;
    int32_t eventsSeen;
    int32_t twinsBorn;
    int32_t tripletsBorn;
    IndexedArray<int32_t, 35, ProjectId> completionHours;
    int32_t reserved;
};
static_assert(sizeof(GameStatistics) == 192);
static_assert(offsetof(GameStatistics, completionHours) == 48);

struct ProjectProgress {
    int32_t progress;
    Flag8 done;
    uint8_t padding[3];
};
static_assert(sizeof(ProjectProgress) == 8);

struct TechnologyLevel {
    int32_t level;
    uint8_t reserved[4];
};
static_assert(sizeof(TechnologyLevel) == 8);

struct GraveRecord {
    char name[28];
    int32_t bestSkill;
    int32_t bestSkillType;
    uint32_t ageAtDeath;  // non-zero marks the grave used
    uint8_t reserved[4];
};
static_assert(sizeof(GraveRecord) == 44);
static_assert(offsetof(GraveRecord, ageAtDeath) == 36);

// A villager as the village record stores it; the tribe packs and unpacks it.
struct SavedVillager {
    uint32_t agingSeconds;
    uint32_t lastAgingTime;
    int32_t health;
    int32_t age;
    int32_t processedAge;
    int32_t gender;
    int32_t sick;
    int32_t nursingSince;
    int32_t multipleBirth;
    int32_t faceRow;
    int32_t bodyRow;
    int32_t nameIndex;
    int32_t familyId;
    char name[28];
    int32_t childSkillType;
    int32_t childSkillValue;
    int32_t fatherFamilyId;
    int32_t likes[4];
    int32_t dislikes[4];
    int32_t assignedTask;
    int32_t breedingSkill;
    int32_t buildingSkill;
    int32_t farmingSkill;
    int32_t healingSkill;
    int32_t researchSkill;
    int32_t preferredJob;
    int32_t valid;  // 1 for a stored villager; 0 in the entry after the last one
};
static_assert(sizeof(SavedVillager) == 156);
static_assert(offsetof(SavedVillager, name) == 52);
static_assert(offsetof(SavedVillager, childSkillType) == 80);
static_assert(offsetof(SavedVillager, likes) == 92);
static_assert(offsetof(SavedVillager, assignedTask) == 124);
static_assert(offsetof(SavedVillager, preferredJob) == 148);
static_assert(offsetof(SavedVillager, valid) == 152);

// A tutorial or notice text waiting for its screen; free when screenId is 0.
struct QueuedMessage {
    int32_t textId;
    int32_t screenId;
};
