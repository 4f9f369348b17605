// VillagerPickingTest.cpp: picking villagers under the hand cursor (topmost first, corpses
// too, sprite boxes with their edges), the drop and waiting-partner boxes, the selection,
// and the hold: taking, moving and letting go.
#include <gtest/gtest.h>

#include "tests/island/TribeScene.h"

namespace {

// Checks how a screen point is turned into a villager slot, and how a villager is selected, held
// and released. Villagers are placed by screen position, with the camera offset added to get map
// coordinates, and the lookups then take screen points and return a slot or -1. PickAt also
// changes state: it drops the old selection and holds before marking its find, while the recorded
// selection is left for the caller to set. When sprites overlap it follows the draw order, which
// has to be sorted again after a change.
constexpr int kCameraX = 300, kCameraY = 200;

// The camera is moved off the origin so that code mixing up screen and map coordinates gives wrong
// answers here.
class VillagerPickingTest : public TribeScene {
protected:
    VillagerPickingTest() {
        gs.cameraX = kCameraX;
        gs.cameraY = kCameraY;
    }
    // A villager whose sprite's top-left lies at screen (sx, sy).
    int AtScreen(int sx, int sy) {
        // Place works from the feet, so its position is overwritten with the sprite's top-left
        // corner.
        const int slot = Place(0, 0);
        vm.At(slot).x = sx + kCameraX;
        vm.At(slot).y = sy + kCameraY;
        return slot;
    }
};

// The sprite box is 40 wide and 65 high with both edges included: x 100 to 140 and y 100 to 165.
// One villager serves all cases, so the misses that follow a hit also show that a failed pick
// removes its selection.
TEST_F(VillagerPickingTest, PickAtHitsTheSpriteBoxWithItsEdges) {
    const int slot = AtScreen(100, 100);
    struct Case {
        int sx, sy;
        bool hit;
    };
    const Case cases[] = {
        {100, 100, true},  {140, 165, true}, {120, 130, true},  {99, 120, false},
        {141, 120, false}, {120, 99, false}, {120, 166, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sx << "," << c.sy);
        EXPECT_EQ(vm.PickAt(c.sx, c.sy), c.hit ? slot : -1);
        EXPECT_EQ(vm.At(slot).selected, c.hit);
    }
}

TEST_F(VillagerPickingTest, PickAtTakesTheVillagerDrawnOnTop) {
    // Slot 0 stands lower on the map, so after sorting it is drawn after slot 1.
    const int lower = AtScreen(100, 110);
    const int upper = AtScreen(110, 100);
    vm.SortDrawOrder();
    // Both boxes contain (120, 120). At (145, 105) the point is right of the lower villager's box,
    // which ends at x 140, and above its top at y 110.
    EXPECT_EQ(vm.PickAt(120, 120), lower);
    EXPECT_FALSE(vm.At(upper).selected);
    // Where only the upper one reaches, it is picked and the other is no longer selected.
    EXPECT_EQ(vm.PickAt(145, 105), upper);
    EXPECT_TRUE(vm.At(upper).selected);
    EXPECT_FALSE(vm.At(lower).selected);
    // A held villager is drawn last and so picked first.
    vm.At(upper).held = true;
    // The hold is set only after the earlier picks, because PickAt clears held flags, and the
    // order is sorted again so that it takes effect.
    vm.SortDrawOrder();
    EXPECT_EQ(vm.PickAt(120, 120), upper);
}

TEST_F(VillagerPickingTest, PickAtFindsCorpsesAndClearsTheSelectionFirst) {
    const int corpse = AtScreen(200, 200);
    vm.At(corpse).health = 0;
    const int other = AtScreen(400, 200);
    vm.At(other).selected = true;
    vm.At(other).held = true;
    gs.selectedVillager = other;
    EXPECT_EQ(vm.PickAt(210, 210), corpse);
    EXPECT_TRUE(vm.At(corpse).selected);
    EXPECT_FALSE(vm.At(other).selected);
    EXPECT_FALSE(vm.At(other).held);
    EXPECT_EQ(gs.selectedVillager, -1);  // recording the pick is the caller's

    // A pick that finds nothing still clears the old selection.
    EXPECT_EQ(vm.PickAt(10, 10), -1);
    EXPECT_FALSE(vm.At(corpse).selected);
}

// Two villagers share one spot, so the lower slot wins unless it is the one excepted. An except
// value of -1 leaves nobody out.
TEST_F(VillagerPickingTest, VillagerAtUsesTheDropBoxInSlotOrder) {
    const int first = AtScreen(100, 100);
    const int second = AtScreen(100, 100);
    struct Case {
        int sx, sy, except, expected;
    };
    const Case cases[] = {
        {90, 70, -1, first},    // top-left corner of (vx - 10, vy - 30)-(vx + 80, vy + 35)
        {180, 135, -1, first},  // bottom-right corner
        {89, 100, -1, -1},     {181, 100, -1, -1},        {100, 69, -1, -1},
        {100, 136, -1, -1},    {150, 100, first, second}, {150, 100, second, first},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sx << "," << c.sy << " except " << c.except);
        EXPECT_EQ(vm.VillagerAt(c.sx, c.sy, c.except), c.expected);
    }
    vm.At(first).exists = false;
    EXPECT_EQ(vm.VillagerAt(150, 100, -1), second);
}

