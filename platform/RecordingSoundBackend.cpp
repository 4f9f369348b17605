// RecordingSoundBackend.cpp: the recording sound backend and its mixer model.
#include "platform/RecordingSoundBackend.h"

#include "platform/System.h"

namespace kit {

namespace {

// Simulates a sound mixer in memory: the backend calls other than the queries add a text line to
// the log and change channel and music state that tests can read. Loads hand out handles into two
// maps, and starts look a handle up there before taking a channel or the single music slot. Each
// start and each end advances a generation counter, and a voice carries the value from its own
// start, so a stale voice is found by comparing numbers. Loads and starts need a successful Open
// first; the Finish methods stand in for sound running out by itself.
std::string ShortName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string VoiceText(SoundVoice voice) {
    return std::to_string(voice.channel) + "#" + std::to_string(voice.generation);
}

}  // namespace

bool RecordingSoundBackend::Open(int mixRate, int channelLimit) {
    // Logged and counted before the device check, so a failed attempt also leaves its trace.
    Log("Open " + std::to_string(mixRate) + " " + std::to_string(channelLimit));
    ++openCount;
    if (!deviceOpens) return false;
    open = true;
    // Clamped because channels is a fixed array: a limit of 64 gives 32 channels, and -1 gives
    // none.
    channelCount = channelLimit < 0 ? 0 : (channelLimit > kMaxChannels ? kMaxChannels : channelLimit);
    masterVolume = kMaxVolume;
    return true;
}

void RecordingSoundBackend::Close() {
    Log("Close");
    ++closeCount;
    // Ending the channels advances their generations, which are not reset, so voices from before
    // Close stay stale after a new Open.
    for (int c = 0; c < kMaxChannels; ++c) EndChannel(c);
    EndMusic();
    samples_.clear();
    music_.clear();
    currentMusic_ = 0;
    open = false;
}

SampleHandle RecordingSoundBackend::LoadSample(const std::string& path) {
    SampleHandle handle = 0;
    if (open && (!requireFiles || FileExists(path))) {
        // Samples and music draw from the same counter and Close does not rewind it, so a handle
        // from an earlier session finds no entry later.
        handle = nextHandle_++;
        samples_[handle] = path;
    }
    Log("LoadSample " + ShortName(path) + " -> " + std::to_string(handle));
    return handle;
}

void RecordingSoundBackend::FreeSample(SampleHandle sample) {
    auto it = samples_.find(sample);
    // The name must be looked up before the erase below; an unknown handle is logged as its
    // number.
    Log("FreeSample " + (it == samples_.end() ? std::to_string(sample) : ShortName(it->second)));
    if (it == samples_.end()) return;
    // Channels still sounding this sample end first, so none is left playing a handle that has no
    // entry.
    for (int c = 0; c < kMaxChannels; ++c)
        if (channels[c].playing && channels[c].sample == sample) EndChannel(c);
    samples_.erase(it);
}

// Takes the lowest silent channel below channelCount. With channels 0 and 2 busy, the sample
// starts on 1; with all busy, the default voice comes back and the log ends in "-> -1".
SoundVoice RecordingSoundBackend::PlaySample(SampleHandle sample, bool loop, int volume) {
    SoundVoice voice;
    auto it = samples_.find(sample);
    if (open && it != samples_.end()) {
        for (int c = 0; c < channelCount; ++c) {
            if (channels[c].playing) continue;
            Channel& ch = channels[c];
            ch.sample = sample;
            ch.playing = true;
            ch.loop = loop;
            ch.volume = volume;
            // The generation rises before it is copied into the voice. On a fresh channel the
            // start gives 1, its end makes 2 and the next start gives 3, so the first voice no
            // longer matches.
            voice = {c, ++ch.generation};
            break;
        }
    }
    Log("PlaySample " + (it == samples_.end() ? std::to_string(sample) : ShortName(it->second)) +
        " loop=" + std::to_string(loop ? 1 : 0) + " volume=" + std::to_string(volume) + " -> " +
        std::to_string(voice.channel));
    return voice;
}

// A voice matches only until its channel ends or starts again. The range check comes before the
// array access, which keeps the -1 of an empty voice from being used as an index.
bool RecordingSoundBackend::Current(SoundVoice voice) const {
    return open && voice.channel >= 0 && voice.channel < channelCount &&
           channels[voice.channel].generation == voice.generation;
}

void RecordingSoundBackend::EndChannel(int channel) {
    Channel& ch = channels[channel];
    // A silent channel keeps its generation, so ending it twice counts once.
    if (!ch.playing) return;
    ch.playing = false;
    ++ch.generation;  // as the mixer's channel-finished notice does
}

void RecordingSoundBackend::StopVoice(SoundVoice voice) {
    // The log line is built before the channel ends; afterwards the voice would always read as
    // stale.
    Log("StopVoice " + VoiceText(voice) + (Current(voice) ? "" : " (stale)"));
    if (Current(voice)) EndChannel(voice.channel);
}

bool RecordingSoundBackend::IsVoicePlaying(SoundVoice voice) {
    // The playing flag is needed too: on a channel that was never used, a voice with generation 0
    // would match although nothing sounds.
    return Current(voice) && channels[voice.channel].playing;
}

void RecordingSoundBackend::SetVoiceVolume(SoundVoice voice, int volume) {
    Log("SetVoiceVolume " + VoiceText(voice) + " " + std::to_string(volume) +
        (Current(voice) ? "" : " (stale)"));
    if (Current(voice)) channels[voice.channel].volume = volume;
}

void RecordingSoundBackend::StopAllVoices() {
    Log("StopAllVoices");
    for (int c = 0; c < kMaxChannels; ++c) EndChannel(c);
}

void RecordingSoundBackend::SetEffectsMasterVolume(int volume) {
    Log("SetEffectsMasterVolume " + std::to_string(volume));
    // Ignored while closed, and Open sets the full volume again, so a level set earlier does not
    // carry over.
    if (open) masterVolume = volume;
}

void RecordingSoundBackend::FinishChannel(int channel) {
    // Runs the same ending as a stop but adds no log line, since this is the test acting and not
    // the program.
    if (channel >= 0 && channel < kMaxChannels) EndChannel(channel);
}

std::string RecordingSoundBackend::PlayingOn(int channel) const {
    if (channel < 0 || channel >= kMaxChannels || !channels[channel].playing) return "";
    auto it = samples_.find(channels[channel].sample);
    return it == samples_.end() ? "" : ShortName(it->second);
}

int RecordingSoundBackend::PlayingCount() const {
    int n = 0;
    for (const Channel& ch : channels) n += ch.playing ? 1 : 0;
    return n;
}

std::vector<std::string> RecordingSoundBackend::CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& line : calls)
        if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line);
    return out;
}

