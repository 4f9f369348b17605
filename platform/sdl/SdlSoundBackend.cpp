// SdlSoundBackend.cpp: SDL2_mixer behind the sound seam.
//
// Channel numbers: SDL_mixer hands a finished channel to the next start, and to it -1
// means "every channel". Each channel therefore has a generation counter, bumped by the
// main thread when a sample starts there and by the mixer's channel-finished notice (on
// the audio thread, so atomics only) when it ends; a voice is acted on only while its
// generation is the channel's. No call here passes -1 except StopAllVoices, which means it.
#include "platform/sdl/SdlSoundBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>

namespace kit {

namespace {

std::atomic<uint32_t> g_channelGeneration[SoundBackend::kMaxChannels];
std::atomic<uint32_t> g_musicGeneration{0};

void SDLCALL OnChannelFinished(int channel) {
    if (channel >= 0 && channel < SoundBackend::kMaxChannels) g_channelGeneration[channel].fetch_add(1);
}

void SDLCALL OnMusicFinished() { g_musicGeneration.fetch_add(1); }

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Our volumes are 0..255 (modules 0..256); the mixer's are 0..MIX_MAX_VOLUME (128).
int MixerVolume(int volume) {
    return (Clamp(volume, 0, SoundBackend::kMaxVolume) * MIX_MAX_VOLUME + 127) / 255;
}
int MixerModuleVolume(int volume) {
    return Clamp(volume, 0, SoundBackend::kMaxModuleVolume) * MIX_MAX_VOLUME / SoundBackend::kMaxModuleVolume;
}

// A new start's generation; 0 is kept for "none".
uint32_t NextMusicGeneration() {
    uint32_t g = g_musicGeneration.fetch_add(1) + 1;
    if (g == 0) g = g_musicGeneration.fetch_add(1) + 1;
    return g;
}

}  // namespace

SdlSoundBackend::~SdlSoundBackend() { Close(); }

bool SdlSoundBackend::Open(int mixRate, int channels) {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MOD);
    if (Mix_OpenAudio(mixRate, AUDIO_S16SYS, 2, 1024) != 0) {
        // No device: every sound stays silent and the game goes on.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    channels_ = Mix_AllocateChannels(Clamp(channels, 0, kMaxChannels));
    channels_ = Clamp(channels_, 0, kMaxChannels);
    Mix_ChannelFinished(OnChannelFinished);
    Mix_HookMusicFinished(OnMusicFinished);
    Mix_MasterVolume(MIX_MAX_VOLUME);
    open_ = true;
    return true;
}

void SdlSoundBackend::Close() {
    if (!open_) return;
    Mix_HaltChannel(-1);  // every channel
    Mix_HaltMusic();
    for (auto& [handle, chunk] : samples_) Mix_FreeChunk(chunk);
    samples_.clear();
    for (auto& [handle, music] : music_) Mix_FreeMusic(music.music);
    music_.clear();
    currentMusic_ = 0;
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Voices of this opening never match a channel again.
    for (auto& g : g_channelGeneration) g.fetch_add(1);
    g_musicGeneration.fetch_add(1);
    open_ = false;
    channels_ = 0;
}

// Samples.

SampleHandle SdlSoundBackend::LoadSample(const std::string& path) {
    if (!open_) return 0;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());  // WAV and Ogg Vorbis alike
    if (!chunk) return 0;
    SampleHandle handle = nextHandle_++;
    samples_[handle] = chunk;
    return handle;
}

void SdlSoundBackend::FreeSample(SampleHandle sample) {
    auto it = samples_.find(sample);
    if (it == samples_.end()) return;
    // Halted through the mixer so that the finished notice ends their voices.
    for (int c = 0; c < channels_; ++c)
        if (Mix_Playing(c) && Mix_GetChunk(c) == it->second) Mix_HaltChannel(c);
    Mix_FreeChunk(it->second);
    samples_.erase(it);
}

bool SdlSoundBackend::Current(SoundVoice voice) const {
    return open_ && voice.channel >= 0 && voice.channel < channels_ &&
           g_channelGeneration[voice.channel].load() == voice.generation;
}

SoundVoice SdlSoundBackend::PlaySample(SampleHandle sample, bool loop, int volume) {
    auto it = samples_.find(sample);
    if (!open_ || it == samples_.end()) return {};
    // The lowest free channel, as the mixer itself would take it; chosen here so that its
    // volume is set before the first block is mixed. Only this thread starts channels, so
    // a free channel stays free until the start below.
    int channel = 0;
    while (channel < channels_ && Mix_Playing(channel)) ++channel;
    if (channel >= channels_) return {};
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, it->second, loop ? -1 : 0) != channel) return {};
    uint32_t generation = g_channelGeneration[channel].fetch_add(1) + 1;
    return {channel, generation};
}

void SdlSoundBackend::StopVoice(SoundVoice voice) {
    if (Current(voice)) Mix_HaltChannel(voice.channel);
}

bool SdlSoundBackend::IsVoicePlaying(SoundVoice voice) {
    return Current(voice) && Mix_Playing(voice.channel);
}

