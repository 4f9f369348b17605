// main.cpp: installs the SDL window and sound backends and runs the game.
#include "app/ProgramEntry.h"
#include "platform/SoundBackend.h"
#include "platform/VideoBackend.h"
#include "platform/sdl/SdlSoundBackend.h"
#include "platform/sdl/SdlVideoBackend.h"

int main() {
    static kit::SdlVideoBackend video;
    static kit::SdlSoundBackend sound;
    kit::SetVideoBackend(&video);
    kit::SetSoundBackend(&sound);
    int result = ProgramEntry();
    kit::SetSoundBackend(nullptr);
    kit::SetVideoBackend(nullptr);
    return result;
}
