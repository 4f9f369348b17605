// TribeScene.h: a small scripted scene for the step and movement tests: an open island
// (every cell ground) with obstacles and water painted where a test wants them, villagers
// placed by their feet point, and frames run against the fake clock at 30 per second.
#pragma once
#include <gtest/gtest.h>

#include "core/GameState.h"
#include "core/SoundManager.h"
#include "framework/ApplicationBase.h"
#include "framework/LogFile.h"
#include "island/AmbientSounds.h"
#include "island/EffectManager.h"
#include "island/IslandProps.h"
#include "island/RegionMap.h"
#include "island/VillagerManager.h"
#include "tests/support/TestSupport.h"

class TribeScene : public GameTestBase {
protected:
    // The game clock starts well past 500, so begun timed steps hold absolute ends.
    static constexpr int32_t kStartSecond = 10000;

    TribeScene() {
        ApplicationBase::Header().clockOrigin = static_cast<int32_t>(time.clock.wallSeconds - kStartSecond);
        for (auto& level : gs.technologyLevels) level.level = 1;
        gs.food = 1000;
        map.cells.fill(static_cast<int32_t>(MapSpot::Ground));
    }
    ~TribeScene() override {
        VillagerManager::DestroyInstance();
        RegionMap::DestroyInstance();
        AmbientSounds::DestroyInstance();
        EffectManager::DestroyInstance();
        IslandProps::DestroyInstance();  // the work results build it, over this game state
        SoundManager::DestroyInstance();
        GameState::DestroyInstance();
        LogFile::DestroyInstance();
    }

    uint32_t Now() { return static_cast<uint32_t>(gs.ElapsedSeconds()); }

    // A villager with an empty script whose feet stand at (fx, fy).
    int Place(int fx, int fy, int age = 400, Gender gender = Gender::Male) {
        int slot = vm.CreateVillager(-1, SkillType::None, 0, gender, age);
        Villager& v = vm.At(slot);
        vm.ClearSteps(slot);
        v.x = fx - 20;
        v.y = fy - 65;
        v.velocityX = v.velocityY = 0;
        v.likes[0] = v.likes[1] = v.likes[2] = v.likes[3] = -1;
        v.dislikes[0] = v.dislikes[1] = v.dislikes[2] = v.dislikes[3] = -1;
        return slot;
    }
    int FeetX(int slot) { return vm.At(slot).x + 20; }
    int FeetY(int slot) { return vm.At(slot).y + 65; }

    // Appends a step and begins the script when it was empty, as the activity starters do.
    void Queue(int slot, StepOp op, int x, int y, uint32_t seconds, int param) {
        bool wasEmpty = vm.At(slot).steps[0].op == StepOp::Idle;
        vm.PushStep(slot, op, x, y, seconds, 0, param);
        if (wasEmpty) vm.BeginStep(slot);
    }

    void Paint(int left, int top, int right, int bottom, MapSpot spot) {
        map.FillSpot(Rect(left, top, right, bottom), spot);
    }

    // Runs frames at 30 per second of the game clock.
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            vm.Update();
            if (++frameInSecond_ == 30) {
                frameInSecond_ = 0;
                time.clock.Advance(1);
            }
        }
    }
    // Runs frames until the villager's script is empty, at most the given number.
    int RunUntilIdle(int slot, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (vm.At(slot).steps[0].op == StepOp::Idle) return i;
            RunFrames(1);
        }
        return maxFrames;
    }

    GameState& gs = *GameState::Instance();
    RegionMap& map = *RegionMap::Instance();
    VillagerManager& vm = *VillagerManager::Instance();

private:
    int frameInSecond_ = 0;
};
