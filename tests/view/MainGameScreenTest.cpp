// MainGameScreenTest.cpp: the village view's frame and its 2-second tick: island events,
// the mushroom, milestones and lessons, queued messages answered in a real tip box, pause,
// the panel's titles and status texts, the Detail choice, following the selection and the
// camera's bounds.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <vector>

#include "tests/view/ViewScene.h"

namespace {

class MainGameScreenTest : public ViewScene {};

// ---- Island events ----

struct TriggerCase {
    const char* name;
    int32_t dueIn;      // event time less the game clock
    bool tribe;         // a caught-up adult lives
    bool adultBehind;   // the only adult is still catching up
    bool onlyChildren;  // nobody but children
    bool fires;
};

TEST_F(MainGameScreenTest, TheEventTriggerNeedsTheTimeAndACaughtUpAdult) {
    const TriggerCase cases[] = {
        {"due", 0, true, false, false, true},
        {"overdue", -5000, true, false, false, true},
        {"not due", 10, true, false, false, false},
        {"adult behind", 0, true, true, false, false},
        {"only children", 0, false, false, true, false},
        {"no tribe", 0, false, false, false, false},
    };
    EndDialogsAfter(1);
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int slot = 0; slot < kVillagerSlots; ++slot) vm.At(slot).exists = false;
        if (c.tribe || c.adultBehind) {
            const int adult = Place(400, 300, c.adultBehind ? 800 : 400);
            // More age units behind than one tick lives through.
            if (c.adultBehind) vm.At(adult).processedAge = 100;
        }
        if (c.onlyChildren) Place(400, 300, 100);
        gs.statistics.eventsSeen = 0;
        gs.nextEventTime = static_cast<int32_t>(Now()) + c.dueIn;
        const int32_t before = gs.nextEventTime;
        view->modalFrames = 0;
        Tick();
        EXPECT_EQ(gs.statistics.eventsSeen, c.fires ? 1 : 0);
        EXPECT_EQ(view->modalFrames > 0, c.fires);
        if (!c.fires) {
            EXPECT_EQ(gs.nextEventTime, before);  // the next tick tries again
        }
    }
    EXPECT_EQ(Hint(), "Your tribe has been lost! Game over.");  // the last case: nobody lives
}

TEST_F(MainGameScreenTest, TheFirstEventIsAStoryTheNextHalfAnHourLaterThenTwelveToTwentyThreeHours) {
    std::vector<int> tribe;
    for (int i = 0; i < 10; ++i)
        tribe.push_back(Place(300 + 30 * i, 300, 400, i % 2 ? Gender::Female : Gender::Male));
    // The news may take villagers away; the tribe is whole again before each tick.
    auto revive = [&] {
        for (int slot : tribe) {
            Villager& v = vm.At(slot);
            v.exists = true;
            v.health = 100;
            v.processedAge = v.age;
        }
    };
    EndDialogsAfter(1);
    gs.nextEventTime = static_cast<int32_t>(Now());
    const int32_t first = static_cast<int32_t>(Now());
    Tick();
    EXPECT_EQ(gs.statistics.eventsSeen, 1);
    EXPECT_EQ(gs.nextEventTime, first + 1800);
    EXPECT_EQ(Plays(SoundEffectId::ChimeSlow), 1);
    EXPECT_NE(Log().find("Triggering event in block 1. Current time is " + std::to_string(first) +
                         ", next event at " + std::to_string(first + 1800)),
              std::string::npos);

    // Later events: a block of 1 (story), 4 (news) or 5 (encounter), 12 to 23 hours apart.
    std::set<int> blocks;
    for (int i = 0; i < 40; ++i) {
        const int32_t now = static_cast<int32_t>(Now());
        gs.nextEventTime = now;
        revive();
        Tick();
        ASSERT_EQ(gs.statistics.eventsSeen, i + 2);
        const int32_t gap = gs.nextEventTime - now;
        EXPECT_GE(gap, 12 * 3600);
        EXPECT_LE(gap, 23 * 3600);
        EXPECT_EQ(gap % 3600, 0);
    }
    const std::string log = Log();
    std::regex line("Triggering event in block ([0-9]+)\\. Current time is [0-9]+, next event at [0-9]+");
    for (std::sregex_iterator it(log.begin(), log.end(), line), end; it != end; ++it)
        blocks.insert(std::stoi((*it)[1].str()));
    EXPECT_EQ(blocks, (std::set<int>{1, 4, 5}));
    EXPECT_EQ(Plays(SoundEffectId::ChimeSlow), 41);
}

