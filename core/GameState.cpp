// GameState.cpp: construction, the saved records' load and save, and their repair.
#include "core/GameState.h"

#include <cstring>
#include <memory>

#include "framework/LogFile.h"
#include "island/VillagerManager.h"
#include "platform/Clock.h"

namespace {
GameState* g_gameState = nullptr;

template <size_t N>
void Terminate(char (&text)[N]) {
    if (std::memchr(text, '\0', N) == nullptr) text[N - 1] = '\0';
}
}  // namespace

GameState* GameState::Instance() {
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
    if (!Load(0)) SetDefaultSettings();
}

GameState::~GameState() {}

bool GameState::Load(int slot) {
    if (slot == 0) {
        GameSettings scratch;
        if (!ReadSave(&scratch, sizeof scratch, 0)) return false;
        Settings() = scratch;
        RepairLoadedSettings();
        if (ReadIniInt("ForceFullScreen", 0, "brc.ini") != 0)
            fullScreen = 1;
        else if (ReadIniInt("ForceWindowed", 0, "brc.ini") != 0)
            fullScreen = 0;
        return true;
    }
    villagerManager = VillagerManager::Instance();
    // The village record is large; keep the scratch copy off the stack.
    auto scratch = std::make_unique<PlayerVillage>();
    if (!ReadSave(scratch.get(), sizeof(PlayerVillage), slot)) return false;
    Village() = *scratch;
    RepairLoadedVillage();
    villagerManager->LoadFromGameState();
    villagerManager->SettleAll();
    return true;
}

bool GameState::Save(int slot) {
    if (slot == 0) return WriteSave(static_cast<GameSettings*>(this), sizeof(GameSettings), 0);
    // Before a village exists (splash, loading) nothing may overwrite a player's file.
    if (!villagerManager) return false;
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
    fullScreen = (ReadIniInt("FullScreen", 0, "brc.ini") != 0 || ReadIniInt("ForceFullScreen", 0, "brc.ini") != 0) ? 1 : 0;
    settingsReserved0 = 0;
    std::memset(settingsReserved1, 0, sizeof settingsReserved1);
    for (auto& name : playerNames) std::strcpy(name, "NEW PLAYER");
    std::memset(slotUsed, 0, sizeof slotUsed);
    noPlayer = 0;
}

void GameState::SetCurrentScreen(ScreenId id) { currentScreen = static_cast<int32_t>(id); }

void GameState::RepairLoadedSettings() {
    for (auto& name : playerNames) Terminate(name);
}

void GameState::RepairLoadedVillage() {
    Terminate(playerName);
    Terminate(makerText);
    for (GraveRecord& grave : graves) Terminate(grave.name);
    for (SavedVillager& v : savedVillagers) Terminate(v.name);
}
