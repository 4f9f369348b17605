// ButterflyFlockTest.cpp: the flock with a seeded random stream: nothing moves or shows
// before it is placed, where Place puts it for each puzzle state and the menu, the bounces
// at the edges, the drift of the shared point, the Golden Child and the pollination of the
// Plant of Life, and the frames drawn for each heading.
#include <gtest/gtest.h>

#include "core/GameState.h"
#include "framework/Display.h"
#include "framework/DisplayImpl.h"
#include "framework/FrameGridImage.h"
#include "framework/LogFile.h"
#include "island/ButterflyFlock.h"
#include "island/EffectManager.h"
#include "island/VillagerManager.h"
#include "platform/RandomGenerator.h"
#include "tests/island/VillagerSheets.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/TestSupport.h"

namespace {

// Width and height of one frame on the painted sheet; its 4 columns and 5 rows make a picture of
// 128 by 160 pixels.
constexpr int kFrameSize = 32;
// Serves both as the index into the pending flags and as the text id expected in the message
// queue.
constexpr TextId kPlantMessage = 152;
// The game clock's reading when a test starts. It is large enough that a start time some hours
// earlier stays positive.
constexpr int32_t kStartSecond = 100000;

// Drives the flock directly, frame by frame, against a headless display and a fake clock. Tests
// either let Place scatter the butterflies or use Hold to park them and then set up one by hand,
// and afterwards read the butterflies' fields, the game state or the back buffer. A frameTimer of
// 2 is the lever for behaviour that happens only on a re-aim: the next update then performs one.
// The singletons carry state, so they are torn down after every test.
class ButterflyFlockTest : public GameTestBase {
protected:
    ButterflyFlockTest() {
        // Elapsed time is the wall clock minus this origin, so it begins at exactly kStartSecond
        // whatever the fake clock shows.
        ApplicationBase::Header().clockOrigin = static_cast<int32_t>(time.clock.wallSeconds - kStartSecond);
        // The tribe's pictures load first and decide where the images folder is.
        WriteVillagerSheets(folder);
        // Each frame gets a colour of its own, made from sheet, column and row, so that a single
        // pixel tells which frame was drawn.
        WriteImage(folder, "butterflygreen.png", MarkedPicture(Sheet::Butterflies, 4, 5, kFrameSize, kFrameSize));
        display = Display::CreateHeadless(800, 600);
        // Fetched last, when the sheet is on disk and the display exists.
        flock = ButterflyFlock::Instance();
    }
    // Instance would otherwise hand the next test this one's flock, tribe, effects and game state.
    // The managers go even in tests that never asked for them by name.
    ~ButterflyFlockTest() override {
        ButterflyFlock::DestroyInstance();
        VillagerManager::DestroyInstance();
        EffectManager::DestroyInstance();
        GameState::DestroyInstance();
        Display::DestroyInstance();
        LogFile::DestroyInstance();
    }

    bool ScreenIsBlank() {
        // Reads the back buffer itself, so it holds only as long as nothing has been drawn since
        // the buffer was last all zero.
        for (uint16_t p : display->GetImpl()->backBuffer->pixels)
            if (p != 0) return false;
        return true;
    }
    // Every butterfly still and on its own, so that only the one a case sets up re-aims.
    void Hold() {
        // The default timer of 0 does not bring a re-aim at the next update, so a heading changes
        // only where a case asks for it.
        for (Butterfly& b : flock->butterflies) {
            b = Butterfly{};
            // A position other than zero also makes the flock count as placed; otherwise the
            // updates would do nothing.
            b.x = 900;
            b.y = 900;
            b.state = ButterflyState::Wander;
        }
    }