// ---- The mushroom ----

TEST_F(MainGameScreenTest, TheLessonMushroomStandsAtItsPlaceEveryTick) {
    Place(1000, 1000);  // a lost tribe forgets its lessons
    gs.messagePending[118] = 1;
    for (int i = 0; i < 3; ++i) {
        gs.mushroomExpiry = 0;
        gs.mushroomX = 10;
        Tick();
        EXPECT_EQ(gs.mushroomX, 724);
        EXPECT_EQ(gs.mushroomY, 220);
        EXPECT_EQ(gs.mushroomGolden, 0);
        EXPECT_EQ(gs.mushroomExpiry, static_cast<int32_t>(WallNow() + 100));
        EXPECT_EQ(map.SpotAt(750, 250), MapSpot::Mushroom);
        Frames(60);
    }
}

TEST_F(MainGameScreenTest, AMushroomGrowsInOneOfNineAreasAndItsAreaReturnsOnceWhenItGoes) {
    struct Area {
        int left, width, top, height;
    };
    const Area areas[9] = {{150, 36, 666, 385},   {142, 42, 1215, 59},  {306, 78, 179, 34},
                           {652, 199, 183, 30},   {1323, 123, 604, 56}, {1141, 33, 224, 96},
                           {1361, 141, 1021, 47}, {495, 54, 579, 81},   {920, 24, 1260, 58}};
    int ticks = 0;
    while (gs.mushroomExpiry == 0 && ticks < 2000) {
        Tick();
        ++ticks;
    }
    ASSERT_NE(gs.mushroomExpiry, 0) << "no mushroom in 2000 ticks";
    EXPECT_EQ(gs.mushroomExpiry, static_cast<int32_t>(WallNow() + 60));
    bool inArea = false;
    for (const Area& a : areas)
        inArea |= gs.mushroomX >= a.left && gs.mushroomX < a.left + a.width && gs.mushroomY >= a.top &&
                  gs.mushroomY < a.top + a.height;
    EXPECT_TRUE(inArea) << gs.mushroomX << "," << gs.mushroomY;
    const int mx = gs.mushroomX + 25, my = gs.mushroomY + 30;
    EXPECT_EQ(map.SpotAt(mx, my), MapSpot::Mushroom);

    // While it stands no other grows; once it expires its area is ground again.
    const int32_t x = gs.mushroomX;
    time.clock.Advance(30);
    Tick();
    EXPECT_EQ(gs.mushroomX, x);
    time.clock.Advance(31);
    Tick();
    EXPECT_EQ(gs.mushroomExpiry, 0);
    EXPECT_EQ(map.SpotAt(mx, my), MapSpot::Ground);

    // A rebuild paints a place there again: later ticks without a mushroom leave it.
    Paint(mx - 5, my - 5, mx + 5, my + 5, MapSpot::Clearing);
    for (int i = 0; i < 20 && gs.mushroomExpiry == 0; ++i) {
        Tick();
        if (gs.mushroomExpiry == 0) {
            EXPECT_EQ(map.SpotAt(mx, my), MapSpot::Clearing);
        }
    }
}

