// RecordingSoundBackend.h: a sound backend for tests. It writes down every call, keeps a
// model of the mixer (channels reused lowest first, as the real mixer does; one piece of
// music at a time) and lets a test end a voice or the music as if it had played out.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/SoundBackend.h"

namespace kit {

class RecordingSoundBackend : public SoundBackend {
public:
    struct Channel {
        SampleHandle sample = 0;
        bool playing = false;
        bool loop = false;
        int volume = 0;
        uint32_t generation = 0;
    };

    // Settings a test may change before the sounds load.
    bool deviceOpens = true;   // false: Open fails, as with no sound device
    bool requireFiles = true;  // loads succeed only for files that exist

    // One line per call, with file names shortened to their last part, for example
    // "PlaySample tap.ogg loop=0 volume=127 -> 0".
    std::vector<std::string> calls;

    // The model.
    bool open = false;
    int openCount = 0;
    int closeCount = 0;
    int channelCount = 0;
    int masterVolume = kMaxVolume;
    Channel channels[kMaxChannels];
    uint32_t musicPositionMs = 0;  // what the position queries answer while music plays

    // The voice on the channel ends by itself.
    void FinishChannel(int channel);
    // The playing music (stream or module) ends by itself.
    void FinishMusic();

    // Short file name of what sounds on the channel, "" when it is silent.
    std::string PlayingOn(int channel) const;
    // Number of channels sounding.
    int PlayingCount() const;
    // Short name of the music sounding, "" when none.
    std::string PlayingMusic() const;
    // The volume given to the current music (0..255 for a stream, 0..256 for a module).
    int MusicVolume() const { return musicVolume_; }
    bool MusicLoops() const { return musicLoops_; }
    // Samples, streams and modules loaded and not yet freed.
    int LoadedCount() const { return static_cast<int>(samples_.size() + music_.size()); }
    // Lines of calls starting with the prefix.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const;

    bool Open(int mixRate, int channelLimit) override;
    void Close() override;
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
        std::string path;
        bool module = false;
        bool looping = false;
        int volume = kMaxModuleVolume;
    };

    void Log(const std::string& line) { calls.push_back(line); }
    bool Current(SoundVoice voice) const;
    bool CurrentMusic(MusicVoice voice) const;
    void EndChannel(int channel);
    void EndMusic();
    MusicHandle LoadMusic(const std::string& path, bool module, const char* what);
    void StartMusic(MusicHandle handle, bool loop, int volume);
    std::string NameOf(MusicHandle handle) const;

    std::map<SampleHandle, std::string> samples_;
    std::map<MusicHandle, Music> music_;
    int32_t nextHandle_ = 1;
    MusicHandle currentMusic_ = 0;
    bool musicPlaying_ = false;
    bool musicLoops_ = false;
    int musicVolume_ = 0;
    uint32_t musicGeneration_ = 0;
};

}  // namespace kit
