// GameState.cpp: construction, the saved records' load and save, and their repair.
#include "core/GameState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>

#include "core/TextTable.h"
#include "framework/LogFile.h"
#include "island/VillagerManager.h"
#include "platform/Clock.h"

namespace {
// Builds and destroys the single game object, moves its two saved records between memory and
// numbered slots, and brings what was read into range. Slot 0 carries the settings; a village slot
// is read into a scratch copy, assigned, repaired and then unpacked by the villager manager, in
// that order. Saving runs the other way: the manager packs the tribe into the record before the
// record is written whole.
GameState* g_gameState = nullptr;

// N is deduced from the array itself, so no size can be passed wrongly. Terminated text is left
// alone; a 33-byte name without a zero keeps its first 32 characters.
template <size_t N>
void Terminate(char (&text)[N]) {
    if (std::memchr(text, '\0', N) == nullptr) text[N - 1] = '\0';
}
}  // namespace

GameState* GameState::Instance() {
    // The pointer is still null while the constructor runs, so nothing called from there may come
    // back to Instance(): that would start a second construction.
    if (!g_gameState) g_gameState = new GameState();
    return g_gameState;
}

GameState* GameState::Create() { return Instance(); }

void GameState::DestroyInstance() {
    delete g_gameState;
    g_gameState = nullptr;
}

bool GameState::Exists() { return g_gameState != nullptr; }

GameState::GameState() : ApplicationBase(), PlayerVillage{}, GameSettings{} {
    villagerManager = nullptr;
    currentScreen = static_cast<int32_t>(ScreenId::Splash);
    mushroomX = mushroomY = mushroomExpiry = mushroomGolden = 0;
    cameraY = 500;
    cameraX = 500;
    statistics.gameStartTime = 0;
    selectedVillager = -1;
    nextAutosaveTime = static_cast<int32_t>(kit::GetClock().WallSeconds() + 600);
    std::strcpy(makerText, "BRC Games");
    makerTextLength = 9;
    SetDefaultOptions();
    // The options were set unconditionally because they belong to the village record, which slot 0
    // does not contain. Within the constructor this virtual call resolves to GameState::Load.
    if (!Load(0)) SetDefaultSettings();
}

GameState::~GameState() {}

bool GameState::Load(int slot) {
    if (slot == 0) {
        GameSettings scratch;
        if (!ReadSave(&scratch, sizeof scratch, 0)) return false;
        Settings() = scratch;
        RepairLoadedSettings();
        // The ini file overrides the saved choice, and ForceFullScreen wins when both keys are
        // set.
        if (ReadIniInt("ForceFullScreen", 0, "brc.ini") != 0)
            fullScreen = 1;
        else if (ReadIniInt("ForceWindowed", 0, "brc.ini") != 0)
            fullScreen = 0;
        return true;
    }
    // Must come before LoadVillage(), which calls through this pointer. It stays set even when the
    // load fails.
    villagerManager = VillagerManager::Instance();
    if (!LoadVillage(slot)) {
        // A damaged file must not lose the village: a player's backup stands in for it.
        int backup = slot + kBackupSlotOffset;
        // Only a used profile 1..5 falls back, for example slot 3 to slot 23. A backup slot passed
        // in directly has no further fallback.
        if (slot < 1 || slot > kPlayerSlots || !slotUsed[slot - 1]) return false;
        if (!LoadVillage(backup)) {
            LogFile::Instance()->WriteLine(
                "The village of slot %i did not load, nor did its backup, slot %i.", slot, backup);
            return false;
        }
        LogFile::Instance()->WriteLine("The village of slot %i did not load; its backup, slot %i, was used.",
                                       slot, backup);
    }
    return true;
}

bool GameState::LoadVillage(int slot) {
    // The village record is large; keep the scratch copy off the stack.
    auto scratch = std::make_unique<PlayerVillage>();
    if (!ReadSave(scratch.get(), sizeof(PlayerVillage), slot)) return false;
    Village() = *scratch;
    // Repair comes before the unpacking, so that the manager builds the tribe from terminated
    // names and bounded values.
    RepairLoadedVillage();
    villagerManager->LoadFromGameState();
    villagerManager->SettleAll();
    return true;
}

