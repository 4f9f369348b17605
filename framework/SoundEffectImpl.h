// SoundEffectImpl.h: the sample behind a SoundEffect and the voice it started last.
#pragma once
#include "platform/SoundBackend.h"

class SoundEffectImpl {
public:
    // Opens the sound library if needed and loads the file of the sounds folder; a file
    // that does not load leaves a silent effect.
    explicit SoundEffectImpl(const char* fileName);
    ~SoundEffectImpl();
    SoundEffectImpl(const SoundEffectImpl&) = delete;
    SoundEffectImpl& operator=(const SoundEffectImpl&) = delete;

    kit::SampleHandle sample = 0;  // 0: loading failed
    kit::SoundVoice channel;       // the latest start; none until played and after a stop
    float volume = 1.0f;
};
