// SaveFileTarget.cpp: a save file from outside (copied from another machine, damaged,
// hostile): the settings record and the village record are read, repaired and put to
// use the way the game does, and what the game then writes must load again.
#include <cstring>
#include <memory>

#include "core/GameState.h"
#include "island/RegionMap.h"
#include "island/TribeSimulation.h"
#include "island/VillagerManager.h"
#include "tests/fuzz/targets/FuzzSupport.h"
#include "tests/fuzz/targets/FuzzTargets.h"

namespace {

constexpr int kFrames = 300;          // ten seconds of the village view
constexpr int kFramesPerTick = 60;    // the view ticks every two seconds
constexpr int kFramesPerSecond = 30;

// The settings as the game saves them must come back through a load unchanged.
void CheckSettingsRoundTrip(GameState& gs) {
    const GameSettings before = gs.Settings();
    FUZZ_CHECK(gs.Save(0));
    FUZZ_CHECK(gs.Load(0));
    FUZZ_CHECK(std::memcmp(&before, &gs.Settings(), sizeof before) == 0);
}

// The village the game writes is read back byte for byte, and the repair of a load leaves
// it as it is.
void CheckVillageRoundTrip(GameState& gs, VillagerManager& vm) {
    FUZZ_CHECK(gs.Save(1));
    auto written = std::make_unique<PlayerVillage>(gs.Village());
    auto read = std::make_unique<PlayerVillage>();
    FUZZ_CHECK(gs.ReadSave(read.get(), sizeof(PlayerVillage), 1));
    FUZZ_CHECK(std::memcmp(read.get(), written.get(), sizeof(PlayerVillage)) == 0);
    gs.RepairLoadedVillage();
    FUZZ_CHECK(std::memcmp(&gs.Village(), written.get(), sizeof(PlayerVillage)) == 0);
    FUZZ_CHECK(gs.Load(1));
    for (int i = 0; i < kVillagerSlots; ++i) FUZZ_CHECK(VillagerManager::IsSlot(vm.drawOrder[i]));
}

}  // namespace

int FuzzSaveFile(const uint8_t* data, size_t size) {
    FuzzInput input;
    // The same bytes stand for the settings (slot 0) and for the village of slot 1: the
    // header's record size tells which of the two the file can be.
    input.world.WriteFile("Ondara0.brc", data, size);
    input.world.WriteFile("Ondara1.brc", data, size);

    GameState& gs = *GameState::Instance();  // loads the settings, or takes the defaults
    FUZZ_CHECK(gs.currentSlot >= 0 && gs.currentSlot <= kPlayerSlots);
    for (const auto& name : gs.playerNames) FUZZ_CHECK(std::memchr(name, '\0', sizeof name) != nullptr);
    CheckSettingsRoundTrip(gs);

    gs.slotUsed[0] = 1;
    gs.currentSlot = 1;
    VillagerManager& vm = *VillagerManager::Instance();
    if (!gs.Load(1)) return 0;
    FUZZ_CHECK(gs.villagerManager == &vm);
    gs.currentScreen = static_cast<int32_t>(ScreenId::MainGame);
    RegionMap::Instance()->Rebuild();

    // The village view: the first tick catches up the time since the file's last tick,
    // then frames with a tick every two seconds.
    TribeSimulation& sim = *TribeSimulation::Instance();
    sim.Tick();
    for (int frame = 1; frame <= kFrames; ++frame) {
        vm.Update();
        if (frame % kFramesPerSecond == 0) input.world.clock.Advance(1);
        if (frame % kFramesPerTick == 0) sim.Tick();
    }
    CheckVillageRoundTrip(gs, vm);
    return 0;
}