// Music.

std::string RecordingSoundBackend::NameOf(MusicHandle handle) const {
    auto it = music_.find(handle);
    return it == music_.end() ? std::to_string(handle) : ShortName(it->second.path);
}

// Shared by streams and modules; the module flag stored here later decides which play call accepts
// the handle, and what is the word that opens the log line.
MusicHandle RecordingSoundBackend::LoadMusic(const std::string& path, bool module, const char* what) {
    MusicHandle handle = 0;
    if (open && (!requireFiles || FileExists(path))) {
        handle = nextHandle_++;
        music_[handle] = Music{path, module, false, kMaxModuleVolume};
    }
    Log(std::string(what) + " " + ShortName(path) + " -> " + std::to_string(handle));
    return handle;
}

void RecordingSoundBackend::EndMusic() {
    if (!musicPlaying_) return;
    // currentMusic_ keeps its handle, so the ended piece is still known; the playing flag alone
    // says whether it sounds.
    musicPlaying_ = false;
    ++musicGeneration_;  // as the mixer's music-finished notice does
}

void RecordingSoundBackend::StartMusic(MusicHandle handle, bool loop, int volume) {
    // Ending the old piece first gives its end a generation of its own: if 1 is playing, the end
    // makes 2 and the new start 3.
    EndMusic();
    currentMusic_ = handle;
    musicPlaying_ = true;
    musicLoops_ = loop;
    musicVolume_ = volume;
    ++musicGeneration_;
}

bool RecordingSoundBackend::CurrentMusic(MusicVoice voice) const {
    // Modules advance the same counter, so starting one makes an earlier stream voice stale.
    return open && !voice.IsNone() && voice.generation == musicGeneration_;
}

void RecordingSoundBackend::FinishMusic() { EndMusic(); }

std::string RecordingSoundBackend::PlayingMusic() const { return musicPlaying_ ? NameOf(currentMusic_) : ""; }

MusicHandle RecordingSoundBackend::OpenStream(const std::string& path) {
    return LoadMusic(path, false, "OpenStream");
}

