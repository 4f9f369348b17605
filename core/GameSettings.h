// GameSettings.h: the player-independent settings (192 bytes, slot 0). Its layout is the
// file format: every offset is pinned below.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/GameTypes.h"

struct GameSettings {
    int32_t currentSlot;   // profile 1..5 in play, 0 = none
    int32_t previousSlot;  // profile to return to when a new one is cancelled
    uint8_t settingsReserved0;
    Flag8 fullScreen;
    char playerNames[5][33];
    Flag8 slotUsed[5];
    Flag8 noPlayer;
    uint8_t settingsPadding0[3];
    uint8_t settingsReserved1[8];
};

static_assert(sizeof(GameSettings) == 192);
static_assert(offsetof(GameSettings, fullScreen) == 9);
static_assert(offsetof(GameSettings, playerNames) == 10);
static_assert(offsetof(GameSettings, slotUsed) == 175);
static_assert(offsetof(GameSettings, noPlayer) == 180);
static_assert(offsetof(GameSettings, settingsReserved1) == 184);
