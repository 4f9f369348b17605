// VillagerDrawBench.cpp: the tribe's part of a village-view frame: VillagerManager::DrawAll
// for 90 villagers inside the view's clip on a headless display: walkers and workers with
// their shadows, heads and carried things, children scaled by age, a selected and a held
// villager, swimmers and corpses. The sheets are built in memory at the game's sizes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "bench/BenchSheets.h"
#include "core/GameState.h"
#include "framework/ApplicationBase.h"
#include "framework/Display.h"
#include "framework/DisplayImpl.h"
#include "framework/FrameGridImage.h"
#include "framework/Image.h"
#include "framework/ImageImpl.h"
#include "framework/TiledImage.h"
#include "island/EffectManager.h"
#include "island/RegionMap.h"
#include "island/VillagerManager.h"
#include "platform/Clock.h"
#include "platform/RandomGenerator.h"

namespace {

// A tiled sheet of tiles of 16 x 10 (bodies) or 9 x 10 (actions) frames of 40 x 65.
void FillTiles(FrameGridImage* sheet, int framesAcross) {
    for (int i = 0; i < sheet->tilesAcross * sheet->tilesDown; ++i)
        Attach(sheet->tiles[i], FigureSheet(framesAcross, 10, 40, 65));
    sheet->frameWidth = 40;
    sheet->frameHeight = 65;
    sheet->tileWidth = framesAcross * 40;
    sheet->tileHeight = 650;
    sheet->framesPerTileAcross = framesAcross;
    sheet->framesPerTileDown = 10;
}

void FillSheets(VillagerManager& vm) {
    FillTiles(vm.femaleBodySheet, 16);
    FillTiles(vm.maleBodySheet, 16);
    FillTiles(vm.femaleActionSheet, 9);
    FillTiles(vm.maleActionSheet, 9);
    FillGrid(vm.femaleHeadSheet, 40, 65);
    FillGrid(vm.maleHeadSheet, 40, 65);
    FillGrid(vm.carryingSheet, 40, 40);
    FillGrid(vm.skeletonSheet, 40, 65);
    FillGrid(vm.rippleSheet, 64, 48);
    Attach(vm.shadowImage->GetImpl(), FigureSheet(1, 1, 66, 56));
    Attach(vm.focusCircleImage->GetImpl(), FigureSheet(1, 1, 66, 56));
}

// 90 villagers over the visible part of the island, in the mix of a busy village.
void PopulateVillage(VillagerManager& vm, RegionMap& map, int cameraX, int cameraY) {
    const AnimMode modes[] = {AnimMode::Walk, AnimMode::Walk,      AnimMode::WorkPose,
                              AnimMode::Pose, AnimMode::StandPose, AnimMode::SecondWorkPose};
    for (int i = 0; i < 90; ++i) {
        const int age = i % 5 == 0 ? 40 + Random(240) : 300 + Random(500);
        const int slot = vm.CreateVillager(-1, SkillType::None, 0, Gender::Random, age);
        vm.ClearSteps(slot);
        Villager& v = vm.At(slot);
        v.x = cameraX + 205 + (i * 41) % 550;
        v.y = cameraY + 5 + (i * 29) % 410;
        v.animMode = modes[i % 6];
        v.facing = i % 4;
        v.animFrame = i % 4;
        v.headColumn = i % 7;
        v.carriedItem = i % 3 == 0 ? static_cast<CarriedItem>(i % 15) : CarriedItem::None;
        if (i % 30 == 7) v.health = 0;  // three corpses
        if (i % 30 == 11) {             // three swimmers
            v.age = 500;
            map.FillSpot(Rect(v.x + 10, v.y + 55, v.x + 30, v.y + 75), MapSpot::Water);
        }
    }
    vm.At(1).selected = true;
    vm.At(2).held = true;
    vm.SortDrawOrder();
}

void BM_VillagerDrawAll90(benchmark::State& state) {
    kit::FakeClock clock;
    kit::SetClock(&clock);
    kit::RandomGenerator::Seed(5);
    Display* display = Display::CreateHeadless(800, 600);
    GameState& game = *GameState::Instance();
    ApplicationBase::Header().clockOrigin = static_cast<int32_t>(clock.wallSeconds - 10000);
    RegionMap& map = *RegionMap::Instance();
    map.cells.fill(static_cast<int32_t>(MapSpot::Ground));
    VillagerManager& vm = *VillagerManager::Instance();
    FillSheets(vm);
    game.cameraX = 600;
    game.cameraY = 500;
    PopulateVillage(vm, map, game.cameraX, game.cameraY);

    for (auto _ : state) {
        display->SetClipRect(205, 5, 795, 480);
        vm.DrawAll();
        display->ResetClipRect();
        benchmark::DoNotOptimize(display->GetImpl()->backBuffer->pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * 90);

    VillagerManager::DestroyInstance();
    RegionMap::DestroyInstance();
    EffectManager::DestroyInstance();
    GameState::DestroyInstance();
    Display::DestroyInstance();
    kit::SetClock(nullptr);
}
BENCHMARK(BM_VillagerDrawAll90)->Unit(benchmark::kMicrosecond);

}  // namespace