TEST_F(MainGameScreenTest, APickedMushroomIsClearedOnTheNextTick) {
    gs.mushroomX = 500;
    gs.mushroomY = 400;
    gs.mushroomExpiry = 1;
    Paint(500, 400, 550, 460, MapSpot::Mushroom);
    Tick();
    EXPECT_TRUE(gs.mushroomExpiry == 0 || gs.mushroomX != 500);
    EXPECT_EQ(map.SpotAt(520, 430), MapSpot::Ground);
}

// ---- Milestones, lessons, queued messages and hints ----

TEST_F(MainGameScreenTest, MilestonesWaitForTheLessonsAndTheHintLineTakesTheFirstHint) {
    Place(1000, 1000);  // a lost tribe forgets its lessons
    gs.messagePending[133] = 1;
    gs.messagePending[132] = 1;
    gs.messagePending[107] = 1;
    Tick();
    EXPECT_EQ(Queued(133) + Queued(132), 0);
    gs.messagePending[107] = 0;
    gs.hintQueue[3] = 34;
    gs.hintQueue[5] = 54;
    EndDialogsAfter(1);
    Tick();  // 133 is queued and shown at once
    EXPECT_EQ(gs.messagePending[133], 0);
    EXPECT_EQ(gs.messagePending[132], 1);
    EXPECT_EQ(Hint(), "There are no berries left.");
    for (int32_t hint : gs.hintQueue) EXPECT_EQ(hint, 0);
    Tick();
    EXPECT_EQ(gs.messagePending[132], 0);
}

TEST_F(MainGameScreenTest, OneQueuedMessageATickTheMapLessonsWaitSixSeconds) {
    Place(1000, 1000);  // a lost tribe forgets its lessons
    EndDialogsAfter(1);
    gs.QueueMessage(200, ScreenId::Puzzles);
    gs.QueueMessage(95, ScreenId::MainGame);
    gs.QueueMessage(150, ScreenId::MainGame);
    Tick();
    EXPECT_EQ(Queued(95), 0);
    EXPECT_EQ(Queued(150), 1);
    EXPECT_EQ(view->nextTickTime, WallNow() + 6);
    EXPECT_EQ(Plays(SoundEffectId::Tap), 1);
    Tick();
    EXPECT_EQ(Queued(150), 0);
    EXPECT_EQ(view->nextTickTime, WallNow() + 2);
    EXPECT_EQ(Plays(SoundEffectId::TeachAngelY), 1);  // a puzzle text: the village celebrates
    EXPECT_EQ(gs.messageQueue[0].textId, 200);        // another screen's entry stays
}

TEST_F(MainGameScreenTest, TheDragLessonsWaitForTheCameraToMove) {
    Place(1000, 1000);  // a lost tribe forgets its lessons
    EndDialogsAfter(1);
    gs.messagePending[94] = 1;
    gs.messagePending[95] = 1;
    gs.cameraX = 300;
    Tick();  // 94 queued (and shown), the camera remembered
    EXPECT_EQ(view->lessonCamera, Point(300, 0));
    Tick();
    EXPECT_EQ(gs.messagePending[95], 1);
    gs.cameraX = 351;
    Tick();
    EXPECT_EQ(gs.messagePending[95], 0);
}

// Pressing a villager teaches the selection (lesson 97) and remembers the camera; carrying
// one across the island then teaches the drag (lesson 99).
TEST_F(MainGameScreenTest, TheVillagerLessonsFollowThePressAndTheCarry) {
    const int slot = Place(400, 300);
    gs.messagePending[97] = 1;
    gs.messagePending[99] = 1;
    gs.cameraX = 100;
    const Point grip = Grip(slot);
    Down(grip.x, grip.y);
    EXPECT_EQ(Queued(97), 1);
    EXPECT_EQ(view->lessonCamera, Point(100, 0));
    MoveTo(grip.x + 10, grip.y);
    gs.messageQueue[0] = QueuedMessage{0, 0};  // shown and answered
    Tick();
    EXPECT_EQ(gs.messagePending[99], 1);  // the camera has not moved yet
    gs.cameraX = 151;
    EndDialogsAfter(1);
    Tick();  // queued and shown in the same tick, which lets the villager go
    EXPECT_EQ(gs.messagePending[99], 0);
    EXPECT_EQ(Plays(SoundEffectId::Tap), 1);
    EXPECT_EQ(view->modalFrames, 1);
    EXPECT_FALSE(vm.At(slot).held);
    Up(grip.x + 10, grip.y);
}

