// WindowConfig.h: the start-up settings of the window shell.
#pragma once
#include <cstdint>

struct WindowConfig {
    const void* instance = nullptr;  // the program's module token; must be set
    const char* title = nullptr;     // the window title; must be set
    int32_t frameRate = 30;
    uint32_t displayFlags = 0;      // kit::Display* flags; 0x10 also means full screen
    int32_t orientation = 0;        // applied before each display open when not 0
    int32_t doubleClicks = 0;       // not 0: a second press reports a double click
    int32_t runWhenInactive = 0;    // not 0: frames run while minimised
    int32_t width = 0, height = 0;  // display size in pixels
    int32_t zoomWidth = 0, zoomHeight = 0, bitDepth = 0, refreshRate = 0;
    int32_t iconId = 0;        // the program's icon, 0 for the system's default
    uint32_t windowStyle = 0;  // extra windowed style bits, 0 for a resizable frame
    int32_t hideCursor = 0;
};

// The program's module token (what the entry would keep as its instance).
const void* ProgramInstance();

// Window style bit: a dialog frame (a caption, not resizable).
constexpr uint32_t WindowStyleDialogFrame = 0x400000;
// The program's icon.
constexpr int32_t ProgramIconId = 101;
