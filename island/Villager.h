// Villager.h: one slot of the tribe: where the villager stands and how it moves, how it is
// drawn, its step script, and its life data. Plain record; the manager and the activity
// code read and write its fields directly.
#pragma once
#include <cstdint>

#include "island/VillagerStep.h"

enum class Gender : int32_t {
    Random = 0,  // only as an argument of VillagerManager::CreateVillager
    Male = 1,
    Female = 2,
};

// The five skills; also the codes of preferredJob, childSkillType and the grave records.
enum class SkillType : int32_t {
    None = 0,
    Farming = 1,
    Breeding = 2,
    Research = 3,
    Building = 4,
    Healing = 5,
};
inline constexpr int32_t kSkillTypeLast = 5;

// How the villager is drawn.
enum class AnimMode : int32_t {
    Walk = 0,
    WorkPose = 1,
    Pose = 2,
    SecondWorkPose = 3,
    Indoors = 4,  // not drawn
    StandPose = 5,
    GoldenPoseA = 6,
    GoldenPoseB = 7,
};

// Column of carrying.png drawn at the villager's hands; None draws nothing.
enum class CarriedItem : int32_t {
    Berries = 0,
    Load = 1,  // clearing the blockage, exercising, building a hut
    Column2 = 2,  // carried by no activity
    Baby = 3,
    Tools = 4,
    Laundry = 5,
    Crops = 6,
    Offering = 7,  // honouring the dead, the idol and the temple
    FishingA = 8,
    FishingB = 9,
    WateringCan = 10,
    Shovel = 11,
    Spear = 12,  // hunting the strange fish
    Mushroom = 13,
    SpecialMushroom = 14,
    None = 19,
};

// The job the player gave by dropping the villager on a work place.
enum class AssignedTask : int32_t {
    None = 0,
    ClearLagoon = 1,
    WaterField = 2,
    Forage = 3,
    Research = 4,
    FarmCrops = 5,
    Fish = 6,
    CleanBeach = 7,
    RestoreRuins = 8,
    StudyMedicalCactus = 9,
    Breed = 10,
    BuildRightHut = 11,
    BuildTopLeftHut = 12,
    BuildBottomLeftHut = 13,
    CarveIdol = 14,
};
inline constexpr int32_t kAssignedTaskLast = 14;

// Index into the list of taste words; likes and dislikes hold these, -1 for an empty entry.
enum class TasteWord : int32_t {
    Ants = 0,
    Crowds = 1,
    Resting = 2,
    Laundry = 3,
    Medicine = 4,
    Turnips = 5,
    Butterflies = 6,
    Flowers = 7,
    Bees = 8,
    TheDark = 9,
    Caves = 10,
    Herbs = 11,
    Berries = 12,
    Snakes = 13,
    Wind = 14,
    Rocks = 15,
    RoughWood = 16,
    TheOcean = 17,
    Playing = 18,
    Exploring = 19,
    Blue = 20,
    Green = 21,
    Red = 22,
    Yellow = 23,
    Drums = 24,
    Bushes = 25,
    Bananas = 26,
    Coconuts = 27,
    Sand = 28,
    Sunlight = 29,
    DriftWood = 30,
    CrabMeat = 31,
    WhaleMeat = 32,
    Fish = 33,
    Fruit = 34,
    Papaya = 35,
    Flies = 36,
    Swimming = 37,
    Running = 38,
    Dancing = 39,
    Monkeys = 40,
    Birds = 41,
    Work = 42,
    Lifting = 43,
    Surprises = 44,
    Jokes = 45,
    Sleeping = 46,
};
inline constexpr int32_t kTasteWordCount = 47;
inline constexpr int32_t kNoTaste = -1;

// Age thresholds in age units (20 per villager year).
inline constexpr int32_t kChildAge = 280;   // below: a child
inline constexpr int32_t kMatingAge = 360;  // from here: may mate
// The family of the Golden Child.
inline constexpr int32_t kGoldenChildFamily = 199;

struct Villager {
    int32_t x = 0;  // sprite top-left; the feet point is (x + 20, y + 65)
    int32_t y = 0;
    int32_t velocityX = 0;  // hundredths of a pixel per frame
    int32_t velocityY = 0;
    int32_t remainderX = 0;
    int32_t remainderY = 0;
    int32_t animTick = 0;
    int32_t animFrame = 0;
    int32_t animStep = 1;  // +1 or -1
    bool exists = false;   // the slot holds a villager, alive or a corpse
    bool selected = false;
    bool held = false;
    int32_t facing = 0;  // 0 up-right, 1 down-right, 2 down-left, 3 up-left
    int32_t headColumn = 0;
    AnimMode animMode = AnimMode::Walk;
    CarriedItem carriedItem = CarriedItem::None;
    int32_t detourCount = 0;
    uint32_t agingSeconds = 0;
    uint32_t lastAgingTime = 0;  // for a corpse: the second of death
    int32_t health = 0;          // 0 or less: a corpse
    int32_t age = 0;
    int32_t processedAge = 0;
    Gender gender = Gender::Male;
    int32_t sick = 0;
    int32_t nursingSince = 0;   // processedAge at conception; 0 when not expecting
    int32_t multipleBirth = 0;  // 0 one baby, 2 twins, 3 triplets
    int32_t faceRow = 0;
    int32_t bodyRow = 0;
    int32_t nameIndex = 0;  // 1..100 in the gender's name list
    int32_t familyId = 0;   // 1..50; 199 the Golden Child
    char name[28] = {};
    SkillType childSkillType = SkillType::None;
    int32_t childSkillValue = 0;
    int32_t fatherFamilyId = 0;
    int32_t likes[4] = {kNoTaste, kNoTaste, kNoTaste, kNoTaste};     // TasteWord or -1
    int32_t dislikes[4] = {kNoTaste, kNoTaste, kNoTaste, kNoTaste};  // TasteWord or -1
    AssignedTask assignedTask = AssignedTask::None;
    int32_t breedingSkill = 0;  // each skill 0..100
    int32_t buildingSkill = 0;
    int32_t farmingSkill = 0;
    int32_t healingSkill = 0;
    int32_t researchSkill = 0;
    SkillType preferredJob = SkillType::None;
    uint32_t idleUntil = 0;  // game-clock second of the next idle decision; 0 not armed
    // Last, so that the fields the tribe-wide scans read (exists, health, sick, age) lie
    // close together.
    VillagerStep steps[kStepCount] = {};  // entry 0 is the current step
    char statusText[40] = {};

    bool IsAlive() const { return exists && health > 0; }
    bool IsCorpse() const { return exists && health <= 0; }
    bool IsChild() const { return age < kChildAge; }
    bool IsGoldenChild() const { return familyId == kGoldenChildFamily; }
    // The skill of one type, or null for SkillType::None and unknown codes.
    int32_t* Skill(SkillType type) {
        switch (type) {
            case SkillType::Farming:
                return &farmingSkill;
            case SkillType::Breeding:
                return &breedingSkill;
            case SkillType::Research:
                return &researchSkill;
            case SkillType::Building:
                return &buildingSkill;
            case SkillType::Healing:
                return &healingSkill;
            default:
                return nullptr;
        }
    }
    const int32_t* Skill(SkillType type) const { return const_cast<Villager*>(this)->Skill(type); }
};
