// WorkScene.h: the tribe scene with what the work tests read back: the hint line's queue,
// the village view's message queue, the log, and seeds picked so that the next random draws
// come out as a test needs.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/TextTable.h"
#include "platform/RandomGenerator.h"
#include "tests/island/TribeScene.h"

class WorkScene : public TribeScene {
protected:
    WorkScene() { gs.villagerManager = &vm; }
    ~WorkScene() override {
        TextTable::DestroyInstance();
    }

    // Seeds the random stream so that draws replays the coming draws as the code under test
    // makes them and answers true; the stream is then set back to that seed.
    void SeedWhere(const std::function<bool()>& draws) {
        for (uint32_t seed = 1; seed < 2000000; ++seed) {
            kit::RandomGenerator::Seed(seed);
            if (draws()) {
                kit::RandomGenerator::Seed(seed);
                return;
            }
        }
        FAIL() << "no seed gives the draws asked for";
    }

    int HintCount(int32_t text) {
        int count = 0;
        for (int32_t id : gs.hintQueue)
            if (id == text) ++count;
        return count;
    }
    bool HintQueued(int32_t text) { return HintCount(text) > 0; }
    int MessageCount(int32_t text) {
        int count = 0;
        for (const QueuedMessage& m : gs.messageQueue)
            if (m.textId == text && m.screenId == static_cast<int32_t>(ScreenId::MainGame)) ++count;
        return count;
    }
    bool MessageQueued(int32_t text) { return MessageCount(text) > 0; }
    void ClearQueues() {
        for (int32_t& id : gs.hintQueue) id = 0;
        for (QueuedMessage& m : gs.messageQueue) m = QueuedMessage{};
    }

    // The log as written so far.
    std::string LogText() {
        LogFile::DestroyInstance();  // closes the file; the next line appends
        return folder.ReadText("brcLog.txt");
    }
};
