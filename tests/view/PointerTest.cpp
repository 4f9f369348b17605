// PointerTest.cpp: the hand over the village through the dispatcher: selecting, lifting at
// five pixels, carrying with the clamp and the edge scroll, the map drag, dropping onto
// another villager, children out of the water, graves, the school, place information and
// the tips mask; the gesture keeps to the slot its press picked.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/view/ViewScene.h"

namespace {

class PointerTest : public ViewScene {};

TEST_F(PointerTest, FourPixelsOnBothAxesOnlySelectFiveOnOneLift) {
    struct Case {
        int dx, dy;
        bool lifts;
    };
    const Case cases[] = {{4, 4, false}, {-4, -4, false}, {5, 0, true}, {0, -5, true}, {-5, 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        const int slot = Place(400, 300);
        const Point grip = Grip(slot);
        Down(grip.x, grip.y);
        EXPECT_EQ(gs.selectedVillager, slot);
        EXPECT_TRUE(view->villagerPressed);
        EXPECT_EQ(Capture(), view);
        MoveTo(grip.x + c.dx, grip.y + c.dy);
        EXPECT_EQ(vm.At(slot).held, c.lifts);
        EXPECT_EQ(view->draggedVillager, c.lifts ? slot : -1);
        Up(grip.x + c.dx, grip.y + c.dy);
        EXPECT_EQ(Capture(), nullptr);
        EXPECT_FALSE(vm.At(slot).held);
        EXPECT_EQ(gs.selectedVillager, slot);  // a plain press leaves it selected
        vm.At(slot).exists = false;
    }
}

TEST_F(PointerTest, ADeadVillagerIsSelectedButNeverLifted) {
    const int slot = Place(400, 300);
    vm.At(slot).health = 0;
    const Point grip = Grip(slot);
    Down(grip.x, grip.y);
    MoveTo(grip.x + 40, grip.y + 40);
    EXPECT_FALSE(vm.At(slot).held);
    EXPECT_EQ(gs.selectedVillager, slot);
    EXPECT_EQ(gs.cameraX, 0);  // and no map drag either
    Up(grip.x + 40, grip.y + 40);
}

// Lifting plays the villager's voice and raises dust; the carried item falls.
TEST_F(PointerTest, LiftingSpeaksRaisesDustAndDropsTheCarriedItem) {
    const int slot = Place(400, 300, 400, Gender::Female);
    vm.At(slot).familyId = 9;
    vm.At(slot).carriedItem = CarriedItem::Berries;
    const Point grip = Grip(slot);
    Down(grip.x, grip.y);
    MoveTo(grip.x + 6, grip.y);
    EXPECT_EQ(Plays(52 + 9 % 7), 1);
    EXPECT_EQ(EffectsOf(EffectKind::Dust), 4);
    EXPECT_EQ(EffectsOf(EffectKind::CarriedItemFade), 1);
    EXPECT_EQ(vm.At(slot).carriedItem, CarriedItem::None);
    Up(grip.x + 6, grip.y);
    EXPECT_EQ(EffectsOf(EffectKind::Dust), 8);
    EXPECT_EQ(Plays(SoundEffectId::Drop), 4);
}

// The pointer is held inside the view while carrying; near an edge the camera steps.
TEST_F(PointerTest, CarryingClampsThePointerAndStepsTheCameraNearTheEdges) {
    struct Case {
        Point pointer, clamped, step;
    };
    const Case cases[] = {
        {{398, 247}, {398, 247}, {-3, 0}}, {{399, 247}, {399, 247}, {0, 0}},
        {{637, 247}, {637, 247}, {0, 0}},  {{638, 247}, {638, 247}, {3, 0}},
        {{775, 247}, {775, 247}, {6, 0}},  {{900, 247}, {775, 247}, {6, 0}},
        {{100, 247}, {225, 247}, {-7, 0}}, {{518, 127}, {518, 127}, {0, -3}},
        {{518, 128}, {518, 128}, {0, 0}},  {{518, 367}, {518, 367}, {0, 3}},
        {{518, 0}, {518, 25}, {0, -5}},    {{518, 590}, {518, 420}, {0, 4}},
    };
    const int slot = Place(600, 400);
    const Point grip = Grip(slot);
    Down(grip.x, grip.y);
    MoveTo(grip.x + 10, grip.y);
    ASSERT_EQ(view->draggedVillager, slot);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pointer.x << "," << c.pointer.y);
        MoveTo(c.pointer.x, c.pointer.y);
        EXPECT_EQ(view->dragPoint, c.clamped);
        EXPECT_EQ(view->scrollStep, c.step);
        EXPECT_EQ(vm.Position(slot),
                  Point(c.clamped.x - 5 - 20 + gs.cameraX, c.clamped.y + 13 - 32 + gs.cameraY));
    }
    // Held at the left edge the camera scrolls until it reaches its bound.
    MoveTo(225, 247);
    Frames(200);
    EXPECT_EQ(gs.cameraX, -205);
    EXPECT_EQ(view->scrollStep.x, 0);
    Up(225, 247);
    EXPECT_EQ(view->scrollStep, Point(0, 0));
}

