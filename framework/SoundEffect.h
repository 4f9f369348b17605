// SoundEffect.h: a sound loaded whole into memory and played on the mixer's channels.
// All effects share a master volume that pausing silences (the voices keep running).
#pragma once

class SoundEffectImpl;

class SoundEffect {
public:
    explicit SoundEffect(const char* fileName);
    ~SoundEffect();
    SoundEffect(const SoundEffect&) = delete;
    SoundEffect& operator=(const SoundEffect&) = delete;

    // Starts a new voice at the effect's volume; the effect remembers only the latest.
    // Nothing when the file did not load or effects are muted.
    void Play(bool loop);
    // Stops the latest voice.
    void Stop();
    bool IsPlaying();
    // For the latest voice at once (when it still sounds) and for later starts.
    void SetVolume(float volume);

    static void StopAll();
    // Muting also stops every voice.
    static void SetMuted(bool muted);
    // While paused the value is kept for the resume and the master stays at 0.
    static void SetMasterVolume(float volume);
    // Pausing silences the master volume; resuming brings back the one before the pause.
    // A repeated call with the same argument does nothing.
    static void PauseAll(bool pause);

    static bool effectsMuted;
    static bool effectsPaused;
    static float masterVolume;
    static float savedMasterVolume;

    SoundEffectImpl* Impl() { return impl_; }

private:
    SoundEffectImpl* impl_;
};
