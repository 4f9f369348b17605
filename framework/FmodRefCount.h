// FmodRefCount.h: opens the sound library for the first sound wrapper made and closes it
// when the last one is gone; also the small helpers both wrappers share.
#pragma once
#include <cstdint>
#include <string>

class FmodRefCount {
public:
    static constexpr int kMixRate = 44100;
    static constexpr int kChannels = 32;

    // Opens the library when it is not open (its result is not needed: a device that
    // cannot open leaves every sound silent), then counts one more user.
    static void Acquire();
    // One user fewer; the last one closes the library.
    static void Release();

    // The full path of a file of the sounds folder, as the application resolves it (the
    // sounds folder beside the program when there is no application object).
    static std::string SoundPath(const char* name);
    // A volume 0..1 as the library's integer at the given full scale, truncated toward
    // zero: 0.5 gives 127 at scale 255 and 128 at scale 256. Values far outside any
    // sensible range (and NaN) give 0 or the ends instead of an undefined conversion.
    static int Level(float volume, int fullScale);

    static bool initialized;
    static int32_t users;
};
