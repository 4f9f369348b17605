// IslandPropsPicturesTest.cpp: not a test but a tool: the island window drawn headless with
// the generated tiles and props, at each group of props, for a new village, the fullest
// village under way and a finished one, written as PNG files to look at. Run with
// KORUBI_PROP_PICTURES naming a folder and --gtest_also_run_disabled_tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/GameState.h"
#include "framework/Display.h"
#include "framework/DisplayImpl.h"
#include "framework/LogFile.h"
#include "island/IslandMapTiles.h"
#include "island/IslandProps.h"
#include "island/VillagerManager.h"
#include "tests/support/FullestVillage.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/TestSupport.h"

namespace {

// The village view's island window on the screen.
constexpr int kLeft = 205, kTop = 5, kRight = 795, kBottom = 480;

// A camera (the world point at screen (0, 0)) for each group of props.
struct Group {
    const char* name;
    int cameraX, cameraY;
};
constexpr Group kGroups[] = {
    {"huts-west", 0, 800},           {"right-hut-and-store", 600, 830}, {"field", 150, 900},
    {"beach", 0, 1150},              {"creek-and-lagoon", -150, -5},    {"berries-and-well", 420, 120},
    {"idol-and-school", 150, 470},   {"garden", 885, 650},              {"temple-and-treasure", 885, 1000},
    {"burial-ground", 885, 0},       {"cave", 750, -5},
};

void NewVillage(GameState& g) {
    g.difficulty = static_cast<int32_t>(Difficulty::Normal);
    g.NewGame();
}

// The fullest village, with its mushroom where the lesson puts it.
void FullestVillage(GameState& g) {
    MakeFullestVillage(g);
    g.mushroomX = 724;
    g.mushroomY = 220;
}

TEST(IslandPropsPictures, DISABLED_TheGroupsOfANewTheFullestAndAFinishedVillage) {
    const char* out = std::getenv("KORUBI_PROP_PICTURES");
    if (!out || !*out) GTEST_SKIP() << "KORUBI_PROP_PICTURES names no folder";
    std::filesystem::create_directories(out);
    TempProgramFolder folder;
    std::filesystem::create_directory_symlink(SourceDir() + "/images", folder.File("images"));

    const struct {
        const char* name;
        void (*make)(GameState&);
    } villages[] = {{"new", NewVillage}, {"fullest", FullestVillage}, {"finished", MakeFinishedVillage}};

    Display* display = Display::CreateHeadless(800, 600);
    GameState& gs = *GameState::Instance();
    {
        IslandMapTiles tiles;
        tiles.Load();
        IslandProps& props = *IslandProps::Instance();
        for (const auto& village : villages) {
            village.make(gs);
            props.Rebuild();
            for (const Group& group : kGroups) {
                gs.cameraX = group.cameraX;
                gs.cameraY = group.cameraY;
                display->FillRect(Rect(0, 0, 800, 600), 0.0f, 0.0f, 0.0f, 1.0f);
                display->SetClipRect(kLeft, kTop, kRight, kBottom);
                tiles.Draw(gs.cameraX, gs.cameraY);
                props.Draw();
                display->ResetClipRect();
                WriteSurfacePng(*display->GetImpl()->backBuffer,
                                std::string(out) + "/" + village.name + "-" + group.name + ".png", kLeft, kTop,
                                kRight - kLeft, kBottom - kTop);
            }
        }
    }
    IslandProps::DestroyInstance();
    VillagerManager::DestroyInstance();
    GameState::DestroyInstance();
    Display::DestroyInstance();
    LogFile::DestroyInstance();
}

}  // namespace
