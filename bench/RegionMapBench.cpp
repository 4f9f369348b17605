// RegionMapBench.cpp: the area lookup every moving villager makes each frame, and the
// full repaint of the grid.
#include <benchmark/benchmark.h>

#include "core/GameState.h"
#include "island/RegionMap.h"

namespace {

void BM_RegionMapSpotAt(benchmark::State& state) {
    RegionMap& map = *RegionMap::Instance();
    map.Rebuild();
    int32_t x = 0, y = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(map.SpotAt(x, y));
        x = (x + 37) % 1700;
        y = (y + 53) % 1700;
    }
    RegionMap::DestroyInstance();
    GameState::DestroyInstance();
}
BENCHMARK(BM_RegionMapSpotAt);

void BM_RegionMapRebuild(benchmark::State& state) {
    RegionMap& map = *RegionMap::Instance();
    for (auto _ : state) {
        map.Rebuild();
        benchmark::DoNotOptimize(map.cells.data());
    }
    RegionMap::DestroyInstance();
    GameState::DestroyInstance();
}
BENCHMARK(BM_RegionMapRebuild);

}  // namespace
