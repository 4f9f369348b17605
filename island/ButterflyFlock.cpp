// ButterflyFlock.cpp: the flock's placing, its flight on the menu and the island, the
// pollination of the Plant of Life, and its drawing.
#include "island/ButterflyFlock.h"

#include <cstdint>
#include <cstdlib>

#include "core/GameState.h"
#include "framework/ApplicationBase.h"
#include "framework/Display.h"
#include "framework/FrameGridImage.h"
#include "island/EffectManager.h"
#include "island/VillagerManager.h"

namespace {
// Moves and draws a fixed flock, in which each butterfly has a position, a speed and a state that
// chooses its goal. Place must come first on the island, since UpdateOnIsland and Draw do nothing
// for an unplaced flock. An update adds the speed to each position, then lets ReAims decide
// whether it is time to pick a new speed through FlyTowards. On the island the swarm chases one
// drifting sharedPoint, while other butterflies follow the golden child to the plant, where
// Pollinate advances the project in the game state.
ButterflyFlock* g_flock = nullptr;

constexpr TextId kPlantOfLifeMessage = 152;

// The menu's flight stays within these screen bounds.
constexpr int32_t kScreenLow = 50, kScreenRight = 750, kScreenBottom = 550;
// The island's flight bounces back from its edges to these points.
constexpr int32_t kIslandLow = 50, kIslandHigh = 1680;
constexpr int32_t kIslandBackLow = 75, kIslandBackHigh = 1655;
// The shared point drifts, and the island's slow re-aims happen, on frames above this.
constexpr int32_t kDriftFrames = 40;
// The Plant of Life's flowers, where a butterfly starts and keeps pollinating.
constexpr int32_t kPlantLeftOf = 634, kPlantAbove = 215;

// Moves one coordinate on the island, turning its speed at an edge.
void MoveOnIsland(int32_t& position, int32_t& speed) {
    position += speed;
    // The butterfly is put well inside the edge, not on it: 52 with speed -6 gives 46, which
    // becomes 75 with speed 6.
    if (position < kIslandLow) {
        position = kIslandBackLow;
        speed = -speed;
    } else if (position > kIslandHigh) {
        position = kIslandBackHigh;
        speed = -speed;
    }
}

// Moves one coordinate on the menu, reflecting it at the bounds.
void MoveOnScreen(int32_t& position, int32_t& speed, int32_t high) {
    position += speed;
    if (position < kScreenLow || position > high) {
        // Taking the speed off twice undoes the step and goes one step back: 748 with speed 5
        // reaches 753, beyond 750, and ends at 743 with speed -5.
        position -= 2 * speed;
        speed = -speed;
    }
}

// Uses the same return points as the bounce, so a value of 40 becomes 75 and not 50.
int32_t ClampToIsland(int32_t v) {
    if (v < kIslandLow) return kIslandBackLow;
    if (v > kIslandHigh) return kIslandBackHigh;
    return v;
}
}  // namespace

ButterflyFlock* ButterflyFlock::Instance() {
    if (!g_flock) g_flock = new ButterflyFlock();
    return g_flock;
}

void ButterflyFlock::DestroyInstance() {
    delete g_flock;
    g_flock = nullptr;
}

bool ButterflyFlock::Exists() { return g_flock != nullptr; }

ButterflyFlock::ButterflyFlock() {
    display = Display::Get();
    state = GameState::Instance();
    tribe = VillagerManager::Instance();
    effects = EffectManager::Instance();
    // Draw counts on four frames to a row and one row for each of the five colours.
    image = new FrameGridImage("butterflygreen.png", 4, 5);
    Reset();
}

ButterflyFlock::~ButterflyFlock() { delete image; }

void ButterflyFlock::Reset() {
    for (Butterfly& b : butterflies) {
        b.x = b.y = 0;
        b.vx = b.vy = 0;
        b.colourRow = 0;
        b.wingFrame = 0;
        b.frameTimer = 0;
        b.scale = 100;
        b.state = ButterflyState::Wander;
    }
}

