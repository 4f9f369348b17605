// ButterflyFlock.h: nine butterflies that flutter over the main menu (screen coordinates,
// following the pointer or gathering at a point) and over the island (world coordinates),
// where they swarm until the Butterflies puzzle is solved, then follow the Golden Child
// and pollinate the Plant of Life.
#pragma once
#include <cstdint>

#include "framework/Point.h"

class Display;
class EffectManager;
class FrameGridImage;
class GameState;
class VillagerManager;

enum class ButterflyState : int32_t {
    FollowPoint = 0,
    FlyToTarget = 1,
    Wander = 2,
    Swarm = 3,
    FollowGoldenChild = 4,
    Pollinate = 5,
};

struct Butterfly {
    int32_t x = 0, y = 0;              // screen or world coordinates, by the caller
    int32_t targetX = 0, targetY = 0;  // the goal of FlyToTarget
    int32_t vx = 0, vy = 0;            // pixels per frame
    int32_t colourRow = 0;             // 0..4
    int32_t wingFrame = 0;             // 0..1
    int32_t frameTimer = 0;            // frames since the last re-aim
    int32_t scale = 100;               // drawing size in percent
    ButterflyState state = ButterflyState::Wander;
};

class ButterflyFlock {
public:
    static constexpr int kButterflyCount = 9;
    // Pollinations that complete the Plant of Life.
    static constexpr int32_t kPollinationsNeeded = 300;

    static ButterflyFlock* Instance();
    static void DestroyInstance();
    static bool Exists();

    // Every butterfly back at (0, 0), still: the flock counts as not placed.
    void Reset();
    // Scatters the flock over the island (true) or the menu (false).
    void Place(bool onIsland);
    // Every butterfly takes the state; FlyToTarget with regroup aims each near the shared point.
    void SetAllStates(ButterflyState state, bool regroup);
    void SetAllStates(int32_t newState, bool regroup) { SetAllStates(static_cast<ButterflyState>(newState), regroup); }
    // One frame of the menu's flight, with the pointer in screen coordinates.
    void UpdateOnScreen(int32_t pointerX, int32_t pointerY);
    // One frame of the island's flight and the pollination puzzle.
    void UpdateOnIsland();
    // Draws the flock, moved by the camera when world is true; nothing while not placed.
    void Draw(bool world);
    // Re-aims the butterfly at a random point near (x, y) and checks its arrival.
    void FlyTowards(int index, int32_t x, int32_t y);
    // Re-aims the butterfly near where it is.
    void FlutterInPlace(int index);

    // Whether the flock stands somewhere (butterfly 0 is not at (0, 0)).
    bool IsPlaced() const { return butterflies[0].x != 0 || butterflies[0].y != 0; }

    FrameGridImage* image = nullptr;
    Butterfly butterflies[kButterflyCount];
    Point sharedPoint;
    int32_t tick = 0;
    Display* display = nullptr;
    GameState* state = nullptr;
    VillagerManager* tribe = nullptr;
    EffectManager* effects = nullptr;

private:
    ButterflyFlock();
    ~ButterflyFlock();
    ButterflyFlock(const ButterflyFlock&) = delete;
    ButterflyFlock& operator=(const ButterflyFlock&) = delete;

    // The re-aim timing both updates share: true when the butterfly re-aims this frame.
    bool ReAims(Butterfly& b);
    void Pollinate(int index);
};
