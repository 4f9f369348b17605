// HelpScreenTest.cpp: paging through the help, the credits and the way back, the arrows
// brought in line one per frame, and the menu button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "screens/HelpScreen.h"
#include "tests/screens/ScreenFixture.h"

namespace {

class HelpScreenTest : public ScreenFixture {
protected:
    HelpScreenTest() { game->SetCurrentScreen(ScreenId::Help); }

    // Clicks the controls named by the letters (R right arrow, L left arrow, C Credits,
    // M Menu); each '|' ends a frame with the screen's update. Several letters before one
    // '|' are clicks taken in one frame's event pump. Returns what each update left shown.
    std::vector<std::string> Play(HelpScreen& help, const char* script) {
        std::vector<std::string> shown;
        for (const char* p = script; *p; ++p) {
            switch (*p) {
                case 'R': Click(418 + 5, 561 + 5); break;
                case 'L': Click(375 + 5, 561 + 5); break;
                case 'C': Click(138 + 5, 563 + 5); break;
                case 'M': Click(5 + 5, 563 + 5); break;
                case '|':
                    help.Update();
                    shown.push_back(Shown(help));
                    break;
                default: break;
            }
        }
        return shown;
    }
    // The page, then L, R and C for the left arrow, the right arrow and Credits among the
    // children.
    static std::string Shown(const HelpScreen& help) {
        std::string s = std::to_string(help.Page());
        if (help.FindChild(HelpScreen::kLeftArrowId)) s += 'L';
        if (help.FindChild(HelpScreen::kRightArrowId)) s += 'R';
        if (help.FindChild(HelpScreen::kCreditsId)) s += 'C';
        return s;
    }
};

TEST_F(HelpScreenTest, ClicksPageThroughTheHelpAndTheCredits) {
    struct Case {
        const char* script;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"|", {"0RC"}},
        // Three right arrows to the last page, where the right arrow leaves.
        {"R|R|R|", {"1LRC", "2LRC", "3LC"}},
        // A second right-arrow click before the arrow has left keeps page 3.
        {"R|R|RR|", {"1LRC", "2LRC", "3LC"}},
        // A second left-arrow click on page 0 keeps page 0.
        {"R|LL|", {"1LRC", "0RC"}},
        // Credits from page 2 and back: Credits goes and comes back, the right arrow
        // leaves on the credits page and returns on page 2.
        {"R|R|C|L|", {"1LRC", "2LRC", "4L", "2LRC"}},
        // Credits from page 0: the left arrow comes in the first frame, the right one
        // leaves in the second.
        {"C|||L||", {"4LR", "4L", "4L", "0C", "0RC"}},
        // The right arrow still shown on the credits page does nothing: the page stays,
        // and the way back still brings Credits back.
        {"C|R|L||", {"4LR", "4L", "0C", "0RC"}},
        {"C|R|||R|L|", {"4LR", "4L", "4L", "4L", "4L", "0C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        HelpScreen help;
        help.SetActive(true);
        EXPECT_EQ(Play(help, c.script), c.shown);
        help.SetActive(false);
    }
}

TEST_F(HelpScreenTest, EachButtonSoundsItsOwnClick) {
    HelpScreen help;
    help.SetActive(true);
    Play(help, "R|L|C|R|L|");
    EXPECT_EQ(Plays(SoundEffectId::Puwump), 1);  // not the right arrow on the credits page
    EXPECT_EQ(Plays(SoundEffectId::Pulm), 2);
    EXPECT_EQ(Plays(SoundEffectId::Ping), 1);
    EXPECT_EQ(Plays(SoundEffectId::Sock), 0);
    Play(help, "M|");
    EXPECT_EQ(Plays(SoundEffectId::Sock), 1);
}

// Menu leads back to the main menu; the next visit shows the same page and arrows.
TEST_F(HelpScreenTest, MenuLeavesAndThePageIsKeptForTheNextVisit) {
    HelpScreen help;
    help.SetActive(true);
    Play(help, "R|R|C|");
    Play(help, "M");
    EXPECT_FALSE(help.IsActive());
    EXPECT_EQ(CurrentScreen(), static_cast<int>(ScreenId::MainMenu));
    help.SetActive(true);
    EXPECT_EQ(Play(help, "|L|"), (std::vector<std::string>{"4L", "2LRC"}));
}

// Leaving the screen with controls out of the children loses none of them: the sanitizer
// build reports any control left behind.
TEST_F(HelpScreenTest, DeletingTheScreenDeletesTheControlsOutOfTheChildren) {
    SoundManager::Instance();  // its music tracks listen for the pause message
    const int before = InputDispatcher::Instance()->Impl()->Count();
    for (const char* script : {"", "C|", "C||", "R|R|R|"}) {
        SCOPED_TRACE(script);
        auto help = std::make_unique<HelpScreen>();
        help->SetActive(true);
        Play(*help, script);
        help.reset();
        EXPECT_EQ(InputDispatcher::Instance()->Impl()->Count(), before);
    }
}

}  // namespace
