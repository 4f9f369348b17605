// VillageInProgress.h: player 1's village as the new-player dialog starts it, its game
// begun two hours ago (so the loading screen leads into the village view) and its first
// lessons learned, saved by the game's own code into the program folder; and the fields
// of the saved village read back. Leaves no singleton behind.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "core/GameState.h"
#include "screens/PlayerNames.h"
#include "tests/support/GameSingletons.h"
#include "tests/support/TestSupport.h"

// The village in progress, written into the program folder; shape, when given, changes it
// before it is saved.
inline void WriteVillageInProgress(const std::function<void(GameState&)>& shape = {}) {
    GameState* state = GameState::Create();
    StartNewVillage(*state);
    StorePlayerName(*state, 1, "Tala");
    state->slotUsed[0] = 1;
    state->currentSlot = 1;
    state->statistics.gameStartTime = state->ElapsedSeconds() - 7200;
    for (int text = 93; text <= 137; ++text) state->messagePending[text] = 0;
    if (shape) shape(*state);
    state->SaveAll();
    DestroyGameSingletons();
}

// The same village with all its lessons learned and its first island event far away: no
// box or event of its own comes up for a long while.
inline void WriteQuietVillageInProgress() {
    WriteVillageInProgress([](GameState& state) {
        for (int text = 138; text <= 165; ++text) state.messagePending[text] = 0;
        state.nextEventTime = state.ElapsedSeconds() + 1'000'000;
    });
}

// A 32-bit field of the saved village of slot 1, at its offset in the village record
// (behind the 12-byte header); -1 when the file is missing or too short.
inline int32_t SavedVillageField(const TempProgramFolder& folder, size_t offset) {
    const std::vector<uint8_t> bytes = folder.ReadBytes("Ondara1.brc");
    int32_t value = -1;
    const size_t at = 12 + offset;
    if (bytes.size() >= at + sizeof value) std::memcpy(&value, &bytes[at], sizeof value);
    return value;
}

// The seconds of play the saved village of slot 1 counts; -1 when it cannot be read.
inline int32_t SavedPlaySeconds(const TempProgramFolder& folder) {
    return SavedVillageField(folder, offsetof(PlayerVillage, playSeconds));
}
