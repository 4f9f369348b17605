// FmodRefCount.cpp: the sound library's user count and the wrappers' shared helpers.
#include "framework/FmodRefCount.h"

#include "framework/ApplicationBase.h"
#include "platform/SoundBackend.h"

// Shares one open sound backend among its users by counting them: the first Acquire opens it and
// the Release that brings the count to zero closes it, so the calls must be paired.
bool FmodRefCount::initialized = false;
int32_t FmodRefCount::users = 0;

void FmodRefCount::Acquire() {
    if (!initialized) {
        kit::GetSoundBackend().Open(kMixRate, kChannels);
        // Set whatever Open returned, so later users do not try again while the count is above
        // zero.
        initialized = true;
    }
    ++users;
}

void FmodRefCount::Release() {
    // A surplus Release cannot push the count below zero.
    if (users > 0) --users;
    if (users == 0 && initialized) {
        kit::GetSoundBackend().Close();
        initialized = false;
    }
}

std::string FmodRefCount::SoundPath(const char* name) {
    if (!name) name = "";
    if (ApplicationBase* app = ApplicationBase::Get()) return app->GetSoundPath(name);
    return ExePath((std::string("sounds/") + name).c_str());
}

int FmodRefCount::Level(float volume, int fullScale) {
    float scaled = volume * static_cast<float>(fullScale);
    if (!(scaled > -1e6f)) return scaled < 0 ? -1000000 : 0;  // NaN and far below
    if (scaled > 1e6f) return 1000000;
    return static_cast<int>(scaled);
}
