// SoundManager.cpp: loading the sounds, the music rotation and the play family.
#include "core/SoundManager.h"

#include "core/GameState.h"
#include "framework/MusicTrack.h"
#include "framework/SoundEffect.h"

namespace {
// Builds one manager on first use, creates the music tracks and effects in its constructor, and
// passes each play call on to them. The effect calls differ only in loop flag and volume and meet
// in PlayWithVolume, which finds the effect through GetEffect, where ids are checked. Music works
// by polling: nothing here reacts when a track ends, so UpdateMusic has to be called repeatedly
// for the next one to start. The music methods share currentTrack: UpdateMusic sets it and reads
// from it which song comes next, and SetMusicVolume acts on it.
SoundManager* g_soundManager = nullptr;
}

// The first call constructs the manager and with it every track and effect, so it costs far more
// than later calls. Making that first call at a moment when a delay does no harm keeps the loading
// out of play.
SoundManager* SoundManager::Instance() {
    if (!g_soundManager) g_soundManager = new SoundManager();
    return g_soundManager;
}

// Clearing the pointer makes Exists() answer false and lets a later Instance() build a fresh
// manager, with effectsVolume back at 1.0 and no current track. Pointers to the manager, its
// tracks or its effects that were fetched before the call are dangling afterwards. Without a
// manager the call does nothing, since deleting null is allowed.
void SoundManager::DestroyInstance() {
    delete g_soundManager;
    g_soundManager = nullptr;
}

// Asks without creating: a test through Instance() would build the manager and load everything
// just to answer.
bool SoundManager::Exists() { return g_soundManager != nullptr; }

// Creates the tracks and effects but starts nothing. currentTrack stays null, so the first
// UpdateMusic without menu or force falls through to songs[0].
SoundManager::SoundManager() {
    menuTrack = new MusicTrack(kMenuTrackFile);
    for (int i = 0; i < 3; ++i) songs[i] = new MusicTrack(kSongFiles[i]);
    // The index is the effect's number minus 1: i = 0 creates effect 1 (BabyGurgle2) and i = 73
    // creates effect 74 (TeachAngelY). GetEffect relies on this shift.
    for (int i = 0; i < SoundEffectId::kCount; ++i) effects[i] = new SoundEffect(kEffectFiles[i]);
}

SoundManager::~SoundManager() {
    // The loop variable is a reference to the pointer, so the assignment clears the array entry
    // itself and not a copy.
    for (SoundEffect*& effect : effects) {
        delete effect;
        effect = nullptr;
    }
    for (MusicTrack*& song : songs) {
        delete song;
        song = nullptr;
    }
    delete menuTrack;
    menuTrack = nullptr;
    // Only cleared, not deleted: it points at the menu track or one of the songs, which have just
    // been deleted through their own pointers.
    currentTrack = nullptr;
}

// Picks the next track from the one that played last, so currentTrack must keep its value after a
// track has ended. Calling it often is harmless: while the current track plays it returns without
// a change, and with force it returns while the menu track plays.
void SoundManager::UpdateMusic(bool menu, bool force) {
    // A forced call is about the menu track whatever the menu argument says; without this line,
    // force with menu false would move on in the song rotation.
    if (force) menu = true;
    if (!force && currentTrack && currentTrack->IsPlaying()) return;
    if (menu) {
        // Keeps repeated forced calls from restarting the menu track from its beginning each time.
        if (menuTrack->IsPlaying()) return;
        // Matters for forced calls: without force, a current track that still plays has already
        // led to the return above. Stopping it first keeps the old song from sounding together
        // with the menu track.
        if (currentTrack && currentTrack->IsPlaying()) currentTrack->Stop();
        currentTrack = menuTrack;
    } else if (currentTrack == songs[0]) {
        // The rotation keeps no counter; the finished track alone decides. Starting from none the
        // order is songs[0], songs[1], songs[2], songs[0] and so on. If the menu track comes in
        // after songs[1], the next song is songs[0] again, not songs[2].
        currentTrack = songs[1];
    } else if (currentTrack == songs[1]) {
        currentTrack = songs[2];
    } else {
        currentTrack = songs[0];  // after none, the menu track or song3
    }
    // Set at each start because SetMusicVolume reaches only the track that is current at the time;
    // the other tracks may still hold an older volume.
    currentTrack->SetVolume(GameState::Instance()->musicVolume);
    // Played without looping, so that IsPlaying turns false at the end and a later call can move
    // on. A looping track would hold the rotation at the return above.
    currentTrack->Play(false);
}

// Changes the sounding track but not the game state's musicVolume, from which UpdateMusic takes
// the volume of the next track. A caller who wants the change to last has to store it there too.
void SoundManager::SetMusicVolume(float volume) {
    if (currentTrack) currentTrack->SetVolume(volume);
}

// Only stores the factor; the play methods multiply it in when an effect is started.
void SoundManager::SetEffectsVolume(float volume) { effectsVolume = volume; }

void SoundManager::PlayEffect(int id) { PlayWithVolume(id, false, effectsVolume); }

// The gain is relative to the player's setting: gain 0.5 at effectsVolume 0.8 plays at 0.4, and an
// effectsVolume of 0 silences the effect whatever the gain. The product is not clamped here, so a
// gain above 1 can go past 1.0.
void SoundManager::PlayEffectScaled(int id, float gain) { PlayWithVolume(id, false, gain * effectsVolume); }

void SoundManager::PlayEffectLooped(int id, bool loop) { PlayWithVolume(id, loop, effectsVolume); }

void SoundManager::PlayEffectLoopedScaled(int id, bool loop, float gain) {
    PlayWithVolume(id, loop, gain * effectsVolume);
}

// Takes the volume as final: effectsVolume is not applied here, so a direct caller has to multiply
// it in if the player's setting is to count.
void SoundManager::PlayWithVolume(int id, bool loop, float volume) {
    SoundEffect* effect = GetEffect(id);
    if (!effect) return;
    // The volume is set before Play so that the new sound starts at it. The effect object is
    // shared by all plays of an id, so each play sets its own volume and does not inherit that of
    // the play before.
    effect->SetVolume(volume);
    effect->Play(loop);
}

// The check comes before the array access, so ids that were computed or left at 0 are answered
// with null. Callers have to test the result, as PlayWithVolume and Stop do. The manager keeps
// ownership of the returned effect.
SoundEffect* SoundManager::GetEffect(int id) {
    if (id < SoundEffectId::kFirst || id > SoundEffectId::kLast) return nullptr;
    // Turns the 1-based number into the 0-based entry: id 1 reads entry 0 and id 74 reads entry
    // 73, the last one.
    return effects[id - 1];
}

// The result says nothing about whether a sound was playing or the id exists: Stop(0) finds no
// effect, stops nothing and still returns true.
bool SoundManager::Stop(int id) {
    if (SoundEffect* effect = GetEffect(id)) effect->Stop();
    return true;
}

// Another name for Stop, with the same handling of ids outside the range.
bool SoundManager::StopEffect(int id) { return Stop(id); }
