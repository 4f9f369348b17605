// VillagerManager_Picking.cpp: finding villagers under a screen point and the selection.
// Drawing and the hand cursor's hold are still to come here.
#include "core/GameState.h"
#include "island/VillagerManager.h"

int VillagerManager::WaitingVillagerAt(int except, int sx, int sy) const {
    const GameState& game = *GameState::Instance();
    for (int slot = kVillagerSlots - 1; slot >= 0; --slot) {
        const Villager& v = villagers[slot];
        if (!v.exists || slot == except || v.steps[0].op != StepOp::Stand) continue;
        const int32_t vx = v.x - game.cameraX;
        const int32_t vy = v.y - game.cameraY;
        if (vx - 10 <= sx && sx <= vx + 80 && vy - 30 <= sy && sy <= vy + 35) return slot;
    }
    return -1;
}

void VillagerManager::ClearSelection() {
    for (Villager& v : villagers) {
        v.selected = false;
        v.held = false;
    }
    GameState::Instance()->selectedVillager = -1;
}