void RecordingSoundBackend::CloseStream(MusicHandle stream) {
    Log("CloseStream " + NameOf(stream));
    // Only the current piece is ended; closing another stream leaves the music alone. The handle
    // is cleared so that it does not outlive its entry.
    if (stream == currentMusic_) {
        EndMusic();
        currentMusic_ = 0;
    }
    music_.erase(stream);
}

MusicVoice RecordingSoundBackend::PlayStream(MusicHandle stream, bool loop, int volume) {
    MusicVoice voice;
    auto it = music_.find(stream);
    // A module handle is refused here: the empty voice comes back and the music already playing
    // goes on.
    if (open && it != music_.end() && !it->second.module) {
        StartMusic(stream, loop, volume);
        // Read after StartMusic, which has just advanced the counter to the value of this start.
        voice.generation = musicGeneration_;
    }
    Log("PlayStream " + NameOf(stream) + " loop=" + std::to_string(loop ? 1 : 0) +
        " volume=" + std::to_string(volume));
    return voice;
}

void RecordingSoundBackend::StopStream(MusicVoice voice) {
    Log("StopStream " + std::string(CurrentMusic(voice) ? NameOf(currentMusic_) : "(stale)"));
    if (CurrentMusic(voice)) EndMusic();
}

bool RecordingSoundBackend::IsStreamPlaying(MusicVoice voice) { return CurrentMusic(voice) && musicPlaying_; }

void RecordingSoundBackend::SetStreamVolume(MusicVoice voice, int volume) {
    Log("SetStreamVolume " + std::string(CurrentMusic(voice) ? NameOf(currentMusic_) : "(stale)") + " " +
        std::to_string(volume));
    if (CurrentMusic(voice)) musicVolume_ = volume;
}

uint32_t RecordingSoundBackend::StreamPositionMs(MusicVoice voice) {
    // A stale or finished voice gives 0, whatever position the test has set.
    return IsStreamPlaying(voice) ? musicPositionMs : 0;
}

MusicHandle RecordingSoundBackend::LoadModule(const std::string& path) {
    return LoadMusic(path, true, "LoadModule");
}

void RecordingSoundBackend::FreeModule(MusicHandle module) {
    Log("FreeModule " + NameOf(module));
    if (module == currentMusic_) {
        EndMusic();
        currentMusic_ = 0;
    }
    music_.erase(module);
}

void RecordingSoundBackend::SetModuleLooping(MusicHandle module, bool loop) {
    Log("SetModuleLooping " + NameOf(module) + " " + std::to_string(loop ? 1 : 0));
    auto it = music_.find(module);
    // Stored with the song and read by PlayModule at the next start; a start already made keeps
    // the looping it was given.
    if (it != music_.end()) it->second.looping = loop;
}

void RecordingSoundBackend::SetModuleVolume(MusicHandle module, int volume) {
    Log("SetModuleVolume " + NameOf(module) + " " + std::to_string(volume));
    auto it = music_.find(module);
    if (it == music_.end()) return;
    it->second.volume = volume;
    // The stored volume serves later starts; a song that is sounding now also takes the change at
    // once.
    if (module == currentMusic_ && musicPlaying_) musicVolume_ = volume;
}

void RecordingSoundBackend::PlayModule(MusicHandle module) {
    Log("PlayModule " + NameOf(module));
    auto it = music_.find(module);
    // Playing a module again restarts it under a new generation. An unknown handle or a stream is
    // logged but starts nothing.
    if (open && it != music_.end() && it->second.module)
        StartMusic(module, it->second.looping, it->second.volume);
}

void RecordingSoundBackend::StopModule(MusicHandle module) {
    Log("StopModule " + NameOf(module));
    if (module == currentMusic_) EndMusic();
}

bool RecordingSoundBackend::IsModulePlaying(MusicHandle module) {
    // Modules are identified by handle, not by voice, so the answer is also true after a restart
    // of the same song. Handle 0 is ruled out because it equals currentMusic_ when no music is
    // set.
    return module != 0 && module == currentMusic_ && musicPlaying_;
}

uint32_t RecordingSoundBackend::ModulePositionMs(MusicHandle module) {
    return IsModulePlaying(module) ? musicPositionMs : 0;
}

void RecordingSoundBackend::StopAllModules() {
    Log("StopAllModules");
    auto it = music_.find(currentMusic_);
    // The entry's flag spares a stream that is playing.
    if (it != music_.end() && it->second.module) EndMusic();
}

}  // namespace kit
