// SeedWriter.cpp: writes seeds of the fuzz runs with the game's own code and data: for
// save_file the settings of two players, a village just founded and one that has lived
// for days; for event_text the event texts with placeholders and the longest names.
//     fuzz_seeds <save_file|event_text> <folder>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/GameState.h"
#include "core/TextTable.h"
#include "island/RegionMap.h"
#include "island/TribeSimulation.h"
#include "island/VillagerManager.h"
#include "island/VillagerNames.h"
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

bool WriteSaves(const fs::path& out) {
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
    return ok;
}

// The longest name of a comma-terminated name list.
std::string LongestName(const char* list) {
    std::string longest;
    for (const char* p = list; *p;) {
        const char* comma = std::strchr(p, ',');
        if (!comma) break;
        if (static_cast<size_t>(comma - p) > longest.size()) longest.assign(p, comma);
        p = comma + 1;
    }
    return longest;
}

// One input of the event target: flags, number, name, a separator, the template.
bool WriteEventSeed(const fs::path& file, uint8_t flags, const std::string& name, const char* templ) {
    std::string bytes(1, static_cast<char>(flags));
    bytes += std::string("\0\0\x01\x2c", 4);  // the number 300
    bytes += name;
    bytes += '\x01';
    bytes += templ;
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// Every text of the table with a placeholder, with the longest female and male names.
bool WriteEventSeeds(const fs::path& out) {
    const std::string names[2] = {LongestName(kMaleNames), LongestName(kFemaleNames)};
    bool ok = true;
    int written = 0;
    for (size_t i = 0; i < kTextRecordCount; ++i) {
        const char* text = kTextRecords[i].english;
        if (!text || !std::strpbrk(text, "*^&+=|~@#")) continue;
        const int female = written % 2;
        // Buffer sizes in turn from the smallest to the news dialog's.
        const uint8_t flags = static_cast<uint8_t>(female | (written % 8) << 1);
        ok = WriteEventSeed(out / ("text-" + std::to_string(kTextRecords[i].id)), flags, names[female], text) && ok;
        ++written;
    }
    std::printf("%d event texts\n", written);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <save_file|event_text> <folder>\n", argv[0]);
        return 2;
    }
    const std::string target = argv[1];
    const fs::path out = argv[2];
    fs::create_directories(out);
    if (target == "save_file") return WriteSaves(out) ? 0 : 1;
    if (target == "event_text") return WriteEventSeeds(out) ? 0 : 1;
    std::fprintf(stderr, "no seeds for %s\n", target.c_str());
    return 2;
}
