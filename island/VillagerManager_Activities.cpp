// VillagerManager_Activities.cpp: the activity starters that practise a skill or produce a
// work result, and the refusals. Only running away is here so far.
#include <cstring>

#include "framework/ApplicationBase.h"
#include "island/VillagerManager.h"

void VillagerManager::StartRunningAway(int slot) {
    if (!IsSlot(slot)) return;
    static constexpr Point kPlaces[4] = {{1300, 497}, {958, 861}, {557, 738}, {491, 298}};
    std::strcpy(villagers[slot].statusText, "Running away");
    const Point place = kPlaces[Random(4)];
    PushStep(slot, StepOp::WalkTo, place.x, place.y, 0, 0, 300);
    BeginStep(slot);
}