TEST_F(PointerTest, TheMapFollowsTheHandWithinTheCameraBounds) {
    gs.cameraX = 100;
    gs.cameraY = 100;
    Down(400, 300);
    EXPECT_TRUE(view->mapDragging);
    MoveTo(350, 260);
    EXPECT_EQ(Point(gs.cameraX, gs.cameraY), Point(150, 140));
    MoveTo(700, 470);
    EXPECT_EQ(Point(gs.cameraX, gs.cameraY), Point(-200, -5));
    MoveTo(800, 470);
    EXPECT_EQ(gs.cameraX, -205);
    Up(800, 470);
    EXPECT_FALSE(view->mapDragging);
    MoveTo(300, 300);
    EXPECT_EQ(gs.cameraX, -205);
}

// A release outside the window comes back as a release on the next move.
TEST_F(PointerTest, AReleaseOutsideTheWindowEndsTheCarry) {
    const int slot = Place(400, 300);
    const Point grip = Grip(slot);
    Down(grip.x, grip.y);
    MoveTo(grip.x + 10, grip.y);
    ASSERT_TRUE(vm.At(slot).held);
    video.leftButton = false;  // let go beyond the window's edge
    MoveTo(grip.x + 20, grip.y);
    EXPECT_FALSE(vm.At(slot).held);
    EXPECT_EQ(Capture(), nullptr);
}

TEST_F(PointerTest, AVillagerDroppedOnAnotherCourtsOrHealsOnlyWhileTimeRuns) {
    struct Case {
        const char* name;
        bool sick;
        bool stopped;
        MapSpot ground;
    };
    const Case cases[] = {
        {"court", false, false, MapSpot::Ground},
        {"heal", true, false, MapSpot::Ground},
        {"blocked ground", false, false, MapSpot::Blocked},
        {"stopped", false, true, MapSpot::Ground},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenIsland();
        const int dropped = Place(300, 300);
        const int target = Place(500, 300, 400, Gender::Female);
        vm.At(target).sick = c.sick ? 50 : 0;
        Paint(450, 250, 560, 350, c.ground);
        gs.gameSpeed = c.stopped ? 1005 : 6;
        const Point grip = Grip(dropped);
        const Point on = Grip(target);
        Down(grip.x, grip.y);
        MoveTo(grip.x + 10, grip.y);
        MoveTo(on.x, on.y);
        Up(on.x, on.y);

        if (c.stopped) {
            EXPECT_EQ(vm.At(dropped).steps[0].op, StepOp::Idle);
            EXPECT_EQ(vm.At(target).steps[0].op, StepOp::Idle);
        } else {
            // The partner waits, or the pair's embrace has already taken it along.
            EXPECT_NE(vm.At(target).steps[0].op, StepOp::Idle);
            if (c.sick) {
                EXPECT_STREQ(vm.At(target).statusText, "Waiting for someone");
                EXPECT_STREQ(vm.At(dropped).statusText, "Healing someone");
            } else {
                EXPECT_STRNE(vm.At(dropped).statusText, "");
            }
        }
        for (int slot : {dropped, target}) vm.At(slot).exists = false;
    }
}