    // Member initialisers run before the constructor's body, so the game state already exists when
    // the body sets up the clock and the pictures.
    GameState& gs = *GameState::Instance();
    Display* display = nullptr;
    ButterflyFlock* flock = nullptr;
};

TEST_F(ButterflyFlockTest, AnUnplacedFlockNeitherMovesNorDrawsNorDrawsRandomNumbers) {
    // Kept to show that idle updates draw no random numbers, which would shift the stream for
    // everything that draws later.
    const uint32_t randomState = kit::RandomGenerator::State();
    for (int frame = 0; frame < 100; ++frame) flock->UpdateOnIsland();
    // The tick starts over every 41 frames, so had it been running, 100 updates would have left it
    // at 100 - 2 * 41 = 18 and not at 0.
    EXPECT_EQ(flock->tick, 0);
    EXPECT_EQ(flock->sharedPoint, Point(0, 0));
    for (const Butterfly& b : flock->butterflies) {
        EXPECT_EQ(b.x, 0);
        EXPECT_EQ(b.y, 0);
        EXPECT_EQ(b.vx, 0);
        EXPECT_EQ(b.frameTimer, 0);
    }
    EXPECT_EQ(kit::RandomGenerator::State(), randomState);
    flock->Draw(true);
    flock->Draw(false);
    EXPECT_TRUE(ScreenIsBlank());

    // Placed, then reset by the village view's activation: nothing stacked in the corner.
    gs.cameraX = gs.cameraY = 0;
    // With the camera at the origin, butterflies put back to (0, 0) would be in view, so a blank
    // screen proves that Reset also makes the flock unplaced again.
    flock->Place(true);
    flock->Reset();
    flock->Draw(true);
    EXPECT_TRUE(ScreenIsBlank());
}

TEST_F(ButterflyFlockTest, PlaceScattersTheFlockByPuzzleState) {
    // The bounds are inclusive, for the position as well as for the scale.
    struct Case {
        const char* what;
        bool onIsland, butterfliesDone, plantDone;
        int32_t left, right, top, bottom, smallest, largest;
        ButterflyState state;
    };
    // The menu row has the butterflies puzzle solved and still expects Wander: off the island the
    // puzzles do not count. On the island, finishing the plant changes the state back to Swarm but
    // not the place.
    const Case cases[] = {
        {"menu", false, true, false, 562, 681, 435, 554, 70, 129, ButterflyState::Wander},
        {"island, unsolved", true, false, false, 700, 799, 305, 404, 35, 64, ButterflyState::Swarm},
        {"island, butterflies came", true, true, false, 1419, 1555, 847, 955, 35, 64,
         ButterflyState::FollowGoldenChild},
        {"island, plant done", true, true, true, 1419, 1555, 847, 955, 35, 64, ButterflyState::Swarm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gs.projects[ProjectId::Butterflies].done = c.butterfliesDone;
        gs.projects[ProjectId::PlantOfLife].done = c.plantDone;
        // Each starts beyond the opposite end of its range, so the first butterfly already
        // replaces it.
        int32_t minX = 99999, maxX = 0, minScale = 999, maxScale = 0;
        // Sixty placements of the whole flock give enough samples to come close to both ends of
        // each range.
        for (int round = 0; round < 60; ++round) {
            // A marker outside all of the boxes, which shows whether Place moved the point.
            flock->sharedPoint = Point(1, 1);
            flock->Place(c.onIsland);
            for (const Butterfly& b : flock->butterflies) {
                EXPECT_GE(b.x, c.left);
                EXPECT_LE(b.x, c.right);
                EXPECT_GE(b.y, c.top);
                EXPECT_LE(b.y, c.bottom);
                // The target is the butterfly's own position, so a freshly placed flock has
                // nowhere to fly yet.
                EXPECT_EQ(b.targetX, b.x);
                EXPECT_EQ(b.targetY, b.y);
                // The bitwise or is 0 only when both speeds are 0.
                EXPECT_EQ(b.vx | b.vy, 0);
                EXPECT_GE(b.colourRow, 0);
                EXPECT_LE(b.colourRow, 4);
                EXPECT_EQ(b.state, c.state);
                minX = std::min(minX, b.x);
                maxX = std::max(maxX, b.x);
                minScale = std::min(minScale, b.scale);
                maxScale = std::max(maxScale, b.scale);
            }
            const Butterfly& last = flock->butterflies[ButterflyFlock::kButterflyCount - 1];
            // On the island the shared point ends up on the last butterfly placed; on the menu it
            // is left alone.
            EXPECT_EQ(flock->sharedPoint, c.onIsland ? Point(last.x, last.y) : Point(1, 1));
        }
        // The whole range is used, so the ranges above are not merely wide.
        EXPECT_LT(minX, c.left + 10);
        // For the menu row this wants an x above 671 and the line before it one below 572.
        EXPECT_GT(maxX, c.right - 10);
        // For an island row a scale below 39 and one above 60 must both turn up.
        EXPECT_EQ(minScale < c.smallest + 4 && maxScale > c.largest - 4, true) << minScale << " " << maxScale;
    }
}

TEST_F(ButterflyFlockTest, ButterfliesTurnAtTheEdges) {
    struct Case {
        bool island;
        int32_t x, vx, y, vy;
        int32_t wantX, wantVx, wantY, wantVy;
    };
    // The two areas turn differently. On the island a butterfly that crosses an edge is put 25
    // pixels inside it with its speed reversed: 52 - 4 = 48 is below 50, so x becomes 75. On the
    // menu it ends one step back from where it started: 549 + 3 = 552 is above 550, so y becomes
    // 549 - 3 = 546.
    const Case cases[] = {
        {true, 1685, 3, 900, 0, 1655, -3, 900, 0},
        {true, 52, -4, 900, 0, 75, 4, 900, 0},
        {true, 900, 0, 1679, 2, 900, 0, 1681 - 26, -2},
        {true, 900, 0, 51, -1, 900, 0, 50, -1},  // 50 is still inside
        {false, 752, 4, 300, 0, 748, -4, 300, 0},
        {false, 400, 0, 48, -3, 400, 0, 51, 3},
        {false, 400, 0, 549, 3, 400, 0, 546, -3},
        {false, 50, 0, 550, 0, 50, 0, 550, 0},  // the bounds themselves are inside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.island ? "island " : "menu ") << c.x << "," << c.y);
        // Parks the flock again for each case, since the update before has moved and turned the
        // butterfly.
        Hold();
        Butterfly& b = flock->butterflies[3];
        b.x = c.x;
        b.vx = c.vx;
        b.y = c.y;
        b.vy = c.vy;
        if (c.island)
            flock->UpdateOnIsland();
        else
            flock->UpdateOnScreen(400, 300);
        EXPECT_EQ(b.x, c.wantX);
        EXPECT_EQ(b.vx, c.wantVx);
        EXPECT_EQ(b.y, c.wantY);
        EXPECT_EQ(b.vy, c.wantVy);
    }
}

TEST_F(ButterflyFlockTest, ASwarmStaysOnTheIslandAroundItsDriftingPoint) {
    // With the puzzle unsolved, Place puts the whole flock into the Swarm state.
    gs.projects[ProjectId::Butterflies].done = 0;
    flock->Place(true);
    // Ten pixels from the left bound of 50 and ten from the bottom bound of 1680.
    flock->sharedPoint = Point(60, 1670);  // the drift must bounce off the corner
    Point first = flock->sharedPoint;
    int drifts = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        const Point before = flock->sharedPoint;
        flock->UpdateOnIsland();
        // Only a drift that changes the point is seen here; one that leaves it where it was goes
        // uncounted.
        if (!(flock->sharedPoint == before)) {
            ++drifts;
            EXPECT_EQ(flock->tick, 0) << "the point drifts on the 41st frame only";
        }
        for (const Butterfly& b : flock->butterflies) {
            // An ASSERT, so that one stray butterfly ends the test instead of reporting on each
            // remaining frame.
            ASSERT_GE(b.x, 50);
            ASSERT_LE(b.x, 1680);
            ASSERT_GE(b.y, 50);
            ASSERT_LE(b.y, 1680);
            ASSERT_EQ(b.state, ButterflyState::Swarm);
        }
        EXPECT_GE(flock->sharedPoint.x, 50);
        EXPECT_LE(flock->sharedPoint.y, 1680);
    }
    // 3000 frames hold 73 full periods of 41. Five are allowed to pass without a visible move, so
    // at least 69 must be counted.
    EXPECT_GT(drifts, 3000 / 41 - 5);
    EXPECT_FALSE(flock->sharedPoint == first);
}

TEST_F(ButterflyFlockTest, FollowersHeadForTheGoldenChildAndPollinateInThePlantCorner) {
    VillagerManager* tribe = VillagerManager::Instance();
    Hold();
    Butterfly& b = flock->butterflies[0];
    b.state = ButterflyState::FollowGoldenChild;
    b.frameTimer = 2;  // re-aims at this update
    // A heading that is easy to recognise, to show that a re-aim without a target leaves it as it
    // was.
    b.vx = 3;
    b.vy = -1;
    // No Golden Child: the heading stays.
    flock->UpdateOnIsland();
    EXPECT_EQ(b.vx, 3);
    EXPECT_EQ(b.vy, -1);
    EXPECT_EQ(b.state, ButterflyState::FollowGoldenChild);

    // A dead-end slot before him (another family), then the Golden Child far to the right.
    Villager& other = tribe->At(0);
    other.exists = true;
    other.familyId = 3;
    // Up and to the left of the butterfly at (900, 900), opposite the Golden Child. Heading for
    // the first villager found would give negative speeds.
    other.x = 0;
    other.y = 0;
    Villager& golden = tribe->At(5);
    golden.exists = true;
    golden.familyId = kGoldenChildFamily;
    golden.x = 1600;
    golden.y = 1600;
    // Set again before each update that should re-aim, because the previous one used it up.
    b.frameTimer = 2;
    flock->UpdateOnIsland();
    // Only the direction is fixed, not how fast the butterfly flies.
    EXPECT_GT(b.vx, 0);
    EXPECT_GT(b.vy, 0);

    // Drifting into the plant's corner starts the pollination, child or not.
    golden.exists = false;
    // Moved there by hand with no speed, so the change of state comes from the place alone.
    b.x = 630;
    b.y = 210;
    b.vx = b.vy = 0;
    b.frameTimer = 2;
    flock->UpdateOnIsland();
    EXPECT_EQ(b.state, ButterflyState::Pollinate);
}

TEST_F(ButterflyFlockTest, TheThreeHundredthPollinationCompletesThePlantOfLife) {
    struct Case {
        const char* what;
        bool pending;
        int32_t secondsPlayed;
        int32_t hours;
    };
    // Hours are whole ones: 1800 seconds give 0 and 3 * 3600 + 59 = 10859 give 3. A start 500
    // seconds in the future must give 0, not a negative or huge count.
    const Case cases[] = {
        {"pending, in the first hour", true, 1800, 0},
        {"not pending, after hours", false, 3 * 3600 + 59, 3},
        {"clock set back before the start", true, -500, 0},
    };
    EffectManager* effects = EffectManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (QueuedMessage& m : gs.messageQueue) m = QueuedMessage{};
        // Frees the effects so that the next sparkle takes the first slot, where the test looks
        // for it.
        for (Effect& e : effects->effects) e.used = false;
        gs.statistics.gameStartTime = kStartSecond - c.secondsPlayed;
        // None of the cases expects 77, so finding the right hours proves that they were written.
        gs.statistics.completionHours[ProjectId::PlantOfLife] = 77;
        gs.messagePending[kPlantMessage] = c.pending;
        ProjectProgress& plant = gs.projects[ProjectId::PlantOfLife];
        plant.done = 0;
        // Two short of the goal, so that one update shows 299 is not enough and the next one
        // reaches 300.
        plant.progress = 298;
        Hold();
        Butterfly& b = flock->butterflies[0];
        b.state = ButterflyState::Pollinate;
        b.x = 600;
        b.y = 180;
        b.frameTimer = 2;

        flock->UpdateOnIsland();  // 299: not yet
        EXPECT_EQ(plant.progress, 299);
        EXPECT_FALSE(plant.done);
        ASSERT_TRUE(effects->effects[0].used);
        const Effect& sparkle = effects->effects[0];
        // Either kind of sparkle will do.
        EXPECT_TRUE(sparkle.kind == EffectKind::SparkleA || sparkle.kind == EffectKind::SparkleB);
        EXPECT_EQ(sparkle.layer, static_cast<int32_t>(EffectLayer::UnderVillagers));
        EXPECT_EQ(sparkle.x, 600);
        EXPECT_EQ(sparkle.y, 180);
        EXPECT_FALSE(sparkle.loop);

        // The first update may have moved the butterfly or given it a new heading, so place, speed
        // and timer are set again for the second.
        b.x = 600;
        b.y = 180;
        b.vx = b.vy = 0;
        b.frameTimer = 2;
        flock->UpdateOnIsland();
        EXPECT_EQ(plant.progress, 300);
        EXPECT_TRUE(plant.done);
        EXPECT_EQ(gs.statistics.completionHours[ProjectId::PlantOfLife], c.hours);
        // The flag is down afterwards in every case, but a message is queued only if it was up
        // before; otherwise the first entry stays empty, with text and screen 0.
        EXPECT_EQ(gs.messagePending[kPlantMessage], 0);
        EXPECT_EQ(gs.messageQueue[0].textId, c.pending ? kPlantMessage : 0);
        EXPECT_EQ(gs.messageQueue[0].screenId, c.pending ? static_cast<int32_t>(ScreenId::MainGame) : 0);

        // Done: the next re-aim counts nothing and goes back to following.
        b.frameTimer = 2;
        flock->UpdateOnIsland();
        EXPECT_EQ(plant.progress, 300);
        EXPECT_EQ(b.state, ButterflyState::FollowGoldenChild);
    }
}