// An island event that comes while a villager is carried ends the carry before its dialog.
TEST_F(MainGameScreenTest, AnEventDialogEndsTheCarryUnderWay) {
    const int slot = Place(400, 300);
    Place(500, 300);
    const Point grip = Grip(slot);
    Down(grip.x, grip.y);
    MoveTo(grip.x + 10, grip.y);
    ASSERT_TRUE(vm.At(slot).held);
    EndDialogsAfter(1);
    gs.nextEventTime = static_cast<int32_t>(Now());
    Tick();
    EXPECT_EQ(gs.statistics.eventsSeen, 1);
    EXPECT_FALSE(vm.At(slot).held);
    EXPECT_EQ(view->draggedVillager, -1);
    EXPECT_EQ(Capture(), nullptr);
    EXPECT_EQ(Display::Get()->GetImpl()->cursorImage, view->handOpenImage);
}

// A queued lesson opens the tip box inside the frame's update; it is answered by a click on
// its OK button that comes through the window's events, and the frame then goes on.
TEST_F(MainGameScreenTest, AQueuedLessonIsAnsweredInARealTipBox) {
    WriteTipPictures();
    gs.QueueMessage(100, ScreenId::MainGame);  // the berry bush, with the camera turned there
    ClickOverTheTipBoxInFrame(20);
    Tick();
    EXPECT_GT(view->modalFrames, 20);
    EXPECT_LT(view->modalFrames, 60) << "the OK button did not answer";
    EXPECT_EQ(Queued(100), 0);
    EXPECT_EQ(gs.cameraX, 100);
    EXPECT_EQ(Plays(SoundEffectId::Tap), 1);
    EXPECT_EQ(Capture(), nullptr);
}

// The tick's tip box ends the gesture under way: the held villager is let go where it is,
// the capture goes with the press, and the box's button answers a click; the release that
// follows the box drags and drops nothing.
TEST_F(MainGameScreenTest, APressHeldWhileTheTickOpensATipBoxDragsNothingBehindIt) {
    WriteTipPictures();
    const int held = Place(400, 300);
    const int other = Place(600, 300);
    const Point grip = Grip(held);
    Down(grip.x, grip.y);
    MoveTo(grip.x + 20, grip.y + 20);
    ASSERT_EQ(view->draggedVillager, held);
    ASSERT_EQ(Capture(), view);
    gs.QueueMessage(93, ScreenId::MainGame);
    ClickOverTheTipBoxInFrame(20);
    Tick();
    EXPECT_LT(view->modalFrames, 60) << "the OK button did not answer";
    EXPECT_EQ(view->draggedVillager, -1);
    EXPECT_FALSE(vm.At(held).held);
    EXPECT_EQ(Capture(), nullptr);
    // The hand lets go over the other villager: no courting, no drop.
    const Point over = Grip(other);
    MoveTo(over.x, over.y);
    Up(over.x, over.y);
    EXPECT_EQ(vm.At(held).steps[0].op, StepOp::Idle);
    EXPECT_EQ(vm.At(other).steps[0].op, StepOp::Idle);
}

// ---- Pause ----

