// WindowFixtures.h: the window configuration the game opens with, for tests of the shell.
#pragma once
#include "framework/WindowConfig.h"
#include "platform/VideoBackend.h"

inline WindowConfig GameConfig() {
    WindowConfig c;
    c.instance = ProgramInstance();
    c.title = "Korubi";
    c.frameRate = 30;
    c.displayFlags = kit::DisplaySystemMemory | kit::DisplayWindowed;
    c.orientation = kit::OrientationNormal;
    c.width = 800;
    c.height = 600;
    c.iconId = ProgramIconId;
    c.windowStyle = WindowStyleDialogFrame;
    return c;
}
