// VillagerManager_Movement.cpp: how villagers move: velocity in hundredths of a pixel with
// a remainder per axis, facing, the walking animation, obstacles of the region map, walks
// with their detours, wandering and swimming.
#include <cstdlib>

#include "core/GameState.h"
#include "island/RegionMap.h"
#include "island/VillagerManager.h"

namespace {

// Where a villager's sprite may stand; the feet point lies (20, 65) below its top-left.
constexpr int32_t kMinX = 9;
constexpr int32_t kMaxX = 1539;
constexpr int32_t kMinY = 2;
constexpr int32_t kMaxY = 1599;
constexpr int32_t kFeetDx = 20;
constexpr int32_t kFeetDy = 65;

constexpr int32_t kRunSpeed = 300;
constexpr int32_t kOldSpeed = 40;
constexpr int32_t kSwimStartSpeed = 40;
constexpr int32_t kSwimSpeed = 20;
constexpr int kMaxDetours = 16;      // this one clears the script
constexpr int32_t kReaimAfter = 10;  // frames between re-aims of a walk
constexpr int32_t kArrivalSlack = 2;
// How far inside the walking bounds a target moved in from outside them ends.
constexpr int32_t kBoundMargin = 5;

bool IsObstacle(MapSpot spot) {
    const int32_t code = static_cast<int32_t>(spot);
    return code >= 1 && code <= 14;
}

bool IsObstacleAt(const RegionMap& map, int32_t x, int32_t y) { return IsObstacle(map.SpotAt(x, y)); }

int FacingForWalk(int32_t vx, int32_t vy) {
    if (vy >= 0) return vx >= 0 ? 1 : 2;
    return vx <= 0 ? 3 : 0;
}

int FacingForWander(int32_t vx, int32_t vy) {
    if (vx > 0 && vy > 0) return 1;
    if (vx < 0 && vy > 0) return 2;
    if (vx < 0 && vy < 0) return 3;
    return 0;
}

void WalkFrameTiming(Villager& v) {
    v.animTick += 1;
    const int32_t hold = (75 - std::abs(v.velocityX) - std::abs(v.velocityY)) / 15 + 7;
    if (v.animTick >= hold) {
        v.animTick = 0;
        v.animFrame = (v.animFrame + 1) % 8;
    }
}

// Moves one axis by its velocity; true when the move is blocked. Only a move from open
// ground into an obstacle is blocked: a villager whose feet are inside one already (a hut
// finished under it, a drop onto a rock) walks out of it instead of freezing there.
bool MoveAxis(const RegionMap& map, Villager& v, bool horizontal) {
    int32_t& coord = horizontal ? v.x : v.y;
    int32_t& remainder = horizontal ? v.remainderX : v.remainderY;
    remainder += horizontal ? v.velocityX : v.velocityY;
    const int32_t trial = coord + remainder / 100;
    const int32_t feetX = (horizontal ? trial : v.x) + kFeetDx;
    const int32_t feetY = (horizontal ? v.y : trial) + kFeetDy;
    if (IsObstacleAt(map, feetX, feetY) && !IsObstacleAt(map, v.x + kFeetDx, v.y + kFeetDy)) return true;
    coord = trial;
    remainder %= 100;
    return false;
}

// The point of a cell nearest to (x, y), kept a little inside the cell so that a walker
// coming from any side can arrive within the slack.
int32_t NearestInCell(int32_t value, int32_t cell) {
    const int32_t low = cell * RegionMap::kCellSize + kArrivalSlack;
    const int32_t high = cell * RegionMap::kCellSize + RegionMap::kCellSize - 1 - kArrivalSlack;
    return value < low ? low : (value > high ? high : value);
}

int32_t Clamp(int32_t value, int32_t low, int32_t high) {
    return value < low ? low : (value > high ? high : value);
}

// A walk target that can never be reached becomes the nearest point that can: inside the
// walking bounds, and on the nearest cell of the region map that is not an obstacle.
void MakeReachable(const RegionMap& map, int32_t& tx, int32_t& ty) {
    const int32_t minX = kMinX + kFeetDx, maxX = kMaxX + kFeetDx;
    const int32_t minY = kMinY + kFeetDy, maxY = kMaxY + kFeetDy;
    // A target brought in from past a bound stops a few pixels short of it: a fast walker
    // overshoots its last column by a pixel, and crossing the bound clears the script.
    tx = tx > maxX ? maxX - kBoundMargin : (tx < minX ? minX + kBoundMargin : tx);
    ty = ty > maxY ? maxY - kBoundMargin : (ty < minY ? minY + kBoundMargin : ty);
    if (!IsObstacleAt(map, tx, ty)) return;

    const int32_t cx = tx / RegionMap::kCellSize;
    const int32_t cy = ty / RegionMap::kCellSize;
    int64_t bestDistance = -1;
    int32_t bestX = tx, bestY = ty;
    for (int32_t ring = 1; ring < RegionMap::kGridCells; ++ring) {
        // No cell of this ring can lie nearer than (ring - 1) whole cells.
        const int64_t nearest = static_cast<int64_t>(ring - 1) * RegionMap::kCellSize;
        if (bestDistance >= 0 && nearest * nearest > bestDistance) break;
        for (int32_t dy = -ring; dy <= ring; ++dy) {
            const bool edgeRow = dy == -ring || dy == ring;
            for (int32_t dx = -ring; dx <= ring; dx += edgeRow ? 1 : 2 * ring) {
                const int32_t px = Clamp(NearestInCell(tx, cx + dx), minX, maxX);
                const int32_t py = Clamp(NearestInCell(ty, cy + dy), minY, maxY);
                if (px / RegionMap::kCellSize != cx + dx || py / RegionMap::kCellSize != cy + dy) continue;
                if (IsObstacleAt(map, px, py)) continue;
                const int64_t ddx = px - tx, ddy = py - ty;
                const int64_t distance = ddx * ddx + ddy * ddy;
                if (bestDistance < 0 || distance < bestDistance) {
                    bestDistance = distance;
                    bestX = px;
                    bestY = py;
                }
            }
        }
    }
    if (bestDistance >= 0) {
        tx = bestX;
        ty = bestY;
    }
}

// Re-aims a walk at its target, first moving a target that can never be reached.
void AimWalk(VillagerManager& tribe, int slot) {
    VillagerStep& step = tribe.villagers[slot].steps[0];
    MakeReachable(*RegionMap::Instance(), step.x, step.y);
    tribe.AimAtTarget(slot);
}

}  // namespace

