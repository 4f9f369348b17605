// ScreenFixture.h: the menu screens' test fixture: a headless display, the game state, the
// text table's font and every sound on the recording backend, the button pictures the
// screens use, and clicks and key presses routed through the dispatcher.
#pragma once
#include <string>

#include "core/GameState.h"
#include "core/SoundManager.h"
#include "core/TextTable.h"
#include "framework/Display.h"
#include "framework/InputDispatcher.h"
#include "framework/InputEvents.h"
#include "framework/LogFile.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/SoundTestSupport.h"

class ScreenFixture : public SoundTestBase {
protected:
    ScreenFixture() {
        // The first asset asked for (the interface font) decides where the folders are.
        WriteImage(folder, "brcarialbold.png", MakeRgbaPng(727, 40, SolidRgba(727, 40, 255, 255, 255, 255)));
        // A strip of three 128 x 32 frames for the wide buttons, 32 x 32 ones for the arrows.
        for (const char* name : {"main_wide_button2.png", "empty1.png"})
            WriteImage(folder, name, MakeRgbaPng(384, 32, SolidRgba(384, 32, 200, 0, 0, 255)));
        for (const char* name : {"leftarrow.png", "rightarrow.png"})
            WriteImage(folder, name, MakeRgbaPng(96, 32, SolidRgba(96, 32, 0, 0, 200, 255)));
        for (const char* name : SoundManager::kEffectFiles) AddSound(name);
        display = Display::CreateHeadless(800, 600);
        game = GameState::Create();
        TextTable::Instance()->CreateFont();
    }
    ~ScreenFixture() override {
        SoundManager::DestroyInstance();
        TextTable::DestroyInstance();
        GameState::DestroyInstance();
        Display::DestroyInstance();
        InputDispatcher::DestroyInstance();
        LogFile::DestroyInstance();
    }
    // A press and a release at a display point.
    static void Click(int x, int y) {
        InputDispatcher::Instance()->RouteMouse(InputEventType::MouseMove, x, y);
        InputDispatcher::Instance()->RouteMouse(InputEventType::MouseDown, x, y);
        InputDispatcher::Instance()->RouteMouse(InputEventType::MouseUp, x, y);
    }
    static void PressKey(int code) {
        InputDispatcher::Instance()->RouteKey(InputEventType::KeyDown, code, 0);
        InputDispatcher::Instance()->RouteKey(InputEventType::KeyUp, code, 0);
    }
    // How often the effect of the id was started.
    int Plays(int effectId) const {
        return static_cast<int>(
            backend.CallsStartingWith(std::string("PlaySample ") + SoundManager::kEffectFiles[effectId - 1] + " ")
                .size());
    }
    int CurrentScreen() const { return game->currentScreen; }

    Display* display = nullptr;
    GameState* game = nullptr;
};