// A counter at the top of its range (a hostile save) completes the plant without wrapping.
TEST_F(ButterflyFlockTest, ACounterAtItsLimitCompletesThePlantWithoutWrapping) {
    ProjectProgress& plant = gs.projects[ProjectId::PlantOfLife];
    plant.done = 0;
    // Far above the 300 needed, yet not marked done. Adding one more would overflow the signed
    // counter, so the plant must complete with the count left as it is.
    plant.progress = INT32_MAX;
    Hold();
    Butterfly& b = flock->butterflies[0];
    b.state = ButterflyState::Pollinate;
    b.frameTimer = 2;
    flock->UpdateOnIsland();
    EXPECT_TRUE(plant.done);
    EXPECT_EQ(plant.progress, INT32_MAX);
}

TEST_F(ButterflyFlockTest, AFlyerArrivingAtItsTargetSettlesToWander) {
    flock->Place(false);
    // Placing the flock for the menu does not set the shared point, so the test chooses it.
    flock->sharedPoint = Point(400, 300);
    flock->SetAllStates(ButterflyState::FlyToTarget, true);
    for (const Butterfly& b : flock->butterflies) {
        EXPECT_EQ(b.state, ButterflyState::FlyToTarget);
        // The new targets are scattered around the shared point, from 25 below to 24 above in each
        // direction: 400 gives 375 to 424.
        EXPECT_GE(b.targetX, 375);
        EXPECT_LE(b.targetX, 424);
        EXPECT_GE(b.targetY, 275);
        EXPECT_LE(b.targetY, 324);
    }
    Butterfly& b = flock->butterflies[2];
    // Five pixels off in both directions still counts as having arrived.
    b.x = b.targetX + 5;
    b.y = b.targetY - 5;
    flock->FlyTowards(2, 0, 0);  // the aim does not matter, only the own target
    EXPECT_EQ(b.state, ButterflyState::Wander);
    EXPECT_EQ(b.vx | b.vy, 0);
    b.state = ButterflyState::FlyToTarget;
    // One pixel more on x alone is too far, so the butterfly keeps flying.
    b.x = b.targetX + 6;
    flock->FlyTowards(2, b.targetX, b.targetY);
    EXPECT_EQ(b.state, ButterflyState::FlyToTarget);
    // Without regroup the targets stay.
    const int32_t target = b.targetX;
    // The state is passed as its number here, where the call above used the enumerator.
    flock->SetAllStates(static_cast<int32_t>(ButterflyState::FlyToTarget), false);
    EXPECT_EQ(b.targetX, target);
}