TEST_F(MainGameScreenTest, SpacePausesAndResumesThePreviousSpeedOrNormal) {
    struct Case {
        int32_t speed, paused, resumed;
    };
    const Case cases[] = {{3, 1002, 3}, {6, 1005, 6}, {10, 1009, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        gs.gameSpeed = c.speed;
        Char(' ');
        EXPECT_EQ(gs.gameSpeed, c.paused);
        Frame();
        EXPECT_EQ(Hint(), "GAME PAUSED");
        Char(' ');
        EXPECT_EQ(gs.gameSpeed, c.resumed);
        EXPECT_EQ(Hint(), "");
        EXPECT_EQ(view->hintExpiry, 0u);
    }
    gs.gameSpeed = 999;
    Char(' ');
    EXPECT_EQ(gs.gameSpeed, 6);
}

TEST_F(MainGameScreenTest, VillagersStandStillWhileTimeIsStopped) {
    const int slot = Place(400, 300);
    vm.PushStep(slot, StepOp::WalkTo, 600, 300, 0, 0, 200);
    vm.BeginStep(slot);
    Char(' ');
    Frames(30);
    EXPECT_EQ(vm.At(slot).x, 380);
    Char(' ');
    Frames(30);
    EXPECT_GT(vm.At(slot).x, 380);
}

// ---- Panel ----

TEST_F(MainGameScreenTest, TheTitleNamesThePreferredJobElseTheBestSkill) {
    struct Case {
        const char* name;
        int age;
        int family;
        SkillType preferred;
        int farming, research, building;
        const char* title;
    };
    const Case cases[] = {
        {"untrained", 400, 3, SkillType::None, 10, 19, 0, "Untrained"},
        {"trainee", 400, 3, SkillType::None, 20, 0, 0, "Trainee Farmer"},
        {"adept", 400, 3, SkillType::None, 0, 50, 0, "Adept Scientist"},
        {"master", 400, 3, SkillType::None, 0, 0, 90, "Master Builder"},
        {"apprentice child", 200, 3, SkillType::None, 95, 0, 0, "Apprentice Farmer"},
        {"preferred even at 0", 400, 3, SkillType::Healing, 95, 0, 0, "Untrained"},
        {"preferred", 400, 3, SkillType::Research, 95, 60, 0, "Adept Scientist"},
        {"golden child", 400, 199, SkillType::None, 95, 0, 0, "Golden Child"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int slot = Place(400, 300, c.age);
        Villager& v = vm.At(slot);
        v.familyId = c.family;
        v.preferredJob = c.preferred;
        v.farmingSkill = c.farming;
        v.researchSkill = c.research;
        v.buildingSkill = c.building;
        gs.selectedVillager = slot;
        Frame();
        char text[64];
        view->titleValue->GetText(text, sizeof text);
        EXPECT_STREQ(text, c.title);
        v.exists = false;
    }
}

TEST_F(MainGameScreenTest, ThePanelShowsTheTribeAndTheSelectedVillager) {
    const int slot = Place(400, 300);
    Place(500, 300);
    std::snprintf(vm.At(slot).name, sizeof vm.At(slot).name, "Ula");
    std::snprintf(vm.At(slot).statusText, sizeof vm.At(slot).statusText, "Foraging");
    gs.food = 321;
    gs.techPoints = 45;
    gs.selectedVillager = slot;
    Frame();
    char text[64];
    view->populationValue->GetText(text, sizeof text);
    EXPECT_STREQ(text, "2");
    view->foodValue->GetText(text, sizeof text);
    EXPECT_STREQ(text, "321");
    view->techValue->GetText(text, sizeof text);
    EXPECT_STREQ(text, "45");
    view->nameValue->GetText(text, sizeof text);
    EXPECT_STREQ(text, "Ula");
    view->statusValue->GetText(text, sizeof text);
    EXPECT_STREQ(text, "Foraging");
    vm.At(slot).health = 0;
    Frame();
    view->nameValue->GetText(text, sizeof text);
    EXPECT_STREQ(text, "Ula`s remains");
    gs.selectedVillager = -1;
    Frame();
    view->nameValue->GetText(text, sizeof text);
    EXPECT_STREQ(text, "");
}

TEST_F(MainGameScreenTest, StatusTextsCarryTheirNumbersAndCopyTheirTextsUnchanged) {
    Place(1000, 1000);
    gs.food = 77;
    gs.techPoints = 12;
    gs.berries = 5;
    gs.crops = 0;
    gs.nextCropTime = static_cast<int32_t>(Now()) + 600;
    gs.projects[ProjectId::Lagoon].progress = 175;
    gs.projects[ProjectId::Idol].progress = 1349;
    gs.projects[ProjectId::RightHut].progress = 125;
    gs.projects[ProjectId::TopLeftHut].progress = 100;
    gs.projects[ProjectId::BottomLeftHut].progress = 599;
    gs.projects[ProjectId::Temple].progress = 10;
    const std::pair<TextId, const char*> cases[] = {
        {21, "Food available to villagers.: 77"},
        {43, "Tech Points : 12"},
        {44, "Percentage of blockage cleared: 50"},
        {45, "Percentage carving progress: 99"},
        {46, "Percentage construction completed: 50"},
        {47, "Percentage construction completed: 25"},
        {48, "Percentage construction completed: 99"},
        {49, "Minutes until new crops: 10"},
        {51, "Percentage construction completed: 1"},
        {52, "Berries remaining: 5"},
        {34, "There are no berries left."},
    };
    for (const auto& [id, text] : cases) {
        SCOPED_TRACE(id);
        view->ShowStatusText(id);
        EXPECT_EQ(Hint(), text);
        EXPECT_EQ(view->hintExpiry, Now() + 5);
    }
    gs.crops = 9;
    view->ShowStatusText(49);
    EXPECT_EQ(Hint(), "Crops remaining: 9");
    // A text with a percent sign is shown as it stands.
    view->ShowStatusText(355);
    EXPECT_EQ(Hint(), TextTable::Instance()->GetText(355));
    Frames(30 * 5);
    EXPECT_NE(Hint(), "");
    Frames(31);
    EXPECT_EQ(Hint(), "");
}

// ---- Buttons and keys ----

TEST_F(MainGameScreenTest, DetailShowsTheSelectedThePreviousOrTheLastLivingVillager) {
    struct Case {
        const char* name;
        bool selectedAlive, previousAlive, anyAlive;
        int expected;  // 0 selected, 1 previous, 2 highest living, -1 stays
    };
    const Case cases[] = {
        {"selected", true, true, true, 0},
        {"previous", false, true, true, 1},
        {"highest living", false, false, true, 2},
        {"nobody", false, false, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int slot = 0; slot < kVillagerSlots; ++slot) vm.At(slot).exists = false;
        const int a = Place(300, 300), b = Place(400, 300), living = Place(500, 300);
        vm.At(a).health = c.selectedAlive ? 100 : 0;
        vm.At(b).health = c.previousAlive ? 100 : 0;
        if (!c.anyAlive) vm.At(living).exists = false;
        vm.SelectVillager(a);
        gs.previousSelectedVillager = b;
        if (!view->IsActive()) view->SetActive(true);
        gs.currentScreen = 1;
        Char('d');
        const int expected = c.expected == 0 ? a : c.expected == 1 ? b : c.expected == 2 ? living : -1;
        EXPECT_EQ(gs.selectedVillager, expected);
        EXPECT_EQ(gs.currentScreen,
                  static_cast<int32_t>(expected == -1 ? ScreenId::MainGame : ScreenId::VillagerDetail));
        EXPECT_EQ(view->IsActive(), expected == -1);
        if (expected != -1) {
            EXPECT_TRUE(vm.At(expected).selected);
        }
        if (c.expected == 2) {
            EXPECT_EQ(gs.previousSelectedVillager, living);
        }
    }
    EXPECT_EQ(Plays(SoundEffectId::Ping), 4);
}

TEST_F(MainGameScreenTest, KeysAndButtonsLeaveForTheirScreensRememberingTheSelection) {
    struct Case {
        int ch;  // a character, or 0 for Escape
        ScreenId screen;
        int sound;
        bool remembers;
    };
    const Case cases[] = {{'t', ScreenId::Technologies, SoundEffectId::Pulm, true},
                          {'M', ScreenId::OverviewMap, SoundEffectId::Puwump, true},
                          {'p', ScreenId::Puzzles, SoundEffectId::Sock, true},
                          {0, ScreenId::MainMenu, SoundEffectId::Hou, false}};
    const int slot = Place(400, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.screen));
        view->SetActive(true);
        gs.previousSelectedVillager = -1;
        vm.SelectVillager(slot);
        view->scrollStep = Point(2, 2);
        if (c.ch)
            Char(c.ch);
        else
            KeyDown(KeyCode::Escape);
        EXPECT_EQ(gs.currentScreen, static_cast<int32_t>(c.screen));
        EXPECT_FALSE(view->IsActive());
        EXPECT_EQ(gs.selectedVillager, -1);
        EXPECT_FALSE(vm.At(slot).selected);
        EXPECT_EQ(gs.previousSelectedVillager, c.remembers ? slot : -1);
        EXPECT_EQ(view->scrollStep, Point(0, 0));
        EXPECT_EQ(Plays(c.sound), 1);
    }
}

