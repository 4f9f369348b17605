// ProgramEntry.cpp: creates the game state first (settings loaded), then checks that no
// other copy runs, then runs the controller.
#include "app/ProgramEntry.h"

#include "app/GameController.h"
#include "app/SingleInstance.h"
#include "core/GameState.h"
#include "core/SoundManager.h"
#include "framework/ApplicationBase.h"
#include "framework/InputDispatcher.h"
#include "platform/VideoBackend.h"

int ProgramEntry() {
    GameState::Create();
    // A second copy only asks the first to come forward; it saves and destroys nothing.
    if (!SingleInstance::Acquire(ExePath("korubi.lock"))) return 0;
    // A display that goes away for good ends the program from inside the backend: saved,
    // logged, and without the teardown, which would call into the dead display.
    kit::SetDisplayLostHandler(&GameController::EndOnDisplayLost);
    GameController* controller = new GameController();
    if (controller->Init()) {
        controller->Run();
        controller->Shutdown();
    }
    const int status = controller->ExitStatus();
    delete controller;
    kit::SetDisplayLostHandler(nullptr);
    SoundManager::DestroyInstance();
    GameState::DestroyInstance();
    InputDispatcher::DestroyInstance();
    SingleInstance::Release();
    return status;
}
