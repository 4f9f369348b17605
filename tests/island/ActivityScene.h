// ActivityScene.h: the scene of the activity tests: the open island of the step tests,
// with helpers to read a queued script, to find queued hints and lessons, and to run a
// villager's script to its end.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "tests/island/TribeScene.h"

// A feet-point box, edges included.
struct FeetBox {
    int left, top, right, bottom;
    bool Holds(int x, int y, int slack = 0) const {
        return x >= left - slack && x <= right + slack && y >= top - slack && y <= bottom + slack;
    }
};

class ActivityScene : public TribeScene {
protected:
    // Ten minutes of the game clock: longer than any one activity takes.
    static constexpr int kMaxFrames = 30 * 600;

    // The queued steps, current first.
    std::vector<VillagerStep> Script(int slot) {
        std::vector<VillagerStep> steps;
        for (const VillagerStep& step : vm.At(slot).steps)
            if (step.op != StepOp::Idle) steps.push_back(step);
        return steps;
    }
    std::vector<VillagerStep> StepsOf(int slot, StepOp op) {
        std::vector<VillagerStep> steps;
        for (const VillagerStep& step : Script(slot))
            if (step.op == op) steps.push_back(step);
        return steps;
    }
    bool HintQueued(int32_t text) {
        for (int32_t id : gs.hintQueue)
            if (id == text) return true;
        return false;
    }
    int MessagesQueued(int32_t text) {
        int count = 0;
        for (const QueuedMessage& m : gs.messageQueue)
            if (m.textId == text && m.screenId == static_cast<int32_t>(ScreenId::MainGame)) ++count;
        return count;
    }
    // Runs the script to its end; false when it is still running after ten minutes.
    bool RunToEnd(int slot) { return RunUntilIdle(slot, kMaxFrames) < kMaxFrames; }
    bool EndsIn(int slot, const FeetBox& box) { return box.Holds(FeetX(slot), FeetY(slot), 2); }
    // Makes every cell ground again (a region-map rebuild paints the real island).
    void OpenIsland() { map.cells.fill(static_cast<int32_t>(MapSpot::Ground)); }
};