void SdlSoundBackend::SetVoiceVolume(SoundVoice voice, int volume) {
    if (Current(voice)) Mix_Volume(voice.channel, MixerVolume(volume));
}

void SdlSoundBackend::StopAllVoices() {
    if (open_) Mix_HaltChannel(-1);  // deliberately every channel
}

void SdlSoundBackend::SetEffectsMasterVolume(int volume) {
    if (open_) Mix_MasterVolume(MixerVolume(volume));
}

// Music.

SdlSoundBackend::Music* SdlSoundBackend::FindMusic(MusicHandle handle, bool module) {
    auto it = music_.find(handle);
    return it == music_.end() || it->second.module != module ? nullptr : &it->second;
}

MusicHandle SdlSoundBackend::LoadMusic(const std::string& path, bool module) {
    if (!open_) return 0;
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) return 0;
    MusicHandle handle = nextHandle_++;
    music_[handle] = Music{music, module, false, kMaxModuleVolume};
    return handle;
}

void SdlSoundBackend::FreeMusic(MusicHandle handle, bool module) {
    Music* music = FindMusic(handle, module);
    if (!music) return;
    if (handle == currentMusic_) {
        Mix_HaltMusic();
        currentMusic_ = 0;
    }
    Mix_FreeMusic(music->music);
    music_.erase(handle);
}

MusicVoice SdlSoundBackend::StartMusic(MusicHandle handle, Music& music, bool loop, int mixerVolume) {
    // Halting first keeps a fading piece from blocking the start; the new start's volume
    // is in place before it is first mixed.
    Mix_HaltMusic();
    Mix_VolumeMusic(mixerVolume);
    if (Mix_PlayMusic(music.music, loop ? -1 : 0) != 0) {
        currentMusic_ = 0;
        return {};
    }
    currentMusic_ = handle;
    currentMusicGeneration_ = NextMusicGeneration();
    return {currentMusicGeneration_};
}

bool SdlSoundBackend::CurrentMusic(MusicVoice voice) const {
    return open_ && !voice.IsNone() && voice.generation == g_musicGeneration.load();
}

uint32_t SdlSoundBackend::PositionMs(MusicHandle handle) {
    auto it = music_.find(handle);
    if (it == music_.end()) return 0;
    double seconds = Mix_GetMusicPosition(it->second.music);
    return seconds > 0 ? static_cast<uint32_t>(seconds * 1000.0) : 0;
}

MusicHandle SdlSoundBackend::OpenStream(const std::string& path) { return LoadMusic(path, false); }

void SdlSoundBackend::CloseStream(MusicHandle stream) { FreeMusic(stream, false); }

MusicVoice SdlSoundBackend::PlayStream(MusicHandle stream, bool loop, int volume) {
    Music* music = open_ ? FindMusic(stream, false) : nullptr;
    if (!music) return {};
    return StartMusic(stream, *music, loop, MixerVolume(volume));
}

void SdlSoundBackend::StopStream(MusicVoice voice) {
    if (CurrentMusic(voice)) Mix_HaltMusic();
}

bool SdlSoundBackend::IsStreamPlaying(MusicVoice voice) { return CurrentMusic(voice) && Mix_PlayingMusic(); }

void SdlSoundBackend::SetStreamVolume(MusicVoice voice, int volume) {
    if (CurrentMusic(voice)) Mix_VolumeMusic(MixerVolume(volume));
}

uint32_t SdlSoundBackend::StreamPositionMs(MusicVoice voice) {
    return IsStreamPlaying(voice) ? PositionMs(currentMusic_) : 0;
}

MusicHandle SdlSoundBackend::LoadModule(const std::string& path) { return LoadMusic(path, true); }

void SdlSoundBackend::FreeModule(MusicHandle module) { FreeMusic(module, true); }

void SdlSoundBackend::SetModuleLooping(MusicHandle module, bool loop) {
    if (Music* music = FindMusic(module, true)) music->looping = loop;
}

void SdlSoundBackend::SetModuleVolume(MusicHandle module, int volume) {
    Music* music = FindMusic(module, true);
    if (!music) return;
    music->volume = volume;
    if (IsModulePlaying(module)) Mix_VolumeMusic(MixerModuleVolume(volume));
}

void SdlSoundBackend::PlayModule(MusicHandle module) {
    Music* music = open_ ? FindMusic(module, true) : nullptr;
    if (music) StartMusic(module, *music, music->looping, MixerModuleVolume(music->volume));
}

void SdlSoundBackend::StopModule(MusicHandle module) {
    if (IsModulePlaying(module)) Mix_HaltMusic();
}

bool SdlSoundBackend::IsModulePlaying(MusicHandle module) {
    return module != 0 && module == currentMusic_ && CurrentMusic({currentMusicGeneration_}) &&
           Mix_PlayingMusic();
}

uint32_t SdlSoundBackend::ModulePositionMs(MusicHandle module) {
    return IsModulePlaying(module) ? PositionMs(module) : 0;
}

void SdlSoundBackend::StopAllModules() {
    if (FindMusic(currentMusic_, true)) StopModule(currentMusic_);
}

}  // namespace kit
