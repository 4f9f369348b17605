// VillageInProgress.h: player 1's village as the new-player dialog starts it, its game
// begun two hours ago (so the loading screen leads into the village view), its lessons
// learned and its first island event far away, saved by the game's own code into the
// program folder. Leaves no singleton behind.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/GameState.h"
#include "screens/PlayerNames.h"
#include "tests/support/GameSingletons.h"
#include "tests/support/TestSupport.h"

inline void WriteQuietVillageInProgress() {
    GameState* state = GameState::Create();
    StartNewVillage(*state);
    StorePlayerName(*state, 1, "Tala");
    state->slotUsed[0] = 1;
    state->currentSlot = 1;
    state->statistics.gameStartTime = state->ElapsedSeconds() - 7200;
    for (int text = 93; text <= 165; ++text) state->messagePending[text] = 0;
    state->nextEventTime = state->ElapsedSeconds() + 1'000'000;
    state->SaveAll();
    DestroyGameSingletons();
}

// The seconds of play the saved village of slot 1 counts (behind the 12-byte header); -1
// when the file is missing or short.
inline int32_t SavedPlaySeconds(const TempProgramFolder& folder) {
    const std::vector<uint8_t> bytes = folder.ReadBytes("Ondara1.brc");
    int32_t seconds = -1;
    const size_t at = 12 + offsetof(PlayerVillage, playSeconds);
    if (bytes.size() >= at + sizeof seconds) std::memcpy(&seconds, &bytes[at], sizeof seconds);
    return seconds;
}
