// SoundManagerTest.cpp: the sound manager on the recording backend: its files match the
// data generator's, ids map to their files, the music rotation, volumes, pause and mute.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

#include "core/GameState.h"
#include "core/SoundManager.h"
#include "framework/MusicTrack.h"
#include "framework/SoundEffect.h"
#include "tests/support/SoundTestSupport.h"

namespace {

// Drives the sound manager against a backend that records calls and channels instead of making
// sound. The fixture lays out the sound files first, because the manager loads them when Manager()
// first creates it. Effects then take backend channels, where the tests read file, volume and loop
// flag, while music runs on one stream whose next track is chosen in UpdateMusic. Backend levels
// run from 0 to 255 and are the truncated product of 255 and the volume factors.
class SoundManagerTest : public SoundTestBase {
protected:
    SoundManagerTest() {
        for (const char* name : SoundManager::kEffectFiles) AddSound(name);
        AddSound(SoundManager::kMenuTrackFile);
        for (const char* name : SoundManager::kSongFiles) AddSound(name);
        // 0.5 * 255 = 127.5 is cut to 127, the music level the tests below expect until they
        // change this value.
        GameState::Instance()->musicVolume = 0.5f;
    }
    ~SoundManagerTest() override {
        // The manager goes before the game state, whose musicVolume it uses when a track starts.
        SoundManager::DestroyInstance();
        GameState::DestroyInstance();
    }