// Escape in the middle of a drag: the villager is let go, the capture released, and the
// release that follows finds no gesture.
TEST_F(MainGameScreenTest, LeavingMidDragEndsTheGesture) {
    const int slot = Place(400, 300);
    const Point grip = Grip(slot);
    Down(grip.x, grip.y);
    MoveTo(grip.x + 30, grip.y);
    ASSERT_TRUE(vm.At(slot).held);
    KeyDown(KeyCode::Escape);
    EXPECT_FALSE(vm.At(slot).held);
    EXPECT_EQ(view->draggedVillager, -1);
    EXPECT_EQ(Capture(), nullptr);
    Up(grip.x + 30, grip.y);  // reaches nobody; the view is inactive
    EXPECT_EQ(view->draggedVillager, -1);
}

TEST_F(MainGameScreenTest, FunctionKeysMoveTheHintLineAndTheBodyRow) {
    Rect before, after;
    view->hintLine->GetRect(before);
    KeyDown(KeyCode::F7);
    KeyDown(KeyCode::F7);
    KeyDown(KeyCode::F8);
    view->hintLine->GetRect(after);
    EXPECT_EQ(after.top, before.top - 1);
    const int slot = Place(400, 300);
    vm.At(slot).bodyRow = 1;
    gs.selectedVillager = slot;
    KeyDown(KeyCode::F6);
    KeyDown(KeyCode::F6);
    EXPECT_EQ(vm.At(slot).bodyRow, 0);
}

