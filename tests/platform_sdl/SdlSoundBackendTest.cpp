// SdlSoundBackendTest.cpp: SDL2_mixer on the dummy audio driver: real WAV and Ogg files
// (written by the test) load and play as samples and as music; a reused channel is never
// acted on through an older voice; a device that cannot open leaves everything silent.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/System.h"
#include "platform/sdl/SdlSoundBackend.h"
#include "tests/support/TestSupport.h"

namespace {

// Appends the low byte first, as RIFF files need: 44100 in 4 bytes is 44 AC 00 00. With bytes = 2
// the upper half of v is dropped.
void PutLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A mono 16-bit 44100 Hz tone, long enough to be still sounding while the test looks.
std::vector<uint8_t> ToneWav(double seconds) {
    const uint32_t rate = 44100;
    // 3.0 seconds make 132300 samples, 264600 bytes of data.
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    std::vector<uint8_t> w = {'R', 'I', 'F', 'F'};
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of the
    // data chunk's header make 36, then two bytes per sample.
    PutLe(w, 36 + samples * 2, 4);
    for (char c : std::string("WAVEfmt ")) w.push_back(static_cast<uint8_t>(c));
    // Length of the format chunk's body.
    PutLe(w, 16, 4);
    PutLe(w, 1, 2);  // PCM
    PutLe(w, 1, 2);  // mono
    PutLe(w, rate, 4);
    // Bytes per second, then bytes per sample frame, then bits per sample. They must agree: 44100
    // * 2 = 88200 for one 16-bit channel.
    PutLe(w, rate * 2, 4);
    PutLe(w, 2, 2);
    PutLe(w, 16, 2);
    for (char c : std::string("data")) w.push_back(static_cast<uint8_t>(c));
    PutLe(w, samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i) {
        auto s = static_cast<int16_t>(8000.0 * std::sin(i * 2.0 * M_PI * 440.0 / rate));
        // The cast keeps the bit pattern of a negative sample, so -1 is written as FF FF.
        PutLe(w, static_cast<uint16_t>(s), 2);
    }
    return w;
}

// Writes the sound files before each test but opens no device: every test calls Open itself, so
// one of them can make it fail.
class SdlSoundBackendTest : public GameTestBase {
protected:
    SdlSoundBackendTest() {
        // Headless whatever the caller's environment: the test is about the mixer, not a card.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        folder.WriteBytes("tone.wav", ToneWav(3.0));
        // The name says WAV and the content does not, so the loader has to refuse it by what is
        // inside.
        folder.WriteText("noise.wav", "this is not a sound");
        wav = folder.File("tone.wav");
        std::string command = "oggenc -Q -o '" + folder.File("tone.ogg") + "' '" + wav + "' >/dev/null 2>&1";
        // The path is kept only if the encoder succeeded and its file is there. Otherwise ogg
        // stays empty and the tests leave out their Ogg part.
        if (std::system(command.c_str()) == 0 && folder.Exists("tone.ogg")) ogg = folder.File("tone.ogg");
    }
    // Some tests have closed the backend already, so Close has to bear being called again.
    ~SdlSoundBackendTest() override { sound.Close(); }

