// PlayerNames.cpp: a new player's village and name.
#include "screens/PlayerNames.h"

#include <cstdio>

#include "core/GameState.h"
#include "core/GameTypes.h"

// Readies the game state for a new player: stopped time is lifted before the new game starts, and
// the name is stored separately.
void StartNewVillage(GameState& game) {
    if (game.gameSpeed >= kGameSpeedStopped) game.gameSpeed = static_cast<int32_t>(GameSpeed::Normal);
    game.NewGame();
}

void StorePlayerName(GameState& game, int slot, const char* name) {
    std::snprintf(game.playerName, sizeof game.playerName, "%.32s", name);
    // Slots count from 1: slot 1 is index 0.
    std::snprintf(game.playerNames[slot - 1], sizeof game.playerNames[0], "%.32s", name);
}
