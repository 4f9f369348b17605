// MusicTrack.cpp: playing and stopping music, and pausing all tracks.
#include "framework/MusicTrack.h"

#include "framework/FmodRefCount.h"
#include "framework/InputDispatcher.h"
#include "framework/MusicTrackImpl.h"

// Starts, stops and queries one track, which is either a stream or a module, through the sound
// backend. The handles and the volume live in the MusicTrackImpl, which also hears the pause
// broadcast. The two static flags are shared by all tracks: muting blocks new starts, while
// pausing only silences tracks through their volume.
bool MusicTrack::musicMuted = false;
bool MusicTrack::musicPaused = false;

MusicTrack::MusicTrack(const char* fileName) : impl_(new MusicTrackImpl(fileName)) {}

MusicTrack::~MusicTrack() {
    // Stopping needs the handles, which the deletion below gives up.
    if (IsPlaying()) Stop();
    delete impl_;
}

void MusicTrack::Play(bool loop) {
    if ((!impl_->stream && !impl_->module) || musicMuted) return;
    kit::SoundBackend& backend = kit::GetSoundBackend();
    if (impl_->stream) {
        // The start takes the track's volume, so its first sound is already at that level.
        impl_->channel = backend.PlayStream(
            impl_->stream, loop, FmodRefCount::Level(impl_->volume, kit::SoundBackend::kMaxVolume));
    } else {
        backend.SetModuleLooping(impl_->module, loop);
        // A module's volume is set on the module itself, so it can be applied before the start; a
        // stream has no channel to set until it plays.
        impl_->ApplyVolume();
        backend.PlayModule(impl_->module);
    }
}

void MusicTrack::Stop() {
    if (impl_->stream) {
        if (!impl_->channel.IsNone()) kit::GetSoundBackend().StopStream(impl_->channel);
        // With the channel cleared, IsPlaying returns false without asking the backend about an
        // old channel.
        impl_->channel = {};
    } else if (impl_->module) {
        kit::GetSoundBackend().StopModule(impl_->module);
    }
}

bool MusicTrack::IsPlaying() {
    if (impl_->stream)
        return !impl_->channel.IsNone() && kit::GetSoundBackend().IsStreamPlaying(impl_->channel);
    if (impl_->module) return kit::GetSoundBackend().IsModulePlaying(impl_->module);
    return false;
}

void MusicTrack::SetVolume(float volume) { impl_->SetVolume(volume); }

uint32_t MusicTrack::GetPosition() {
    if (!IsPlaying()) return 0;
    if (impl_->stream) return kit::GetSoundBackend().StreamPositionMs(impl_->channel);
    return kit::GetSoundBackend().ModulePositionMs(impl_->module);
}

void MusicTrack::StopAll() { kit::GetSoundBackend().StopAllModules(); }

void MusicTrack::SetMuted(bool muted) {
    musicMuted = muted;
    if (muted) StopAll();
}

void MusicTrack::PauseAll(bool pause) {
    if (pause && !musicPaused) {
        // The flag covers tracks created from now on, whose constructor reads it; the broadcast
        // reaches those already registered, even past a modal dialog's barrier.
        musicPaused = true;
        InputDispatcher::Instance()->Broadcast(MessageId::MusicPause, 1);
    } else if (!pause && musicPaused) {
        musicPaused = false;
        InputDispatcher::Instance()->Broadcast(MessageId::MusicPause, 0);
    }
}
