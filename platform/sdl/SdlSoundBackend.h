// SdlSoundBackend.h: the sound backend over SDL2_mixer: samples are Mix_Chunk voices on
// mixer channels, streams and module songs are Mix_Music (one at a time).
#pragma once
#include <map>

#include "platform/SoundBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace kit {

class SdlSoundBackend : public SoundBackend {
public:
    ~SdlSoundBackend() override;

    // Opens SDL audio and the mixer at the given rate, 16-bit stereo, 1024-sample buffers,
    // with up to kMaxChannels channels.
    bool Open(int mixRate, int channels) override;
    void Close() override;
    bool IsOpen() const { return open_; }

    SampleHandle LoadSample(const std::string& path) override;
    void FreeSample(SampleHandle sample) override;
    SoundVoice PlaySample(SampleHandle sample, bool loop, int volume) override;
    void StopVoice(SoundVoice voice) override;
    bool IsVoicePlaying(SoundVoice voice) override;
    void SetVoiceVolume(SoundVoice voice, int volume) override;
    void StopAllVoices() override;
    void SetEffectsMasterVolume(int volume) override;

    MusicHandle OpenStream(const std::string& path) override;
    void CloseStream(MusicHandle stream) override;
    MusicVoice PlayStream(MusicHandle stream, bool loop, int volume) override;
    void StopStream(MusicVoice voice) override;
    bool IsStreamPlaying(MusicVoice voice) override;
    void SetStreamVolume(MusicVoice voice, int volume) override;
    uint32_t StreamPositionMs(MusicVoice voice) override;

    MusicHandle LoadModule(const std::string& path) override;
    void FreeModule(MusicHandle module) override;
    void SetModuleLooping(MusicHandle module, bool loop) override;
    void SetModuleVolume(MusicHandle module, int volume) override;
    void PlayModule(MusicHandle module) override;
    void StopModule(MusicHandle module) override;
    bool IsModulePlaying(MusicHandle module) override;
    uint32_t ModulePositionMs(MusicHandle module) override;
    void StopAllModules() override;

private:
    struct Music {
        Mix_Music* music = nullptr;
        bool module = false;
        bool looping = false;
        int volume = kMaxModuleVolume;
    };

    bool Current(SoundVoice voice) const;
    bool CurrentMusic(MusicVoice voice) const;
    Music* FindMusic(MusicHandle handle, bool module);
    MusicHandle LoadMusic(const std::string& path, bool module);
    void FreeMusic(MusicHandle handle, bool module);
    MusicVoice StartMusic(MusicHandle handle, Music& music, bool loop, int mixerVolume);
    uint32_t PositionMs(MusicHandle handle);

    bool open_ = false;
    int channels_ = 0;
    std::map<SampleHandle, Mix_Chunk*> samples_;
    std::map<MusicHandle, Music> music_;
    int32_t nextHandle_ = 1;
    // The music started last and the generation of that start; it is still sounding
    // while the generation is current and the mixer reports music playing.
    MusicHandle currentMusic_ = 0;
    uint32_t currentMusicGeneration_ = 0;
};

}  // namespace kit
