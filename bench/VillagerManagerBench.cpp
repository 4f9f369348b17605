// VillagerManagerBench.cpp: the draw-order sort (every 11th frame), the population count
// (several times a tick) and packing the tribe for a save, with a full village of 90.
#include <benchmark/benchmark.h>

#include "core/GameState.h"
#include "island/VillagerManager.h"
#include "platform/RandomGenerator.h"

namespace {

VillagerManager& Village() {
    kit::RandomGenerator::Seed(7);
    GameState& game = *GameState::Instance();
    game.NewGame();
    VillagerManager& vm = *VillagerManager::Instance();
    while (game.Population() < 90) vm.CreateVillager(-1, SkillType::None, 0, Gender::Random, 400);
    return vm;
}

void TearDown() {
    VillagerManager::DestroyInstance();
    GameState::DestroyInstance();
}

void BM_VillagerSortDrawOrder(benchmark::State& state) {
    VillagerManager& vm = Village();
    int frame = 0;
    for (auto _ : state) {
        // Villagers move between sorts: a few change their row.
        for (int slot = 0; slot < 90; slot += 9) vm.At(slot).y = 600 + (frame * 37 + slot * 11) % 600;
        ++frame;
        vm.SortDrawOrder();
        benchmark::DoNotOptimize(vm.drawOrder);
    }
    TearDown();
}
BENCHMARK(BM_VillagerSortDrawOrder);

void BM_GameStatePopulation(benchmark::State& state) {
    Village();
    GameState& game = *GameState::Instance();
    for (auto _ : state) benchmark::DoNotOptimize(game.Population());
    TearDown();
}
BENCHMARK(BM_GameStatePopulation);

void BM_VillagerStoreAndLoad(benchmark::State& state) {
    VillagerManager& vm = Village();
    for (auto _ : state) {
        vm.StoreToGameState();
        vm.LoadFromGameState();
        benchmark::DoNotOptimize(vm.villagers);
    }
    TearDown();
}
BENCHMARK(BM_VillagerStoreAndLoad);

}  // namespace
