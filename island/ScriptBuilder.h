// ScriptBuilder.h: writes an activity's step script in the order it is read, one call per
// step, so that a starter reads like the list of steps it queues:
//
//     ScriptBuilder s(*this, slot);
//     s.Status("Foraging");
//     s.Walk({819, 9}, {429, 0}).Sound(12).Swing(5 + Random(3)).Stop().Practice(SkillType::Farming);
//     s.Begin();
//
// Every step is appended (mode 0) unless Front() was called just before it. A coordinate
// written as {a, n} stands for a + 3 * Random(n), drawn when the step is queued, x before y;
// n = 0 (or {a}) draws nothing. Durations are whole game-clock seconds; the one-frame steps
// are queued with a duration of 0.
#pragma once
#include <cstdint>

#include "core/TextId.h"
#include "island/Villager.h"
#include "island/VillagerStep.h"
#include "island/WorkResult.h"

class VillagerManager;

// A point of a walk on a 3-pixel grid: base + 3 * Random(count).
struct GridCoord {
    // A plain number is a fixed coordinate, so {a, n} and a both read as coordinates.
    GridCoord(int32_t a, int32_t n = 0) : base(a), count(n) {}
    int32_t base;
    int32_t count;
    // Draws the coordinate; one Random call when count is above 0.
    int32_t Draw() const;
};

class ScriptBuilder {
public:
    static constexpr int kWalkSpeed = 100;

    ScriptBuilder(VillagerManager& tribe, int slot);

    // The status text: cleared, then set (cut to fit the 40-byte field).
    ScriptBuilder& Status(const char* text);
    // The status text from the text table.
    ScriptBuilder& Status(TextId text);

    // The next step goes in front of the script (mode 2) instead of behind it.
    ScriptBuilder& Front();

    ScriptBuilder& Walk(int32_t x, int32_t y, int speed = kWalkSpeed);
    ScriptBuilder& Walk(GridCoord x, GridCoord y, int speed = kWalkSpeed);
    ScriptBuilder& Stand(uint32_t seconds, int pose = 0);
    ScriptBuilder& Face(int facing, int headColumn);
    ScriptBuilder& Work(uint32_t seconds);
    ScriptBuilder& Swing(uint32_t seconds, int param = 0);
    ScriptBuilder& Wait(uint32_t seconds);
    ScriptBuilder& Nod(uint32_t seconds);
    ScriptBuilder& Indoors(uint32_t seconds);
    ScriptBuilder& Swim(uint32_t seconds);
    ScriptBuilder& Wander(uint32_t seconds, int speed);
    ScriptBuilder& Sound(int effect);
    // The villager's own "no": 22 or 23 for a woman, 26 or 27 for anyone else, by name.
    ScriptBuilder& SayNo();
    ScriptBuilder& Stop();
    ScriptBuilder& Carry(CarriedItem item);
    ScriptBuilder& Carry(int item) { return Carry(static_cast<CarriedItem>(item)); }
    ScriptBuilder& Drop();
    ScriptBuilder& Fx(int effectSet);
    ScriptBuilder& Hint(TextId text);
    ScriptBuilder& Practice(SkillType type);
    ScriptBuilder& Result(WorkResult result);
    ScriptBuilder& Mate();
    ScriptBuilder& Heal();
    ScriptBuilder& Bury(int corpseSlot);

    // Begins the current step of the script (the starter's last act), unless it is a timed
    // step that has begun already.
    void Begin();

    int Slot() const { return slot_; }

private:
    ScriptBuilder& Push(StepOp op, int32_t x, int32_t y, uint32_t seconds, int32_t param);

    VillagerManager& tribe_;
    int slot_;
    bool front_ = false;
};
