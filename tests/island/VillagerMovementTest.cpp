// VillagerMovementTest.cpp: speeds, facing, the walking animation, walks around obstacles
// and to unreachable points, detours, bounds, wandering and swimming.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/island/TribeScene.h"

namespace {

// Drives real villager scripts through the movement code and checks where the feet end up, how
// fast and which way they go, and which steps remain. A test paints obstacles or water on the map,
// places a villager by its feet, queues steps, and then either runs frames or calls one method
// directly. The map, the villagers and the detour count belong to the fixture and outlast a single
// walk, so tests that loop over scenes reset them before the next one. Most results are read from
// the front of the step list, which turns Idle both when a script finishes and when it is cleared.
class VillagerMovementTest : public TribeScene {
protected:
    // Spot codes 1 to 14 count as obstacles. Code 0, which the tests use to wipe the map, is open
    // ground.
    bool InObstacle(int slot) {
        int32_t code = static_cast<int32_t>(map.SpotAt(FeetX(slot), FeetY(slot)));
        return code >= 1 && code <= 14;
    }
    // Walk, then a marker step that shows the rest of the script ran.
    void WalkThenMark(int slot, int tx, int ty, int speed) {
        vm.PushStep(slot, StepOp::WalkTo, tx, ty, 0, 0, speed);
        // A cleared script also ends in Idle, so Idle alone does not prove arrival. The villager
        // holds Crops only if the walk ended normally and this step had its turn.
        vm.PushStep(slot, StepOp::SetCarriedItem, 0, 0, 0, 0, static_cast<int>(CarriedItem::Crops));
        // Both steps are pushed before the first one begins, so the marker is already waiting when
        // the walk picks its target and speed.
        vm.BeginStep(slot);
    }
};

TEST_F(VillagerMovementTest, SetSpeedKeepsTheDirectionAndTruncates) {
    struct Case {
        int vx, vy, speed, wantX, wantY;
    };
    const Case cases[] = {
        {0, 0, 100, 0, 0},     {30, -10, 100, 75, -25}, {1, 2, 100, 33, 66},
        {-300, 0, 40, -40, 0}, {7, 7, 20, 10, 10},
    };
    int slot = Place(500, 500);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vx << "," << c.vy);
        vm.At(slot).velocityX = c.vx;
        vm.At(slot).velocityY = c.vy;
        vm.SetSpeed(slot, c.speed);
        EXPECT_EQ(vm.At(slot).velocityX, c.wantX);
        EXPECT_EQ(vm.At(slot).velocityY, c.wantY);
    }
}

// The signs of the two distances choose the facing: 1 for right, down or both, 2 for down-left, 3
// for up, alone or with left, and 0 for up-right. The straight directions are listed because a
// zero on one axis has to fall to one of the diagonal facings. The head turns with the body.
TEST_F(VillagerMovementTest, WalkFacingFollowsTheVelocity) {
    struct Case {
        int tx, ty, facing;
    };
    // From feet (500, 500).
    const Case cases[] = {
        {600, 600, 1}, {600, 500, 1}, {500, 600, 1}, {400, 600, 2},
        {400, 400, 3}, {500, 400, 3}, {600, 400, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tx << "," << c.ty);
        int slot = Place(500, 500);
        Queue(slot, StepOp::WalkTo, c.tx, c.ty, 0, 100);
        EXPECT_EQ(vm.At(slot).facing, c.facing);
        EXPECT_EQ(vm.At(slot).headColumn, c.facing);
        vm.At(slot).exists = false;
    }
}

