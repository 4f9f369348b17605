// SplashLoadingTest.cpp: the splash pictures by clock and by click, the loading screen's
// way out, and the progress bar's pieces.
#include <gtest/gtest.h>

#include "core/GameState.h"
#include "core/SoundManager.h"
#include "framework/Display.h"
#include "framework/DisplayImpl.h"
#include "framework/InputDispatcher.h"
#include "framework/InputEvents.h"
#include "screens/LoadingScreen.h"
#include "screens/ProgressBar.h"
#include "screens/SplashScreen.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/TestSupport.h"

namespace {

class SplashLoadingTest : public GameTestBase {
protected:
    SplashLoadingTest() {
        // The first picture asked for decides the images folder: make it exist.
        WriteImage(folder, "LoadColor.png", MakeRgbaPng(8, 33, SolidRgba(8, 33, 200, 40, 40, 255)));
        // Fully transparent, so the frame adds no colour to the row that PiecesDrawn samples.
        WriteImage(folder, "BambooMeterFrame1.png", MakeRgbaPng(2, 2, SolidRgba(2, 2, 0, 0, 0, 0)));
        display = Display::CreateHeadless(800, 600);
        gs = GameState::Create();
    }
    ~SplashLoadingTest() override {
        ProgressBar::DestroyInstance();
        SoundManager::DestroyInstance();
        GameState::DestroyInstance();
        Display::DestroyInstance();
        InputDispatcher::DestroyInstance();
    }
    // The number of 8-pixel pieces drawn in the bar's row from x.
    int PiecesDrawn(int x, int y) {
        const kit::Surface16& buffer = *display->GetImpl()->backBuffer;
        // Must match the fill of LoadColor.png in the constructor, reduced to 16 bits.
        const uint16_t piece = kit::Rgb565(200, 40, 40);
        int n = 0;
        while (x + 8 * n < 800 && buffer.At(x + 8 * n, y) == piece) ++n;
        return n;
    }
    Display* display;
    GameState* gs;
};

// Clicks one and two must leave the splash at stages 1 and 2; the third hands over to the loading
// screen.
TEST_F(SplashLoadingTest, ThreeClicksPassTheThreePictures) {
    SplashScreen splash;
    splash.SetActive(true);
    splash.Update();
    for (int click = 1; click <= 3; ++click) {
        InputDispatcher::Instance()->RouteMouse(InputEventType::MouseDown, 10, 10);
        splash.Update();
        EXPECT_EQ(gs->currentScreen, static_cast<int>(click < 3 ? ScreenId::Splash : ScreenId::Loading));
        if (click < 3) {
            EXPECT_EQ(splash.Stage(), click);
        }
    }
    EXPECT_FALSE(splash.IsActive());
}

TEST_F(SplashLoadingTest, WithoutClicksTheSplashLastsNineToTwelveSeconds) {
    SplashScreen splash;
    splash.SetActive(true);
    int seconds = 0;
    // The count includes the pass whose Update leaves the splash, so it is one more than the
    // seconds elapsed by then: leaving at 12 gives 13. The cap of 30 ends the loop if the splash
    // never does.
    while (gs->currentScreen == static_cast<int>(ScreenId::Splash) && seconds < 30) {
        splash.Update();
        time.clock.Advance(1);
        ++seconds;
    }
    EXPECT_GE(seconds, 9);
    EXPECT_LE(seconds, 13);
    EXPECT_EQ(gs->currentScreen, static_cast<int>(ScreenId::Loading));
}

TEST_F(SplashLoadingTest, LoadingLeavesAt99ForTheGameInProgressOrTheMenu) {
    for (int32_t start : {0, 77}) {
        SCOPED_TRACE(start);
        gs->statistics.gameStartTime = start;
        gs->SetCurrentScreen(ScreenId::Loading);
        LoadingScreen loading;
        loading.SetActive(true);
        // From 97 the first update must keep the screen active and the second must end it.
        loading.SetProgress(97);
        loading.Update();
        EXPECT_TRUE(loading.IsActive());
        loading.Update();
        EXPECT_FALSE(loading.IsActive());
        EXPECT_EQ(gs->currentScreen, static_cast<int>(start ? ScreenId::MainGame : ScreenId::MainMenu));
    }
}

TEST_F(SplashLoadingTest, TheBarHoldsOnePiecePerEightPixelsOfItsPercent) {
    struct Case {
        int percent;
        int pieces;
    };
    // Full width is 40 pieces, 320 pixels: 3 percent is 9.6 pixels, one whole piece, while 2
    // percent is 6.4 and gives none. Percentages outside 0 to 100 are clamped.
    const Case cases[] = {{-5, 0}, {0, 0}, {2, 0}, {3, 1}, {50, 20}, {99, 39}, {100, 40}, {250, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        // Wipes the previous case's pieces, which would otherwise be counted again.
        display->FillRectColor(Rect(0, 0, 800, 600), kColorBlack);
        ProgressBar::Instance()->Draw(static_cast<int32_t>(ProgressBarKind::Pieces), 240, 500, c.percent);
        EXPECT_EQ(PiecesDrawn(240, 510), c.pieces);
    }
}

}  // namespace
