// MusicTrackTest.cpp: tracks on the recording backend: streams and module songs by name,
// their volumes, the pause broadcast through the dispatcher, silent tracks.
#include <gtest/gtest.h>

#include "framework/EventListener.h"
#include "framework/InputDispatcher.h"
#include "framework/MusicTrack.h"
#include "framework/MusicTrackImpl.h"
#include "tests/support/SoundTestSupport.h"

namespace {

// Drives MusicTrack through its own calls and checks two places: the recording backend, for what
// reached the sound library, and the object behind Impl(), for the state a track keeps itself. The
// fixture registers the names that can be loaded, so a name outside that list acts as a missing
// file. Pause and mute are static and shared by the tracks, and the pause travels through the
// InputDispatcher singleton, so the order in which tracks, pause and dispatcher come into being
// matters here.
class MusicTrackTest : public SoundTestBase {
protected:
    MusicTrackTest() {
        AddSounds({"menu.ogg", "song1.ogg", "song2.ogg", "tune.mod", "TUNE.OGG", "a.mp3", "b.WAV", "x.xm"});
    }
};

// Exactly one of the two handles may be set, and the ending is matched without regard to case:
// TUNE.OGG and b.WAV load as streams just as menu.ogg does.
TEST_F(MusicTrackTest, TheNameEndingDecidesStreamOrModule) {
    struct Case {
        const char* name;
        bool stream;
    };
    const Case cases[] = {{"menu.ogg", true}, {"TUNE.OGG", true},  {"a.mp3", true},
                          {"b.WAV", true},    {"tune.mod", false}, {"x.xm", false}};
    for (const Case& c : cases) {
        MusicTrack track(c.name);
        EXPECT_EQ(track.Impl()->stream != 0, c.stream) << c.name;
        EXPECT_EQ(track.Impl()->module != 0, !c.stream) << c.name;
    }
}

TEST_F(MusicTrackTest, AStreamNeverPlayedTouchesNoChannel) {
    MusicTrack track("song1.ogg");
    // Building the track loads the file, so the log is cleared afterwards; from here a single
    // recorded call would mean that an unplayed stream reached for a channel.
    backend.calls.clear();
    EXPECT_FALSE(track.IsPlaying());
    track.SetVolume(0.3f);
    track.Stop();
    EXPECT_TRUE(backend.calls.empty());
    EXPECT_EQ(track.Impl()->volume, 0.3f);
    EXPECT_EQ(track.GetPosition(), 0u);
}

// Streams scale their volume by 255 and modules by 256, both truncated. So 0.5 gives 127 for the
// stream (127.5 cut) but 128 for the module, and 0.25 gives 63 (63.75 cut).
TEST_F(MusicTrackTest, StreamsAndModulesPlayAtTheirOwnScales) {
    MusicTrack stream("song1.ogg");
    stream.SetVolume(0.5f);
    stream.Play(false);
    EXPECT_EQ(backend.PlayingMusic(), "song1.ogg");
    EXPECT_EQ(backend.MusicVolume(), 127);
    EXPECT_FALSE(backend.MusicLoops());
    stream.SetVolume(0.25f);
    EXPECT_EQ(backend.MusicVolume(), 63);
    stream.Stop();
    EXPECT_FALSE(stream.IsPlaying());

    MusicTrack module("tune.mod");
    module.SetVolume(0.5f);
    // Drops the calls made by loading and by SetVolume, so the list below holds only what Play
    // itself sends: looping and volume are set before the module starts, which keeps it from
    // sounding at an old level.
    backend.calls.clear();
    module.Play(true);
    EXPECT_EQ(backend.calls,
              (std::vector<std::string>{"SetModuleLooping tune.mod 1", "SetModuleVolume tune.mod 128",
                                        "PlayModule tune.mod"}));
    EXPECT_TRUE(module.IsPlaying());
    EXPECT_EQ(backend.MusicVolume(), 128);
    EXPECT_TRUE(backend.MusicLoops());
    module.Stop();
    EXPECT_FALSE(module.IsPlaying());
}

// A track must forget its channel once the stream has ended. If it kept using the old one, the
// last calls on one would turn two down to 25 (0.1 * 255) or stop it; instead two stays at 204,
// which is 0.8 * 255.
TEST_F(MusicTrackTest, AFinishedStreamIsNotPlayingAndItsOldStartTouchesNoOtherTrack) {
    MusicTrack one("song1.ogg");
    MusicTrack two("song2.ogg");
    one.Play(false);
    backend.musicPositionMs = 1234;
    EXPECT_EQ(one.GetPosition(), 1234u);
    backend.FinishMusic();
    EXPECT_FALSE(one.IsPlaying());
    EXPECT_EQ(one.GetPosition(), 0u);

    two.SetVolume(0.8f);
    two.Play(false);
    one.SetVolume(0.1f);
    one.Stop();
    EXPECT_EQ(backend.PlayingMusic(), "song2.ogg");
    EXPECT_EQ(backend.MusicVolume(), 204);
}

// The pause has to reach tracks that sit behind a barrier, whether they are playing or not. Each
// track puts its volume aside, drops to 0 and takes the stored value back on resume.
TEST_F(MusicTrackTest, PauseBroadcastSilencesEveryTrackPastABarrierAndResumeRestoresIt) {
    EventListener dialog;  // a modal dialog's barrier in front of the tracks
    MusicTrack menu("menu.ogg");
    MusicTrack song("song1.ogg");
    InputDispatcher::Instance()->AddListener(&dialog, ListenerChannel::All, false);
    InputDispatcher::Instance()->SetBarrier(&dialog);
    song.SetVolume(0.7f);
    song.Play(false);

    MusicTrack::PauseAll(true);
    EXPECT_TRUE(menu.Impl()->paused);
    EXPECT_TRUE(song.Impl()->paused);
    EXPECT_EQ(backend.MusicVolume(), 0);
    EXPECT_TRUE(song.IsPlaying());  // keeps playing, silenced

    // While paused, a new volume goes into savedVolume and the channel stays at 0. The repeated
    // pause must not save again, or it would overwrite 0.4 with the silent 0. Resume then gives
    // 102 (0.4 * 255), not the 178 of the earlier 0.7.
    song.SetVolume(0.4f);  // the options dialog while paused
    EXPECT_EQ(backend.MusicVolume(), 0);
    MusicTrack::PauseAll(true);  // repeated: nothing
    EXPECT_EQ(song.Impl()->savedVolume, 0.4f);

    MusicTrack::PauseAll(false);
    EXPECT_FALSE(song.Impl()->paused);
    EXPECT_EQ(backend.MusicVolume(), 102);
    EXPECT_EQ(menu.Impl()->volume, 1.0f);
    // The dispatcher was handed a pointer to a local object, so it is taken out before dialog goes
    // out of scope.
    InputDispatcher::Instance()->RemoveListener(&dialog);
}

// No track exists when the broadcast goes out, so the pause must also be remembered outside the
// tracks for a new one to pick up. The track then begins at volume 0 with 1.0 saved, and resume
// brings it to 255.
TEST_F(MusicTrackTest, ATrackMadeWhilePausedStartsSilentAndResumesAtFullVolume) {
    MusicTrack::PauseAll(true);
    MusicTrack track("song2.ogg");
    EXPECT_TRUE(track.Impl()->paused);
    EXPECT_EQ(track.Impl()->volume, 0.0f);
    EXPECT_EQ(track.Impl()->savedVolume, 1.0f);
    track.Play(false);
    EXPECT_EQ(backend.MusicVolume(), 0);
    MusicTrack::PauseAll(false);
    EXPECT_EQ(backend.MusicVolume(), 255);
}

// Calls OnMessage directly, without the dispatcher. The result is false even when the track acts
// on the message, so that the broadcast can go on to the listeners behind it.
TEST_F(MusicTrackTest, TheTrackHearsOnlyThePauseMessageAndNeverTakesIt) {
    MusicTrack track("song1.ogg");
    MusicTrackImpl* impl = track.Impl();
    EXPECT_FALSE(impl->OnMessage(MessageId::Activation, 1));
    EXPECT_FALSE(impl->paused);
    EXPECT_FALSE(impl->OnMessage(MessageId::MusicPause, 1));
    EXPECT_TRUE(impl->paused);
    EXPECT_FALSE(impl->OnMessage(MessageId::MusicPause, 1));
    EXPECT_FALSE(impl->OnMessage(MessageId::MusicPause, 0));
    EXPECT_FALSE(impl->paused);
}

TEST_F(MusicTrackTest, MissingFileGivesASilentTrack) {
    // One name for each kind, since streams and modules are loaded by different calls and both
    // failures must leave a track that accepts every call below without passing it to the backend.
    for (const char* name : {"nothere.ogg", "nothere.mod"}) {
        MusicTrack track(name);
        backend.calls.clear();
        track.SetVolume(0.5f);
        track.Play(true);
        EXPECT_FALSE(track.IsPlaying());
        track.Stop();
        EXPECT_EQ(track.GetPosition(), 0u);
        EXPECT_TRUE(backend.calls.empty()) << name;
    }
}

TEST_F(MusicTrackTest, MutingStopsModuleSongsAndKeepsEveryTrackFromStarting) {
    MusicTrack module("tune.mod");
    MusicTrack stream("song1.ogg");
    module.Play(false);
    MusicTrack::SetMuted(true);
    EXPECT_FALSE(module.IsPlaying());
    stream.Play(false);
    EXPECT_FALSE(stream.IsPlaying());
    MusicTrack::SetMuted(false);
    stream.Play(false);
    MusicTrack::StopAll();  // modules only
    EXPECT_TRUE(stream.IsPlaying());
}

// The track is on the heap so that it can be deleted after the dispatcher. Its destructor must
// check that a dispatcher exists before unregistering, because asking for Instance() would create
// a new one; it still has to stop its stream.
TEST_F(MusicTrackTest, TracksOutlivingTheDispatcherDoNotBringItBack) {
    auto* track = new MusicTrack("song1.ogg");
    track->Play(false);
    InputDispatcher::DestroyInstance();
    delete track;
    EXPECT_FALSE(InputDispatcher::Exists());
    EXPECT_EQ(backend.PlayingMusic(), "");
}

}  // namespace