void VillagerManager::SetSpeed(int slot, int speed) {
    if (!IsSlot(slot)) return;
    Villager& v = villagers[slot];
    float sum = static_cast<float>(std::abs(v.velocityX) + std::abs(v.velocityY));
    if (sum == 0.0f) sum = 1.0f;
    const float factor = static_cast<float>(speed) / sum;
    v.velocityX = static_cast<int32_t>(static_cast<float>(v.velocityX) * factor);
    v.velocityY = static_cast<int32_t>(static_cast<float>(v.velocityY) * factor);
}

void VillagerManager::AimAtTarget(int slot) {
    if (!IsSlot(slot)) return;
    Villager& v = villagers[slot];
    const VillagerStep& step = v.steps[0];
    v.velocityX = step.x - v.x - kFeetDx;
    v.velocityY = step.y - v.y - kFeetDy;
    SetSpeed(slot, step.param);
}

void VillagerManager::BeginWalkTo(int slot) {
    if (!IsSlot(slot)) return;
    Villager& v = villagers[slot];
    VillagerStep& step = v.steps[0];
    v.animFrame = 1;
    v.animMode = AnimMode::Walk;
    if ((v.IsChild() && !Dislikes(slot, TasteWord::Running)) || Likes(slot, TasteWord::Running))
        step.param = kRunSpeed;
    const GameState& game = *GameState::Instance();
    if (v.age > 840 + 160 * game.technologyLevels[Technology::Medicine].level) step.param = kOldSpeed;
    // (0, 0) is no place: such a walk goes on until it is blocked or leaves the bounds.
    if (step.x == 0 && step.y == 0)
        AimAtTarget(slot);
    else
        AimWalk(*this, slot);
    v.facing = v.headColumn = FacingForWalk(v.velocityX, v.velocityY);
}