// The start depends on the screen and on two projects. On the island the flock is half as large
// and gathers at a different place once the Butterflies project is done; it follows the golden
// child only when that project is done and the plant's is not.
void ButterflyFlock::Place(bool onIsland) {
    const bool butterfliesDone = state->projects[ProjectId::Butterflies].done != 0;
    const bool plantDone = state->projects[ProjectId::PlantOfLife].done != 0;
    for (Butterfly& b : butterflies) {
        b.x = 562 + Random(120);
        b.y = 435 + Random(120);
        b.vx = b.vy = 0;
        b.colourRow = Random(5);
        b.scale = 70 + Random(60);
        b.state = ButterflyState::Wander;
        if (onIsland) {
            if (butterfliesDone) {
                b.x = 1419 + Random(137);
                b.y = 847 + Random(109);
            } else {
                b.x = 700 + Random(100);
                b.y = 305 + Random(100);
            }
            b.scale /= 2;
            b.state = ButterflyState::Swarm;
            // Written for each butterfly in turn, so the swarm begins by chasing the last one's
            // starting place.
            sharedPoint = Point(b.x, b.y);
            if (butterfliesDone && !plantDone) b.state = ButterflyState::FollowGoldenChild;
        }
        b.targetX = b.x;
        b.targetY = b.y;
    }
}

void ButterflyFlock::SetAllStates(ButterflyState newState, bool regroup) {
    for (Butterfly& b : butterflies) {
        b.state = newState;
        // With regroup each butterfly gets its own target within about 25 pixels of the shared
        // point; without it the earlier targets stay.
        if (newState == ButterflyState::FlyToTarget && regroup) {
            const int dx = Random(50);
            const int dy = Random(50);
            b.targetX = sharedPoint.x + dx - 25;
            b.targetY = sharedPoint.y + dy - 25;
        }
    }
}

// Sets a speed of about a fiftieth of the distance, with a random offset around the goal so that
// the flock does not fly in line. From x 100 to 600 with d at 120, the speed is (600 - 120 - 100 +
// 120) / 50 = 10.
void ButterflyFlock::FlyTowards(int index, int32_t tx, int32_t ty) {
    if (index < 0 || index >= kButterflyCount) return;
    Butterfly& b = butterflies[index];
    const int d = Random(240);
    const int e = Random(240);
    b.vx = (tx - d - b.x + 120) / 50;
    b.vy = (ty - e - b.y + 120) / 50;
    // Other states get a random boost. FlyToTarget instead checks for arrival, within 5 pixels on
    // both axes of the butterfly's own target and not of the point passed in, and then stops in
    // Wander.
    if (b.state != ButterflyState::FlyToTarget) {
        b.vx *= 1 + Random(2);
        b.vy *= 1 + Random(2);
    } else if (std::abs(b.x - b.targetX) <= 5 && std::abs(b.y - b.targetY) <= 5) {
        b.state = ButterflyState::Wander;
        b.vx = b.vy = 0;
    }
}

void ButterflyFlock::FlutterInPlace(int index) {
    if (index < 0 || index >= kButterflyCount) return;
    // Aiming at its own position leaves only the random offset: with d at 20 the speed before the
    // boost is (120 - 20) / 50 = 2.
    FlyTowards(index, butterflies[index].x, butterflies[index].y);
}

// Counts calls for one butterfly and returns true on every third, or on every 41st in Wander. The
// wings change only then, and the caller picks a new speed only then.
bool ButterflyFlock::ReAims(Butterfly& b) {
    ++b.frameTimer;
    const bool due = b.state == ButterflyState::Wander ? b.frameTimer > kDriftFrames : b.frameTimer > 2;
    if (!due) return false;
    b.frameTimer = 0;
    b.wingFrame += Random(3);
    // Only frames 0 and 1 exist for a wing beat, so any sum above 1 starts again at 0.
    if (b.wingFrame > 1) b.wingFrame = 0;
    return true;
}

// Wander has no case here, so such a butterfly keeps its speed, and one that Place left at speed 0
// stays where it is.
void ButterflyFlock::UpdateOnScreen(int32_t pointerX, int32_t pointerY) {
    for (int i = 0; i < kButterflyCount; ++i) {
        Butterfly& b = butterflies[i];
        MoveOnScreen(b.x, b.vx, kScreenRight);
        MoveOnScreen(b.y, b.vy, kScreenBottom);
        if (!ReAims(b)) continue;
        switch (b.state) {
            case ButterflyState::FollowPoint:
                if (Random(100) < 50) FlyTowards(i, pointerX, pointerY);
                break;
            case ButterflyState::Swarm:
                if (Random(100) < 50) FlutterInPlace(i);
                break;
            case ButterflyState::FlyToTarget:
                if (Random(100) < 50) FlyTowards(i, b.targetX, b.targetY);
                break;
            default:
                break;
        }
    }
}

