// SoundTestSupport.h: a fixture that runs the sound wrappers on the recording backend, in
// a temporary program folder with a sounds folder, with the wrappers' shared state reset.
#pragma once
#include <string>
#include <vector>

#include "platform/RecordingSoundBackend.h"
#include "tests/support/TestSupport.h"

class SoundTestBase : public GameTestBase {
protected:
    SoundTestBase();
    ~SoundTestBase() override;

    // Puts a (content-free) file of that name into the sounds folder.
    void AddSound(const std::string& name) const;
    void AddSounds(const std::vector<std::string>& names) const;

    kit::RecordingSoundBackend backend;

private:
    static void ResetSharedState();
    kit::ScopedSoundBackend scope_{&backend};
};