void VillagerManager::WalkToFrame(int slot) {
    if (!IsSlot(slot)) return;
    Villager& v = villagers[slot];
    const RegionMap& map = *RegionMap::Instance();
    {
        VillagerStep& step = v.steps[0];
        const bool hasTarget = step.x != 0 || step.y != 0;
        if (hasTarget) {
            step.counter += 1;
            if (step.counter > kReaimAfter) {
                AimWalk(*this, slot);
                v.facing = FacingForWalk(v.velocityX, v.velocityY);
                step.counter = 0;
            }
            if (std::abs(v.x + kFeetDx - step.x) <= kArrivalSlack &&
                std::abs(v.y + kFeetDy - step.y) <= kArrivalSlack) {
                PopStep(slot);
                return;
            }
        }
    }
    if (MoveAxis(map, v, true)) {
        Detour(slot, v.velocityX > 0 ? 1 : 3);
        v.velocityX = 0;
        v.remainderX = 0;
        return;
    }
    if (MoveAxis(map, v, false)) {
        Detour(slot, v.velocityY > 0 ? 2 : 0);
        v.velocityY = 0;
        v.remainderY = 0;
        return;
    }
    RandomFace(slot, 5);
    if (v.x <= kMinX - 1 || v.x >= kMaxX + 1) {
        ClearSteps(slot);
        v.x = v.x <= kMinX - 1 ? kMinX : kMaxX;
    }
    if (v.y <= 0 || v.y >= kMaxY + 1) {
        ClearSteps(slot);
        v.y = v.y <= 0 ? kMinY : kMaxY;
    }
    WalkFrameTiming(v);
}

void VillagerManager::Detour(int slot, int direction) {
    if (!IsSlot(slot)) return;
    Villager& v = villagers[slot];
    v.detourCount += 1;
    if (v.detourCount >= kMaxDetours) {
        ClearSteps(slot);
        return;
    }
    const RegionMap& map = *RegionMap::Instance();
    const VillagerStep& blocked = v.steps[0];
    const int32_t x = v.x, y = v.y;
    const bool vertical = direction == 0 || direction == 2;
    // The scan runs along the edge of the blocking row (or column), toward the target's side,
    // until a free point; the map's edge reads as free, so every scan ends.
    const bool positive = vertical ? blocked.x > x + kFeetDx : blocked.y > y + kFeetDy;
    const int32_t stepSign = positive ? 1 : -1;
    int32_t k = 0;
    for (;; ++k) {
        const int32_t i = k * stepSign;
        int32_t px = 0, py = 0;
        switch (direction) {
            case 0:
                px = x + 20 + 10 * i, py = y + 64;
                break;
            case 2:
                px = x + 20 + 10 * i, py = y + 66;
                break;
            case 1:
                px = x + 21, py = y + 65 + 10 * i;
                break;
            default:
                px = x + 19, py = y + 65 + 10 * i;
                break;
        }
        if (!IsObstacleAt(map, px, py)) break;
    }
    const int32_t signedK = positive ? k : -k;
    int32_t wx = 0, wy = 0;
    switch (direction) {
        case 0:
            wx = ((x + 21) / 10 + signedK) * 10 + 6;
            wy = ((y + 66) / 10) * 10 + 5;
            break;
        case 2:
            wx = ((x + 20) / 10 + signedK) * 10 + 5;
            wy = ((y + 64) / 10) * 10 + 5;
            break;
        case 1:
            if (positive && k > 0) {
                wx = ((x + 19) / 10) * 10 + 1;
                wy = ((y + 64) / 10 + k + 1) * 10 + 5;
            } else {
                wx = ((x + 19) / 10) * 10 + 4;
                wy = ((y + 64) / 10 - k) * 10 + 5;
            }
            break;
        default:
            wx = ((x + 20) / 10) * 10 + 6;
            wy = ((y + 65) / 10 + signedK) * 10 + 5;
            break;
    }
    PushStep(slot, StepOp::WalkTo, wx, wy, 0, 2, blocked.param);
    BeginStep(slot);
    v.steps[0].counter = 99;  // re-aims on its first frame
}