// ---- Camera ----

TEST_F(MainGameScreenTest, TheCameraFollowsTheSelectedVillagerNearTheEdges) {
    struct Case {
        int sx, sy;  // sprite top-left on the screen
        Point step;
    };
    const Case cases[] = {{244, 200, {-2, 0}}, {245, 200, {0, 0}}, {735, 200, {0, 0}}, {736, 200, {2, 0}},
                          {400, 44, {0, -2}},  {400, 45, {0, 0}},  {400, 381, {0, 2}}};
    gs.cameraX = 300;
    gs.cameraY = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sx << "," << c.sy);
        const int slot = Place(c.sx + gs.cameraX + 20, c.sy + gs.cameraY + 65);
        gs.selectedVillager = slot;
        gs.gameSpeed = 1005;  // the villager stands still
        const Point camera(gs.cameraX, gs.cameraY);
        Frame();
        EXPECT_EQ(view->scrollStep, c.step);
        EXPECT_EQ(Point(gs.cameraX, gs.cameraY), Point(camera.x + c.step.x, camera.y + c.step.y));
        vm.At(slot).exists = false;
        gs.cameraX = gs.cameraY = 300;
    }
}

TEST_F(MainGameScreenTest, ACameraSlidingAfterASelectionThatWasClearedStops) {
    const int slot = Place(230, 200);
    gs.selectedVillager = slot;
    Frame();
    ASSERT_EQ(view->scrollStep, Point(-2, 0));
    vm.At(slot).exists = false;  // the corpse was removed
    gs.selectedVillager = -1;
    const int x = gs.cameraX;
    Frames(5);
    EXPECT_EQ(view->scrollStep, Point(0, 0));
    EXPECT_EQ(gs.cameraX, x);
}

