// VillagerStep.h: one entry of a villager's step script and the operations a step can be.
#pragma once
#include <cstdint>

enum class StepOp : int32_t {
    Idle = 0,  // also marks an empty entry
    Wander = 1,
    Stand = 2,
    WalkTo = 3,
    Swim = 4,
    Wait = 5,
    PracticeSkill = 6,
    SecondWorkPose = 7,
    WorkPose = 8,
    Mate = 9,
    GoIndoors = 10,
    Nothing = 11,
    SetCarriedItem = 12,
    DropCarriedItem = 13,
    WorkResult = 14,
    SetFacing = 15,
    NodPose = 16,
    Heal = 17,
    StartSound = 18,
    StopSound = 19,
    Bury = 20,
    SpawnEffects = 21,
    QueueHint = 22,
};

struct VillagerStep {
    StepOp op;         // StepOp::Idle (0) marks an empty entry
    int32_t x;         // walk target x (a feet point), or the op's first value
    int32_t y;         // walk target y, or the op's second value
    uint32_t endTime;  // queued: a duration in seconds; begun: the absolute end second; 0 ends by itself, 1
                       // next frame
    int32_t counter;   // frames of this step (walks re-aim past 10)
    int32_t param;     // speed, pose, skill, work result, sound, corpse slot, item, text or effect set
};
static_assert(sizeof(VillagerStep) == 24);

inline constexpr int kStepCount = 30;

// A timed step, once begun, holds the absolute clock second of its end; a queued step holds
// its duration of a few seconds, or the marks 0 and 1, all far below this.
inline constexpr uint32_t kBegunEndAbove = 500;
inline bool HasBegunClock(const VillagerStep& step) { return step.endTime > kBegunEndAbove; }