void VillagerManager::BeginWander(int slot) {
    if (!IsSlot(slot)) return;
    Villager& v = villagers[slot];
    VillagerStep& step = v.steps[0];
    v.animMode = AnimMode::Walk;
    if (v.IsChild()) step.param = kRunSpeed;
    step.endTime += static_cast<uint32_t>(GameState::Instance()->ElapsedSeconds());
    int32_t tx = 75 + Random(1500);
    if (Random(50) < 25) tx = -tx;
    int32_t ty = 75 + Random(1500);
    if (Random(50) < 25) ty = -ty;
    step.x = tx;
    step.y = ty;
    AimAtTarget(slot);
    SetSpeed(slot, step.param);
    v.facing = v.headColumn = FacingForWander(v.velocityX, v.velocityY);
}

void VillagerManager::WanderFrame(int slot) {
    if (!IsSlot(slot)) return;
    Villager& v = villagers[slot];
    const RegionMap& map = *RegionMap::Instance();
    const int32_t speed = v.steps[0].param;
    const bool blockedX = MoveAxis(map, v, true);
    if (blockedX) v.remainderX = -v.remainderX;
    const bool blockedY = MoveAxis(map, v, false);
    if (blockedY) v.remainderY = -v.remainderY;
    RandomFace(slot, 5);
    if (v.x < kMinX || v.x > kMaxX || blockedX) {
        int32_t vy = 10 + Random(75);
        if (Random(2) == 1) vy = -vy;
        v.velocityY = vy;
        if (v.velocityX <= 0) {
            v.velocityX = 10 + Random(75);
            v.facing = v.velocityY > 0 ? 1 : 0;
        } else {
            v.velocityX = -(10 + Random(75));
            v.facing = v.velocityY <= 0 ? 3 : 2;
        }
        v.headColumn = v.facing;
        if (v.x < kMinX) v.x = kMinX;
        if (v.x > kMaxX) v.x = kMaxX;
    }
    if (v.y <= 0 || v.y > kMaxY || blockedY) {
        int32_t vx = 10 + Random(speed);
        if (Random(2) == 1) vx = -vx;
        v.velocityX = vx;
        if (v.velocityY <= 0) {
            v.velocityY = 10 + Random(75);
            v.facing = v.velocityX <= 0 ? 2 : 1;
        } else {
            v.velocityY = -(10 + Random(75));
            v.facing = v.velocityX <= 0 ? 3 : 0;
        }
        v.headColumn = v.facing;
        if (v.y < kMinY) v.y = kMinY;
        if (v.y > kMaxY) v.y = kMaxY;
    }
    SetSpeed(slot, speed);
    WalkFrameTiming(v);
}

void VillagerManager::BeginSwim(int slot) {
    if (!IsSlot(slot)) return;
    Villager& v = villagers[slot];
    if (RegionMap::Instance()->SpotAt(v.x + kFeetDx, v.y + kFeetDy) != MapSpot::Water) {
        PopStep(slot);
        return;
    }
    v.steps[0].endTime += static_cast<uint32_t>(GameState::Instance()->ElapsedSeconds());
    int32_t vy = 10 + Random(75);
    if (Random(2) == 1) vy = -vy;
    int32_t vx = 10 + Random(75);
    if (Random(2) == 1) vx = -vx;
    v.velocityX = vx;
    v.velocityY = vy;
    SetSpeed(slot, kSwimStartSpeed);
    v.headColumn = Random(7);
}

void VillagerManager::SwimFrame(int slot) {
    if (!IsSlot(slot)) return;
    Villager& v = villagers[slot];
    v.remainderX += v.velocityX;
    v.remainderY += v.velocityY;
    // Four whole steps ahead must be water, or the swimmer turns back.
    const int32_t aheadX = v.x + 4 * (v.remainderX / 100) + kFeetDx;
    const int32_t aheadY = v.y + 4 * (v.remainderY / 100) + kFeetDy;
    if (RegionMap::Instance()->SpotAt(aheadX, aheadY) != MapSpot::Water) {
        v.remainderX = -v.remainderX;
        v.remainderY = -v.remainderY;
        v.velocityX = -v.velocityX;
        v.velocityY = -v.velocityY;
    }
    v.x += v.remainderX / 100;
    v.remainderX %= 100;
    v.y += v.remainderY / 100;
    v.remainderY %= 100;
    SetSpeed(slot, kSwimSpeed);
}
