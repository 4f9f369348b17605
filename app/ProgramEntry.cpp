// ProgramEntry.cpp: creates the game state first (settings loaded), then checks that no
// other copy runs, then runs the controller.
#include "app/ProgramEntry.h"

#include "app/GameController.h"
#include "app/SingleInstance.h"
#include "core/GameState.h"
#include "core/SoundManager.h"
#include "framework/ApplicationBase.h"
#include "framework/InputDispatcher.h"

int ProgramEntry() {
    GameState::Create();
    // A second copy only asks the first to come forward; it saves and destroys nothing.
    if (!SingleInstance::Acquire(ExePath("korubi.lock"))) return 0;
    GameController* controller = new GameController();
    if (controller->Init()) {
        controller->Run();
        controller->Shutdown();
    }
    delete controller;
    SoundManager::DestroyInstance();
    GameState::DestroyInstance();
    InputDispatcher::DestroyInstance();
    SingleInstance::Release();
    return 0;
}
