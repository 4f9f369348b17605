// StatisticsWindowTest.cpp: the statistics dialog in the real SDL window with the game's
// own pictures, against our score service on loopback, for a look under Xvfb. It waits for
// real input (Refresh, then OK), so it is not part of the unattended runs:
//   DISPLAY=:96 build/tests/tests_app --gtest_also_run_disabled_tests --gtest_filter='StatisticsWindow.*'
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>

#include "core/GameState.h"
#include "core/TextTable.h"
#include "framework/BurweedFont.h"
#include "framework/Display.h"
#include "framework/InputDispatcher.h"
#include "framework/LogFile.h"
#include "island/VillagerManager.h"
#include "platform/VideoBackend.h"
#include "platform/sdl/SdlVideoBackend.h"
#include "screens/NoticeBanner.h"
#include "screens/StatisticsDialog.h"
#include "tests/support/ScoreService.h"
#include "tests/support/TestSupport.h"

namespace {

constexpr int kFrameLimit = 30 * 120;  // two minutes of frames, then it gives up

// A plain dark backdrop where the puzzles screen would be.
class Backdrop : public Screen {
public:
    void OnDraw() override {
        Display::Get()->FillRect(Rect(0, 0, 800, 600), 0.1f, 0.25f, 0.2f, 1.0f);
        if (++frames == kFrameLimit) Display::Get()->RequestQuit();
    }
    int frames = 0;
};

TEST(StatisticsWindow, DISABLED_RefreshInTheRealWindow) {
    const std::string source = SourceDir();
    TempProgramFolder folder;
    ASSERT_EQ(::symlink((source + "/images").c_str(), folder.File("images").c_str()), 0);
    ASSERT_EQ(::symlink((source + "/sounds").c_str(), folder.File("sounds").c_str()), 0);
    NoProxyScope noProxy;
    ScoreService service(folder.Path());
    ASSERT_TRUE(service.Running());
    WriteScoreSettings(folder.Path(), "ScoreServer=" + service.Address() + "\n");
    // A few villages before ours, so the ranks say something.
    for (int i = 0; i < 3; ++i) {
        GameState* g = GameState::Instance();
        std::snprintf(g->playerName, sizeof g->playerName, "Neighbour %d", i);
        g->statistics.gameStartTime = i;
        g->statistics.pointsEarned = 100 * (i + 1);
        g->statistics.foodGathered = 900 - 300 * i;
        StatisticsDialog seed(0);
        seed.UploadStatistics();
        while (seed.IsUploading()) seed.OnUpdate();
        GameState::DestroyInstance();
    }

    GameState* game = GameState::Instance();
    std::strcpy(game->playerName, "Ayla");
    game->statistics.gameStartTime = game->ElapsedSeconds() - 5 * 3600;
    game->statistics.pointsEarned = 250;
    game->statistics.babiesMade = 7;
    game->statistics.foodGathered = 640;
    game->statistics.peopleCured = 3;
    game->statistics.maxPopulation = 14;
    game->statistics.oldestVillager = 61;
    game->statistics.eventsSeen = 9;
    game->statistics.twinsBorn = 1;
    for (ProjectId p : {ProjectId::Well, ProjectId::RightHut, ProjectId::Beach}) game->projects[p].done = 1;

    kit::SdlVideoBackend video;
    kit::SetVideoBackend(&video);
    Display* display = Display::Create(800, 600, "Korubi", true, 16);
    ASSERT_NE(display, nullptr);
    TextTable::Instance()->CreateFont();
    BurweedFont* titleFont = new BurweedFont();
    display->SetDefaultFont(titleFont);
    {
        Backdrop back;
        back.SetActive(true);
        StatisticsDialog dialog(0);
        dialog.DoModal(&back, false);
        back.SetActive(false);
    }
    NoticeBanner::DestroyInstance();
    TextTable::DestroyInstance();
    display->SetDefaultFont(nullptr);
    delete titleFont;
    Display::DestroyInstance();
    InputDispatcher::DestroyInstance();
    GameState::DestroyInstance();
    VillagerManager::DestroyInstance();
    LogFile::DestroyInstance();
    kit::SetVideoBackend(nullptr);
}

}  // namespace