bool GameState::Save(int slot) {
    if (slot == 0) return WriteSave(static_cast<GameSettings*>(this), sizeof(GameSettings), 0);
    // Before a village exists (splash, loading) nothing may overwrite a player's file, and
    // only a slot that holds a player is written (not a free slot whose new name is still
    // being typed).
    if (!villagerManager) return false;
    // A backup is judged by its profile's flag: 23 becomes 3, while 20 stays 20 and 26 becomes 6,
    // both refused below.
    int profile = slot > kBackupSlotOffset ? slot - kBackupSlotOffset : slot;
    if (profile < 1 || profile > kPlayerSlots || !slotUsed[profile - 1]) return false;
    // Without this the file would get the tribe as it was last packed, not as it is now.
    villagerManager->StoreToGameState();
    return WriteSave(static_cast<PlayerVillage*>(this), sizeof(PlayerVillage), slot);
}

void GameState::SetDefaultOptions() {
    musicVolume = 0.5f;
    effectsVolume = 0.5f;
    difficulty = static_cast<int32_t>(Difficulty::Normal);
    gameSpeed = static_cast<int32_t>(GameSpeed::Normal);
}

void GameState::SetDefaultSettings() {
    currentSlot = 0;
    previousSlot = 0;
    fullScreen =
        (ReadIniInt("FullScreen", 0, "brc.ini") != 0 || ReadIniInt("ForceFullScreen", 0, "brc.ini") != 0) ? 1
                                                                                                          : 0;
    settingsReserved0 = 0;
    std::memset(settingsReserved1, 0, sizeof settingsReserved1);
    const char* newPlayer = TextTable::Instance()->GetText(kNewPlayerTextId);
    for (auto& name : playerNames) std::snprintf(name, sizeof name, "%s", newPlayer);
    std::memset(slotUsed, 0, sizeof slotUsed);
    noPlayer = 0;
}

void GameState::SetCurrentScreen(ScreenId id) { currentScreen = static_cast<int32_t>(id); }

void GameState::RepairLoadedSettings() {
    for (auto& name : playerNames) Terminate(name);
    if (currentSlot < 0 || currentSlot > kPlayerSlots) currentSlot = 0;
    if (previousSlot < 0 || previousSlot > kPlayerSlots) previousSlot = 0;
}

void GameState::RepairLoadedVillage() {
    difficulty = std::clamp(difficulty, static_cast<int32_t>(Difficulty::Easy),
                            static_cast<int32_t>(Difficulty::Hard));
    for (TechnologyLevel& t : technologyLevels) t.level = std::clamp(t.level, 1, 3);
    // A stopped village is checked by its running value: 1005 gives 6 and stays stopped, while
    // 1001 gives 2, which is unknown, and becomes Normal and running.
    int32_t running = gameSpeed >= kGameSpeedStopped ? gameSpeed - kGameSpeedStopped : gameSpeed;
    bool knownSpeed = running == static_cast<int32_t>(GameSpeed::Double) ||
                      running == static_cast<int32_t>(GameSpeed::Normal) ||
                      running == static_cast<int32_t>(GameSpeed::Half);
    if (!knownSpeed) gameSpeed = static_cast<int32_t>(GameSpeed::Normal);
    // The options slider's far end gives a little more than full volume (240 pixels at
    // 1/236 each): a village saved there keeps it; beyond it a volume is full.
    constexpr float kSliderLoudest = 240.0f * 0.0042372881f;
    // NaN is tested first because it fails every comparison and would pass through std::max
    // unchanged. Otherwise 1.01 is kept, 1.5 becomes 1.0 and -0.2 becomes 0.
    for (float* volume : {&musicVolume, &effectsVolume})
        *volume = std::isnan(*volume) ? 0.5f : *volume > kSliderLoudest ? 1.0f : std::max(*volume, 0.0f);
    Terminate(playerName);
    Terminate(makerText);
    for (GraveRecord& grave : graves) Terminate(grave.name);
    for (SavedVillager& v : savedVillagers) Terminate(v.name);
}