// The search runs from the highest slot down, the reverse of VillagerAt, and skips both the seeker
// and anyone whose current step is not Stand. The seeker stands too, so only the exclusion keeps
// it from being found. When high is the seeker, low is returned ahead of slot 0.
TEST_F(VillagerPickingTest, WaitingVillagerAtWantsAStandingVillagerHighestSlotFirst) {
    const int seeker = AtScreen(100, 100);
    const int low = AtScreen(100, 100);
    const int high = AtScreen(100, 100);
    Queue(low, StepOp::Stand, 0, 0, 10, 0);
    Queue(seeker, StepOp::Stand, 0, 0, 10, 0);
    EXPECT_EQ(vm.WaitingVillagerAt(seeker, 120, 110), low);  // high is not standing
    Queue(high, StepOp::Stand, 0, 0, 10, 0);
    EXPECT_EQ(vm.WaitingVillagerAt(seeker, 120, 110), high);
    EXPECT_EQ(vm.WaitingVillagerAt(high, 120, 110), low);
    EXPECT_EQ(vm.WaitingVillagerAt(seeker, 181, 110), -1);
}

// A baby stays in the arms while nursingSince is set. The last case shows that nursing alone does
// not save another item: Tools are dropped even with 380 there.
TEST_F(VillagerPickingTest, StartHoldEmptiesTheScriptAndTheHandsButKeepsABaby) {
    struct Case {
        CarriedItem carried;
        int nursingSince;
        CarriedItem expected;
    };
    const Case cases[] = {
        {CarriedItem::Tools, 0, CarriedItem::None},
        {CarriedItem::Baby, 380, CarriedItem::Baby},
        {CarriedItem::Tools, 380, CarriedItem::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.carried));
        const int slot = AtScreen(100, 100);
        Villager& v = vm.At(slot);
        Queue(slot, StepOp::WorkPose, 0, 0, 10, 0);
        // A second step is queued to show that the whole script is emptied and not just its front.
        vm.PushStep(slot, StepOp::Stand, 0, 0, 3, 0, 0);
        v.carriedItem = c.carried;
        v.nursingSince = c.nursingSince;
        // Confirms that the pose was in use, so the Walk mode seen afterwards comes from
        // StartHold.
        ASSERT_EQ(v.animMode, AnimMode::WorkPose);
        vm.StartHold(slot);
        EXPECT_TRUE(v.held);
        EXPECT_EQ(v.animMode, AnimMode::Walk);
        EXPECT_EQ(v.steps[0].op, StepOp::Idle);
        EXPECT_EQ(v.steps[1].op, StepOp::Idle);
        EXPECT_EQ(v.carriedItem, c.expected);
    }
}

TEST_F(VillagerPickingTest, HeldVillagerHangsFromTheCursorAndIsLetGo) {
    const int slot = AtScreen(100, 100);
    Villager& v = vm.At(slot);
    v.animFrame = 6;
    vm.StartHold(slot);
    vm.MoveHeldTo(slot, 250, 180);
    // With the cursor at (250, 180) and the camera at (300, 200), the sprite goes to x 530 and y
    // 348, which is (230, 148) on the screen.
    EXPECT_EQ(v.x, 250 + kCameraX - 20);
    EXPECT_EQ(v.y, 180 + kCameraY - 32);
    EXPECT_EQ(vm.PickAt(250, 180), slot);  // the cursor holds it at (20, 32) of the sprite

    // The pick above clears held flags, so the hold is taken again before its release is tested.
    vm.StartHold(slot);
    v.animMode = AnimMode::StandPose;
    vm.ReleaseHold(slot);
    EXPECT_FALSE(v.held);
    EXPECT_EQ(v.animMode, AnimMode::Walk);
    EXPECT_EQ(v.animFrame, 2);
}

// The held villager is not the recorded selection, so clearing only the recorded slot would leave
// its flag set.
TEST_F(VillagerPickingTest, ClearSelectionClearsEveryFlagAndTheGameState) {
    const int a = AtScreen(100, 100);
    const int b = AtScreen(300, 100);
    vm.At(a).selected = true;
    vm.At(b).held = true;
    gs.selectedVillager = a;
    vm.ClearSelection();
    EXPECT_FALSE(vm.At(a).selected);
    EXPECT_FALSE(vm.At(b).held);
    EXPECT_EQ(gs.selectedVillager, -1);
}

// -1 is what a missed pick returns, so it can reach these calls as a slot. They must do nothing
// with it, or with 256, instead of indexing the tribe.
TEST_F(VillagerPickingTest, HoldOperationsIgnoreSlotsOutsideTheTribe) {
    vm.StartHold(-1);
    vm.MoveHeldTo(256, 10, 10);
    vm.ReleaseHold(-1);
    EXPECT_EQ(vm.PickAt(10, 10), -1);
}

}  // namespace