    kit::SdlSoundBackend sound;
    std::string wav;
    std::string ogg;  // empty when no Ogg encoder is installed
};

TEST_F(SdlSoundBackendTest, LoadsAndPlaysWavAndOggSamples) {
    ASSERT_TRUE(sound.Open(44100, 32));
    // Handle 0 means the sample did not load, for a missing file and an unreadable one alike.
    EXPECT_EQ(sound.LoadSample(folder.File("missing.wav")), 0);
    EXPECT_EQ(sound.LoadSample(folder.File("noise.wav")), 0);

    kit::SampleHandle tone = sound.LoadSample(wav);
    ASSERT_NE(tone, 0);
    kit::SoundVoice first = sound.PlaySample(tone, false, 255);
    EXPECT_EQ(first.channel, 0);
    EXPECT_TRUE(sound.IsVoicePlaying(first));
    // A volume of -1 asks the mixer for its level without changing it. Full volume, 255, maps to
    // the mixer's 128.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);

    // The skip returns from the test here, after the WAV checks have run.
    if (ogg.empty()) GTEST_SKIP() << "oggenc is not installed: the Ogg case is not run";
    kit::SampleHandle oggTone = sound.LoadSample(ogg);
    ASSERT_NE(oggTone, 0);
    kit::SoundVoice second = sound.PlaySample(oggTone, false, 127);
    EXPECT_EQ(second.channel, 1);
    EXPECT_TRUE(sound.IsVoicePlaying(second));
    // Volumes are scaled by 128 / 255 and rounded to nearest: 127 gives 63.7, so 64, and 51 gives
    // 25.6, so 26. Cutting off the fraction would give 63 and 25.
    EXPECT_EQ(Mix_Volume(1, -1), 64);
    sound.SetVoiceVolume(second, 51);
    EXPECT_EQ(Mix_Volume(1, -1), 26);
    sound.StopAllVoices();
    EXPECT_FALSE(sound.IsVoicePlaying(first));
    EXPECT_FALSE(sound.IsVoicePlaying(second));
}

TEST_F(SdlSoundBackendTest, AnOlderVoiceNeverActsOnTheStartThatReusedItsChannel) {
    ASSERT_TRUE(sound.Open(44100, 32));
    kit::SampleHandle tone = sound.LoadSample(wav);
    ASSERT_NE(tone, 0);
    kit::SoundVoice old = sound.PlaySample(tone, false, 255);
    sound.StopVoice(old);
    EXPECT_FALSE(sound.IsVoicePlaying(old));

    kit::SoundVoice now = sound.PlaySample(tone, false, 200);
    // The rest means something only if the channel was really reused, hence the assert. The
    // generation is then what tells the two voices apart.
    ASSERT_EQ(now.channel, old.channel);
    EXPECT_NE(now.generation, old.generation);
    int level = Mix_Volume(now.channel, -1);
    // Matching by channel alone would silence and stop the new voice here.
    sound.SetVoiceVolume(old, 0);
    sound.StopVoice(old);
    EXPECT_FALSE(sound.IsVoicePlaying(old));
    EXPECT_TRUE(sound.IsVoicePlaying(now));
    EXPECT_EQ(Mix_Volume(now.channel, -1), level);

    // No voice at all (channel -1) must not reach the mixer as "every channel".
    sound.SetVoiceVolume(kit::SoundVoice{}, 0);
    sound.StopVoice(kit::SoundVoice{});
    EXPECT_TRUE(sound.IsVoicePlaying(now));
    EXPECT_EQ(Mix_Volume(now.channel, -1), level);

    sound.FreeSample(tone);  // halts its voices first
    EXPECT_FALSE(sound.IsVoicePlaying(now));
}

TEST_F(SdlSoundBackendTest, StreamsWavAndOggMusic) {
    ASSERT_TRUE(sound.Open(44100, 32));
    std::vector<std::string> files = {wav};
    if (!ogg.empty()) files.push_back(ogg);
    // A voice that was never started: on the first pass it has to count as not playing and must
    // not affect the volume.
    kit::MusicVoice previous;
    for (const std::string& file : files) {
        kit::MusicHandle music = sound.OpenStream(file);
        ASSERT_NE(music, 0) << file;
        kit::MusicVoice voice = sound.PlayStream(music, false, 127);
        EXPECT_TRUE(sound.IsStreamPlaying(voice)) << file;
        // On the second pass this is the WAV, which starting the Ogg must have ended.
        EXPECT_FALSE(sound.IsStreamPlaying(previous));  // one piece of music at a time
        EXPECT_EQ(Mix_VolumeMusic(-1), 64);
        sound.SetStreamVolume(voice, 255);
        EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
        sound.SetStreamVolume(previous, 0);  // an older start changes nothing
        EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
        previous = voice;
    }
    sound.StopStream(previous);
    EXPECT_FALSE(sound.IsStreamPlaying(previous));
    EXPECT_EQ(sound.OpenStream(folder.File("missing.ogg")), 0);
    // The skip comes last, so the WAV half has been tested by the time the missing encoder is
    // reported.
    if (ogg.empty()) GTEST_SKIP() << "oggenc is not installed: the Ogg case is not run";
}

TEST_F(SdlSoundBackendTest, ReopensAfterClose) {
    ASSERT_TRUE(sound.Open(44100, 32));
    kit::SampleHandle tone = sound.LoadSample(wav);
    // Played in a loop, the voice cannot end by itself, so only Close can have stopped it.
    kit::SoundVoice voice = sound.PlaySample(tone, true, 255);
    sound.Close();
    EXPECT_FALSE(sound.IsVoicePlaying(voice));
    ASSERT_TRUE(sound.Open(44100, 32));
    // The sample is loaded anew after reopening; the handle from before Close is not used again.
    tone = sound.LoadSample(wav);
    ASSERT_NE(tone, 0);
    EXPECT_TRUE(sound.IsVoicePlaying(sound.PlaySample(tone, false, 255)));
}

TEST_F(SdlSoundBackendTest, ADeviceThatCannotOpenLeavesEverythingSilent) {
    const char* saved = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, because the pointer from getenv may not survive the setenv below.
    std::string driver = saved ? saved : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // The result is kept and asserted only after the variable is restored. A failing assert leaves
    // the test at once and would pass the bad driver on to later tests.
    bool opened = sound.Open(44100, 32);
    if (saved)
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    ASSERT_FALSE(opened);

    EXPECT_EQ(sound.LoadSample(wav), 0);
    // Handle 1 was never given out. With no device, playing it must give the empty voice.
    EXPECT_TRUE(sound.PlaySample(1, false, 255).IsNone());
    EXPECT_EQ(sound.OpenStream(wav), 0);
    EXPECT_TRUE(sound.PlayStream(1, false, 255).IsNone());
    // These calls have no result to check; they only have to return with no device open.
    sound.StopAllVoices();
    sound.SetEffectsMasterVolume(0);
    sound.StopAllModules();
    sound.Close();
}

}  // namespace
