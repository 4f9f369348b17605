// VillageViewBench.cpp: one frame of the village view as the controller runs it, with
// no tick in it: update and draw of a village of 90 on the game's own pictures, its huts
// and fields built, butterflies out and sparkles in the air, the panel showing a selected
// villager. Run from the source folder (its images/ and sounds/ are the game's data).
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "core/GameState.h"
#include "core/SoundManager.h"
#include "core/TextTable.h"
#include "framework/ApplicationBase.h"
#include "framework/Display.h"
#include "framework/DisplayImpl.h"
#include "framework/InputDispatcher.h"
#include "framework/LogFile.h"
#include "island/AmbientSounds.h"
#include "island/ButterflyFlock.h"
#include "island/EffectManager.h"
#include "island/IslandProps.h"
#include "island/RegionMap.h"
#include "island/TribeSimulation.h"
#include "island/VillagerManager.h"
#include "platform/Clock.h"
#include "platform/RandomGenerator.h"
#include "platform/System.h"
#include "view/MainGameScreen.h"

namespace {

class VillageView {
public:
    VillageView() {
        kit::SetClock(&clock);
        kit::RandomGenerator::Seed(11);
        // A folder of its own for the log and saves, with the game's data linked in.
        folder = std::filesystem::temp_directory_path() / ("korubi-view-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        for (const char* data : {"images", "sounds"})
            std::filesystem::create_directory_symlink(std::filesystem::current_path() / data, folder / data);
        kit::SetProgramFolder(folder.string() + "/");
        Display::CreateHeadless(800, 600);
        GameState& gs = *GameState::Instance();
        ApplicationBase::Header().clockOrigin = static_cast<int32_t>(clock.wallSeconds - 200000);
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
        for (ProjectId p : {ProjectId::RightHut, ProjectId::TopLeftHut, ProjectId::BottomLeftHut, ProjectId::Cemetery,
                            ProjectId::Well, ProjectId::Beach, ProjectId::Butterflies})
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
    ~VillageView() {
        if (view->IsActive()) view->SetActive(false);
        delete view;
        for (auto destroy : {&ButterflyFlock::DestroyInstance, &RegionMap::DestroyInstance, &IslandProps::DestroyInstance,
                             &AmbientSounds::DestroyInstance, &EffectManager::DestroyInstance,
                             &TribeSimulation::DestroyInstance, &VillagerManager::DestroyInstance,
                             &TextTable::DestroyInstance, &SoundManager::DestroyInstance, &Display::DestroyInstance,
                             &InputDispatcher::DestroyInstance, &GameState::DestroyInstance, &LogFile::DestroyInstance})
            destroy();
        kit::SetClock(nullptr);
        kit::SetProgramFolder("");
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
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

    kit::FakeClock clock;
    std::filesystem::path folder;
    MainGameScreen* view = nullptr;
    int frameInSecond = 0;
};

bool HasData() { return std::filesystem::exists("images") && std::filesystem::exists("sounds"); }

void BM_VillageViewFrame90(benchmark::State& state) {
    if (!HasData()) {
        state.SkipWithError("run from the source folder: images/ and sounds/ are needed");
        return;
    }
    VillageView village;
    for (auto _ : state) {
        village.Frame();
        benchmark::DoNotOptimize(Display::Get()->GetImpl()->backBuffer->pixels.data());
    }
    state.counters["population"] = GameState::Instance()->Population();
}
BENCHMARK(BM_VillageViewFrame90)->Unit(benchmark::kMicrosecond);

}  // namespace
