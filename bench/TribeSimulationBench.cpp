// TribeSimulationBench.cpp: the simulation tick. The worst catch-up is a day's absence at
// double speed (480 age units for everyone, with five jobs done at once per unit for each
// adult) with a full village of 90 (births stop there), and the same with every one of the
// 256 slots in use; the everyday tick is the 2-second tick of a village of 90 with no
// absence.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/GameState.h"
#include "framework/ApplicationBase.h"
#include "framework/LogFile.h"
#include "island/RegionMap.h"
#include "island/TribeSimulation.h"
#include "island/VillagerManager.h"
#include "platform/Clock.h"
#include "platform/RandomGenerator.h"
#include "platform/System.h"

namespace {

// A village well on its way: huts built, technologies at level 2, food in store, and
// villagers of every age with skills of every kind.
class Village {
public:
    explicit Village(int population) {
        folder_ = std::filesystem::temp_directory_path() / ("korubi-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        kit::SetProgramFolder(folder_.string() + "/");
        kit::SetClock(&clock_);
        kit::RandomGenerator::Seed(2024);
        game_ = GameState::Instance();
        // The game clock well past a day, so that a day's absence lies within it.
        ApplicationBase::Header().clockOrigin = static_cast<int32_t>(clock_.wallSeconds - 200000);
        game_->NewGame();
        game_->statistics.gameStartTime = 1;
        for (auto& t : game_->technologyLevels) t.level = 2;
        for (ProjectId p : {ProjectId::RightHut, ProjectId::TopLeftHut, ProjectId::BottomLeftHut,
                            ProjectId::Cemetery, ProjectId::Well, ProjectId::Beach})
            game_->projects[p].done = 1;
        game_->projects[ProjectId::Lagoon].progress = 40;
        game_->projects[ProjectId::Garden].progress = 40;
        game_->food = 20000;
        game_->berries = 3000;
        game_->crops = 400;
        RegionMap::Instance()->Rebuild();
        VillagerManager& vm = *VillagerManager::Instance();
        for (Villager& v : vm.villagers) v.exists = false;
        for (int i = 0; i < population; ++i) {
            const SkillType skill = static_cast<SkillType>(1 + i % 5);
            int slot = vm.CreateVillager(-1, skill, 30 + Random(60), Gender::Random, 300 + Random(500));
            Villager& v = vm.At(slot);
            v.farmingSkill = std::max(v.farmingSkill, Random(50));
            v.buildingSkill = std::max(v.buildingSkill, Random(50));
        }
        tribe_ = std::make_unique<VillagerSnapshot>();
        std::copy(std::begin(vm.villagers), std::end(vm.villagers), tribe_->villagers);
        record_ = std::make_unique<PlayerVillage>(game_->Village());
        TribeSimulation::Instance();
    }
    ~Village() {
        TribeSimulation::DestroyInstance();
        VillagerManager::DestroyInstance();
        RegionMap::DestroyInstance();
        GameState::DestroyInstance();
        LogFile::DestroyInstance();
        kit::SetClock(nullptr);
        kit::SetProgramFolder("");
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // Back to the village as it was built, everyone last aged awaySeconds ago.
    void Restore(uint32_t awaySeconds, int32_t speed) {
        VillagerManager& vm = *VillagerManager::Instance();
        std::copy(std::begin(tribe_->villagers), std::end(tribe_->villagers), vm.villagers);
        game_->Village() = *record_;
        game_->gameSpeed = speed;
        const uint32_t now = static_cast<uint32_t>(game_->ElapsedSeconds());
        for (Villager& v : vm.villagers) v.lastAgingTime = now - awaySeconds;
        game_->lastTickTime = static_cast<int32_t>(now - awaySeconds);
        game_->nextCropTime = static_cast<int32_t>(now + 3600);
    }

    kit::FakeClock clock_;

private:
    struct VillagerSnapshot {
        Villager villagers[kVillagerSlots];
    };
    std::filesystem::path folder_;
    GameState* game_ = nullptr;
    std::unique_ptr<VillagerSnapshot> tribe_;
    std::unique_ptr<PlayerVillage> record_;
};

void CatchUpADayAtDoubleSpeed(benchmark::State& state) {
    Village village(static_cast<int>(state.range(0)));
    const int32_t doubleSpeed = static_cast<int32_t>(GameSpeed::Double);
    TribeSimulation& sim = *TribeSimulation::Instance();
    int64_t units = 0;
    for (auto _ : state) {
        state.PauseTiming();
        village.Restore(86401, doubleSpeed);
        const int32_t before = VillagerManager::Instance()->At(0).age;
        state.ResumeTiming();
        sim.Tick();
        units += VillagerManager::Instance()->At(0).age - before;
    }
    state.counters["units"] =
        benchmark::Counter(static_cast<double>(units), benchmark::Counter::kAvgIterations);
}
BENCHMARK(CatchUpADayAtDoubleSpeed)->Arg(90)->Arg(kVillagerSlots)->Unit(benchmark::kMillisecond);

void TickWithoutAbsence(benchmark::State& state) {
    Village village(90);
    village.Restore(0, static_cast<int32_t>(GameSpeed::Normal));
    TribeSimulation& sim = *TribeSimulation::Instance();
    sim.Tick();
    for (auto _ : state) {
        // The village view ticks every two seconds; a unit passes every 180 ticks.
        village.clock_.Advance(2);
        sim.Tick();
    }
}
BENCHMARK(TickWithoutAbsence)->Unit(benchmark::kMicrosecond);

}  // namespace
