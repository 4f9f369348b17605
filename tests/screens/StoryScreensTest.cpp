// StoryScreensTest.cpp: the story pages' fade in and out, the remembered early click, the
// question page's answers and the ending's gong.
#include <gtest/gtest.h>

#include <memory>

#include "screens/GameWonScreen.h"
#include "screens/IntroQuestionScreen.h"
#include "screens/IntroScreen.h"
#include "framework/DisplayImpl.h"
#include "platform/Surface16.h"
#include "tests/screens/ScreenFixture.h"

namespace {

class StoryScreensTest : public ScreenFixture {
protected:
    // Where the answer buttons are clicked on the display.
    static constexpr int kYesX = 228 + 10, kNoX = 428 + 10, kButtonY = 560 + 10;
};

// The fade of every page: 1.0 - 0.02 n in the n-th update of the fade-in, the page ready in
// the 50th; after a click (n - 1) x 0.02 in the n-th update of the fade-out, the switch in
// the 50th. The question page shows its buttons from the 50th update on.
TEST_F(StoryScreensTest, EveryPageFadesInAndOutOverFiftyUpdates) {
    struct Case {
        const char* name;
        std::unique_ptr<StoryScreen> screen;
        ScreenId next;
        bool asks;
    };
    Case cases[] = {{"intro", std::make_unique<IntroScreen>(), ScreenId::IntroQuestion, false},
                    {"question", std::make_unique<IntroQuestionScreen>(), ScreenId::MainGame, true},
                    {"ending", std::make_unique<GameWonScreen>(), ScreenId::MainGame, false}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->SetCurrentScreen(ScreenId::None);
        StoryScreen& page = *c.screen;
        page.SetActive(true);
        EXPECT_FLOAT_EQ(page.VeilOpacity(), 1.0f);
        for (int n = 1; n <= 50; ++n) {
            SCOPED_TRACE(n);
            page.Update();
            EXPECT_NEAR(page.VeilOpacity(), n < 50 ? 1.0f - 0.02f * n : 0.0f, 1e-5);
            EXPECT_EQ(page.FadedIn(), n == 50);
            EXPECT_EQ(page.FindChild(IntroQuestionScreen::kYesId) != nullptr, c.asks && n == 50);
            EXPECT_EQ(page.FindChild(IntroQuestionScreen::kNoId) != nullptr, c.asks && n == 50);
        }
        for (int n = 0; n < 5; ++n) page.Update();  // waiting changes nothing
        EXPECT_FLOAT_EQ(page.VeilOpacity(), 0.0f);
        EXPECT_EQ(CurrentScreen(), 0);

        Click(c.asks ? kYesX : 400, c.asks ? kButtonY : 300);
        EXPECT_EQ(page.FindChild(IntroQuestionScreen::kYesId), nullptr);
        for (int n = 1; n <= 50; ++n) {
            SCOPED_TRACE(n);
            page.Update();
            if (n < 50) {
                EXPECT_NEAR(page.VeilOpacity(), (n - 1) * 0.02f, 1e-5);
                EXPECT_TRUE(page.IsActive());
                EXPECT_EQ(CurrentScreen(), 0);
            }
        }
        EXPECT_FALSE(page.IsActive());
        EXPECT_EQ(CurrentScreen(), static_cast<int>(c.next));
        EXPECT_FALSE(page.FadedIn());
        EXPECT_FALSE(page.ProceedSet());
    }
}

// A click during the fade-in of the intro page or the ending is remembered: the fade-out
// starts in the update that ends the fade-in. The question page takes no clicks at all
// until its buttons show.
TEST_F(StoryScreensTest, AnEarlyClickIsRememberedWhereThePageTakesClicks) {
    IntroScreen intro;
    intro.SetActive(true);
    intro.Update();
    Click(400, 300);
    for (int n = 2; n < 50; ++n) intro.Update();
    EXPECT_FALSE(intro.FadedIn());
    intro.Update();  // the 50th: faded in and the first step of the fade-out
    EXPECT_TRUE(intro.FadedIn());
    EXPECT_FLOAT_EQ(intro.VeilOpacity(), 0.0f);
    for (int n = 2; n < 50; ++n) intro.Update();
    EXPECT_TRUE(intro.IsActive());
    intro.Update();
    EXPECT_EQ(CurrentScreen(), static_cast<int>(ScreenId::IntroQuestion));

    IntroQuestionScreen question;
    question.SetActive(true);
    question.Update();
    Click(kYesX, kButtonY);
    Click(400, 300);
    for (int n = 2; n <= 60; ++n) question.Update();
    EXPECT_FALSE(question.ProceedSet());
    EXPECT_EQ(game->statistics.gameStartTime, 0);
    EXPECT_TRUE(question.IsActive());
}

// The intro page fades in afresh on every visit.
TEST_F(StoryScreensTest, TheIntroPageFadesInAgainOnEachVisit) {
    IntroScreen intro;
    intro.SetActive(true);
    for (int n = 0; n < 60; ++n) intro.Update();
    Click(1, 1);
    for (int n = 0; n < 50; ++n) intro.Update();
    ASSERT_FALSE(intro.IsActive());
    intro.SetActive(true);
    intro.Update();
    EXPECT_NEAR(intro.VeilOpacity(), 0.98f, 1e-5);
    EXPECT_FALSE(intro.FadedIn());
}

// Yes keeps every tutorial text; No keeps only the welcome of the lessons and the first
// milestones, and leaves the later texts. Both start the game's clock at the current
// second and answer with their own sound.
TEST_F(StoryScreensTest, TheAnswersSetTheTutorialTextsAndStartTheGame) {
    struct Case {
        bool yes;
        int sound;
    };
    for (const Case c : {Case{true, SoundEffectId::Ping}, Case{false, SoundEffectId::Hou}}) {
        SCOPED_TRACE(c.yes ? "yes" : "no");
        game->NewGame();
        for (int text = 0; text < 166; ++text) game->messagePending[text] = text >= 93 ? 1 : 0;
        game->messagePending[100] = 0;  // a lesson already learned stays learned
        time.clock.Advance(1234);
        const int32_t now = game->ElapsedSeconds();
        const int soundsBefore = Plays(c.sound);
        IntroQuestionScreen question;
        question.SetActive(true);
        for (int n = 0; n < 50; ++n) question.Update();
        Click(c.yes ? kYesX : kNoX, kButtonY);
        EXPECT_TRUE(question.ProceedSet());
        EXPECT_EQ(question.FindChild(IntroQuestionScreen::kYesId), nullptr);
        EXPECT_EQ(question.FindChild(IntroQuestionScreen::kNoId), nullptr);
        EXPECT_EQ(game->statistics.gameStartTime, now);
        EXPECT_EQ(Plays(c.sound), soundsBefore + 1);
        for (int text = 93; text < 166; ++text) {
            const bool kept = text != 100 && (c.yes || text == 120 || text > 143);
            EXPECT_EQ(game->messagePending[text] != 0, kept) << text;
        }
        if (!c.yes) {
            EXPECT_TRUE(game->messagePending[120]);  // set again, even had it been learned
        }
        question.SetActive(false);
    }
}

// The ending's gong sounds once, when its fade-in ends.
TEST_F(StoryScreensTest, TheEndingGongsOnceWhenItHasFadedIn) {
    GameWonScreen ending;
    ending.SetActive(true);
    for (int n = 1; n < 50; ++n) ending.Update();
    EXPECT_EQ(Plays(SoundEffectId::Gong1), 0);
    ending.Update();
    EXPECT_EQ(Plays(SoundEffectId::Gong1), 1);
    Click(10, 10);
    for (int n = 0; n < 80; ++n) ending.Update();
    EXPECT_EQ(Plays(SoundEffectId::Gong1), 1);
    EXPECT_EQ(CurrentScreen(), static_cast<int>(ScreenId::MainGame));
}

// The veil lies over the picture; the text stands above it from the first frame on.
TEST_F(StoryScreensTest, TheTextStandsOverTheVeil) {
    WriteImage(folder, "intro1_bg.jpg", MakeJpeg(800, 600, SolidRgb(800, 600, 255, 255, 255)));
    IntroScreen intro;
    intro.SetActive(true);
    intro.Update();
    intro.Draw();
    const kit::Surface16& buffer = *display->GetImpl()->backBuffer;
    // 98 % black over white: nearly black.
    EXPECT_LT(buffer.At(5, 5) >> 11, 2);
    for (int n = 0; n < 50; ++n) intro.Update();
    intro.Draw();
    EXPECT_EQ(buffer.At(5, 5), kit::Rgb565(255, 255, 255));
}

// The F3 key flips the question page's own custom-cursor switch.
TEST_F(StoryScreensTest, FThreeFlipsTheCustomCursorOnTheQuestionPage) {
    IntroQuestionScreen question;
    question.SetActive(true);
    // The page's switch starts off, whatever the display's cursor is.
    display->SetCustomCursor(false);
    PressKey(KeyCode::F3);
    EXPECT_TRUE(display->GetImpl()->customCursor);
    PressKey(KeyCode::F3);
    EXPECT_FALSE(display->GetImpl()->customCursor);
}

}  // namespace
