// ControllerBaseTest.cpp: the display made from the application object, the frame loop and
// its end, and the framework teardown when the controller is deleted.
#include "framework/ControllerBase.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/Display.h"
#include "framework/InputDispatcher.h"
#include "framework/LogFile.h"
#include "platform/NullVideoBackend.h"
#include "platform/VideoBackend.h"
#include "tests/support/TestApplication.h"
#include "tests/support/TestSupport.h"

namespace {

// Records the order of the frame calls and asks to quit during one chosen update.
class ScriptedController : public ControllerBase {
public:
    bool Init() override { return true; }
    void Shutdown() override {}
    void Update() override {
        calls += 'U';
        if (++updates == quitAtUpdate) Display::Get()->RequestQuit();
    }
    void Draw() override { calls += 'D'; }

    std::string calls;
    int updates = 0;
    int quitAtUpdate = 0;
};

class ControllerBaseTest : public GameTestBase {
protected:
    ControllerBaseTest() { kit::SetVideoBackend(&backend); }
    ~ControllerBaseTest() override {
        Display::DestroyInstance();
        InputDispatcher::DestroyInstance();
        LogFile::DestroyInstance();
        kit::SetVideoBackend(nullptr);
    }
    kit::NullVideoBackend backend;
};

TEST_F(ControllerBaseTest, AQuitDuringUpdateStillDrawsAndFlipsThatFrame) {
    TestApplication game(true);
    auto* controller = new ScriptedController();
    ASSERT_NE(Display::Get(), nullptr);
    EXPECT_TRUE(Display::Get()->IsWindowed());
    controller->quitAtUpdate = 3;
    const int presentsBefore = backend.presents;
    EXPECT_TRUE(controller->Run());
    EXPECT_EQ(controller->calls, "UDUDUD");
    EXPECT_EQ(backend.presents - presentsBefore, 3);
    delete controller;
    EXPECT_EQ(Display::Get(), nullptr);
}

TEST_F(ControllerBaseTest, WithoutAnApplicationThereIsNoDisplayAndNoFrame) {
    auto* controller = new ScriptedController();
    EXPECT_EQ(Display::Get(), nullptr);
    EXPECT_FALSE(controller->Run());
    EXPECT_EQ(controller->calls, "");
    // Deleting it still takes the dispatcher and the log down.
    InputDispatcher::Instance();
    LogFile::Instance();
    delete controller;
    EXPECT_FALSE(InputDispatcher::Exists());
    EXPECT_FALSE(LogFile::Exists());
}

}  // namespace