TEST_F(ButterflyFlockTest, TheHeadingPicksTheColumnPair) {
    struct Case {
        int index;
        ButterflyState state;
        int32_t vx;
        bool rightPair;
    };
    // For Swarm, FollowPoint and FlyToTarget a speed of zero or more picks the right pair and a
    // negative one the left. The Wander rows do not follow that rule: -3 and -1 expect the right
    // pair and 3 the left.
    const Case cases[] = {
        {0, ButterflyState::Wander, -3, true},   {1, ButterflyState::Wander, 3, false},
        {4, ButterflyState::Wander, -1, true},   {3, ButterflyState::Swarm, 0, true},
        {3, ButterflyState::Swarm, -1, false},   {2, ButterflyState::FollowPoint, 2, true},
        {2, ButterflyState::FlyToTarget, -2, false},
    };
    gs.cameraX = 100;
    gs.cameraY = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index * 10 + static_cast<int>(c.state));
        for (Butterfly& b : flock->butterflies) b = Butterfly{};
        Butterfly& b = flock->butterflies[c.index];
        b.x = 300;
        b.y = 200;
        b.state = c.state;
        b.vx = c.vx;
        // The row on the sheet, while wingFrame picks the column within the pair: 1 in the left
        // pair, 1 + 2 = 3 in the right.
        b.colourRow = 3;
        b.wingFrame = 1;
        if (c.index != 0) flock->butterflies[0].x = 1;  // placed, wherever the case's butterfly is
        for (bool world : {true, false}) {
            // Wipes the previous drawing, so that the pixel read below can only come from this
            // one.
            for (auto& p : display->GetImpl()->backBuffer->pixels) p = 0;
            flock->Draw(world);
            // In the world the camera is subtracted, 300 - 100 = 200 and 200 - 40 = 160; on the
            // screen the position is used as it is.
            const int sx = world ? 200 : 300, sy = world ? 160 : 200;
            EXPECT_EQ(display->GetImpl()->backBuffer->pixels[sy * 800 + sx],
                      MarkColor(Sheet::Butterflies, 1 + (c.rightPair ? 2 : 0), 3))
                << (world ? "world" : "screen");
        }
    }
}

}  // namespace
