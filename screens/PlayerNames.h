// PlayerNames.h: what both player dialogs do to the game state when a player is made.
#pragma once

class GameState;

inline constexpr int kPlayerNameLength = 32;  // characters of a nickname

// A new village for a new player; time that was stopped runs again at normal speed.
void StartNewVillage(GameState& game);
// The name (at most 32 characters) becomes the player's and the slot's (1..5) shown name.
void StorePlayerName(GameState& game, int slot, const char* name);
