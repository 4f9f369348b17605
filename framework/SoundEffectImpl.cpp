// SoundEffectImpl.cpp: loading and freeing an effect's sample.
#include "framework/SoundEffectImpl.h"

#include "framework/FmodRefCount.h"

// Holds a reference to the sound library around the sample's whole life: acquired before loading,
// released after the sample is freed.
SoundEffectImpl::SoundEffectImpl(const char* fileName) {
    FmodRefCount::Acquire();
    sample = kit::GetSoundBackend().LoadSample(FmodRefCount::SoundPath(fileName));
}

SoundEffectImpl::~SoundEffectImpl() {
    if (sample) kit::GetSoundBackend().FreeSample(sample);
    FmodRefCount::Release();
}
