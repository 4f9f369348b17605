// VillagerManager_Settle.cpp: settling the tribe after a load or a long absence: a fresh
// decision for everyone, a few steps skipped ahead, and nobody left inside an obstacle.
#include "framework/ApplicationBase.h"
#include "island/RegionMap.h"
#include "island/VillagerManager.h"

namespace {

// Where villagers pushed out of an obstacle head for.
constexpr int32_t kSettleTargetX = 795;
constexpr int32_t kSettleTargetY = 1122;
// Bounds the push: 2 pixels a push crosses the whole world in 840 pushes.
constexpr int kMaxPushes = 2000;

bool MustLeave(const Villager& v, MapSpot spot) {
    int32_t code = static_cast<int32_t>(spot);
    if (code >= 1 && code <= 14) return true;
    // Children may not stand in water; the Golden Child may.
    return code == static_cast<int32_t>(MapSpot::Water) && v.IsChild() && !v.IsGoldenChild();
}

}  // namespace

void VillagerManager::SettleAll() {
    const RegionMap* map = RegionMap::Instance();
    for (int slot = 0; slot < kVillagerSlots; ++slot) {
        Villager& v = villagers[slot];
        if (!v.exists) continue;

        ClearSteps(slot);
        // A corpse makes no decisions: it lies where the per-frame update lays it out.
        if (v.IsAlive()) {
            for (int tries = 0; tries < 10 && v.steps[0].op == StepOp::Idle; ++tries) ChooseActivity(slot);
        }

        v.velocityX = v.velocityY = 0;
        v.remainderX = v.remainderY = 0;

        int skipMore = Random(4);
        for (int skipped = 0; v.steps[0].op != StepOp::Idle && skipped < skipMore + 1; ++skipped) {
            const VillagerStep& step = v.steps[0];
            if (step.op == StepOp::WalkTo) {
                v.x = step.x - 20;
                v.y = step.y - 65;
            } else if (step.op == StepOp::SetCarriedItem) {
                v.carriedItem = static_cast<CarriedItem>(step.param);
            }
            PopStep(slot);
        }

        if (v.steps[0].op != StepOp::Idle) {
            BeginStep(slot);
            v.steps[0].endTime = 1;
        }

        for (int pushes = 0; pushes < kMaxPushes && MustLeave(v, map->SpotAt(v.x + 20, v.y + 65)); ++pushes) {
            ClearSteps(slot);
            v.x += v.x < kSettleTargetX ? 2 : -2;
            v.y += v.y < kSettleTargetY ? 2 : -2;
        }
    }
}
