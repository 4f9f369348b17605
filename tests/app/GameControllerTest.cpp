// GameControllerTest.cpp: the controller's loading steps, screen switching, autosave,
// sound pause on activation and shutdown saves, over the null window backend.
#include <gtest/gtest.h>

#include "app/GameController.h"
#include "core/GameState.h"
#include "core/SoundManager.h"
#include "core/TextTable.h"
#include "framework/Display.h"
#include "framework/InputDispatcher.h"
#include "framework/InputEvents.h"
#include "framework/MusicTrack.h"
#include "framework/Screen.h"
#include "framework/SoundEffect.h"
#include "island/ButterflyFlock.h"
#include "island/TribeSimulation.h"
#include "island/VillagerManager.h"
#include "platform/System.h"
#include "screens/LoadingScreen.h"
#include "screens/SplashScreen.h"
#include "tests/support/TestSupport.h"

namespace {

class GameControllerTest : public GameTestBase {
protected:
    GameControllerTest() {
        gs = GameState::Create();
        controller = new GameController();
    }
    ~GameControllerTest() override {
        controller->Shutdown();
        delete controller;
        SoundManager::DestroyInstance();
        GameState::DestroyInstance();
        InputDispatcher::DestroyInstance();
    }
    void Frame() {
        controller->Update();
        controller->Draw();
        Display::Get()->Flip();
    }
    GameState* gs;
    GameController* controller;
};

TEST_F(GameControllerTest, StartsOnTheSplashScreen) {
    ASSERT_TRUE(controller->Init());
    ASSERT_NE(Display::Get(), nullptr);
    EXPECT_NE(Display::Get()->GetDefaultFont(), nullptr);
    Frame();
    ASSERT_NE(controller->GetSplashScreen(), nullptr);
    EXPECT_TRUE(controller->GetSplashScreen()->IsActive());
    EXPECT_EQ(gs->currentScreen, static_cast<int>(ScreenId::Splash));
}

TEST_F(GameControllerTest, LoadingStepsBuildTheGameOneFramePerStep) {
    ASSERT_TRUE(controller->Init());
    gs->SetCurrentScreen(ScreenId::Loading);
    for (int frame = 1; frame <= 7; ++frame) {
        SCOPED_TRACE(frame);
        Frame();
        EXPECT_EQ(controller->LoadingStep(), frame);
        ASSERT_NE(controller->GetLoadingScreen(), nullptr);
        // The step sets 20, 30, ... 80; the screen's own update adds one.
        EXPECT_EQ(controller->GetLoadingScreen()->Progress(), frame * 10 + 11);
        // Players and the current village exist from the third loading frame on.
        EXPECT_EQ(gs->villagerManager != nullptr, frame >= 3);
    }
    EXPECT_EQ(controller->GetSplashScreen(), nullptr);  // deleted when loading activated
    // The loading screen then counts on by itself and leaves at 99 for the main menu
    // (no game in progress).
    int frames = 7;
    while (gs->currentScreen == static_cast<int>(ScreenId::Loading) && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 25);
    EXPECT_EQ(gs->currentScreen, static_cast<int>(ScreenId::MainMenu));
    EXPECT_TRUE(gs->noPlayer);  // a fresh folder: a new unnamed village
    EXPECT_TRUE(folder.Exists("Ondara0.brc"));
}

// The detail screen is built in loading step 3, the puzzles in step 4 and the technologies
// in step 6, each once; shutdown deletes them.
TEST_F(GameControllerTest, LoadingBuildsTheInformationScreensAtTheirSteps) {
    ASSERT_TRUE(controller->Init());
    gs->SetCurrentScreen(ScreenId::Loading);
    const ScreenId ids[] = {ScreenId::VillagerDetail, ScreenId::Puzzles, ScreenId::Technologies};
    const int builtBy[] = {3, 4, 6};
    Screen* built[3] = {};
    for (int frame = 1; frame <= 8; ++frame) {
        SCOPED_TRACE(frame);
        Frame();
        for (int i = 0; i < 3; ++i) {
            Screen* screen = controller->ScreenFor(static_cast<int32_t>(ids[i]));
            EXPECT_EQ(screen != nullptr, frame > builtBy[i]);
            if (frame == builtBy[i] + 1) built[i] = screen;
            if (built[i]) {
                EXPECT_EQ(screen, built[i]);
            }
        }
    }
}

TEST_F(GameControllerTest, AnUnknownScreenIdDrawsNothingAndStillAutosaves) {
    ASSERT_TRUE(controller->Init());
    gs->SetCurrentScreen(ScreenId::Loading);
    for (int i = 0; i < 3; ++i) Frame();
    gs->currentScreen = 7;
    kit::RemoveFile(folder.File("Ondara0.brc"));
    Frame();
    EXPECT_FALSE(folder.Exists("Ondara0.brc"));
    time.clock.wallSeconds += 601;
    Frame();
    EXPECT_TRUE(folder.Exists("Ondara0.brc"));
}

TEST_F(GameControllerTest, ActivationPausesAndRestoresTheSound) {
    ASSERT_TRUE(controller->Init());
    InputDispatcher::Instance()->Broadcast(MessageId::Activation, 0);
    EXPECT_TRUE(SoundEffect::effectsPaused);
    EXPECT_TRUE(MusicTrack::musicPaused);
    InputDispatcher::Instance()->Broadcast(MessageId::Activation, 1);
    EXPECT_FALSE(SoundEffect::effectsPaused);
    EXPECT_FALSE(MusicTrack::musicPaused);
}

TEST_F(GameControllerTest, QuittingBeforeThePlayersLoadedWritesNoVillage) {
    ASSERT_TRUE(controller->Init());
    Frame();
    controller->Shutdown();
    EXPECT_FALSE(folder.Exists("Ondara1.brc"));
    EXPECT_TRUE(folder.Exists("Ondara0.brc"));
}

TEST_F(GameControllerTest, ShutdownSavesTheCurrentPlayer) {
    ASSERT_TRUE(controller->Init());
    gs->SetCurrentScreen(ScreenId::Loading);
    for (int i = 0; i < 3; ++i) Frame();
    gs->slotUsed[1] = 1;
    gs->currentSlot = 2;
    controller->Shutdown();
    EXPECT_EQ(folder.ReadBytes("Ondara2.brc").size(), 43840u);
    EXPECT_FALSE(folder.Exists("Ondara22.brc"));  // no backup at shutdown
}

TEST_F(GameControllerTest, ShutdownDestroysTheSharedSingletons) {
    ASSERT_TRUE(controller->Init());
    gs->SetCurrentScreen(ScreenId::Loading);
    for (int i = 0; i < 3; ++i) Frame();
    // The tick keeps references to the tribe and the log: left behind, it would outlive them.
    TribeSimulation::Instance();
    controller->Shutdown();
    EXPECT_FALSE(TribeSimulation::Exists());
    EXPECT_FALSE(VillagerManager::Exists());
    EXPECT_FALSE(TextTable::Exists());
}

// The menu is built in loading step 2, the help screen in step 4; the loading screen
// leaves for the menu, which comes up with its butterflies placed.
TEST_F(GameControllerTest, TheMenuAndTheHelpAreBuiltWhileLoading) {
    ASSERT_TRUE(controller->Init());
    gs->SetCurrentScreen(ScreenId::Loading);
    for (int frame = 1; frame <= 7; ++frame) {
        SCOPED_TRACE(frame);
        Frame();
        EXPECT_EQ(controller->ScreenFor(static_cast<int>(ScreenId::MainMenu)) != nullptr, frame >= 3);
        EXPECT_EQ(controller->ScreenFor(static_cast<int>(ScreenId::Help)) != nullptr, frame >= 5);
    }
    while (gs->currentScreen == static_cast<int>(ScreenId::Loading)) Frame();
    Frame();
    Screen* menu = controller->ScreenFor(static_cast<int>(ScreenId::MainMenu));
    EXPECT_TRUE(menu->IsActive());
    EXPECT_TRUE(ButterflyFlock::Instance()->IsPlaced());
    EXPECT_EQ(controller->GetLoadingScreen(), nullptr);
}

// Asking for screen 21 makes both intro pages, which live until the village view comes
// up; asking for 20 makes the ending, which goes as soon as another screen is current.
TEST_F(GameControllerTest, TheStoryPagesAreMadeOnDemand) {
    ASSERT_TRUE(controller->Init());
    gs->SetCurrentScreen(ScreenId::Loading);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(controller->ScreenFor(static_cast<int>(ScreenId::Intro)), nullptr);
    EXPECT_EQ(controller->ScreenFor(static_cast<int>(ScreenId::GameWon)), nullptr);

    gs->SetCurrentScreen(ScreenId::Intro);
    Frame();
    Screen* intro = controller->ScreenFor(static_cast<int>(ScreenId::Intro));
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->IsActive());
    EXPECT_NE(controller->ScreenFor(static_cast<int>(ScreenId::IntroQuestion)), nullptr);
    gs->SetCurrentScreen(ScreenId::IntroQuestion);
    Frame();
    EXPECT_EQ(controller->ScreenFor(static_cast<int>(ScreenId::Intro)), intro);  // kept

