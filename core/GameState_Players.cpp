// GameState_Players.cpp: the player slots, new villages, the autosave and derived values.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/GameState.h"
#include "core/TextTable.h"
#include "island/VillagerManager.h"
#include "platform/Clock.h"

// Keeps the player profiles and the one village in memory that they share. NewGame and each
// successful load of a profile overwrite that village, so progress must be saved beforehand.
// RefreshPlayers tries the slots in turn to fill the profile list, then ChoosePlayer settles which
// village stays loaded and sets currentSlot. SaveAll and the autosave write to that slot, so
// currentSlot must match the village in memory. The methods at the end derive their values from
// the record at each call and store nothing.
bool GameState::SaveAll() {
    bool settingsSaved = Save(0);
    if (currentSlot == 0) return settingsSaved;
    bool villageSaved = Save(currentSlot);
    // The backup is written only over a good primary: after a failed write the old
    // primary and its backup both stay as they were.
    if (villageSaved) Save(currentSlot + kBackupSlotOffset);
    // A failed backup write does not change the answer; only the settings and the primary file
    // count.
    return settingsSaved && villageSaved;
}

void GameState::CheckAutosave() {
    uint32_t now = static_cast<uint32_t>(kit::GetClock().WallSeconds());
    if (now > static_cast<uint32_t>(nextAutosaveTime)) {
        // The deadline starts at 0, so the first check saves at once. With now at 1000, the next
        // save comes at the first check after 1600.
        nextAutosaveTime = static_cast<int32_t>(now + 600);
        // A failed save is tried again at the next period; the village view says why.
        TakeSaveError();
        SaveAll();
        autosaveError = TakeSaveError();
    }
}

// Rebuilds the profile list from the files themselves, so slotUsed reflects what really loads,
// whatever the settings file said. Returns true when no profile is left to play.
bool GameState::RefreshPlayers() {
    NewGame();
    if (!Load(0)) {
        SetDefaultSettings();
        Save(0);
    }
    // Each load replaces the previous village, so after the loop memory holds the last slot that
    // loaded, not the current player's. ChoosePlayer has to load again.
    for (int slot = 1; slot <= kPlayerSlots; ++slot) {
        char* shown = playerNames[slot - 1];
        if (Load(slot)) {
            // Takes at most 32 characters plus the terminator, which fills the 33-byte entry. The
            // size comes from playerNames[0] because shown is only a pointer.
            std::snprintf(shown, sizeof playerNames[0], "%.32s", playerName);
            slotUsed[slot - 1] = 1;
        } else {
            std::snprintf(shown, sizeof playerNames[0], "%s",
                          TextTable::Instance()->GetText(kNewPlayerTextId));
            slotUsed[slot - 1] = 0;
        }
    }
    return ChoosePlayer();
}

bool GameState::ChoosePlayer() {
    noPlayer = 0;
    // Only a slot whose village really loaded becomes current: the next save would
    // otherwise write the village in memory over that player's file and its backup.
    if (currentSlot >= 1 && currentSlot <= kPlayerSlots && slotUsed[currentSlot - 1] && Load(currentSlot))
        return false;
    // Falls back to the lowest used slot that loads. currentSlot changes only after the load has
    // succeeded.
    for (int slot = 1; slot <= kPlayerSlots; ++slot) {
        if (slotUsed[slot - 1] && Load(slot)) {
            currentSlot = slot;
            return false;
        }
    }
    NewGame();
    SetDefaultOptions();
    // With slot 0, SaveAll writes the settings alone, so this placeholder village never lands in a
    // profile file.
    currentSlot = 0;
    noPlayer = 1;
    return true;
}

