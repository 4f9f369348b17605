// VillagerManager_Save.cpp: the tribe's place in the saved village record. Packing copies
// every slot in use, in slot order, into GameState.savedVillagers; unpacking renumbers
// them from slot 0 and brings every value of the file into range.
#include <algorithm>
#include <cstring>

#include "core/GameState.h"
#include "island/VillagerManager.h"

namespace {

// A skill is given without a clamp, and a villager made after the school was founded gains
// up to 6 more on top: a full skill can stand at 106 and must survive a save.
constexpr int32_t kMaxLoadedSkill = 106;


// The most age units one absence can add (86400 seconds at double speed).
constexpr int32_t kMaxCatchUpUnits = 86400 / 60 / static_cast<int32_t>(GameSpeed::Double);
// An island event can make a villager younger: its processedAge then stays above its age
// until the age has caught up. No villager comes near a thousand years.
constexpr int32_t kOldestProcessedAge = 20 * 1000;

template <class E>
E EnumInRange(int32_t value, int32_t last, E fallback) {
    return value >= 0 && value <= last ? static_cast<E>(value) : fallback;
}

void Pack(const Villager& v, SavedVillager& s) {
    s.agingSeconds = v.agingSeconds;
    s.lastAgingTime = v.lastAgingTime;
    s.health = v.health;
    s.age = v.age;
    s.processedAge = v.processedAge;
    s.gender = static_cast<int32_t>(v.gender);
    s.sick = v.sick;
    s.nursingSince = v.nursingSince;
    s.multipleBirth = v.multipleBirth;
    s.faceRow = v.faceRow;
    s.bodyRow = v.bodyRow;
    s.nameIndex = v.nameIndex;
    s.familyId = v.familyId;
    std::memcpy(s.name, v.name, sizeof s.name);
    s.childSkillType = static_cast<int32_t>(v.childSkillType);
    s.childSkillValue = v.childSkillValue;
    s.fatherFamilyId = v.fatherFamilyId;
    std::memcpy(s.likes, v.likes, sizeof s.likes);
    std::memcpy(s.dislikes, v.dislikes, sizeof s.dislikes);
    s.assignedTask = static_cast<int32_t>(v.assignedTask);
    s.breedingSkill = v.breedingSkill;
    s.buildingSkill = v.buildingSkill;
    s.farmingSkill = v.farmingSkill;
    s.healingSkill = v.healingSkill;
    s.researchSkill = v.researchSkill;
    s.preferredJob = static_cast<int32_t>(v.preferredJob);
    s.valid = 1;
}

// Unpacks one entry. A save file is outside input: every value that indexes a table or a
// picture, or that drives a loop of the tick, is brought into range; a valid entry is
// copied unchanged.
void Unpack(const SavedVillager& s, Villager& v) {
    v.agingSeconds = s.agingSeconds;
    v.lastAgingTime = s.lastAgingTime;
    v.health = std::min(s.health, 100);
    v.age = std::max(s.age, 0);
    // The tick simulates one unit at a time from processedAge up to age: a gap no
    // absence can produce would keep it busy for ever.
    v.processedAge = std::clamp(s.processedAge, std::max(v.age - kMaxCatchUpUnits, 0),
                                std::max(v.age, kOldestProcessedAge));
    v.gender = s.gender == static_cast<int32_t>(Gender::Female) ? Gender::Female : Gender::Male;
    v.sick = s.sick;
    v.nursingSince = std::clamp(s.nursingSince, 0, v.processedAge);
    v.multipleBirth = (s.multipleBirth == 2 || s.multipleBirth == 3) ? s.multipleBirth : 0;
    v.faceRow = std::clamp(s.faceRow, 0, 19);
    v.bodyRow = std::clamp(s.bodyRow, 0, 19);
    v.nameIndex = std::clamp(s.nameIndex, 1, 100);
    v.familyId = s.familyId == kGoldenChildFamily ? s.familyId : std::clamp(s.familyId, 1, 50);
    std::memcpy(v.name, s.name, sizeof v.name);
    if (std::memchr(v.name, '\0', sizeof v.name) == nullptr) v.name[sizeof v.name - 1] = '\0';
    v.childSkillType = EnumInRange(s.childSkillType, kSkillTypeLast, SkillType::None);
    v.childSkillValue = std::clamp(s.childSkillValue, 0, 100);
    v.fatherFamilyId = s.fatherFamilyId;
    for (int i = 0; i < 4; ++i) {
        v.likes[i] = s.likes[i] >= kNoTaste && s.likes[i] < kTasteWordCount ? s.likes[i] : kNoTaste;
        v.dislikes[i] =
            s.dislikes[i] >= kNoTaste && s.dislikes[i] < kTasteWordCount ? s.dislikes[i] : kNoTaste;
    }
    v.assignedTask = EnumInRange(s.assignedTask, kAssignedTaskLast, AssignedTask::None);
    v.breedingSkill = std::clamp(s.breedingSkill, 0, kMaxLoadedSkill);
    v.buildingSkill = std::clamp(s.buildingSkill, 0, kMaxLoadedSkill);
    v.farmingSkill = std::clamp(s.farmingSkill, 0, kMaxLoadedSkill);
    v.healingSkill = std::clamp(s.healingSkill, 0, kMaxLoadedSkill);
    v.researchSkill = std::clamp(s.researchSkill, 0, kMaxLoadedSkill);
    v.preferredJob = EnumInRange(s.preferredJob, kSkillTypeLast, SkillType::None);
}

}  // namespace

void VillagerManager::StoreToGameState() {
    SavedVillager* entries = GameState::Instance()->savedVillagers;
    int count = 0;
    for (const Villager& v : villagers)
        if (v.exists) Pack(v, entries[count++]);
    entries[count].valid = 0;  // count <= 256 < 257 entries
}

void VillagerManager::LoadFromGameState() {
    const SavedVillager* entries = GameState::Instance()->savedVillagers;
    for (Villager& v : villagers) v.exists = false;
    for (int i = 0; i < kVillagerSlots && entries[i].valid != 0; ++i) {
        Villager& v = villagers[i];
        Unpack(entries[i], v);
        v.exists = true;
        // Not saved, and stale from the slot's previous occupant: a held or selected
        // flag or an armed decision time would freeze the villager.
        v.selected = false;
        v.held = false;
        v.idleUntil = 0;
    }
}
