// VillagerManager_Leisure.cpp: the leisure, curiosity, mood and honouring activities. Only
// sitting is here so far, without its status text.
#include "island/VillagerManager.h"

void VillagerManager::StartSitting(int slot, int seconds) {
    if (!IsSlot(slot)) return;
    PushStep(slot, StepOp::Stand, 0, 0, static_cast<uint32_t>(seconds), 0, 2);
    BeginStep(slot);
}
