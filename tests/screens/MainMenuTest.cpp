// MainMenuTest.cpp: the main menu's ways into the game (Play in each state, Start Over,
// Change Player), its hover sounds, the butterflies' idle timer, the player label and the
// drifting clouds, with the dialogs run through their real modal loops.
#include "screens/MainMenuScreen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/SoundManager.h"
#include "core/TextTable.h"
#include "framework/Display.h"
#include "framework/InputDispatcher.h"
#include "framework/InputEvents.h"
#include "framework/TextField.h"
#include "island/ButterflyFlock.h"
#include "island/EffectManager.h"
#include "island/TribeSimulation.h"
#include "screens/ChangePlayerDialog.h"
#include "screens/DialogStyle.h"
#include "screens/MessageDialog.h"
#include "tests/screens/DialogFixture.h"
#include "tests/screens/PlayerDialogProbes.h"

namespace {

// The menu under test: the fixture's script screen runs its steps in each of the menu's
// draws, which every frame of a dialog over the menu makes.
class ScriptedMenu : public MainMenuScreen {
public:
    explicit ScriptedMenu(ScriptScreen& script) : script_(script) {}
    void OnDraw() override {
        MainMenuScreen::OnDraw();
        script_.OnDraw();
    }
    void Click(int id) { OnMessage(MessageId::ButtonClicked, id); }

private:
    ScriptScreen& script_;
};

class MainMenuTest : public DialogTest {
protected:
    ~MainMenuTest() override {
        menu.reset();
        ButterflyFlock::DestroyInstance();
        EffectManager::DestroyInstance();
    }
    // A menu as the controller shows it: made, current and active.
    ScriptedMenu& Menu() {
        back.SetActive(false);
        menu = std::make_unique<ScriptedMenu>(back);
        game->SetCurrentScreen(ScreenId::MainMenu);
        menu->SetActive(true);
        return *menu;
    }
    // A player in the profile slot with a village of its own, made current.
    void AddPlayer(const char* name, int32_t gameStartTime, int slot = 1) {
        game->NewGame();
        std::strcpy(game->playerName, name);
        std::strcpy(game->playerNames[slot - 1], name);
        game->slotUsed[slot - 1] = 1;
        game->currentSlot = slot;
        game->statistics.gameStartTime = gameStartTime;
        game->SaveAll();
    }
    void MoveTo(int x, int y) { InputDispatcher::Instance()->RouteMouse(InputEventType::MouseMove, x, y); }
    std::string Label() {
        char text[64];
        menu->PlayerLabel()->GetText(text, sizeof text);
        return text;
    }
    bool LabelShown() const { return menu->FindChild(MainMenuScreen::kPlayerLabelId) != nullptr; }
    bool ChangePlayerShown() const { return menu->FindChild(MainMenuScreen::kChangePlayerId) != nullptr; }

