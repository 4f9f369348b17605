// MusicTrackImpl.cpp: opening a track, its volume and the pause broadcast.
#include "framework/MusicTrackImpl.h"

#include <cctype>
#include <cstring>
#include <string>

#include "framework/FmodRefCount.h"
#include "framework/InputDispatcher.h"
#include "framework/MusicTrack.h"

namespace {

// Opens a file as a stream or a module by its name's ending, and keeps its volume in step with the
// shared pause. The constructor registers the object for messages; OnMessage then swaps the volume
// with a saved one through SetVolume. Playback itself is started elsewhere, so ApplyVolume skips a
// stream without a channel.
bool IsStreamName(const char* name) {
    size_t n = std::strlen(name);
    std::string ending;
    for (size_t i = n < 3 ? 0 : n - 3; i < n; ++i)
        ending += static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    return ending == "mp3" || ending == "wav" || ending == "ogg";
}

}  // namespace

MusicTrackImpl::MusicTrackImpl(const char* fileName) {
    if (!fileName) fileName = "";
    FmodRefCount::Acquire();
    std::string path = FmodRefCount::SoundPath(fileName);
    if (IsStreamName(fileName))
        stream = kit::GetSoundBackend().OpenStream(path);
    else
        module = kit::GetSoundBackend().LoadModule(path);
    // A pause broadcast sent earlier never reached this object, so it takes the current state from
    // the shared flag and starts silent.
    paused = MusicTrack::musicPaused;
    if (paused) volume = 0.0f;
    InputDispatcher::Instance()->AddListener(this, ListenerChannel::Messages, false);
}

MusicTrackImpl::~MusicTrackImpl() {
    // The dispatcher may already be gone at the end of the program; asking for it then
    // would bring up a new one.
    if (InputDispatcher::Exists()) InputDispatcher::Instance()->RemoveListener(this);
    // The handle is given back before the release below, the reverse of the order in the
    // constructor.
    if (stream)
        kit::GetSoundBackend().CloseStream(stream);
    else if (module)
        kit::GetSoundBackend().FreeModule(module);
    FmodRefCount::Release();
}

void MusicTrackImpl::ApplyVolume() {
    kit::SoundBackend& backend = kit::GetSoundBackend();
    if (module)
        backend.SetModuleVolume(module, FmodRefCount::Level(volume, kit::SoundBackend::kMaxModuleVolume));
    else if (stream && !channel.IsNone())
        backend.SetStreamVolume(channel, FmodRefCount::Level(volume, kit::SoundBackend::kMaxVolume));
}

void MusicTrackImpl::SetVolume(float v) {
    // If 0.5 is set during a pause, it goes to savedVolume while volume stays 0; the resume then
    // applies 0.5.
    if (paused) {
        savedVolume = v;
        v = 0.0f;
    }
    volume = v;
    ApplyVolume();
}

bool MusicTrackImpl::OnMessage(int id, int param) {
    if (id != MessageId::MusicPause) return false;
    if (param == 1 && !paused) {
        // The flag must change first: SetVolume then saves the current volume, say 0.8, and
        // applies 0. On resume the cleared flag lets 0.8 through.
        paused = true;
        SetVolume(volume);
    } else if (param == 0 && paused) {
        paused = false;
        SetVolume(savedVolume);
    }
    // Returning true would end the dispatcher's walk and leave the remaining tracks without the
    // message.
    return false;
}
