// MusicTrack.h: a piece of music streamed from its file (mp3, wav, ogg) or a module song.
// All tracks pause together by a broadcast message and keep playing at volume 0.
#pragma once
#include <cstdint>

class MusicTrackImpl;

class MusicTrack {
public:
    explicit MusicTrack(const char* fileName);
    ~MusicTrack();
    MusicTrack(const MusicTrack&) = delete;
    MusicTrack& operator=(const MusicTrack&) = delete;

    // Nothing when the file did not open or music is muted.
    void Play(bool loop);
    void Stop();
    bool IsPlaying();
    // While music is paused the value is kept for the resume.
    void SetVolume(float volume);
    // Milliseconds into the track while it plays, else 0.
    uint32_t GetPosition();

    // Stops every module song (streams are not affected).
    static void StopAll();
    // Muting also stops every module song.
    static void SetMuted(bool muted);
    // Broadcasts the pause or the resume to every track; a repeated call with the same
    // argument does nothing.
    static void PauseAll(bool pause);

    static bool musicMuted;
    static bool musicPaused;

    MusicTrackImpl* Impl() { return impl_; }

private:
    MusicTrackImpl* impl_;
};