TEST_F(PointerTest, AChildDroppedInTheSeaEndsOnLand) {
    Paint(0, 450, 1680, 600, MapSpot::Water);  // the shore lies below it, towards the beach
    const int child = Place(400, 300, 120);
    Carry(child, 400, 460);
    EXPECT_EQ(Hint(), "Children can't swim!");
    const Villager& v = vm.At(child);
    EXPECT_NE(map.SpotAt(v.x + 20, v.y + 65), MapSpot::Water);
    EXPECT_FALSE(v.held);
    EXPECT_EQ(Queued(137), 0);  // lesson 137 was learned already

    // The Golden Child swims.
    const int golden = Place(400, 300, 120);
    vm.At(golden).familyId = kGoldenChildFamily;
    Carry(golden, 400, 460);
    EXPECT_EQ(map.SpotAt(vm.At(golden).x + 20, vm.At(golden).y + 65), MapSpot::Water);
}

TEST_F(PointerTest, ChildrenPickTheMushroomAndOtherwiseOnlyLearnTheyDoNotWork) {
    Place(1000, 1000);
    gs.messagePending[119] = 1;
    gs.messagePending[137] = 1;
    Paint(600, 300, 700, 400, MapSpot::Mushroom);
    Paint(300, 100, 400, 200, MapSpot::BerryBushes);
    gs.mushroomExpiry = WallNow() + 60;
    const int child = Place(400, 300, 120);
    Carry(child, 650, 350);
    EXPECT_EQ(Queued(119), 1);
    EXPECT_NE(vm.At(child).steps[0].op, StepOp::Idle);
    const int other = Place(400, 300, 120);
    Carry(other, 350, 150);
    EXPECT_EQ(Queued(137), 1);
    EXPECT_EQ(vm.At(other).steps[0].op, StepOp::Idle);
    EXPECT_EQ(vm.At(other).assignedTask, AssignedTask::None);
}

TEST_F(PointerTest, AFreeGraveFallsThroughAUsedOneOpensItsDialogAndTakesNoCapture) {
    gs.cameraX = 1000;
    gs.cameraY = 0;
    // World (1233 + 15, 200 + 15) is grave 0; (1233 + 45, 200 + 15) grave 1.
    std::snprintf(gs.graves[1].name, sizeof gs.graves[1].name, "Ula");
    gs.graves[1].ageAtDeath = 900;
    Down(248, 215);
    EXPECT_TRUE(view->mapDragging);
    EXPECT_EQ(Capture(), view);
    EXPECT_EQ(Plays(SoundEffectId::Tap), 0);
    Up(248, 215);

    // The dialog runs inside the press, under the open hand; it ends after a frame.
    const Image* handOverTheDialog = nullptr;
    view->onModalFrame = [&](int) {
        handOverTheDialog = Display::Get()->GetImpl()->cursorImage;
        Display::Get()->GetImpl()->window->SetExit();
    };
    view->inUpdate = true;
    Down(278, 215);
    view->inUpdate = false;
    EXPECT_EQ(Plays(SoundEffectId::Tap), 1);
    EXPECT_GE(view->modalFrames, 1);
    EXPECT_EQ(handOverTheDialog, view->handOpenImage);
    EXPECT_FALSE(view->mapDragging);
    EXPECT_EQ(Capture(), nullptr);
    EXPECT_EQ(Display::Get()->GetImpl()->cursorImage, view->handOpenImage);
    QuitRequest::Clear(Display::Get()->GetImpl()->window);
}

TEST_F(PointerTest, TheSchoolCallsEveryLivingChild) {
    gs.projects[ProjectId::School].done = 1;
    const int child = Place(300, 300, 100);
    const int adult = Place(350, 300);
    const int dead = Place(400, 300, 100);
    vm.At(dead).health = 0;
    gs.cameraX = 500;
    gs.cameraY = 600;
    Down(740 - 500, 900 - 600);
    Up(740 - 500, 900 - 600);
    EXPECT_EQ(Plays(SoundEffectId::Thump), 1);
    EXPECT_NE(vm.At(child).steps[0].op, StepOp::Idle);
    EXPECT_EQ(vm.At(adult).steps[0].op, StepOp::Idle);
    EXPECT_EQ(vm.At(dead).steps[0].op, StepOp::Idle);
}

