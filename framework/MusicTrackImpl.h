// MusicTrackImpl.h: the stream or module song behind a MusicTrack. It listens for the
// music-pause broadcast, so that every track pauses and resumes by volume.
#pragma once
#include "framework/EventListener.h"
#include "platform/SoundBackend.h"

class MusicTrackImpl : public EventListener {
public:
    // Opens the sound library if needed; names ending in mp3, wav or ogg (any case) open
    // as streams, all others load as module songs. Registers for messages.
    explicit MusicTrackImpl(const char* fileName);
    ~MusicTrackImpl() override;
    MusicTrackImpl(const MusicTrackImpl&) = delete;
    MusicTrackImpl& operator=(const MusicTrackImpl&) = delete;

    // MessageId::MusicPause: 1 pauses (volume 0, the volume kept), 0 resumes. Never taken.
    bool OnMessage(int id, int param) override;

    // While paused the value is kept for the resume and 0 is applied.
    void SetVolume(float v);
    void ApplyVolume();

    bool paused = false;
    kit::MusicHandle module = 0;  // 0 unless the file is a module song that loaded
    kit::MusicHandle stream = 0;  // 0 unless the file is a stream that opened
    kit::MusicVoice channel;      // the stream's start; none until played and after a stop
    float volume = 1.0f;
    float savedVolume = 1.0f;
};