void ButterflyFlock::UpdateOnIsland() {
    if (!IsPlaced()) return;
    ++tick;
    // The first butterfly's state stands for the whole flock here: the shared point rests while
    // that one is in FlyToTarget or Wander.
    const ButterflyState leader = butterflies[0].state;
    // tick passes 40 on the 41st call and is set back to 0 at the end of that same call, so the
    // point drifts once in 41 updates.
    if (tick > kDriftFrames && leader != ButterflyState::FlyToTarget && leader != ButterflyState::Wander) {
        const int dx = Random(100);
        sharedPoint.x = ClampToIsland(sharedPoint.x - 50 + dx);
        const int dy = Random(100);
        sharedPoint.y = ClampToIsland(sharedPoint.y - 50 + dy);
    }
    for (int i = 0; i < kButterflyCount; ++i) {
        Butterfly& b = butterflies[i];
        MoveOnIsland(b.x, b.vx);
        MoveOnIsland(b.y, b.vy);
        if (!ReAims(b)) continue;
        switch (b.state) {
            case ButterflyState::Swarm:
                FlyTowards(i, sharedPoint.x, sharedPoint.y);
                if (Random(100) < 50) FlyTowards(i, sharedPoint.x, sharedPoint.y);
                break;
            case ButterflyState::FlyToTarget:
                if (Random(100) < 50) FlyTowards(i, sharedPoint.x, sharedPoint.y);
                break;
            case ButterflyState::FollowGoldenChild: {
                // The first golden child in slot order is followed; without one the butterfly
                // keeps its speed.
                for (int slot = 0; slot < kVillagerSlots; ++slot) {
                    const Villager& v = tribe->At(slot);
                    if (v.exists && v.IsGoldenChild()) {
                        FlyTowards(i, v.x, v.y);
                        break;
                    }
                }
                // The butterfly's own position decides, not the villager's, and both coordinates
                // must be below their limits.
                if (b.x < kPlantLeftOf && b.y < kPlantAbove) b.state = ButterflyState::Pollinate;
                break;
            }
            case ButterflyState::Pollinate:
                Pollinate(i);
                break;
            default:
                break;
        }
    }
    if (tick > kDriftFrames) tick = 0;
}

void ButterflyFlock::Pollinate(int index) {
    Butterfly& b = butterflies[index];
    ProjectProgress& plant = state->projects[ProjectId::PlantOfLife];
    // Once one butterfly has completed the project, the others leave this state at their next
    // turn, so the completion below runs once.
    if (plant.done) {
        b.state = ButterflyState::FollowGoldenChild;
        return;
    }
    const int ty = 142 + Random(70);
    const int tx = 573 + Random(60);
    FlyTowards(index, tx, ty);
    if (plant.progress != INT32_MAX) ++plant.progress;  // a count from a hostile save stays
    const EffectKind sparkle = Random(100) < 50 ? EffectKind::SparkleA : EffectKind::SparkleB;
    effects->AddFull(sparkle, b.x, b.y, 1, false, static_cast<int32_t>(EffectMotion::Still),
                     EffectLayer::UnderVillagers);
    if (plant.progress < kPollinationsNeeded) return;
    plant.done = 1;
    // Whole hours since the game began; a clock set back before the start counts as 0.
    const int64_t seconds = static_cast<int64_t>(state->ElapsedSeconds()) - state->statistics.gameStartTime;
    state->statistics.completionHours[ProjectId::PlantOfLife] = seconds > 0 ? static_cast<int32_t>(seconds / 3600) : 0;
    if (state->messagePending[kPlantOfLifeMessage]) {
        // Cleared before queueing, so the message is not queued again unless something sets the
        // flag anew.
        state->messagePending[kPlantOfLifeMessage] = 0;
        state->QueueMessage(kPlantOfLifeMessage, ScreenId::MainGame);
    }
}

// With world set, island positions are shifted by the camera; otherwise they already are screen
// positions.
void ButterflyFlock::Draw(bool world) {
    // An unplaced flock stands stacked at (0, 0): nothing to show.
    if (!IsPlaced()) return;
    display = Display::Get();
    if (!display) return;
    const int32_t cameraX = world ? state->cameraX : 0;
    const int32_t cameraY = world ? state->cameraY : 0;
    for (int i = 0; i < kButterflyCount; ++i) {
        const Butterfly& b = butterflies[i];
        // Flying butterflies choose the pair of columns by their horizontal direction; wandering
        // ones choose it by index, so a resting flock shows both.
        const bool otherColumns = b.state == ButterflyState::Wander ? i % 2 == 0 : b.vx >= 0;
        // Wing frame 1, colour row 3 and the other columns give 1 + 12 + 2 = 15, the last frame of
        // the fourth row.
        const int frame = b.wingFrame + 4 * b.colourRow + (otherColumns ? 2 : 0);
        display->DrawGridFrameIndexScaled(image, b.x - cameraX, b.y - cameraY, frame, b.scale);
    }
}