    gs->SetCurrentScreen(ScreenId::GameWon);
    Frame();
    Screen* ending = controller->ScreenFor(static_cast<int>(ScreenId::GameWon));
    ASSERT_NE(ending, nullptr);
    EXPECT_TRUE(ending->IsActive());
    ending->SetActive(false);
    gs->SetCurrentScreen(ScreenId::MainMenu);
    Frame();
    EXPECT_EQ(controller->ScreenFor(static_cast<int>(ScreenId::GameWon)), nullptr);

    // The village view deletes both intro pages when it comes up; a later visit to 21
    // makes them afresh. No tutorial box may wait there for a click that never comes, and
    // an island event due on the first tick is answered by the quit request.
    for (Flag8& pending : gs->messagePending) pending = 0;
    for (QueuedMessage& m : gs->messageQueue) m = QueuedMessage{0, 0};
    Display::Get()->RequestQuit();
    gs->SetCurrentScreen(ScreenId::MainGame);
    Frame();
    if (controller->ScreenFor(static_cast<int>(ScreenId::MainGame))) {
        EXPECT_EQ(controller->ScreenFor(static_cast<int>(ScreenId::Intro)), nullptr);
        EXPECT_EQ(controller->ScreenFor(static_cast<int>(ScreenId::IntroQuestion)), nullptr);
    }
}

}  // namespace
