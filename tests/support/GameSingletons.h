// GameSingletons.h: ends every game singleton a test or benchmark may have brought up, the
// island's first, the log last (the others may still write to it), so that the next case
// makes each afresh. One that does not exist is passed over.
#pragma once
#include "core/GameState.h"
#include "core/SoundManager.h"
#include "core/TextTable.h"
#include "framework/Display.h"
#include "framework/InputDispatcher.h"
#include "framework/LogFile.h"
#include "island/AmbientSounds.h"
#include "island/ButterflyFlock.h"
#include "island/EffectManager.h"
#include "island/IslandProps.h"
#include "island/RegionMap.h"
#include "island/TribeSimulation.h"
#include "island/VillagerManager.h"

inline void DestroyGameSingletons() {
    ButterflyFlock::DestroyInstance();
    RegionMap::DestroyInstance();
    IslandProps::DestroyInstance();
    AmbientSounds::DestroyInstance();
    EffectManager::DestroyInstance();
    TribeSimulation::DestroyInstance();
    VillagerManager::DestroyInstance();
    TextTable::DestroyInstance();
    SoundManager::DestroyInstance();
    InputDispatcher::DestroyInstance();
    GameState::DestroyInstance();
    Display::DestroyInstance();
    LogFile::DestroyInstance();
}
