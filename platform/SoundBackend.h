// SoundBackend.h: the sound library seam: samples on mixer channels, music streams and
// module songs, volumes and looping. The program installs the SDL2_mixer backend at start;
// libraries and tests run on the silent null backend or on a recording double.
#pragma once
#include <cstdint>
#include <string>

namespace kit {

// A loaded sample, stream or module song; 0 is none.
using SampleHandle = int32_t;
using MusicHandle = int32_t;

// One start of a sample on a mixer channel. The mixer reuses channel numbers, so the
// generation tells this start apart from every later start on the same channel: a voice
// whose start is over (or was stopped) is never acted on again, whatever plays there now.
struct SoundVoice {
    int32_t channel = -1;  // -1: no voice
    uint32_t generation = 0;

    bool IsNone() const { return channel < 0; }
    bool operator==(const SoundVoice&) const = default;
};

// One start of a music stream; generation 0 is none.
struct MusicVoice {
    uint32_t generation = 0;

    bool IsNone() const { return generation == 0; }
    bool operator==(const MusicVoice&) const = default;
};

class SoundBackend {
public:
    static constexpr int kMaxVolume = 255;        // channels, the effects master, streams
    static constexpr int kMaxModuleVolume = 256;  // module songs
    static constexpr int kMaxChannels = 32;

    virtual ~SoundBackend() = default;

    // Opens the output device with the mixing rate and the number of channels. When the
    // device cannot open, false comes back and every later call is silent and harmless.
    virtual bool Open(int mixRate, int channels) = 0;
    // Stops everything, frees what is still loaded and closes the device.
    virtual void Close() = 0;

    // Samples, loaded whole into memory (WAV or Ogg Vorbis, told apart by content).
    virtual SampleHandle LoadSample(const std::string& path) = 0;
    virtual void FreeSample(SampleHandle sample) = 0;
    // Starts the sample on a free channel at the given volume (0..255); the volume is set
    // before the first sound is mixed. No voice when nothing could start.
    virtual SoundVoice PlaySample(SampleHandle sample, bool loop, int volume) = 0;
    // These act only on a voice that is still current; a voice that is none or over is ignored.
    virtual void StopVoice(SoundVoice voice) = 0;
    virtual bool IsVoicePlaying(SoundVoice voice) = 0;
    virtual void SetVoiceVolume(SoundVoice voice, int volume) = 0;
    // Stops every channel.
    virtual void StopAllVoices() = 0;
    // Scales every sample voice (0..255); music is not affected.
    virtual void SetEffectsMasterVolume(int volume) = 0;

    // Music streams, read from their files while they play. Only one piece of music (stream
    // or module) sounds at a time; starting one ends the other.
    virtual MusicHandle OpenStream(const std::string& path) = 0;
    virtual void CloseStream(MusicHandle stream) = 0;
    virtual MusicVoice PlayStream(MusicHandle stream, bool loop, int volume) = 0;
    virtual void StopStream(MusicVoice voice) = 0;
    virtual bool IsStreamPlaying(MusicVoice voice) = 0;
    virtual void SetStreamVolume(MusicVoice voice, int volume) = 0;
    virtual uint32_t StreamPositionMs(MusicVoice voice) = 0;

    // Module songs; the volume (0..256) and looping belong to the song and may be set
    // before it plays.
    virtual MusicHandle LoadModule(const std::string& path) = 0;
    virtual void FreeModule(MusicHandle module) = 0;
    virtual void SetModuleLooping(MusicHandle module, bool loop) = 0;
    virtual void SetModuleVolume(MusicHandle module, int volume) = 0;
    virtual void PlayModule(MusicHandle module) = 0;
    virtual void StopModule(MusicHandle module) = 0;
    virtual bool IsModulePlaying(MusicHandle module) = 0;
    virtual uint32_t ModulePositionMs(MusicHandle module) = 0;
    virtual void StopAllModules() = 0;
};

// The silent backend: the device never opens, nothing loads, every call does nothing.
class NullSoundBackend : public SoundBackend {
public:
    bool Open(int, int) override { return false; }
    void Close() override {}
    SampleHandle LoadSample(const std::string&) override { return 0; }
    void FreeSample(SampleHandle) override {}
    SoundVoice PlaySample(SampleHandle, bool, int) override { return {}; }
    void StopVoice(SoundVoice) override {}
    bool IsVoicePlaying(SoundVoice) override { return false; }
    void SetVoiceVolume(SoundVoice, int) override {}
    void StopAllVoices() override {}
    void SetEffectsMasterVolume(int) override {}
    MusicHandle OpenStream(const std::string&) override { return 0; }
    void CloseStream(MusicHandle) override {}
    MusicVoice PlayStream(MusicHandle, bool, int) override { return {}; }
    void StopStream(MusicVoice) override {}
    bool IsStreamPlaying(MusicVoice) override { return false; }
    void SetStreamVolume(MusicVoice, int) override {}
    uint32_t StreamPositionMs(MusicVoice) override { return 0; }
    MusicHandle LoadModule(const std::string&) override { return 0; }
    void FreeModule(MusicHandle) override {}
    void SetModuleLooping(MusicHandle, bool) override {}
    void SetModuleVolume(MusicHandle, int) override {}
    void PlayModule(MusicHandle) override {}
    void StopModule(MusicHandle) override {}
    bool IsModulePlaying(MusicHandle) override { return false; }
    uint32_t ModulePositionMs(MusicHandle) override { return 0; }
    void StopAllModules() override {}
};

// The installed backend (the null backend until one is installed).
SoundBackend& GetSoundBackend();
// Installs a backend (null restores the null backend); the caller keeps ownership. Install
// only while no sound is loaded: handles belong to the backend that made them.
void SetSoundBackend(SoundBackend* backend);

// Installs a backend for its lifetime and puts the previous one back afterwards.
class ScopedSoundBackend {
public:
    explicit ScopedSoundBackend(SoundBackend* backend) : previous_(&GetSoundBackend()) {
        SetSoundBackend(backend);
    }
    ~ScopedSoundBackend() { SetSoundBackend(previous_); }
    ScopedSoundBackend(const ScopedSoundBackend&) = delete;
    ScopedSoundBackend& operator=(const ScopedSoundBackend&) = delete;

private:
    SoundBackend* previous_;
};

}  // namespace kit