// Reads difficulty but does not set it, so the caller must have chosen it before. currentSlot
// stays as it is, while playerName is cleared.
void GameState::NewGame() {
    VillagerManager* manager = VillagerManager::Instance();
    villagerManager = manager;
    std::memset(playerName, 0, sizeof playerName);
    playSeconds = 0;
    for (QueuedMessage& m : messageQueue) m = QueuedMessage{0, 0};
    for (int32_t& hint : hintQueue) hint = 0;

    for (int slot = 0; slot < kVillagerSlots; ++slot) ResetVillagerSlot(*manager, slot);

    for (ProjectProgress& p : projects) {
        p.done = 0;
        p.progress = 0;
    }
    // Has to follow the loop above, which would set this head start back to 0.
    projects[ProjectId::RightHut].progress = 125;
    nextCropTime = ElapsedSeconds();

    GameStatistics& st = statistics;
    st.gameStartTime = 0;
    for (int32_t* counter : {&st.pointsEarned, &st.babiesMade, &st.foodGathered, &st.peopleCured,
                             &st.mushroomsFound, &st.maxPopulation, &st.villagersBuried, &st.oldestVillager,
                             &st.eventsSeen, &st.twinsBorn, &st.tripletsBorn})
        *counter = 0;
    for (int32_t& hours : st.completionHours) hours = 0;
    // Copied while the counters are still zero: internetRanks starts with 0 points and 0 food,
    // although statistics receives its starting amounts just below.
    internetRanks = statistics;

    for (TechnologyLevel& t : technologyLevels) t.level = 1;
    berries = 1400;
    crops = 0;
    food = 50;
    techPoints = 99;
    statistics.pointsEarned = 99;
    statistics.foodGathered = 50;
    // Easy replaces the food but adds to the berries: 225 food and 1400 + 500 = 1900 berries.
    if (difficulty == static_cast<int32_t>(Difficulty::Easy)) {
        food = 225;
        statistics.foodGathered = 225;
        berries += 500;
    }
    nextEventTime = ElapsedSeconds() + 900;

    // Must come after the reset loop, which clears exists in every slot, and before the draws
    // below, which look for villagers that exist.
    CreateStartingVillagers(*manager);

    int builder = Random(5);
    if (manager->At(builder).exists && difficulty != static_cast<int32_t>(Difficulty::Hard)) {
        Villager& v = manager->At(builder);
        v.buildingSkill += 20 + Random(10);
        v.assignedTask = AssignedTask::BuildRightHut;
    }
    int runner = Random(5);
    if (manager->At(runner).exists && Random(100) < 15) {
        Villager& v = manager->At(runner);
        const int32_t running = static_cast<int32_t>(TasteWord::Running);
        v.likes[0] = running;
        // Removes the new like from the dislikes checked here, so that the two do not contradict
        // each other.
        for (int i = 0; i < 2; ++i)
            if (v.dislikes[i] == running) v.dislikes[i] = kNoTaste;
    }

    // Texts from id 93 up start as pending, which includes the whole lesson chain; lower ids start
    // at 0. Using sizeof as the entry count holds only while an entry is one byte.
    for (int id = 0; id < static_cast<int>(sizeof messagePending); ++id)
        messagePending[id] = id >= 93 ? 1 : 0;
    // An age of 0 is what frees a grave, so the old skill fields may stay.
    for (GraveRecord& grave : graves) {
        grave.name[0] = '\0';
        grave.ageAtDeath = 0;
    }
}

void GameState::ResetVillagerSlot(VillagerManager& manager, int slot) {
    // Over all slots this makes drawOrder the identity, with each slot listed exactly once.
    manager.drawOrder[slot] = slot;
    manager.ClearSteps(slot);
    Villager& v = manager.At(slot);
    v.exists = v.selected = v.held = false;
    v.x = 1047;
    v.y = 1129;
    v.velocityX = Random(75);
    v.velocityY = Random(75);
    v.remainderX = v.remainderY = 0;
    v.facing = v.headColumn = 0;
    v.animMode = AnimMode::Walk;
    v.animFrame = v.animTick = 0;
    v.agingSeconds = v.lastAgingTime = 0;
    v.health = 100;
    v.age = Random(100) < 20 ? 45 : 380;
    v.processedAge = v.age;
    v.gender = Random(100) > 40 ? Gender::Female : Gender::Male;
    // With nursingSince at 0, Population does not read multipleBirth, which is not reset here.
    v.sick = v.nursingSince = 0;
    v.bodyRow = Random(20);
    v.faceRow = Random(20);
    v.nameIndex = 1 + Random(99);
    v.familyId = 1 + Random(99);
    v.name[0] = '\0';
    v.childSkillType = SkillType::None;
    v.childSkillValue = v.fatherFamilyId = 0;
    v.assignedTask = AssignedTask::None;
    v.breedingSkill = v.buildingSkill = v.farmingSkill = v.healingSkill = v.researchSkill = 0;
    v.preferredJob = SkillType::None;
    v.animStep = 1;
    v.carriedItem = CarriedItem::None;
    v.idleUntil = 0;
}

