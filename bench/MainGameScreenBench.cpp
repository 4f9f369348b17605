// MainGameScreenBench.cpp: one frame of the village view as the controller runs it
// (Screen::Update and Screen::Draw) on a headless display, with the generated pictures:
// 90 villagers walking and working, the props of an advanced village, a busy effect list.
// Once without the 2-second tick (the frames between ticks) and once with it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "bench/VillageViewScene.h"
#include "core/GameState.h"
#include "core/TextTable.h"
#include "framework/Display.h"
#include "framework/DisplayImpl.h"
#include "island/ButterflyFlock.h"
#include "island/EffectManager.h"
#include "island/IslandProps.h"
#include "island/RegionMap.h"
#include "island/VillagerManager.h"
#include "view/MainGameScreen.h"

namespace {

// The advanced village of 90 with its effects, the camera over its middle.
class AdvancedVillage : public VillageViewScene {
public:
    AdvancedVillage() {
        game = GameState::Instance();
        TextTable::Instance()->CreateFont();
        view = new MainGameScreen();
        game->NewGame();
        AdvanceTheVillage();
        PopulateTheVillage();
        FillTheEffects();
        game->cameraX = 500;
        game->cameraY = 480;
        view->SetActive(true);
        // No event, lesson or message opens a dialog in the middle of the measurement.
        game->nextEventTime = INT32_MAX;
        std::memset(game->messagePending, 0, sizeof game->messagePending);
        view->Update();  // the first frame's tick, outside the measurement
        view->Draw();
    }

    // Every project done but the cave, every technology at its top level.
    void AdvanceTheVillage() {
        for (ProjectId id : kPuzzleProjects)
            if (id != ProjectId::Cave) game->projects[id].done = 1;
        for (ProjectId id :
             {ProjectId::TopLeftHut, ProjectId::BottomLeftHut, ProjectId::Cemetery, ProjectId::School})
            game->projects[id].done = 1;
        for (auto& t : game->technologyLevels) t.level = 3;
        game->food = 5000;
        game->berries = 900;
        game->crops = 300;
        for (int i = 0; i < 30; ++i) {
            std::snprintf(game->graves[i].name, sizeof game->graves[i].name, "Elder %i", i);
            game->graves[i].ageAtDeath = 900;
        }
        IslandProps::Instance()->Rebuild();
        RegionMap::Instance()->Rebuild();
        ButterflyFlock::Instance()->Place(true);
    }

    // 90 villagers around the view: a third working, the others wandering about.
    void PopulateTheVillage() {
        VillagerManager& vm = *VillagerManager::Instance();
        for (int slot = 0; slot < kVillagerSlots; ++slot) vm.At(slot).exists = false;
        for (int i = 0; i < 90; ++i) {
            const int age = i % 6 == 0 ? 100 + Random(170) : 300 + Random(500);
            const int slot = vm.CreateVillager(-1, SkillType::None, 0, Gender::Random, age);
            Villager& v = vm.At(slot);
            v.processedAge = v.age;
            v.x = 650 + (i * 47) % 600;
            v.y = 500 + (i * 31) % 500;
            vm.ClearSteps(slot);
            if (v.IsChild()) continue;
            switch (i % 3) {
                case 0:
                    vm.StartForaging(slot);
                    break;
                case 1:
                    vm.StartResearching(slot, true);
                    break;
                default:
                    vm.StartBoredWalk(slot);
                    break;
            }
        }
        vm.SelectVillager(4);
    }

    // 120 looping effects on the three layers, over the view.
    void FillTheEffects() {
        EffectManager& effects = *EffectManager::Instance();
        const EffectKind kinds[] = {EffectKind::SparkleA, EffectKind::SparkleB, EffectKind::Dust,
                                    EffectKind::Bubble,   EffectKind::Waves,    EffectKind::YellowSparkle};
        for (int i = 0; i < 120; ++i) {
            const int layer = i % 3;
            const int x = layer == 2 ? 20 + (i * 37) % 760 : 700 + (i * 37) % 600;
            const int y = layer == 2 ? 20 + (i * 23) % 560 : 500 + (i * 23) % 450;
            effects.AddFull(kinds[i % 6], x, y, 1 + i % 3, true, 0, layer);
        }
    }

    GameState* game = nullptr;
};

void BM_MainGameScreenFrame(benchmark::State& state) {
    AdvancedVillage scene;
    if (!scene.HasPictures()) state.SkipWithError("the generated pictures are missing");
    for (auto _ : state) {
        scene.view->nextTickTime = UINT32_MAX;
        scene.view->Update();
        scene.view->Draw();
        benchmark::DoNotOptimize(Display::Get()->GetImpl()->backBuffer->pixels.data());
    }
    state.counters["population"] = scene.game->Population();
}
BENCHMARK(BM_MainGameScreenFrame)->Unit(benchmark::kMicrosecond);

// The frame of the 2-second tick: music, the simulation tick, the props and the rest.
void BM_MainGameScreenFrameWithTick(benchmark::State& state) {
    AdvancedVillage scene;
    if (!scene.HasPictures()) state.SkipWithError("the generated pictures are missing");
    for (auto _ : state) {
        scene.view->nextTickTime = 0;
        scene.view->Update();
        scene.view->Draw();
        benchmark::DoNotOptimize(Display::Get()->GetImpl()->backBuffer->pixels.data());
    }
    state.counters["population"] = scene.game->Population();
}
BENCHMARK(BM_MainGameScreenFrameWithTick)->Unit(benchmark::kMicrosecond);

}  // namespace