TEST_F(MainGameScreenTest, TheCameraStaysWithinItsBounds) {
    struct Case {
        Point camera, step, after, stepAfter;
    };
    const Case cases[] = {
        {{-204, 0}, {-5, 0}, {-205, 0}, {0, 0}},   {{884, 0}, {5, 0}, {885, 0}, {0, 0}},
        {{0, -4}, {0, -5}, {0, -5}, {0, -5}},      {{0, 1204}, {0, 5}, {0, 1205}, {0, 5}},
        {{100, 100}, {3, -3}, {103, 97}, {3, -3}},
    };
    const int held = Place(400, 300);
    for (const Case& c : cases) {
        gs.cameraX = c.camera.x;
        gs.cameraY = c.camera.y;
        view->draggedVillager = held;  // the step is the pointer's while a villager is carried
        view->dragPoint = Point(400, 200);
        view->scrollStep = c.step;
        Frame();
        EXPECT_EQ(Point(gs.cameraX, gs.cameraY), c.after);
        EXPECT_EQ(view->scrollStep, c.stepAfter);
        // The carried villager stays under the hand.
        EXPECT_EQ(vm.At(held).x, 400 - 5 + gs.cameraX - 20);
    }
    view->draggedVillager = -1;
}

TEST_F(MainGameScreenTest, PlayTimeCountsTheGameClockWhileTheViewRuns) {
    const int32_t before = gs.playSeconds;
    Frames(91);
    EXPECT_EQ(gs.playSeconds, before + 3);
}

// A village from a damaged or hostile save: a camera far off the island comes back within
// its bounds when the view opens, and numbers at the ends of their range give texts, not
// overflows.
TEST_F(MainGameScreenTest, AHostileSavesCameraAndCountsAreTakenSafely) {
    const struct {
        Point camera, after;
    } cameras[] = {
        {{INT32_MIN, INT32_MAX}, {-205, 1205}},
        {{INT32_MAX, INT32_MIN}, {885, -5}},
        {{300, 600}, {300, 600}},
    };
    for (const auto& c : cameras) {
        view->SetActive(false);
        gs.cameraX = c.camera.x;
        gs.cameraY = c.camera.y;
        view->SetActive(true);
        EXPECT_EQ(Point(gs.cameraX, gs.cameraY), c.after);
        Frames(2);
    }

    gs.projects[ProjectId::RightHut].done = 0;
    gs.projects[ProjectId::RightHut].progress = INT32_MAX;
    view->ShowStatusText(46);
    EXPECT_EQ(Hint(), "Percentage construction completed: 858993458");
    gs.crops = 0;
    gs.nextCropTime = INT32_MIN;
    view->ShowStatusText(49);
    const long long minutes = (static_cast<long long>(INT32_MIN) - static_cast<int32_t>(Now())) / 60;
    EXPECT_EQ(Hint(), "Minutes until new crops: " + std::to_string(minutes));

    // Counters at their top stay there.
    gs.playSeconds = INT32_MAX - 1;
    Frames(90);
    EXPECT_EQ(gs.playSeconds, INT32_MAX);
    Place(400, 300);
    EndDialogsAfter(1);
    gs.statistics.eventsSeen = INT32_MAX;
    gs.nextEventTime = static_cast<int32_t>(Now());
    Tick();
    EXPECT_GT(view->modalFrames, 0);
    EXPECT_EQ(gs.statistics.eventsSeen, INT32_MAX);
}

}  // namespace