    std::unique_ptr<ScriptedMenu> menu;
};

TEST_F(MainMenuTest, PlayContinuesTheGameInProgress) {
    AddPlayer("Aki", 500);
    ScriptedMenu& m = Menu();
    m.Click(MainMenuScreen::kPlayId);
    EXPECT_EQ(game->currentScreen, static_cast<int>(ScreenId::MainGame));
    EXPECT_FALSE(m.IsActive());
    EXPECT_EQ(Plays("hou.ogg"), 1);
}

TEST_F(MainMenuTest, PlayWithAProfileAndNoGameGoesToTheIntroPages) {
    AddPlayer("Aki", 0);
    ScriptedMenu& m = Menu();
    m.Click(MainMenuScreen::kPlayId);
    EXPECT_EQ(game->currentScreen, static_cast<int>(ScreenId::Intro));
    EXPECT_FALSE(m.IsActive());
}

// No profile: Play asks for a nickname; a name makes the player and goes to the intro
// pages, Cancel leaves the menu as it was.
TEST_F(MainMenuTest, PlayWithoutAProfileAsksForANickname) {
    for (bool name : {false, true}) {
        SCOPED_TRACE(name ? "a name" : "cancelled");
        ScriptedMenu& m = Menu();
        ASSERT_EQ(game->currentSlot, 0);
        if (name)
            back.Script({[&] { Type("Mika"); }, [&] { PressKey(kEnterKey); }});
        else
            back.Script({[&] { PressKey(kEscapeKey); }});
        m.Click(MainMenuScreen::kPlayId);
        if (name) {
            EXPECT_EQ(game->currentScreen, static_cast<int>(ScreenId::Intro));
            EXPECT_FALSE(m.IsActive());
            EXPECT_EQ(game->currentSlot, 1);
            EXPECT_STREQ(game->playerName, "Mika");
        } else {
            EXPECT_EQ(game->currentScreen, static_cast<int>(ScreenId::MainMenu));
            EXPECT_TRUE(m.IsActive());
            EXPECT_EQ(game->currentSlot, 0);
            EXPECT_FALSE(LabelShown());
        }
    }
}

// Change Player: closed on the same village, the menu stays and the label shows the
// player; a switch to another village takes the mushroom away and plays on, straight into
// that village's game in progress.
TEST_F(MainMenuTest, ChangePlayerPlaysOnOnlyAfterASwitch) {
    for (bool change : {false, true}) {
        SCOPED_TRACE(change ? "switch" : "same player");
        AddPlayer("Bo", 900, 2);
        AddPlayer("Aki", 500, 1);
        game->mushroomExpiry = 12345;
        const Rect row2 = ChangeProbe(DialogStyle::Green).Field(1);
        ScriptedMenu& m = Menu();
        const int sounds = Plays("sock.ogg");
        if (change)
            back.Script({[&] { ClickCenterOf(row2); }, [&] { PressKey(kEnterKey); }});
        else
            back.Script({[&] { PressKey(kEnterKey); }});
        m.Click(MainMenuScreen::kChangePlayerId);
        EXPECT_EQ(Plays("sock.ogg"), sounds + 1);
        if (change) {
            EXPECT_EQ(game->currentSlot, 2);
            EXPECT_EQ(game->mushroomExpiry, 0);
            EXPECT_EQ(game->currentScreen, static_cast<int>(ScreenId::MainGame));
            EXPECT_FALSE(m.IsActive());
            EXPECT_EQ(Label(), "Player: Bo");
        } else {
            EXPECT_EQ(game->currentSlot, 1);
            EXPECT_EQ(game->mushroomExpiry, 12345);
            EXPECT_EQ(game->currentScreen, static_cast<int>(ScreenId::MainMenu));
            EXPECT_TRUE(m.IsActive());
            EXPECT_EQ(Label(), "Player: Aki");
        }
    }
}

// Deleting the only player, whose game had started, changes the village: Play then asks
// for a nickname. Cancelled, the menu must show no player and no Change Player, since no
// profile is current any more.
TEST_F(MainMenuTest, DeletingTheCurrentPlayerThenCancellingTheNicknameShowsNoPlayer) {
    AddPlayer("Aki", 500);
    const Rect deleteRow1 = ChangeProbe(DialogStyle::Green).Delete(0);
    const Rect answerOk = QuestionProbe().Ok();
    ScriptedMenu& m = Menu();
    ASSERT_TRUE(LabelShown());
    back.Script({[&] { ClickCenterOf(deleteRow1); }, [&] { ClickCenterOf(answerOk); },
                 [&] { PressKey(kEnterKey); }, [&] { PressKey(kEscapeKey); }});
    m.Click(MainMenuScreen::kChangePlayerId);
    EXPECT_EQ(game->currentSlot, 0);
    EXPECT_EQ(Plays("hou.ogg"), 1);  // Play was clicked for the new village
    EXPECT_TRUE(m.IsActive());
    EXPECT_EQ(game->currentScreen, static_cast<int>(ScreenId::MainMenu));
    EXPECT_FALSE(LabelShown());
    EXPECT_FALSE(ChangePlayerShown());
}

// Start Over asks first: OK restarts the village for the same player and goes to the
// intro pages (the new village has no start time); Cancel, and closing the window during
// the question, change nothing.
TEST_F(MainMenuTest, StartOverRestartsOnlyWhenConfirmed) {
    enum Answer { Cancel, Quit, Ok };
    int pings = 0;
    for (Answer answer : {Cancel, Quit, Ok}) {
        SCOPED_TRACE(answer == Ok ? "OK" : answer == Quit ? "a quit" : "Cancel");
        const bool confirm = answer == Ok;
        if (display->IsQuitRequested()) ReopenWindow();
        AddPlayer("Aki", 500);
        game->food = 77;
        ScriptedMenu& m = Menu();
        back.Script({[&] {
            if (answer == Quit)
                RequestQuit();
            else
                PressKey(confirm ? kEnterKey : kEscapeKey);
        }});
        m.Click(MainMenuScreen::kStartOverId);
        pings += 1;  // each question opened with a ping
        EXPECT_EQ(Plays("ping.ogg"), pings);
        if (confirm) {
            EXPECT_EQ(game->currentScreen, static_cast<int>(ScreenId::Intro));
            EXPECT_FALSE(m.IsActive());
            EXPECT_EQ(game->statistics.gameStartTime, 0);
            EXPECT_STREQ(game->playerName, "Aki");
            EXPECT_NE(game->food, 77);
        } else {
            EXPECT_EQ(game->currentScreen, static_cast<int>(ScreenId::MainMenu));
            EXPECT_TRUE(m.IsActive());
            EXPECT_EQ(game->statistics.gameStartTime, 500);
            EXPECT_EQ(game->food, 77);
        }
    }
}

// Each entry into a button's rectangle sounds once; moving within it, or onto nothing
// and back, as the table says. Change Player's rectangle lies off its button and sounds
// also while the button is not shown.
TEST_F(MainMenuTest, EachEntryIntoAButtonSoundsItsHoverOnce) {
    struct Case {
        const char* path;
        std::vector<Point> moves;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"Play then Start Over", {{160, 200}, {200, 210}, {160, 250}}, {"hou.ogg", "ping.ogg"}},
        {"every button top to bottom",
         {{151, 190}, {271, 270}, {200, 300}, {200, 350}, {200, 400}},
         {"hou.ogg", "ping.ogg", "pulm.ogg", "puwump.ogg", "tap.ogg"}},
        {"off and back on", {{160, 200}, {400, 300}, {160, 200}}, {"hou.ogg", "hou.ogg"}},
        {"the gap between two buttons", {{160, 225}, {160, 235}}, {}},
        {"Change Player's own rectangle, not its button", {{500, 60}, {560, 60}, {670, 80}}, {"sock.ogg"}},
        // The resting area calls the butterflies and leaves the hover as it was.
        {"into the resting area and back", {{160, 200}, {600, 500}, {160, 200}}, {"hou.ogg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ScriptedMenu& m = Menu();
        backend.calls.clear();
        for (const Point& p : c.moves) MoveTo(p.x, p.y);
        std::vector<std::string> sounds;
        for (const std::string& call : backend.CallsStartingWith("PlaySample ")) {
            const std::string name = call.substr(11);
            sounds.push_back(name.substr(0, name.find(' ')));
        }
        EXPECT_EQ(sounds, c.sounds);
        m.SetActive(false);
    }
}

TEST_F(MainMenuTest, TheRestingAreaCallsTheButterflies) {
    Menu();
    ButterflyFlock* flock = ButterflyFlock::Instance();
    flock->Place(false);
    MoveTo(600, 500);
    for (const Butterfly& b : flock->butterflies) EXPECT_EQ(b.state, ButterflyState::FollowPoint);
}

// Without pointer moves the butterflies are sent to their targets once, in the first
// update after the last move's second + 7; the next move starts a new wait.
TEST_F(MainMenuTest, TheIdleTimerFiresOnceAfterSevenQuietSeconds) {
    ScriptedMenu& m = Menu();
    ButterflyFlock* flock = ButterflyFlock::Instance();
    flock->Place(false);
    MoveTo(400, 300);
    const uint32_t moved = static_cast<uint32_t>(game->ElapsedSeconds());
    EXPECT_EQ(m.IdleDeadline(), moved + 7);
    auto allFlyToTarget = [&] {
        for (const Butterfly& b : flock->butterflies)
            if (b.state != ButterflyState::FlyToTarget) return false;
        return true;
    };
    for (int second = 1; second <= 7; ++second) {
        time.clock.Advance(1);
        m.Update();
        EXPECT_FALSE(allFlyToTarget()) << second;
    }
    time.clock.Advance(1);
    m.Update();
    EXPECT_TRUE(allFlyToTarget());
    EXPECT_EQ(m.IdleDeadline(), 0u);
    flock->SetAllStates(ButterflyState::Wander, false);
    for (int second = 0; second < 20; ++second) {
        time.clock.Advance(1);
        m.Update();
    }
    for (const Butterfly& b : flock->butterflies) EXPECT_EQ(b.state, ButterflyState::Wander);
    MoveTo(400, 301);
    EXPECT_EQ(m.IdleDeadline(), static_cast<uint32_t>(game->ElapsedSeconds()) + 7);
}

// No profile: no label and no Change Player. A profile: "Player: " and the name, with
// Change Player, and the village's time brought up to date once when the label first
// appears.
TEST_F(MainMenuTest, ThePlayerLabelFollowsTheProfile) {
    ScriptedMenu& m = Menu();
    EXPECT_FALSE(LabelShown());
    EXPECT_FALSE(ChangePlayerShown());

    AddPlayer("Aki", 500);
    game->lastTickTime = 1;
    time.clock.Advance(100);
    const int32_t firstShown = game->ElapsedSeconds();
    m.SetActive(false);
    m.SetActive(true);
    EXPECT_TRUE(LabelShown());
    EXPECT_TRUE(ChangePlayerShown());
    EXPECT_EQ(Label(), "Player: Aki");
    EXPECT_EQ(game->lastTickTime, firstShown);  // the tick ran

    // While the label stays, a refresh changes its text and runs no further tick.
    std::strcpy(game->playerName, "Bo");
    time.clock.Advance(100);
    m.SetActive(false);
    m.SetActive(true);
    EXPECT_EQ(Label(), "Player: Bo");
    EXPECT_EQ(game->lastTickTime, firstShown);

    game->currentSlot = 0;
    m.RefreshPlayerLabel();
    EXPECT_FALSE(LabelShown());
    EXPECT_FALSE(ChangePlayerShown());
}

// The clouds drift by layer; one past 800 starts again at -250 with a new height in its
// layer's band.
TEST_F(MainMenuTest, CloudsDriftByLayerAndWrapAround) {
    ScriptedMenu& m = Menu();
    const float before[3] = {m.CloudAt(MainMenuScreen::Front1).x, m.CloudAt(MainMenuScreen::Middle1).x,
                             m.CloudAt(MainMenuScreen::Back1).x};
    for (int n = 0; n < 100; ++n) m.Update();
    EXPECT_NEAR(m.CloudAt(MainMenuScreen::Front1).x - before[0], 5.0f, 0.01f);
    EXPECT_NEAR(m.CloudAt(MainMenuScreen::Middle1).x - before[1], 2.5f, 0.01f);
    EXPECT_NEAR(m.CloudAt(MainMenuScreen::Back1).x - before[2], 1.0f, 0.01f);
    for (int slot = 0; slot < MainMenuScreen::kCloudCount; ++slot) {
        EXPECT_GE(m.CloudAt(slot).x, -100.0f);
        EXPECT_LE(m.CloudAt(slot).x, 800.0f);
    }
    // Front clouds cross 1050 pixels in 21000 frames at most.
    bool wrapped = false;
    for (int n = 0; n < 21000 && !wrapped; ++n) {
        const float x = m.CloudAt(MainMenuScreen::Front2).x;
        m.Update();
        const MainMenuScreen::Cloud& now = m.CloudAt(MainMenuScreen::Front2);
        if (now.x < x) {
            wrapped = true;
            EXPECT_FLOAT_EQ(now.x, -250.0f);
            EXPECT_GE(now.y, 10);
            EXPECT_LT(now.y, 60);
        }
    }
    EXPECT_TRUE(wrapped);
}

TEST_F(MainMenuTest, HelpAndQuit) {
    ScriptedMenu& m = Menu();
    m.Click(MainMenuScreen::kHelpId);
    EXPECT_EQ(game->currentScreen, static_cast<int>(ScreenId::Help));
    EXPECT_FALSE(m.IsActive());
    EXPECT_EQ(Plays("puwump.ogg"), 1);
    m.SetActive(true);
    m.Click(MainMenuScreen::kQuitId);
    EXPECT_TRUE(display->IsQuitRequested());
}

}  // namespace
