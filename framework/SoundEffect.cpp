// SoundEffect.cpp: playing, stopping and the volumes of effects.
#include "framework/SoundEffect.h"

#include "framework/FmodRefCount.h"
#include "framework/SoundEffectImpl.h"

// Plays samples through the sound backend, with per-effect state in SoundEffectImpl and the mute,
// pause and master volume shared by all effects. Play stores the new voice in the impl, and Stop,
// IsPlaying and SetVolume act on that voice alone.
bool SoundEffect::effectsMuted = false;
bool SoundEffect::effectsPaused = false;
float SoundEffect::masterVolume = 1.0f;
float SoundEffect::savedMasterVolume = 1.0f;

SoundEffect::SoundEffect(const char* fileName) : impl_(new SoundEffectImpl(fileName)) {}

SoundEffect::~SoundEffect() {
    // Stops the voice before the impl's destructor frees the sample it plays.
    if (IsPlaying()) Stop();
    delete impl_;
}

void SoundEffect::Play(bool loop) {
    if (!impl_->sample || effectsMuted) return;
    // Overwrites the previous voice, which plays on but can no longer be reached by Stop.
    impl_->channel = kit::GetSoundBackend().PlaySample(
        impl_->sample, loop, FmodRefCount::Level(impl_->volume, kit::SoundBackend::kMaxVolume));
}

void SoundEffect::Stop() {
    if (!impl_->sample || impl_->channel.IsNone()) return;
    kit::GetSoundBackend().StopVoice(impl_->channel);
    impl_->channel = {};
}

bool SoundEffect::IsPlaying() {
    if (impl_->channel.IsNone()) return false;
    return kit::GetSoundBackend().IsVoicePlaying(impl_->channel);
}

void SoundEffect::SetVolume(float volume) {
    impl_->volume = volume;
    if (impl_->sample && !impl_->channel.IsNone())
        kit::GetSoundBackend().SetVoiceVolume(impl_->channel,
                                              FmodRefCount::Level(volume, kit::SoundBackend::kMaxVolume));
}

void SoundEffect::StopAll() { kit::GetSoundBackend().StopAllVoices(); }

void SoundEffect::SetMuted(bool muted) {
    effectsMuted = muted;
    if (muted) StopAll();
}

void SoundEffect::SetMasterVolume(float volume) {
    if (effectsPaused) {
        savedMasterVolume = volume;
        volume = 0.0f;
    }
    masterVolume = volume;
    kit::GetSoundBackend().SetEffectsMasterVolume(FmodRefCount::Level(volume, kit::SoundBackend::kMaxVolume));
}

void SoundEffect::PauseAll(bool pause) {
    if (pause && !effectsPaused) {
        savedMasterVolume = masterVolume;
        // Must precede setting effectsPaused: with the flag set, SetMasterVolume would store this
        // 0 as the value to resume with. Resuming clears the flag first for the same reason.
        // Example: pausing at 0.8 saves 0.8, a SetMasterVolume(0.5) meanwhile replaces it, and
        // resuming applies 0.5.
        SetMasterVolume(0.0f);
        effectsPaused = true;
    } else if (!pause && effectsPaused) {
        effectsPaused = false;
        SetMasterVolume(savedMasterVolume);
    }
}
