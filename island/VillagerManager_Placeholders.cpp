// VillagerManager_Placeholders.cpp: the least bodies of step-script and decision
// operations whose real bodies live in their own concern's file. Each is weak, so the
// real definition wins at link time wherever it exists; delete an entry here once its
// real body is in.
#include <algorithm>

#include "island/VillagerManager.h"

#define KORUBI_PLACEHOLDER __attribute__((weak))

KORUBI_PLACEHOLDER void VillagerManager::ClearSteps(int slot) {
    if (!IsSlot(slot)) return;
    Villager& v = villagers[slot];
    for (VillagerStep& step : v.steps) step = VillagerStep{};
    v.animMode = AnimMode::Walk;
    if (v.nursingSince == 0) v.carriedItem = CarriedItem::None;
}

KORUBI_PLACEHOLDER void VillagerManager::PushStep(int slot, StepOp op, int x, int y, uint32_t seconds,
                                                  int mode, int param) {
    if (!IsSlot(slot)) return;
    VillagerStep* steps = villagers[slot].steps;
    VillagerStep step{op, x, y, seconds, 0, param};
    if (mode == 0) {
        for (int i = 0; i < kStepCount - 1; ++i) {
            if (steps[i].op == StepOp::Idle) {
                steps[i] = step;
                return;
            }
        }
    } else if (mode == 2) {
        if (steps[0].endTime > 500) steps[0].endTime = 1;
        std::copy_backward(steps, steps + kStepCount - 1, steps + kStepCount);
        steps[0] = step;
    }
}

KORUBI_PLACEHOLDER void VillagerManager::PopStep(int slot) {
    if (!IsSlot(slot)) return;
    Villager& v = villagers[slot];
    v.animMode = AnimMode::Walk;
    std::copy(v.steps + 1, v.steps + kStepCount, v.steps);
    v.steps[kStepCount - 1] = VillagerStep{};
    BeginStep(slot);
}

KORUBI_PLACEHOLDER void VillagerManager::BeginStep(int) {}

KORUBI_PLACEHOLDER void VillagerManager::ChooseActivity(int) {}