    SoundManager* Manager() { return SoundManager::Instance(); }
    // Counts the starts recorded so far, including tracks that have ended since, so a restart of
    // the same file shows even though its name stays the same.
    int MusicStarts() const { return static_cast<int>(backend.CallsStartingWith("PlayStream").size()); }
};

TEST_F(SoundManagerTest, LoadsEveryFileTheDataGeneratorWritesAndNoOther) {
    const std::string root = SourceDir();
    std::ifstream in(root + "/tools/data/manifest.py");
    if (!in) GTEST_SKIP() << "the data generator's manifest is not at hand";
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // If this heading is absent, find returns npos and substr throws std::out_of_range, so the
    // test fails instead of comparing an empty list. The cut at the first ']' keeps names from
    // later lists out.
    std::string sounds = text.substr(text.find("SOUNDS = ["));
    sounds = sounds.substr(0, sounds.find(']'));
    std::set<std::string> generated;
    // Group 1 is the file name without its quotes, the form in which the manager's tables hold it.
    std::regex name("\"([^\"]+\\.(wav|ogg))\"");
    for (std::sregex_iterator it(sounds.begin(), sounds.end(), name), end; it != end; ++it)
        generated.insert((*it)[1].str());

    // A set drops duplicates, so a size of 78, for 74 effects, the menu track and three songs,
    // proves that no two entries name the same file.
    std::set<std::string> loaded(std::begin(SoundManager::kEffectFiles),
                                 std::end(SoundManager::kEffectFiles));
    loaded.insert(SoundManager::kMenuTrackFile);
    loaded.insert(std::begin(SoundManager::kSongFiles), std::end(SoundManager::kSongFiles));
    EXPECT_EQ(loaded.size(), 78u) << "two entries share a file";
    EXPECT_EQ(loaded, generated);

    Manager();
    EXPECT_EQ(backend.LoadedCount(), 78);  // every file found, case and all
}

TEST_F(SoundManagerTest, EachIdPlaysItsOwnFile) {
    struct Case {
        int id;
        const char* file;
    };
    const Case cases[] = {{SoundEffectId::BabyGurgle2, "babygurgle2.wav"},
                          {SoundEffectId::Bird1, "BIRD1.wav"},
                          {SoundEffectId::Bird2, "bIRD2.wav"},
                          {SoundEffectId::KisHuh, "kishuh.ogg"},
                          {SoundEffectId::Chime3bX, "chime3bX.ogg"},
                          {SoundEffectId::Tap, "tap.ogg"},
                          {SoundEffectId::TeachAngelY, "teachangelY.ogg"}};
    for (const Case& c : cases) {
        Manager()->PlayEffect(c.id);
        EXPECT_EQ(backend.PlayingOn(0), c.file) << c.id;
        // Frees channel 0, so the next case lands on it again.
        Manager()->Stop(c.id);
    }
}

TEST_F(SoundManagerTest, IdsOutsideOneToSeventyFourAreIgnored) {
    // Creates the manager before the log is cleared, so that calls made while loading are not
    // counted against the ids below.
    Manager();
    backend.calls.clear();
    // 0 and 75 lie just outside the range; its ends, 1 and 74, are checked after the loop.
    for (int id : {0, 75, -1, 1000}) {
        Manager()->PlayEffect(id);
        Manager()->PlayEffectScaled(id, 0.5f);
        Manager()->PlayEffectLooped(id, true);
        Manager()->PlayEffectLoopedScaled(id, true, 0.5f);
        Manager()->PlayWithVolume(id, false, 1.0f);
        EXPECT_EQ(Manager()->GetEffect(id), nullptr) << id;
        // Stopping an unknown id still answers true, although nothing reaches the backend.
        EXPECT_TRUE(Manager()->Stop(id));
        EXPECT_TRUE(Manager()->StopEffect(id));
    }
    EXPECT_TRUE(backend.calls.empty());
    EXPECT_NE(Manager()->GetEffect(1), nullptr);
    EXPECT_NE(Manager()->GetEffect(74), nullptr);
}

TEST_F(SoundManagerTest, ThePlayFamilyScalesTheEffectsVolume) {
    struct Case {
        const char* what;
        std::function<void(SoundManager*)> play;
        bool loop;
        int level;
    };
    const Case cases[] = {
        {"PlayEffect", [](SoundManager* m) { m->PlayEffect(SoundEffectId::Ocean); }, false, 127},
        {"PlayEffectScaled 0.2", [](SoundManager* m) { m->PlayEffectScaled(SoundEffectId::Ocean, 0.2f); },
         false, 25},
        {"PlayEffectLooped", [](SoundManager* m) { m->PlayEffectLooped(SoundEffectId::Ocean, true); }, true,
         127},
        {"PlayEffectLoopedScaled 0.5",
         [](SoundManager* m) { m->PlayEffectLoopedScaled(SoundEffectId::Ocean, false, 0.5f); }, false, 63},
        {"PlayWithVolume 0.3", [](SoundManager* m) { m->PlayWithVolume(SoundEffectId::Ocean, false, 0.3f); },
         false, 76},
    };
    // With this 0.5, a scale of 0.2 gives 255 * 0.5 * 0.2 = 25.5, cut to 25, and a scale of 0.5
    // gives 63.75, cut to 63. PlayWithVolume leaves the effects volume out: 255 * 0.3 = 76.5, cut
    // to 76.
    Manager()->SetEffectsVolume(0.5f);
    for (const Case& c : cases) {
        c.play(Manager());
        EXPECT_EQ(backend.PlayingOn(0), "ocean.ogg") << c.what;
        EXPECT_EQ(backend.channels[0].volume, c.level) << c.what;
        EXPECT_EQ(backend.channels[0].loop, c.loop) << c.what;
        Manager()->StopEffect(SoundEffectId::Ocean);
    }
}

TEST_F(SoundManagerTest, ANewEffectsVolumeIsForLaterPlaysOnly) {
    Manager()->SetEffectsVolume(0.5f);
    Manager()->PlayEffect(SoundEffectId::Creek1);
    // The level is fixed when a play starts, so Creek1 stays at 127 on channel 0 while Drop starts
    // at 255 on channel 1.
    Manager()->SetEffectsVolume(1.0f);
    EXPECT_EQ(backend.channels[0].volume, 127);
    Manager()->PlayEffect(SoundEffectId::Drop);
    EXPECT_EQ(backend.channels[1].volume, 255);
}

TEST_F(SoundManagerTest, AnEffectPlayedTwiceThenStoppedEndsItsLatestVoiceOnly) {
    Manager()->PlayEffect(SoundEffectId::Drop);
    Manager()->PlayEffect(SoundEffectId::Drop);
    ASSERT_EQ(backend.PlayingCount(), 2);
    // The effect keeps track of its latest voice, so Stop ends channel 1. The first voice plays
    // on, yet IsPlaying is already false.
    EXPECT_TRUE(Manager()->Stop(SoundEffectId::Drop));
    EXPECT_EQ(backend.PlayingOn(0), "drop.ogg");
    EXPECT_EQ(backend.PlayingOn(1), "");
    EXPECT_FALSE(Manager()->GetEffect(SoundEffectId::Drop)->IsPlaying());
}

TEST_F(SoundManagerTest, StoppingAnEffectLeavesTheOneThatReusedItsChannel) {
    Manager()->PlayEffect(SoundEffectId::ChiselLoop);
    // Ends the voice from the backend's side, without Stop, which frees channel 0 for the hammer.
    // A later stop that trusted a remembered channel number alone would silence the hammer instead
    // of the chisel.
    backend.FinishChannel(0);
    Manager()->PlayEffect(SoundEffectId::HammerWoodLoop);
    ASSERT_EQ(backend.PlayingOn(0), "hammerwoodloop.wav");
    Manager()->StopEffect(SoundEffectId::ChiselLoop);
    Manager()->PlayEffectScaled(SoundEffectId::Tap, 0.5f);  // takes channel 1
    EXPECT_EQ(backend.PlayingOn(0), "hammerwoodloop.wav");
    EXPECT_TRUE(Manager()->GetEffect(SoundEffectId::HammerWoodLoop)->IsPlaying());
}

TEST_F(SoundManagerTest, MusicRotation) {
    enum Op { Village, Menu, Intro, Finish };
    struct Step {
        Op op;
        const char* playing;  // "" none
        int starts;           // music starts so far
    };
    // The steps form one run, each going on from the state the last one left. Finish leaves
    // silence until the next UpdateMusic, which is when a new track is picked. The start count
    // tells a restart from a track that merely plays on.
    const Step steps[] = {
        {Village, "song1.ogg", 1}, {Village, "song1.ogg", 1},  // no restart while it plays
        {Finish, "", 1},           {Village, "song2.ogg", 2},
        {Finish, "", 2},           {Village, "song3.ogg", 3},  // song3 after song2
        {Finish, "", 3},           {Village, "song1.ogg", 4},  // song1 after song3
        {Menu, "song1.ogg", 4},                                // entering the menu lets the song finish
        {Finish, "", 4},           {Menu, "menu.ogg", 5},
        {Menu, "menu.ogg", 5},     {Finish, "", 5},
        {Menu, "menu.ogg", 6},   // started again each time it ends
        {Intro, "menu.ogg", 6},  // forced while it plays: no restart
        {Village, "menu.ogg", 6},  {Finish, "", 6},
        {Village, "song1.ogg", 7},  // song1 after the menu track
        {Intro, "menu.ogg", 8},     // forced: the song stops, the menu track starts at once
    };
    int n = 0;
    for (const Step& s : steps) {
        ++n;
        switch (s.op) {
            case Village:
                Manager()->UpdateMusic(false, false);
                break;
            case Menu:
                Manager()->UpdateMusic(true, false);
                break;
            case Intro:
                // The second flag forces the menu track: in the last step it cuts off song1, which
                // the menu flag alone had let finish earlier.
                Manager()->UpdateMusic(true, true);
                break;
            case Finish:
                backend.FinishMusic();
                break;
        }
        EXPECT_EQ(backend.PlayingMusic(), s.playing) << "step " << n;
        EXPECT_EQ(MusicStarts(), s.starts) << "step " << n;
    }
    // The menu track repeats through UpdateMusic and not by looping in the backend. A looping
    // stream would not end by itself, and the village songs wait for that end.
    EXPECT_FALSE(backend.MusicLoops());
}

TEST_F(SoundManagerTest, EachTrackStartsAtTheGameStatesMusicVolume) {
    Manager()->SetMusicVolume(0.9f);  // no current track: nothing
    EXPECT_TRUE(backend.CallsStartingWith("SetStreamVolume").empty());

    Manager()->UpdateMusic(false, false);
    // 127 comes from the game state's 0.5. The 0.9 set before there was a track would have given
    // 229, so it was not kept.
    EXPECT_EQ(backend.MusicVolume(), 127);
    Manager()->SetMusicVolume(0.2f);
    EXPECT_EQ(backend.MusicVolume(), 51);

    backend.FinishMusic();
    // song2 starts at 0.8 * 255 = 204; the 51 set on song1 does not carry over.
    GameState::Instance()->musicVolume = 0.8f;
    Manager()->UpdateMusic(false, false);
    EXPECT_EQ(backend.PlayingMusic(), "song2.ogg");
    EXPECT_EQ(backend.MusicVolume(), 204);
}

TEST_F(SoundManagerTest, PausedSoundKeepsRunningSilentAndComesBackOnResume) {
    Manager()->PlayEffect(SoundEffectId::Ocean);
    SoundEffect::PauseAll(true);
    MusicTrack::PauseAll(true);
    Manager()->UpdateMusic(false, false);  // a song starting while paused stays silent
    Manager()->PlayEffect(SoundEffectId::Tap);
    EXPECT_EQ(backend.PlayingMusic(), "song1.ogg");
    // Pausing works by two routes, the stream volume for music and the master volume for effects,
    // so both are checked. Both effect channels keep running.
    EXPECT_EQ(backend.MusicVolume(), 0);
    EXPECT_EQ(backend.masterVolume, 0);
    EXPECT_EQ(backend.PlayingCount(), 2);

    SoundEffect::PauseAll(false);
    MusicTrack::PauseAll(false);
    // song1 started while paused and still rises to 127, so its intended level was kept through
    // the pause.
    EXPECT_EQ(backend.MusicVolume(), 127);
    EXPECT_EQ(backend.masterVolume, 255);
}

TEST_F(SoundManagerTest, MutedEffectsAndMusicStaySilent) {
    SoundEffect::SetMuted(true);
    MusicTrack::SetMuted(true);
    Manager()->PlayEffect(SoundEffectId::Gong1);
    Manager()->UpdateMusic(true, true);
    // Unlike a pause, which lets voices run at level 0, muting keeps them from starting at all.
    EXPECT_EQ(backend.PlayingCount(), 0);
    EXPECT_EQ(backend.PlayingMusic(), "");
}

TEST_F(SoundManagerTest, AMissingFileLeavesOneSilentEffect) {
    // Must come before the first Manager() call, since the files are loaded then.
    std::remove(folder.File("sounds/bird4.wav").c_str());
    ASSERT_NE(Manager()->GetEffect(SoundEffectId::Bird4), nullptr);
    Manager()->PlayEffect(SoundEffectId::Bird4);
    EXPECT_EQ(backend.PlayingCount(), 0);
    // Landing on channel 0 shows that the effect without a file took no channel.
    Manager()->PlayEffect(SoundEffectId::Bird6);
    EXPECT_EQ(backend.PlayingOn(0), "bird6.wav");
}

TEST_F(SoundManagerTest, DestroyingTheManagerFreesEverySoundAndClosesTheLibrary) {
    // A track and an effect are both live at the teardown, so it has to stop them as well as free
    // their data.
    Manager()->UpdateMusic(true, false);
    Manager()->PlayEffect(SoundEffectId::Wind1);
    SoundManager::DestroyInstance();
    EXPECT_FALSE(SoundManager::Exists());
    EXPECT_EQ(backend.LoadedCount(), 0);
    EXPECT_EQ(backend.PlayingCount(), 0);
    EXPECT_EQ(backend.PlayingMusic(), "");
    EXPECT_FALSE(backend.open);
}

}  // namespace
