// OverviewMapScreenTest.cpp: the overview map on the fake clock: a click on the map turns
// the camera and zooms into the village view, which takes over on the 21st update with the
// nine controls back; Done, Menu and Escape; the simulation tick, the villagers' steps and
// the labels while the map is shown; the overview lesson; the wind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/TipDialog.h"
#include "framework/ButtonImpl.h"
#include "framework/InputDispatcher.h"
#include "framework/Button.h"
#include "framework/Control.h"
#include "framework/InputEvents.h"
#include "framework/TextField.h"
#include "tests/view/OverviewScene.h"
#include "view/OverviewMapScreen.h"

namespace {

// Where the OK button of a text's tip box lies on the display.
class TipProbe : public TipDialog {
public:
    explicit TipProbe(TextId text) : TipDialog(text, TipArrow::None, 0, 0) {}
    Point OkCentre() const {
        const Rect r = okButton->GetImpl()->rect;
        return Point(rect.left + (r.left + r.right) / 2, rect.top + (r.top + r.bottom) / 2);
    }
};

// The screen with its list of children readable and a hook in its drawing, which also runs
// while a tip box is shown over it.
class OverviewProbe : public OverviewMapScreen {
public:
    void DrawHook() override {
        if (onDraw) onDraw();
    }
    std::function<void()> onDraw;
    // The controls on the screen, newest first.
    std::vector<Control*> Children() const {
        std::vector<Control*> list;
        for (ChildNode* n = impl_->children; n; n = n->next) list.push_back(n->control);
        return list;
    }
};

class OverviewMapScreenTest : public OverviewScene {
protected:
    OverviewMapScreenTest() {
        gs.currentScreen = static_cast<int32_t>(ScreenId::OverviewMap);
        gs.gameSpeed = static_cast<int32_t>(GameSpeed::Normal);
        for (Flag8& pending : gs.messagePending) pending = 0;
        screen = new OverviewProbe();
        screen->SetActive(true);
    }
    ~OverviewMapScreenTest() override { delete screen; }

    std::string Label(TextField* field) {
        char text[32];
        field->GetText(text, sizeof text);
        return text;
    }
    // While the screen draws (also under a tip box), the OK buttons of the tip boxes of
    // these texts are clicked, so that each box is confirmed once it has faded in.
    void ConfirmTips(const std::vector<TextId>& texts) {
        std::vector<Point> oks;
        for (TextId text : texts) oks.push_back(TipProbe(text).OkCentre());
        frames = 0;
        screen->onDraw = [this, oks] {
            if (++frames == 500) {
                ADD_FAILURE() << "a tip box was never confirmed";
                display->RequestQuit();
            }
            for (const Point& p : oks) {
                InputDispatcher::Instance()->RouteMouse(InputEventType::MouseDown, p.x, p.y);
                InputDispatcher::Instance()->RouteMouse(InputEventType::MouseUp, p.x, p.y);
            }
        };
    }
    int frames = 0;
    void Update(int times = 1) {
        for (int i = 0; i < times; ++i) screen->Update();
    }