// The asked speed is only a starting point. A child asked for 100 runs at 300 unless it dislikes
// running, and an adult who likes running goes from 150 to 300. Age 1001 at medicine level 1
// overrides both taste and request and gives 40, while level 2 leaves the same age at the asked
// 100.
TEST_F(VillagerMovementTest, WalkSpeedFollowsAgeAndTaste) {
    struct Case {
        const char* who;
        int age;
        bool likesRunning, dislikesRunning;
        int medicine;
        int asked, want;
    };
    const Case cases[] = {
        {"adult", 400, false, false, 1, 100, 100},
        {"child", 100, false, false, 1, 100, 300},
        {"child who dislikes running", 100, false, true, 1, 100, 100},
        {"adult who likes running", 400, true, false, 1, 150, 300},
        {"old runner", 1001, true, false, 1, 300, 40},
        {"old asked to run", 1001, false, false, 1, 300, 40},
        {"not yet old with better medicine", 1001, false, false, 2, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        gs.technologyLevels[Technology::Medicine].level = c.medicine;
        int slot = Place(500, 500, c.age);
        if (c.likesRunning) vm.At(slot).likes[0] = static_cast<int32_t>(TasteWord::Running);
        if (c.dislikesRunning) vm.At(slot).dislikes[0] = static_cast<int32_t>(TasteWord::Running);
        // The target is level with the start, so the whole speed falls on x and truncation cannot
        // take anything from the sum checked below.
        Queue(slot, StepOp::WalkTo, 900, 500, 0, c.asked);
        EXPECT_EQ(vm.At(slot).steps[0].param, c.want);
        EXPECT_EQ(std::abs(vm.At(slot).velocityX) + std::abs(vm.At(slot).velocityY), c.want);
        vm.At(slot).exists = false;
    }
}

// Faster walks change the picture more often: after 9 updates at speed 40, but on each update at
// speed 300. Running ten times that many updates must give exactly ten changes, so a pace that is
// off by one update shows up as a wrong total.
TEST_F(VillagerMovementTest, WalkFrameChangesAtTheSpeedsPace) {
    struct Case {
        int speed, framesPerChange;
    };
    for (const Case& c : {Case{40, 9}, Case{100, 6}, Case{150, 2}, Case{300, 1}}) {
        SCOPED_TRACE(c.speed);
        int slot = Place(200, 500);
        // The tick starts from zero so that the counted span begins at the start of a picture, not
        // partway through one.
        vm.At(slot).animTick = 0;
        Queue(slot, StepOp::WalkTo, 1400, 500, 0, c.speed);
        const Villager& v = vm.At(slot);
        int changes = 0, last = v.animFrame;
        for (int i = 0; i < c.framesPerChange * 10; ++i) {
            vm.Update();
            if (v.animFrame != last) ++changes;
            last = v.animFrame;
        }
        EXPECT_EQ(changes, 10);
        vm.At(slot).exists = false;
    }
}

TEST_F(VillagerMovementTest, WalkArrivesAndTheScriptGoesOn) {
    int slot = Place(300, 300);
    WalkThenMark(slot, 420, 350, 100);
    int frames = RunUntilIdle(slot, 1000);
    EXPECT_LT(frames, 1000);
    // Arrival allows 2 pixels on each axis, so the feet need not land exactly on the target.
    EXPECT_LE(std::abs(FeetX(slot) - 420), 2);
    EXPECT_LE(std::abs(FeetY(slot) - 350), 2);
    EXPECT_EQ(vm.At(slot).carriedItem, CarriedItem::Crops);
}

TEST_F(VillagerMovementTest, WalkAroundAnObstacleArrives) {
    struct Case {
        const char* scene;
        int startX, startY, targetX, targetY;
    };
    const Case cases[] = {
        {"rock straight ahead, going right", 400, 650, 900, 650},
        {"rock straight ahead, going left", 900, 640, 400, 660},
        {"rock straight ahead, going down", 650, 400, 660, 900},
        {"rock straight ahead, going up", 640, 900, 650, 400},
        {"rock across the diagonal", 450, 450, 850, 850},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // The cases share one fixture, so earlier walkers and paint are removed before the scene
        // is built again.
        for (Villager& v : vm.villagers) v.exists = false;
        map.cells.fill(0);
        Paint(600, 600, 700, 700, MapSpot::GiantRock);
        int slot = Place(c.startX, c.startY);
        vm.At(slot).detourCount = 0;
        WalkThenMark(slot, c.targetX, c.targetY, 100);
        bool everInside = false;
        // Frames are run one by one because a walker that cut through the rock would still pass
        // the checks on its final position.
        for (int i = 0; i < 3000 && vm.At(slot).steps[0].op != StepOp::Idle; ++i) {
            RunFrames(1);
            everInside = everInside || InObstacle(slot);
        }
        EXPECT_FALSE(everInside);
        EXPECT_EQ(vm.At(slot).carriedItem, CarriedItem::Crops);
        EXPECT_LE(std::abs(FeetX(slot) - c.targetX), 2);
        EXPECT_LE(std::abs(FeetY(slot) - c.targetY), 2);
        // A sixteenth detour would clear the script, so 15 is the most a successful walk can use.
        EXPECT_LE(vm.At(slot).detourCount, 15);
    }
}

// The distance is the sum of the x and y differences. For the east case, 1640 - 81 = 1559, which
// is 20 to the right of the largest sprite x, 1539. For the north case, 20 + 47 = 67, which is 65
// below the smallest sprite y, 2. The added 5 is the inset, counted on both axes in the corner
// case.
TEST_F(VillagerMovementTest, UnreachableTargetBecomesTheNearestReachablePoint) {
    struct Case {
        const char* where;
        int targetX, targetY;
        int maxDistance;
    };
    // A target brought in from past a bound ends 5 pixels inside it.
    const Case cases[] = {
        {"inside a rock", 650, 650, 55},
        {"past the east bound", 1640, 900, 81 + 5},
        {"past the north bound", 800, 20, 47 + 5},
        {"past the south bound, in the corner", 1660, 1675, 120 + 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        for (Villager& v : vm.villagers) v.exists = false;
        map.cells.fill(0);
        Paint(600, 600, 700, 700, MapSpot::GiantRock);
        int slot = Place(400, 500);
        vm.At(slot).detourCount = 0;
        WalkThenMark(slot, c.targetX, c.targetY, 300);
        // Beginning the step has already replaced the target with the reachable one. It is read
        // before any frame runs, while the walk is still the front step.
        const int wantX = vm.At(slot).steps[0].x, wantY = vm.At(slot).steps[0].y;
        EXPECT_LE(std::abs(wantX - c.targetX) + std::abs(wantY - c.targetY), c.maxDistance);
        int frames = RunUntilIdle(slot, 5000);
        EXPECT_LT(frames, 5000);
        EXPECT_EQ(vm.At(slot).carriedItem, CarriedItem::Crops);  // the rest of the script ran
        EXPECT_LE(std::abs(FeetX(slot) - wantX), 2);
        EXPECT_LE(std::abs(FeetY(slot) - wantY), 2);
        EXPECT_FALSE(InObstacle(slot));
        const Villager& v = vm.At(slot);
        // These bounds apply to the sprite's top-left corner, not to the feet.
        EXPECT_GE(v.x, 9);
        EXPECT_LE(v.x, 1539);
        EXPECT_GE(v.y, 2);
        EXPECT_LE(v.y, 1599);
    }
}

// Detour puts a waypoint in front of the blocked walk, so after 15 calls the original target has
// moved from step 0 to step 15. The next call gives up and empties the script instead of adding
// another. The wall spans the map's height, and no frames are run in this first part.
TEST_F(VillagerMovementTest, TheSixteenthDetourClearsTheScript) {
    Paint(600, 0, 700, 1680, MapSpot::Blocked);
    int slot = Place(590, 500);
    WalkThenMark(slot, 900, 500, 100);
    Villager& v = vm.At(slot);
    for (int i = 1; i <= 15; ++i) {
        vm.Detour(slot, 1);
        ASSERT_EQ(v.steps[0].op, StepOp::WalkTo) << i;
        EXPECT_EQ(v.steps[0].counter, 99);
    }
    EXPECT_EQ(v.steps[15].x, 900);  // the blocked walk waits behind its waypoints
    vm.Detour(slot, 1);
    EXPECT_EQ(v.steps[0].op, StepOp::Idle);

    // A target inside a closed ring of rocks: walking around the ring uses up the detours.
    map.cells.fill(0);
    // The four strips overlap at the corners and leave the middle open, so the target (900, 500)
    // is itself on walkable ground and only the way to it is closed.
    Paint(800, 400, 1000, 420, MapSpot::GiantRock);
    Paint(800, 580, 1000, 600, MapSpot::GiantRock);
    Paint(800, 400, 820, 600, MapSpot::GiantRock);
    Paint(980, 400, 1000, 600, MapSpot::GiantRock);
    // The first part used up the detours, so without this reset the new walk would have none left.
    v.detourCount = 0;
    WalkThenMark(slot, 900, 500, 100);
    int frames = RunUntilIdle(slot, 20000);
    EXPECT_LT(frames, 20000);
    EXPECT_EQ(v.detourCount, 16);
    // The marker never ran, which shows that the script was cleared and not finished.
    EXPECT_EQ(v.carriedItem, CarriedItem::None);
}

TEST_F(VillagerMovementTest, DetourWaypointLiesPastTheEdgeOfTheBlock) {
    // Rock from x 600 to 700, y 600 to 700; the walker's feet at (599, 650), blocked going
    // right toward a target level with it: the scan runs up the rock's face.
    Paint(600, 600, 700, 700, MapSpot::GiantRock);
    int slot = Place(599, 650);
    WalkThenMark(slot, 900, 650, 100);
    vm.Detour(slot, 1);
    const VillagerStep& waypoint = vm.At(slot).steps[0];
    // The waypoint is 5 pixels back from the feet, 599 - 5 = 594, and 15 above the rock's top
    // edge, 600 - 15 = 585, so the walker clears the corner.
    EXPECT_EQ(waypoint.x, 594);
    EXPECT_EQ(waypoint.y, 585);
    EXPECT_EQ(vm.At(slot).steps[1].x, 900);
}

// An obstacle already under the feet must not block, or the villager could never leave. The walk
// goes straight down and out of the hut without a single detour.
TEST_F(VillagerMovementTest, VillagerInsideAnObstacleWalksOut) {
    Paint(600, 600, 700, 700, MapSpot::RightHut);  // a hut finished under its feet
    int slot = Place(650, 650);
    WalkThenMark(slot, 650, 800, 100);
    int frames = RunUntilIdle(slot, 2000);
    EXPECT_LT(frames, 2000);
    EXPECT_EQ(vm.At(slot).carriedItem, CarriedItem::Crops);
    EXPECT_EQ(vm.At(slot).detourCount, 0);

    // Once out, the hut blocks as usual.
    WalkThenMark(slot, 650, 550, 100);
    // The straight line from y 800 to y 550 crosses the hut, so a villager still exempt from
    // blocking would be caught inside it.
    for (int i = 0; i < 600 && vm.At(slot).steps[0].op != StepOp::Idle; ++i) {
        RunFrames(1);
        ASSERT_FALSE(InObstacle(slot)) << i;
    }
}

TEST_F(VillagerMovementTest, WalkLeavingTheBoundsClearsTheScript) {
    // A target of (0, 0) is never aimed at again and never reached.
    int slot = Place(40, 300);
    Villager& v = vm.At(slot);
    vm.PushStep(slot, StepOp::WalkTo, 0, 0, 0, 0, 300);
    vm.PushStep(slot, StepOp::SetCarriedItem, 0, 0, 0, 0, 6);
    vm.BeginStep(slot);
    int frames = RunUntilIdle(slot, 1000);
    EXPECT_LT(frames, 1000);
    // The start is close to the west edge, so x meets its bound first and is held at 9, the
    // smallest allowed value.
    EXPECT_EQ(v.x, 9);
    EXPECT_EQ(v.carriedItem, CarriedItem::None);
}

// Wandering avoids obstacles but not water. Eight villagers start spread across the map, with the
// two ages alternating. At 30 frames a second the 6000 frames last 200 seconds, well short of the
// 600 the step was given, so it must still be Wander at each check.
TEST_F(VillagerMovementTest, WandererStaysInsideTheBoundsAndMayEnterWater) {
    Paint(0, 0, 1680, 300, MapSpot::Water);
    Paint(800, 800, 900, 900, MapSpot::CreekRocks);
    bool sawWater = false;
    for (int start = 0; start < 8; ++start) {
        int slot = Place(40 + start * 200, 330 + start * 150, start % 2 ? 100 : 400);
        Queue(slot, StepOp::Wander, 0, 0, 600, 150);
    }
    for (int frame = 0; frame < 6000; ++frame) {
        RunFrames(1);
        for (int slot = 0; slot < 8; ++slot) {
            const Villager& v = vm.At(slot);
            ASSERT_GE(v.x, 9);
            ASSERT_LE(v.x, 1539);
            ASSERT_GE(v.y, 1);
            ASSERT_LE(v.y, 1599);
            ASSERT_FALSE(InObstacle(slot));
            ASSERT_EQ(v.steps[0].op, StepOp::Wander);
            sawWater = sawWater || map.SpotAt(FeetX(slot), FeetY(slot)) == MapSpot::Water;
        }
    }
    // Without this the test would also pass if wanderers treated water as a barrier.
    EXPECT_TRUE(sawWater);
}

TEST_F(VillagerMovementTest, WanderEndsWhenItsTimeIsUp) {
    int slot = Place(500, 500);
    Queue(slot, StepOp::Wander, 0, 0, 3, 100);
    EXPECT_EQ(vm.At(slot).steps[0].endTime, Now() + 3);
    // The direction is not fixed, and truncation on each axis can lose a little, hence the
    // tolerance of 2.
    EXPECT_NEAR(std::abs(vm.At(slot).velocityX) + std::abs(vm.At(slot).velocityY), 100, 2);
    // Seconds t to t + 3 are four seconds of 30 frames. The end time itself still belongs to the
    // step, so it ends on frame 121.
    RunFrames(4 * 30);
    EXPECT_EQ(vm.At(slot).steps[0].op, StepOp::Wander);  // through second t + 3
    RunFrames(1);
    EXPECT_EQ(vm.At(slot).steps[0].op, StepOp::Idle);
}

// The pool is closed by land on all sides, and the feet must be on water after each frame. The
// step lasts 200 seconds and 5000 frames take about 167, so the swim does not run out during the
// check. Swimming sets its own speed of about 40 although 0 is passed, and it has dropped to 20 or
// less by the end.
TEST_F(VillagerMovementTest, SwimmerBouncesOffLand) {
    Paint(400, 400, 600, 600, MapSpot::Water);
    int slot = Place(500, 500);
    Queue(slot, StepOp::Swim, 0, 0, 200, 0);
    const Villager& v = vm.At(slot);
    EXPECT_NEAR(std::abs(v.velocityX) + std::abs(v.velocityY), 40, 2);
    // A swimmer that never moved would also stay on water, so movement is checked separately.
    int movedFrom = v.x + v.y;
    bool moved = false;
    for (int frame = 0; frame < 5000; ++frame) {
        RunFrames(1);
        ASSERT_EQ(map.SpotAt(FeetX(slot), FeetY(slot)), MapSpot::Water) << frame;
        moved = moved || v.x + v.y != movedFrom;
    }
    EXPECT_TRUE(moved);
    EXPECT_LE(std::abs(v.velocityX) + std::abs(v.velocityY), 20);
}

// With no water under the feet, beginning the swim passes straight on to the next step. No frame
// is run here, so the Stand step and its end time must be set within the one BeginStep call.
TEST_F(VillagerMovementTest, SwimBegunOnLandEndsAtOnce) {
    int slot = Place(500, 500);
    vm.PushStep(slot, StepOp::Swim, 0, 0, 30, 0, 0);
    vm.PushStep(slot, StepOp::Stand, 0, 0, 5, 0, 0);
    vm.BeginStep(slot);
    EXPECT_EQ(vm.At(slot).steps[0].op, StepOp::Stand);
    EXPECT_EQ(vm.At(slot).steps[0].endTime, Now() + 5);
}

}  // namespace
