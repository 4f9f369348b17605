// VillagerUpdateBench.cpp: one frame of the tribe's update with all 256 slots in use, every
// villager walking over the real island (obstacles and detours included) and working in
// poses between walks. The game clock runs at 30 frames per second.
#include <benchmark/benchmark.h>

#include "core/GameState.h"
#include "framework/ApplicationBase.h"
#include "island/RegionMap.h"
#include "island/VillagerManager.h"
#include "platform/Clock.h"
#include "platform/RandomGenerator.h"

namespace {

// A work script like the activities queue: walk somewhere, work, walk on, swing a tool,
// carry something, stand, put it down. The idle decision would do the refill in the game.
void QueueWork(VillagerManager& vm, int slot) {
    Villager& v = vm.At(slot);
    v.detourCount = 0;
    int ax = Random(1100), ay = Random(900);
    vm.PushStep(slot, StepOp::WalkTo, 300 + ax, 350 + ay, 0, 0, 100);
    vm.PushStep(slot, StepOp::WorkPose, 0, 0, 2, 0, 0);
    int bx = Random(1100), by = Random(900);
    vm.PushStep(slot, StepOp::WalkTo, 300 + bx, 350 + by, 0, 0, 150);
    vm.PushStep(slot, StepOp::SecondWorkPose, 0, 0, 1, 0, 0);
    vm.PushStep(slot, StepOp::SetCarriedItem, 0, 0, 0, 0, static_cast<int>(CarriedItem::Tools));
    vm.PushStep(slot, StepOp::Stand, 0, 0, 1, 0, 1);
    vm.PushStep(slot, StepOp::DropCarriedItem, 0, 0, 0, 0, 0);
    vm.BeginStep(slot);
}

void BM_VillagerUpdateFullTribe(benchmark::State& state) {
    kit::FakeClock clock;
    kit::SetClock(&clock);
    kit::RandomGenerator::Seed(11);
    GameState& game = *GameState::Instance();
    ApplicationBase::Header().clockOrigin = static_cast<int32_t>(clock.wallSeconds - 10000);
    for (auto& level : game.technologyLevels) level.level = 1;
    RegionMap::Instance()->Rebuild();
    VillagerManager& vm = *VillagerManager::Instance();
    for (int i = 0; i < kVillagerSlots; ++i) {
        int slot = vm.CreateVillager(-1, SkillType::None, 0, Gender::Random, 300 + Random(400));
        vm.ClearSteps(slot);
        QueueWork(vm, slot);
    }

    int frame = 0;
    int64_t moving = 0;
    for (auto _ : state) {
        vm.Update();
        if (++frame == 30) {
            frame = 0;
            clock.Advance(1);
        }
        for (int slot = 0; slot < kVillagerSlots; ++slot) {
            const StepOp op = vm.At(slot).steps[0].op;
            if (op == StepOp::Idle) QueueWork(vm, slot);
            moving += op == StepOp::WalkTo;
        }
    }
    state.counters["walking"] =
        benchmark::Counter(static_cast<double>(moving), benchmark::Counter::kAvgIterations);

    VillagerManager::DestroyInstance();
    RegionMap::DestroyInstance();
    GameState::DestroyInstance();
    kit::SetClock(nullptr);
}
BENCHMARK(BM_VillagerUpdateFullTribe)->Unit(benchmark::kMicrosecond);

}  // namespace
