// SoundEffectTest.cpp: effects on the recording backend: volumes, voices and reused
// channels, mute, the paused master volume and the library's user count.
#include <gtest/gtest.h>

#include "framework/FmodRefCount.h"
#include "framework/MusicTrack.h"
#include "framework/SoundEffect.h"
#include "tests/support/SoundTestSupport.h"

namespace {

// Plays effects on the recording backend and reads the result from its channels, its call log and
// its master volume. An effect follows only the voice it started last, and each test checks which
// voice a later call may still reach. Muting, pausing and the master volume are static and act on
// all effects at once, while FmodRefCount counts effects and tracks together to decide when the
// library opens and closes. The last test checks the conversion from a float volume to an integer
// level by itself.
class SoundEffectTest : public SoundTestBase {
protected:
    SoundEffectTest() { AddSounds({"tap.ogg", "drop.ogg", "bush3.wav"}); }
};

TEST_F(SoundEffectTest, PlaysAtTheVolumeTruncatedToTheLibraryScale) {
    struct Case {
        float volume;
        int level;
    };
    const Case cases[] = {{1.0f, 255}, {0.5f, 127}, {0.2f, 51},
                          {0.1f, 25},  {0.0f, 0},   {240.0f / 236.0f, 259}};
    SoundEffect tap("tap.ogg");
    for (const Case& c : cases) {
        tap.SetVolume(c.volume);
        tap.Play(false);
        ASSERT_TRUE(tap.IsPlaying());
        EXPECT_EQ(backend.channels[0].volume, c.level) << c.volume;
        // Frees channel 0, so that the next round's voice lands there again and the fixed index
        // above stays right.
        tap.Stop();
    }
}

// The volume is kept in the effect as well as sent to the running voice, which is why the second
// start still plays at 127. Looping is not kept: each Play sets it anew.
TEST_F(SoundEffectTest, VolumeChangeReachesTheSoundingVoiceAndLaterStarts) {
    SoundEffect tap("tap.ogg");
    tap.Play(true);
    EXPECT_TRUE(backend.channels[0].loop);
    tap.SetVolume(0.5f);
    EXPECT_EQ(backend.channels[0].volume, 127);
    tap.Stop();
    tap.Play(false);
    EXPECT_FALSE(backend.channels[0].loop);
    EXPECT_EQ(backend.channels[0].volume, 127);
}

// A second Play does not cut off the first; the two overlap on channels 0 and 1. The effect then
// holds only the newer voice, so the older one can no longer be stopped through it.
TEST_F(SoundEffectTest, EachPlayIsANewVoiceAndStopEndsOnlyTheLatest) {
    SoundEffect tap("tap.ogg");
    tap.Play(false);
    tap.Play(false);
    EXPECT_EQ(backend.PlayingOn(0), "tap.ogg");
    EXPECT_EQ(backend.PlayingOn(1), "tap.ogg");
    tap.Stop();
    EXPECT_FALSE(tap.IsPlaying());
    EXPECT_EQ(backend.PlayingOn(0), "tap.ogg");  // the first voice plays out
    EXPECT_EQ(backend.PlayingOn(1), "");
    tap.Stop();  // nothing left to stop: no call
    EXPECT_EQ(backend.CallsStartingWith("StopVoice").size(), 1u);
}

// Channels are reused, so a channel number alone does not identify a voice. After tap has ended
// and drop has taken channel 0, calls on tap must leave it alone: drop stays at 255 and does not
// fall to 25.
TEST_F(SoundEffectTest, AFinishedVoiceNeverTouchesTheEffectThatReusedItsChannel) {
    SoundEffect tap("tap.ogg");
    SoundEffect drop("drop.ogg");
    tap.SetVolume(0.5f);
    tap.Play(false);
    backend.FinishChannel(0);
    EXPECT_FALSE(tap.IsPlaying());

    drop.Play(false);  // the mixer hands out channel 0 again
    ASSERT_EQ(backend.PlayingOn(0), "drop.ogg");
    EXPECT_FALSE(tap.IsPlaying());
    tap.SetVolume(0.1f);
    tap.Stop();
    EXPECT_EQ(backend.PlayingOn(0), "drop.ogg");
    EXPECT_EQ(backend.channels[0].volume, 255);
    EXPECT_TRUE(drop.IsPlaying());
}

TEST_F(SoundEffectTest, MissingFileOrClosedDeviceGivesASilentEffect) {
    // The first round has a working device and an unknown file, the second a known file and a
    // device that does not open. The effect is built inside the loop because its constructor opens
    // the library, so the flag has to be set before it.
    for (bool deviceOpens : {true, false}) {
        backend.deviceOpens = deviceOpens;
        backend.calls.clear();
        SoundEffect effect(deviceOpens ? "missing.wav" : "tap.ogg");
        effect.Play(false);
        effect.SetVolume(0.3f);
        effect.Stop();
        EXPECT_FALSE(effect.IsPlaying());
        EXPECT_EQ(backend.PlayingCount(), 0);
        EXPECT_TRUE(backend.CallsStartingWith("PlaySample").empty());
        EXPECT_TRUE(backend.CallsStartingWith("SetVoiceVolume").empty());
        EXPECT_TRUE(backend.CallsStartingWith("StopVoice").empty());
    }
}

TEST_F(SoundEffectTest, DestroyingAPlayingEffectStopsItsVoiceAndFreesTheSample) {
    {
        SoundEffect tap("tap.ogg");
        tap.Play(false);
    }
    EXPECT_EQ(backend.PlayingCount(), 0);
    EXPECT_EQ(backend.LoadedCount(), 0);
}

TEST_F(SoundEffectTest, TheLibraryIsOpenWhileAnyEffectOrTrackExists) {
    // Allocated with new so that the test chooses the order of deletion: the effect goes first and
    // the track alone must keep the library open.
    auto* first = new SoundEffect("tap.ogg");
    auto* track = new MusicTrack("song1.ogg");
    // One Open line for two users: the second one only raises the count.
    EXPECT_EQ(backend.CallsStartingWith("Open "), std::vector<std::string>{"Open 44100 32"});
    delete first;
    EXPECT_TRUE(backend.open);
    delete track;
    EXPECT_FALSE(backend.open);
    EXPECT_EQ(backend.closeCount, 1);
    EXPECT_EQ(FmodRefCount::users, 0);

    // The count has gone back to 0, so the next user opens the library a second time and must be
    // able to play as before.
    SoundEffect again("tap.ogg");
    EXPECT_EQ(backend.openCount, 2);
    again.Play(false);
    EXPECT_TRUE(again.IsPlaying());
}

TEST_F(SoundEffectTest, MutingStopsEveryVoiceAndKeepsEffectsQuiet) {
    SoundEffect tap("tap.ogg");
    SoundEffect bush("bush3.wav");
    tap.Play(false);
    bush.Play(false);
    SoundEffect::SetMuted(true);
    EXPECT_EQ(backend.PlayingCount(), 0);
    tap.Play(false);
    EXPECT_EQ(backend.PlayingCount(), 0);
    SoundEffect::SetMuted(false);
    tap.Play(false);
    EXPECT_TRUE(tap.IsPlaying());
}

TEST_F(SoundEffectTest, PauseSilencesTheMasterAndResumeRestoresTheVolumeBeforeIt) {
    SoundEffect tap("tap.ogg");
    SoundEffect::SetMasterVolume(0.8f);
    EXPECT_EQ(backend.masterVolume, 204);
    tap.Play(false);

    SoundEffect::PauseAll(true);
    EXPECT_EQ(backend.masterVolume, 0);
    EXPECT_TRUE(tap.IsPlaying());  // voices keep running, only silenced
    // If the second pause saved the volume again, it would store the 0 set by the first, and the
    // resume would stay silent.
    SoundEffect::PauseAll(true);   // repeated: nothing more
    EXPECT_EQ(SoundEffect::savedMasterVolume, 0.8f);

    SoundEffect::PauseAll(false);
    EXPECT_EQ(backend.masterVolume, 204);
    EXPECT_FALSE(SoundEffect::effectsPaused);
    // Comparing the length of the whole call log catches any backend call made by the repeated
    // resume, not just a changed volume.
    size_t calls = backend.calls.size();
    SoundEffect::PauseAll(false);  // repeated: nothing
    EXPECT_EQ(backend.calls.size(), calls);
}

// During a pause the new value goes into the saved volume, while the current one stays 0 both here
// and in the backend. Resume then applies 0.6 * 255 = 153.
TEST_F(SoundEffectTest, MasterVolumeSetWhilePausedWaitsForTheResume) {
    SoundEffect tap("tap.ogg");
    SoundEffect::PauseAll(true);
    SoundEffect::SetMasterVolume(0.6f);
    EXPECT_EQ(backend.masterVolume, 0);
    EXPECT_EQ(SoundEffect::masterVolume, 0.0f);
    SoundEffect::PauseAll(false);
    EXPECT_EQ(backend.masterVolume, 153);
    EXPECT_EQ(SoundEffect::masterVolume, 0.6f);
}

// Needs no fixture, as Level works on its arguments alone. Converting NaN or a value beyond the
// range of int is undefined in C++, so both must be caught before the cast: NaN gives 0 and 1e30
// stops at 1000000. A small negative such as -0.001 * 255 = -0.255 is cut to 0.
TEST(SoundLevelTest, TruncatesTowardZeroAtEitherScale) {
    EXPECT_EQ(FmodRefCount::Level(0.5f, 255), 127);
    EXPECT_EQ(FmodRefCount::Level(0.5f, 256), 128);
    EXPECT_EQ(FmodRefCount::Level(0.999f, 255), 254);
    EXPECT_EQ(FmodRefCount::Level(-0.001f, 255), 0);
    EXPECT_EQ(FmodRefCount::Level(__builtin_nanf(""), 255), 0);
    EXPECT_EQ(FmodRefCount::Level(1e30f, 255), 1000000);
}

}  // namespace
