// VillageViewBench.cpp: one frame of the village view as the controller runs it, with
// no tick in it: update and draw of a village of 90 on the game's own pictures, its huts
// and fields built, butterflies out and sparkles in the air, the panel showing a selected
// villager.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "bench/VillageViewScene.h"
#include "core/GameState.h"
#include "core/TextTable.h"
#include "framework/Display.h"
#include "framework/DisplayImpl.h"
#include "island/ButterflyFlock.h"
#include "island/IslandProps.h"
#include "island/RegionMap.h"
#include "island/VillagerManager.h"
#include "view/MainGameScreen.h"

namespace {

// A village of 90 that has lived 30 seconds of frames, everyone gathered into the view.
class LivedInVillage : public VillageViewScene {
public:
    LivedInVillage() {
        GameState& gs = *GameState::Instance();
        gs.NewGame();
        TextTable::Instance()->CreateFont();
        std::memset(gs.messagePending, 0, sizeof gs.messagePending);
        gs.statistics.gameStartTime = 1;
        gs.nextEventTime = 200000 + 100000;
        gs.gameSpeed = static_cast<int32_t>(GameSpeed::Normal);
        gs.food = 5000;
        gs.berries = 2000;
        gs.crops = 300;
        for (auto& t : gs.technologyLevels) t.level = 2;
        for (ProjectId p : {ProjectId::RightHut, ProjectId::TopLeftHut, ProjectId::BottomLeftHut,
                            ProjectId::Cemetery, ProjectId::Well, ProjectId::Beach, ProjectId::Butterflies})
            gs.projects[p].done = 1;
        gs.projects[ProjectId::Garden].progress = 40;
        view = new MainGameScreen();
        VillagerManager& vm = *VillagerManager::Instance();
        for (Villager& v : vm.villagers) v.exists = false;
        for (int i = 0; i < 90; ++i) {
            const int age = i % 6 == 0 ? 60 + Random(200) : 300 + Random(500);
            vm.CreateVillager(-1, static_cast<SkillType>(1 + i % 5), 30 + Random(60), Gender::Random, age);
        }
        IslandProps::Instance()->Rebuild();
        RegionMap::Instance()->Rebuild();
        ButterflyFlock::Instance()->Place(true);
        gs.currentScreen = static_cast<int32_t>(ScreenId::MainGame);
        view->SetActive(true);
        vm.SettleAll();
        gs.selectedVillager = 3;
        vm.At(3).selected = true;
        // Into the village's life: a while of frames (with their ticks) before the measured ones.
        for (int i = 0; i < 900; ++i) Frame();
        view->nextTickTime = static_cast<uint32_t>(clock.wallSeconds) + 1000000;
        // Everyone into the view, each going on with what it was doing.
        for (int slot = 0; slot < kVillagerSlots; ++slot) {
            Villager& v = vm.At(slot);
            if (!v.exists) continue;
            v.x = gs.cameraX + 205 + (slot * 41) % 550;
            v.y = gs.cameraY + 5 + (slot * 29) % 410;
        }
        vm.SortDrawOrder();
    }

    // A frame as the controller runs it; the clocks move a second every 30 frames.
    void Frame() {
        view->Update();
        view->Draw();
        if (++frameInSecond == 30) {
            frameInSecond = 0;
            clock.Advance(1);
        }
    }

    int frameInSecond = 0;
};

void BM_VillageViewFrame90(benchmark::State& state) {
    LivedInVillage village;
    if (!village.HasPictures()) {
        state.SkipWithError("the generated pictures are missing");
        return;
    }
    for (auto _ : state) {
        village.Frame();
        benchmark::DoNotOptimize(Display::Get()->GetImpl()->backBuffer->pixels.data());
    }
    state.counters["population"] = GameState::Instance()->Population();
}
BENCHMARK(BM_VillageViewFrame90)->Unit(benchmark::kMicrosecond);

}  // namespace
