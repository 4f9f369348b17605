// VillagerManager_Picking.cpp: finding villagers under a screen point, the selection, and
// the hand cursor's hold.
#include "core/GameState.h"
#include "island/VillagerManager.h"

namespace {

// Sprite box (vx, vy)-(vx + 40, vy + 65), edges included.
bool InSpriteBox(int32_t vx, int32_t vy, int sx, int sy) {
    return vx <= sx && sx <= vx + 40 && vy <= sy && sy <= vy + 65;
}

// The wider box a dragged villager is dropped on: (vx - 10, vy - 30)-(vx + 80, vy + 35).
bool InDropBox(int32_t vx, int32_t vy, int sx, int sy) {
    return vx - 10 <= sx && sx <= vx + 80 && vy - 30 <= sy && sy <= vy + 35;
}

}  // namespace

int VillagerManager::PickAt(int sx, int sy) {
    ClearSelection();
    const GameState& game = *GameState::Instance();
    // Searched from the end of drawOrder, so where sprites overlap the villager drawn later is
    // picked.
    for (int i = kVillagerSlots - 1; i >= 0; --i) {
        const int slot = drawOrder[i];
        Villager& v = villagers[slot];
        if (!v.exists || !InSpriteBox(v.x - game.cameraX, v.y - game.cameraY, sx, sy)) continue;
        v.selected = true;
        return slot;
    }
    return -1;
}

// On overlap the lowest slot wins. A dragged villager has to be passed as except, since MoveHeldTo
// keeps the pointer inside its own drop box.
int VillagerManager::VillagerAt(int sx, int sy, int except) const {
    const GameState& game = *GameState::Instance();
    for (int slot = 0; slot < kVillagerSlots; ++slot) {
        const Villager& v = villagers[slot];
        if (!v.exists || slot == except) continue;
        if (InDropBox(v.x - game.cameraX, v.y - game.cameraY, sx, sy)) return slot;
    }
    return -1;
}

// Mating and healing pass their own villager's screen position, so the camera offset cancels out.
// With a partner at x 400, the caller matches from 390 to 480.
int VillagerManager::WaitingVillagerAt(int except, int sx, int sy) const {
    const GameState& game = *GameState::Instance();
    for (int slot = kVillagerSlots - 1; slot >= 0; --slot) {
        const Villager& v = villagers[slot];
        if (!v.exists || slot == except || v.steps[0].op != StepOp::Stand) continue;
        if (InDropBox(v.x - game.cameraX, v.y - game.cameraY, sx, sy)) return slot;
    }
    return -1;
}

void VillagerManager::StartHold(int slot) {
    if (!IsSlot(slot)) return;
    Villager& v = villagers[slot];
    // A baby survives this line, but ClearSteps below still empties the hands unless nursingSince
    // is set.
    if (v.carriedItem != CarriedItem::Baby) v.carriedItem = CarriedItem::None;
    v.animMode = AnimMode::Walk;
    v.held = true;
    ClearSteps(slot);
}

void VillagerManager::MoveHeldTo(int slot, int sx, int sy) {
    if (!IsSlot(slot)) return;
    const GameState& game = *GameState::Instance();
    // Puts the pointer near the middle of the 40 by 65 sprite: sx 300 with cameraX 500 gives x
    // 780.
    villagers[slot].x = sx + game.cameraX - 20;
    villagers[slot].y = sy + game.cameraY - 32;
}

void VillagerManager::ReleaseHold(int slot) {
    if (!IsSlot(slot)) return;
    Villager& v = villagers[slot];
    v.held = false;
    v.animMode = AnimMode::Walk;
    v.animFrame = 2;
}

// Sweeps every slot, so no hold outlives a selection change; PickAt relies on this to leave nobody
// selected after a miss.
void VillagerManager::ClearSelection() {
    for (Villager& v : villagers) {
        v.selected = false;
        v.held = false;
    }
    GameState::Instance()->selectedVillager = -1;
}
