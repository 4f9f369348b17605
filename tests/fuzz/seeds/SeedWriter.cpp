// SeedWriter.cpp: writes the save-file seeds of the fuzz runs with the game's own code:
// the settings of two players, a village just founded and one that has lived for days.
//     fuzz_seeds <folder>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/GameState.h"
#include "island/RegionMap.h"
#include "island/TribeSimulation.h"
#include "island/VillagerManager.h"
#include "tests/fuzz/targets/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;

bool Keep(const std::string& from, const fs::path& to) {
    std::error_code ec;
    fs::copy_file(FuzzWorld::Get().Folder() + from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) std::fprintf(stderr, "cannot write %s: %s\n", to.c_str(), ec.message().c_str());
    return !ec;
}

// Days away, each begun and ended in the village view,, so that the record holds births, graves,
// skills, projects and a busy script for every villager.
void Live(GameState& gs, VillagerManager& vm, int days) {
    TribeSimulation& sim = *TribeSimulation::Instance();
    kit::FakeClock& clock = FuzzWorld::Get().clock;
    for (int day = 0; day < days; ++day) {
        for (int frame = 1; frame <= 600; ++frame) {
            vm.Update();
            if (frame % 30 == 0) clock.Advance(1);
            if (frame % 60 == 0) sim.Tick();
        }
        clock.Advance(86400);
        sim.Tick();
        vm.SettleAll();
        gs.food += 3000;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const fs::path out = argv[1];
    fs::create_directories(out);
    FuzzWorld::Get().Reset();
    GameState& gs = *GameState::Instance();
    VillagerManager& vm = *VillagerManager::Instance();
    gs.villagerManager = &vm;
    gs.NewGame();
    gs.statistics.gameStartTime = 1;  // the village has been entered
    gs.lastTickTime = gs.ElapsedSeconds();
    std::snprintf(gs.playerName, sizeof gs.playerName, "%s", "Mele");
    std::snprintf(gs.playerNames[0], sizeof gs.playerNames[0], "%s", "Mele");
    std::snprintf(gs.playerNames[1], sizeof gs.playerNames[1], "%s", "Tavita");
    gs.slotUsed[0] = gs.slotUsed[1] = 1;
    gs.currentSlot = 1;
    gs.currentScreen = static_cast<int32_t>(ScreenId::MainGame);
    RegionMap::Instance()->Rebuild();
    bool ok = gs.Save(0) && Keep("Ondara0.brc", out / "settings-two-players.brc");
    ok = ok && gs.Save(1) && Keep("Ondara1.brc", out / "village-founded.brc");
    gs.technologyLevels[Technology::Farming].level = 2;
    Live(gs, vm, 20);
    ok = ok && gs.Save(1) && Keep("Ondara1.brc", out / "village-twenty-days.brc");
    std::printf("population %d, graves %d\n", gs.Population(), gs.GraveCount());
    FuzzWorld::Get().TearDown();
    return ok ? 0 : 1;
}
