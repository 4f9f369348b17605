// EffectsBench.cpp: the effects' and the butterflies' parts of a village-view frame on a
// headless display: the three DrawLayer calls with all 256 effect slots looping in view
// (mostly sparkles and dust, 16 water rings), and the flock's UpdateOnIsland and Draw(true).
// The pictures are built in memory at the game's frame sizes.
#include <benchmark/benchmark.h>

#include "bench/BenchSheets.h"
#include "core/GameState.h"
#include "framework/ApplicationBase.h"
#include "framework/Display.h"
#include "framework/DisplayImpl.h"
#include "framework/FrameGridImage.h"
#include "framework/LogFile.h"
#include "island/ButterflyFlock.h"
#include "island/EffectManager.h"
#include "island/VillagerManager.h"
#include "platform/Clock.h"
#include "platform/RandomGenerator.h"

namespace {

constexpr int kCameraX = 600, kCameraY = 500;

// Frame sizes of the strips, in their load order.
constexpr int kStripSizes[EffectManager::kStripCount][2] = {
    {60, 50}, {20, 20}, {30, 24}, {40, 40}, {16, 16}, {20, 20}, {20, 20}, {16, 16}, {40, 32},
};

struct BenchWorld {
    kit::FakeClock clock;
    Display* display = nullptr;
    GameState* game = nullptr;

    BenchWorld() {
        kit::SetClock(&clock);
        kit::RandomGenerator::Seed(7);
        display = Display::CreateHeadless(800, 600);
        game = GameState::Instance();
        ApplicationBase::Header().clockOrigin = static_cast<int32_t>(clock.wallSeconds - 10000);
        game->cameraX = kCameraX;
        game->cameraY = kCameraY;
    }
    ~BenchWorld() {
        ButterflyFlock::DestroyInstance();
        VillagerManager::DestroyInstance();
        EffectManager::DestroyInstance();
        GameState::DestroyInstance();
        Display::DestroyInstance();
        LogFile::DestroyInstance();
        kit::SetClock(nullptr);
    }
};

void BM_EffectLayersFrame256(benchmark::State& state) {
    BenchWorld world;
    EffectManager& effects = *EffectManager::Instance();
    for (int i = 0; i < EffectManager::kStripCount; ++i)
        FillGrid(effects.strips[i], kStripSizes[i][0], kStripSizes[i][1]);
    // 16 rings under the villagers, then sparkles, dust, bubbles and glints on all layers.
    const EffectKind mix[] = {EffectKind::SparkleA, EffectKind::Dust,  EffectKind::SparkleB, EffectKind::SparkleA,
                              EffectKind::Dust,     EffectKind::Bubble, EffectKind::SparkleB, EffectKind::Blink};
    for (int i = 0; i < EffectManager::kEffectCount; ++i) {
        const EffectKind kind = i < 16 ? EffectKind::Waves : mix[i % 8];
        const EffectLayer layer = i < 16 ? EffectLayer::UnderVillagers : static_cast<EffectLayer>(i % 3);
        const int x = 205 + (i * 37) % 540, y = 5 + (i * 53) % 420;
        const bool screen = layer == EffectLayer::Screen;
        effects.AddFull(kind, screen ? x : x + kCameraX, screen ? y : y + kCameraY, 1 + i % 2, true,
                        static_cast<int32_t>(i % 2 ? EffectMotion::Rise : EffectMotion::Still), layer);
    }
    for (auto _ : state) {
        world.display->SetClipRect(205, 5, 795, 480);
        effects.DrawLayer(EffectLayer::UnderVillagers);
        effects.DrawLayer(EffectLayer::OverVillagers);
        world.display->ResetClipRect();
        effects.DrawLayer(EffectLayer::Screen);
        benchmark::DoNotOptimize(world.display->GetImpl()->backBuffer->pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * EffectManager::kEffectCount);
}
BENCHMARK(BM_EffectLayersFrame256)->Unit(benchmark::kMicrosecond);

// Arg 0: the swarm of the unsolved puzzle; 1: the flock following the Golden Child, who
// stands at the end of the tribe's slots.
void BM_ButterflyIslandFrame(benchmark::State& state) {
    BenchWorld world;
    const bool follow = state.range(0) == 1;
    world.game->projects[ProjectId::Butterflies].done = follow;
    VillagerManager& tribe = *VillagerManager::Instance();
    if (follow) {
        Villager& golden = tribe.At(kVillagerSlots - 1);
        golden.exists = true;
        golden.familyId = kGoldenChildFamily;
        golden.x = 1450;
        golden.y = 900;
    }
    ButterflyFlock& flock = *ButterflyFlock::Instance();
    FillGrid(flock.image, 32, 32);
    flock.Place(true);
    world.game->cameraX = flock.sharedPoint.x - 400;
    world.game->cameraY = flock.sharedPoint.y - 240;
    for (auto _ : state) {
        flock.UpdateOnIsland();
        flock.Draw(true);
        benchmark::DoNotOptimize(world.display->GetImpl()->backBuffer->pixels.data());
    }
}
BENCHMARK(BM_ButterflyIslandFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
