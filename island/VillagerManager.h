// VillagerManager.h: the tribe of 256 villager slots.
#pragma once

class VillagerManager {
public:
    static VillagerManager* Instance();
    static void DestroyInstance();

    // Rebuilds the tribe from GameState.savedVillagers after a load.
    void LoadFromGameState();
    // Packs the tribe into GameState.savedVillagers before a save.
    void StoreToGameState();
    // Gives every villager a place and a decision after a load or a long absence.
    void SettleAll();
};
