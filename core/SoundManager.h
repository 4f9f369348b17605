// SoundManager.h: the one place the game plays sound from: the four music tracks with
// their rotation, and the 74 numbered sound effects (SoundEffectId). Every file is loaded
// once, when the manager is first asked for, and kept until it is destroyed.
#pragma once
#include "core/SoundEffectId.h"

class MusicTrack;
class SoundEffect;

class SoundManager {
public:
    static SoundManager* Instance();
    static void DestroyInstance();
    static bool Exists();

    // The music rule: with force the menu track starts at once (unless it plays already);
    // otherwise nothing happens while the current track plays, and once it has ended the
    // menu track (menu) or the next song of the rotation starts, once, at the game state's
    // music volume.
    void UpdateMusic(bool menu, bool force);
    // The current track only (none: nothing); a track started later takes the game
    // state's music volume.
    void SetMusicVolume(float volume);
    // For later plays; effects already sounding keep their volume.
    void SetEffectsVolume(float volume);

    void PlayEffect(int id);
    void PlayEffectScaled(int id, float gain);
    void PlayEffectLooped(int id, bool loop);
    void PlayEffectLoopedScaled(int id, bool loop, float gain);
    // Sets the effect's volume and starts it; an id outside 1..74 does nothing.
    void PlayWithVolume(int id, bool loop, float volume);

    // The effect of the id, null outside 1..74.
    SoundEffect* GetEffect(int id);
    // Stop the effect's latest voice if the id has one; both always answer true.
    bool Stop(int id);
    bool StopEffect(int id);

    MusicTrack* currentTrack = nullptr;  // the track started last, one of the four below
    MusicTrack* menuTrack = nullptr;
    MusicTrack* songs[3] = {};
    float effectsVolume = 1.0f;
    SoundEffect* effects[SoundEffectId::kCount] = {};

    static const char* const kEffectFiles[SoundEffectId::kCount];
    static const char* const kMenuTrackFile;
    static const char* const kSongFiles[3];

private:
    SoundManager();
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;
};