    OverviewProbe* screen = nullptr;
};

TEST_F(OverviewMapScreenTest, AClickOnTheMapCentresTheCameraThere) {
    struct Case {
        int x, y;
        bool zooms;
        int cameraX, cameraY;
    };
    const Case cases[] = {
        {400, 300, true, 340, 715},
        {190, 62, true, -205, -5},    // (-500, -237), limited
        {608, 482, true, 885, 1205},  // (1172, 1443), limited
        {300, 150, true, -60, 115},
        {189, 300, false, 11, 22},  // just outside: nothing changes
        {400, 483, false, 11, 22},  // on the labels below the map
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        delete screen;
        screen = new OverviewProbe();
        screen->SetActive(true);
        gs.cameraX = 11;
        gs.cameraY = 22;
        const int thumps = Played("thump.ogg");
        EXPECT_FALSE(screen->OnMouse(InputEventType::MouseDown, c.x, c.y));
        EXPECT_EQ(screen->IsZooming(), c.zooms);
        EXPECT_EQ(gs.cameraX, c.cameraX);
        EXPECT_EQ(gs.cameraY, c.cameraY);
        EXPECT_EQ(Played("thump.ogg") - thumps, c.zooms ? 1 : 0);
        EXPECT_EQ(screen->Children().size(), c.zooms ? 0u : 9u);
    }
    // Moves and releases never zoom.
    delete screen;
    screen = new OverviewProbe();
    screen->SetActive(true);
    EXPECT_FALSE(screen->OnMouse(InputEventType::MouseMove, 400, 300));
    EXPECT_FALSE(screen->OnMouse(InputEventType::MouseUp, 400, 300));
    EXPECT_FALSE(screen->IsZooming());
}

TEST_F(OverviewMapScreenTest, TheVillageViewTakesOverOnThe21stUpdateWithTheControlsBack) {
    const std::vector<Control*> before = screen->Children();
    ASSERT_EQ(before.size(), 9u);
    // Added population value, population label, tech value, tech label, food value, food
    // label, Done, Menu, title: the list, newest first, starts with the title.
    EXPECT_EQ(before.front(), screen->FindChild(-1));
    EXPECT_EQ(before[1], screen->MenuButton());
    EXPECT_EQ(before[2], screen->DoneButton());
    EXPECT_EQ(before.back(), screen->PopulationValue());

    screen->OnMouse(InputEventType::MouseDown, 400, 300);
    Update(20);
    EXPECT_TRUE(screen->IsZooming());
    EXPECT_EQ(screen->ZoomPercent(), 200);
    EXPECT_NEAR(screen->Fade(), 0.8f, 1e-4);
    EXPECT_EQ(gs.currentScreen, static_cast<int32_t>(ScreenId::OverviewMap));
    EXPECT_TRUE(screen->Children().empty());

    Update();
    EXPECT_FALSE(screen->IsZooming());
    EXPECT_EQ(screen->ZoomPercent(), 100);
    EXPECT_EQ(screen->Fade(), 0.0f);
    EXPECT_FALSE(screen->IsActive());
    EXPECT_EQ(gs.currentScreen, static_cast<int32_t>(ScreenId::MainGame));
    EXPECT_EQ(screen->Children(), before);
    EXPECT_EQ(gs.cameraX, 340);
    EXPECT_EQ(gs.cameraY, 715);
}

TEST_F(OverviewMapScreenTest, DoneMenuAndEscapeLeaveWithTheirSound) {
    struct Case {
        const char* name;
        bool escape;
        int button;
        ScreenId to;
    };
    const Case cases[] = {
        {"Done", false, OverviewMapScreen::doneButtonId, ScreenId::MainGame},
        {"Menu", false, OverviewMapScreen::menuButtonId, ScreenId::MainMenu},
        {"Escape", true, 0, ScreenId::MainGame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gs.currentScreen = static_cast<int32_t>(ScreenId::OverviewMap);
        screen->SetActive(true);
        const int puwumps = Played("puwump.ogg");
        if (c.escape)
            EXPECT_TRUE(screen->OnKey(InputEventType::KeyDown, KeyCode::Escape, 27));
        else
            EXPECT_FALSE(screen->OnMessage(MessageId::ButtonClicked, c.button));
        EXPECT_EQ(Played("puwump.ogg") - puwumps, 1);
        EXPECT_EQ(gs.currentScreen, static_cast<int32_t>(c.to));
        EXPECT_FALSE(screen->IsActive());
    }
    // Other keys, key releases and other messages do nothing.
    gs.currentScreen = static_cast<int32_t>(ScreenId::OverviewMap);
    screen->SetActive(true);
    EXPECT_FALSE(screen->OnKey(InputEventType::KeyUp, KeyCode::Escape, 27));
    EXPECT_FALSE(screen->OnKey(InputEventType::KeyDown, KeyCode::Enter, 13));
    EXPECT_FALSE(screen->OnMessage(MessageId::ButtonClicked, 7));
    EXPECT_FALSE(screen->OnMessage(9, OverviewMapScreen::doneButtonId));
    EXPECT_EQ(gs.currentScreen, static_cast<int32_t>(ScreenId::OverviewMap));
    EXPECT_TRUE(screen->IsActive());
}

TEST_F(OverviewMapScreenTest, EscapeDuringTheZoomDoesNothing) {
    screen->OnMouse(InputEventType::MouseDown, 400, 300);
    Update(5);
    const int puwumps = Played("puwump.ogg");
    EXPECT_FALSE(screen->OnKey(InputEventType::KeyDown, KeyCode::Escape, 27));
    EXPECT_EQ(Played("puwump.ogg"), puwumps);
    EXPECT_TRUE(screen->IsActive());
    EXPECT_EQ(gs.currentScreen, static_cast<int32_t>(ScreenId::OverviewMap));
    // The zoom runs to its end, and the next visit starts whole.
    Update(15);
    EXPECT_TRUE(screen->IsZooming());
    Update();
    EXPECT_EQ(gs.currentScreen, static_cast<int32_t>(ScreenId::MainGame));
    gs.currentScreen = static_cast<int32_t>(ScreenId::OverviewMap);
    screen->SetActive(true);
    Update(30);
    EXPECT_FALSE(screen->IsZooming());
    EXPECT_EQ(gs.currentScreen, static_cast<int32_t>(ScreenId::OverviewMap));
    EXPECT_EQ(screen->Children().size(), 9u);
}

TEST_F(OverviewMapScreenTest, TheFirstUpdateTicksAndLaterTicksFollowTheGameClock) {
    gs.lastTickTime = 0;
    Update();
    EXPECT_EQ(gs.lastTickTime, Now());
    EXPECT_EQ(screen->NextTick(), Now() + 2);
    EXPECT_EQ(gs.villageHeartbeat, Now() + 40);

    const int32_t first = Now();
    gs.lastTickTime = 0;
    time.clock.Advance(2);  // next tick at first + 2: not yet due
    Update(30);
    EXPECT_EQ(gs.lastTickTime, 0);
    time.clock.Advance(1);
    Update();
    EXPECT_EQ(gs.lastTickTime, first + 3);
    EXPECT_EQ(screen->NextTick(), first + 5);

    // Coming back to the screen ticks at once again.
    gs.lastTickTime = 0;
    screen->SetActive(false);
    screen->SetActive(true);
    Update();
    EXPECT_EQ(gs.lastTickTime, Now());
}

TEST_F(OverviewMapScreenTest, StoppedTimeKeepsVillagersStillButTicksAndCounts) {
    VillagerManager& vm = *VillagerManager::Instance();
    const int slot = vm.CreateVillager(-1, SkillType::None, 0, Gender::Male, 400);
    vm.ClearSteps(slot);
    vm.At(slot).x = 400;
    vm.At(slot).y = 400;
    vm.PushStep(slot, StepOp::WalkTo, 900, 400, 0, 0, 100);
    vm.BeginStep(slot);
    gs.food = 1234;
    gs.techPoints = 56;

    gs.gameSpeed = static_cast<int32_t>(GameSpeed::Normal) + kGameSpeedStopped;
    gs.lastTickTime = 0;
    Update(10);
    EXPECT_EQ(vm.At(slot).x, 400);
    EXPECT_EQ(gs.lastTickTime, Now());
    EXPECT_EQ(Label(screen->FoodValue()), "1234");
    EXPECT_EQ(Label(screen->TechValue()), "56");
    EXPECT_EQ(Label(screen->PopulationValue()), std::to_string(gs.Population()));

    gs.gameSpeed = static_cast<int32_t>(GameSpeed::Normal);
    Update(10);
    EXPECT_GT(vm.At(slot).x, 400);
}

TEST_F(OverviewMapScreenTest, TheLabelsStartWithTheirSizingTexts) {
    EXPECT_EQ(Label(screen->PopulationValue()), "2899");
    EXPECT_EQ(Label(screen->FoodValue()), "222222");
    EXPECT_EQ(Label(screen->TechValue()), "9999999");
    Rect r;
    screen->FoodValue()->GetRect(r);
    EXPECT_EQ(r.left + r.GetWidth() / 2, 483);  // centred on its anchor
    EXPECT_EQ(r.top, 530);
}

TEST_F(OverviewMapScreenTest, TheOverviewLessonShowsOnce) {
    gs.messagePending[131] = 1;
    ConfirmTips({131});
    Update();
    EXPECT_GT(frames, 10);  // the box was shown until confirmed
    EXPECT_EQ(gs.messagePending[131], 0);
    EXPECT_EQ(Played("tap.ogg"), 1);
    for (const QueuedMessage& m : gs.messageQueue) EXPECT_NE(m.textId, 131);
    frames = 0;
    Update(5);
    EXPECT_EQ(frames, 0);  // no box any more (an update alone draws nothing)
    EXPECT_EQ(Played("tap.ogg"), 1);
}

TEST_F(OverviewMapScreenTest, QueuedTextsForTheMapAreShownAndClearedInOrder) {
    gs.messageQueue[0] = QueuedMessage{100, static_cast<int32_t>(ScreenId::MainGame)};
    gs.messageQueue[1] = QueuedMessage{120, static_cast<int32_t>(ScreenId::OverviewMap)};
    gs.messageQueue[3] = QueuedMessage{200, static_cast<int32_t>(ScreenId::OverviewMap)};  // no tap
    ConfirmTips({120, 200});
    Update();
    EXPECT_EQ(Played("tap.ogg"), 1);
    EXPECT_EQ(gs.messageQueue[0].textId, 100);
    for (int i : {1, 3}) {
        EXPECT_EQ(gs.messageQueue[i].textId, 0);
        EXPECT_EQ(gs.messageQueue[i].screenId, 0);
    }
}

TEST_F(OverviewMapScreenTest, TheWindBlowsEveryTenToNineteenSeconds) {
    std::vector<int32_t> gaps;
    int32_t last = -1;
    for (int second = 0; second < 120; ++second) {
        const int before = Played("wind1.wav");
        Update();
        if (Played("wind1.wav") > before) {
            if (last >= 0) gaps.push_back(Now() - last);
            last = Now();
        }
        time.clock.Advance(1);
    }
    ASSERT_GE(gaps.size(), 5u);
    for (int32_t gap : gaps) {
        EXPECT_GE(gap, 11);  // due once the next-wind second has passed
        EXPECT_LE(gap, 20);
    }
    for (const std::string& call : backend.CallsStartingWith("PlaySample wind1.wav"))
        EXPECT_NE(call.find("loop=0"), std::string::npos) << call;
}

TEST_F(OverviewMapScreenTest, QuittingDuringAZoomLeavesNothingBehind) {
    screen->OnMouse(InputEventType::MouseDown, 400, 300);
    Update(3);
    delete screen;  // the removed controls are deleted too (the leak check would tell)
    screen = nullptr;
}

}  // namespace