// Four adults, then one more unless the game is hard, a child, and one more adult on easy.
// Where both are drawn, the age comes before the gender.
void GameState::CreateStartingVillagers(VillagerManager& manager) {
    auto adult = [&](Gender gender) {
        manager.CreateVillager(-1, SkillType::None, 0, gender, 380 + Random(200));
    };
    auto anyAdult = [&]() {
        // Drawn in separate statements because C++ leaves the evaluation order of call arguments
        // open; two draws inside the call could swap.
        int age = 380 + Random(200);
        Gender gender = static_cast<Gender>(1 + Random(2));
        manager.CreateVillager(-1, SkillType::None, 0, gender, age);
    };
    adult(Gender::Male);
    adult(Gender::Male);
    adult(Gender::Female);
    adult(Gender::Female);
    if (difficulty != static_cast<int32_t>(Difficulty::Hard)) anyAdult();
    int childAge = 40 + Random(100);
    Gender childGender = static_cast<Gender>(1 + Random(2));
    manager.CreateVillager(-1, SkillType::None, 0, childGender, childAge);
    if (difficulty == static_cast<int32_t>(Difficulty::Easy)) anyAdult();
}

// NewGame wipes the name, so it is carried across in a local copy. The save then replaces the old
// village in the current slot, and its backup too once the primary is written.
void GameState::RestartGame() {
    char name[sizeof playerName];
    std::memcpy(name, playerName, sizeof name);
    NewGame();
    std::memcpy(playerName, name, sizeof name);
    SaveAll();
}

void GameState::DeletePlayerFile(int slot) { DeleteSave(slot); }

int GameState::TechnologyTotal() const {
    int total = 0;
    for (const TechnologyLevel& t : technologyLevels) total += t.level;
    return total;
}

// Three points per Spirituality level and per finished project of the four listed: a new village
// has 3 * 1 = 3, and level 3 with all four done gives 3 * 7 = 21.
int GameState::CultureScore() const {
    int score = technologyLevels[Technology::Spirituality].level;
    for (ProjectId p : {ProjectId::Cemetery, ProjectId::Idol, ProjectId::Temple, ProjectId::GoldenChild})
        if (projects[p].done) ++score;
    return 3 * score;
}

int GameState::GraveCount() const {
    int count = 0;
    for (const GraveRecord& g : graves)
        if (g.ageAtDeath != 0) ++count;
    return count;
}

// Counts nursed babies along with their mother: one nursing twins adds 1 + 2 = 3. A multipleBirth
// other than 2 or 3 counts as a single baby. Before NewGame has set the manager the answer is 0.
int GameState::Population() const {
    if (!villagerManager) return 0;
    int count = 0;
    for (const Villager& v : villagerManager->villagers) {
        if (!v.IsAlive()) continue;
        ++count;
        if (v.nursingSince != 0) count += v.multipleBirth == 2 ? 2 : v.multipleBirth == 3 ? 3 : 1;
    }
    return count;
}

int GameState::HoursPlayed() {
    // A clock set back behind the village's start counts as no time played, not as the
    // unsigned wrap of the difference.
    const int64_t seconds = static_cast<int64_t>(ElapsedSeconds()) - statistics.gameStartTime;
    // Whole hours only, rounded down: 7199 seconds give 1.
    return seconds > 0 ? static_cast<int>(seconds / 60 / 60) : 0;
}
