// main.cpp: installs the SDL window and sound backends and runs the game.
#include "app/ProgramEntry.h"
#include "platform/SoundBackend.h"
#include "platform/VideoBackend.h"
#include "platform/sdl/SdlSoundBackend.h"
#include "platform/sdl/SdlVideoBackend.h"

int main() {
    // Locals, not statics: their destructors close SDL's sound and video before main
    // returns, so that no static destructor calls into SDL at the process's exit. A lost
    // display ends the process without running either.
    kit::SdlVideoBackend video;
    kit::SdlSoundBackend sound;
    kit::SetVideoBackend(&video);
    kit::SetSoundBackend(&sound);
    int result = ProgramEntry();
    kit::SetSoundBackend(nullptr);
    kit::SetVideoBackend(nullptr);
    return result;
}