TEST_F(PointerTest, APressOnAPlaceTellsAboutIt) {
    gs.berries = 40;
    gs.projects[ProjectId::Lagoon].progress = 35;
    gs.projects[ProjectId::Idol].done = 1;
    gs.projects[ProjectId::Idol].progress = 500;
    gs.technologyLevels[Technology::Farming].level = 2;
    gs.crops = 7;
    struct Case {
        MapSpot spot;
        const char* hint;  // null: the line stays empty
    };
    const Case cases[] = {
        {MapSpot::BerryBushes, "Berries remaining: 40"},
        {MapSpot::CreekBlockage, "Percentage of blockage cleared: 10"},
        {MapSpot::GiantRock, nullptr},  // the idol is done
        {MapSpot::ResearchSite, "Tech Points : 99"},
        {MapSpot::FoodStore, "Food available to villagers.: 1000"},
        {MapSpot::Fields, "Crops remaining: 7"},
        {MapSpot::RightHutSite, "Percentage construction completed: 50"},
        {MapSpot::Clearing, nullptr},
    };
    gs.techPoints = 99;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.spot));
        view->hintLine->SetText("");
        Paint(400, 200, 500, 300, c.spot);
        Down(450, 250);
        Up(450, 250);
        EXPECT_EQ(Hint(), c.hint ? c.hint : "");
    }
    Paint(400, 200, 500, 300, MapSpot::Water);
    Down(450, 250);
    Up(450, 250);
    EXPECT_EQ(Plays(SoundEffectId::Splash1), 1);
    EXPECT_EQ(EffectsOf(EffectKind::Waves), 1);
}

TEST_F(PointerTest, TheTipsMaskTeachesItsLessonThenGivesTips) {
    Place(1000, 1000);
    gs.messagePending[136] = 1;
    Down(190, 530);
    Up(190, 530);
    EXPECT_EQ(Queued(136), 1);
    EXPECT_EQ(Plays(SoundEffectId::Hou), 0);
    const std::string first = Hint();
    Down(190, 530);
    Up(190, 530);
    EXPECT_EQ(Plays(SoundEffectId::Hou), 1);
    bool isTip = false;
    for (TextId tip = 342; tip <= 371; ++tip) isTip |= first == TextTable::Instance()->GetText(tip);
    EXPECT_TRUE(isTip) << first;
    // Moving over the mask makes it glitter now and then.
    for (int i = 0; i < 60; ++i) MoveTo(190, 530);
    EXPECT_GT(EffectsOf(EffectKind::SparkleA), 0);
}

// The gesture keeps to the villager its press picked: a lesson that selects somebody else
// meanwhile changes neither what is lifted nor what is dropped.
TEST_F(PointerTest, TheGestureKeepsToThePressedVillager) {
    const int pressed = Place(300, 300);
    const int builder = Place(600, 300);
    const int target = Place(500, 300, 400, Gender::Female);
    const Point grip = Grip(pressed);
    Down(grip.x, grip.y);
    vm.SelectVillager(builder);  // the well lesson points at a builder
    MoveTo(grip.x + 10, grip.y);
    EXPECT_EQ(view->draggedVillager, pressed);
    EXPECT_TRUE(vm.At(pressed).held);
    EXPECT_FALSE(vm.At(builder).held);
    vm.SelectVillager(target);  // selected: the very villager it is dropped on
    const Point on = Grip(target);
    MoveTo(on.x, on.y);
    Up(on.x, on.y);
    EXPECT_NE(vm.At(pressed).steps[0].op, StepOp::Idle);  // it courts
    EXPECT_NE(vm.At(target).steps[0].op, StepOp::Idle);   // its partner waits
    EXPECT_EQ(vm.At(builder).steps[0].op, StepOp::Idle);
}

// The pressed villager is gone before the pointer moves (a corpse buried meanwhile): the
// gesture ends as a plain press and reads no slot.
TEST_F(PointerTest, APressedVillagerThatIsGoneEndsAsAPlainPress) {
    const int pressed = Place(300, 300);
    const Point grip = Grip(pressed);
    Down(grip.x, grip.y);
    vm.At(pressed).exists = false;
    vm.ClearSelection();
    MoveTo(grip.x + 30, grip.y);
    EXPECT_EQ(view->draggedVillager, -1);
    Up(grip.x + 30, grip.y);
    EXPECT_EQ(Capture(), nullptr);

    // Carried, then gone before the release.
    const int carried = Place(300, 300);
    const Point g2 = Grip(carried);
    Down(g2.x, g2.y);
    MoveTo(g2.x + 30, g2.y);
    ASSERT_EQ(view->draggedVillager, carried);
    vm.At(carried).exists = false;
    vm.ClearSelection();
    Up(g2.x + 30, g2.y);
    EXPECT_EQ(view->draggedVillager, -1);
    EXPECT_EQ(Capture(), nullptr);
}

}  // namespace
