// SoundTestSupport.cpp: the recording-backend fixture.
#include "tests/support/SoundTestSupport.h"

#include "framework/FmodRefCount.h"
#include "framework/InputDispatcher.h"
#include "framework/MusicTrack.h"
#include "framework/SoundEffect.h"

// Resets the wrappers' static flags and volumes before and after each test, so no test inherits
// another's, and checks at the end that sounds were released. The sounds folder is made here,
// before files are added.
SoundTestBase::SoundTestBase() {
    ResetSharedState();
    folder.MakeFolder("sounds");
}

SoundTestBase::~SoundTestBase() {
    // Members of the derived test are already gone here, while the backend still exists and can be
    // counted.
    EXPECT_EQ(FmodRefCount::users, 0) << "a sound wrapper outlived its test";
    EXPECT_EQ(backend.LoadedCount(), 0) << "a sound was loaded and never freed";
    InputDispatcher::DestroyInstance();
    ResetSharedState();
}

void SoundTestBase::ResetSharedState() {
    SoundEffect::effectsMuted = false;
    SoundEffect::effectsPaused = false;
    SoundEffect::masterVolume = 1.0f;
    SoundEffect::savedMasterVolume = 1.0f;
    MusicTrack::musicMuted = false;
    MusicTrack::musicPaused = false;
}

void SoundTestBase::AddSound(const std::string& name) const { folder.WriteText("sounds/" + name, "sound"); }

void SoundTestBase::AddSounds(const std::vector<std::string>& names) const {
    for (const std::string& name : names) AddSound(name);
}
