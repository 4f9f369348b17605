// GameState_Players.cpp: the player slots, new villages, the autosave and derived values.
#include <cstring>
#include <initializer_list>

#include "core/GameState.h"
#include "platform/Clock.h"

bool GameState::SaveAll() {
    bool settingsSaved = Save(0);
    if (currentSlot == 0) return settingsSaved;
    bool villageSaved = Save(currentSlot);
    Save(currentSlot + 20);
    return settingsSaved && villageSaved;
}

void GameState::CheckAutosave() {
    uint32_t now = static_cast<uint32_t>(kit::GetClock().WallSeconds());
    if (now > static_cast<uint32_t>(nextAutosaveTime)) {
        nextAutosaveTime = static_cast<int32_t>(now + 600);
        SaveAll();
    }
}

bool GameState::RefreshPlayers() { return ChoosePlayer(); }

bool GameState::ChoosePlayer() { return false; }

void GameState::NewGame() {}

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

int GameState::Population() const { return 0; }

int GameState::HoursPlayed() {
    uint32_t seconds = static_cast<uint32_t>(ElapsedSeconds()) - static_cast<uint32_t>(statistics.gameStartTime);
    return static_cast<int>(seconds / 60 / 60);
}
