// AmbientSoundsTest.cpp: the emitters on the recording sound backend with the fake clock:
// the update divider, near, farther and silent positions for every type, the period of a
// periodic emitter in and out of range, a far one-off sound, stopping, and a full table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/SoundManager.h"
#include "framework/ApplicationBase.h"
#include "framework/LogFile.h"
#include "island/AmbientSounds.h"
#include "tests/support/SoundTestSupport.h"

namespace {

constexpr int32_t kStartSecond = 50000;
constexpr int kCallsPerPass = 12;
// The camera of most cases; the view is then (505, 205) to (1095, 680) of the island.
constexpr int32_t kCameraX = 300, kCameraY = 200;
constexpr int32_t kViewLeft = kCameraX + 205, kViewTop = kCameraY + 5;
constexpr int32_t kViewMiddleY = kCameraY + (5 + 480) / 2;

class AmbientSoundsTest : public SoundTestBase {
protected:
    AmbientSoundsTest() {
        ApplicationBase::Header().clockOrigin = static_cast<int32_t>(time.clock.wallSeconds - kStartSecond);
        for (const char* name : SoundManager::kEffectFiles) AddSound(name);
        // The music loads first and decides where the sounds folder is.
        AddSound(SoundManager::kMenuTrackFile);
        for (const char* name : SoundManager::kSongFiles) AddSound(name);
        gs.cameraX = kCameraX;
        gs.cameraY = kCameraY;
        ambient = AmbientSounds::Instance();
        backend.calls.clear();
    }
    ~AmbientSoundsTest() override {
        AmbientSounds::DestroyInstance();
        SoundManager::DestroyInstance();
        GameState::DestroyInstance();
        LogFile::DestroyInstance();
    }

    // One work pass: twelve updates of the village view.
    void Pass() {
        for (int i = 0; i < kCallsPerPass; ++i) ambient->Update();
    }
    // The plays since the last look, as "file loop volume".
    std::vector<std::string> Plays() {
        std::vector<std::string> plays;
        for (const std::string& line : backend.CallsStartingWith("PlaySample ")) {
            const std::string rest = line.substr(11);
            plays.push_back(rest.substr(0, rest.find(" ->")));
        }
        backend.calls.clear();
        return plays;
    }

    GameState& gs = *GameState::Instance();
    AmbientSounds* ambient = nullptr;
};

TEST_F(AmbientSoundsTest, TheFirstWorkIsDoneOnTheTwelfthUpdate) {
    ambient->AddEmitter(SoundEffectId::Bird3, -1, EmitterType::RandomChance, kViewLeft + 100, kViewTop + 100, 1000);
    for (int call = 1; call <= 11; ++call) ambient->Update();
    EXPECT_TRUE(Plays().empty());
    ambient->Update();
    EXPECT_EQ(Plays(), std::vector<std::string>{"bird3.wav loop=0 volume=255"});
    for (int call = 1; call <= 11; ++call) ambient->Update();
    EXPECT_TRUE(Plays().empty());
    ambient->Update();
    EXPECT_EQ(Plays().size(), 1u);
}

TEST_F(AmbientSoundsTest, NearPlaysAtFullVolumeFartherAtHalfFarNot) {
    struct Position {
        const char* what;
        int32_t x, y;
        int volume;  // 0: silent
    };
    const Position positions[] = {
        {"in the view", kViewLeft + 300, kViewMiddleY, 255},
        // The near box's corner lies on the view's edge.
        {"200 left of the view, level with its top", kViewLeft - 200, kViewTop, 255},
        {"201 left of the view, level with its top", kViewLeft - 201, kViewTop, 127},
        {"250 left of the view, level with its top", kViewLeft - 250, kViewTop, 127},
        {"300 above the view's bottom-right corner", kCameraX + 795, kViewTop - 300, 127},
        // None of the farther box's corners lies in the 475-pixel-high view.
        {"250 left of the view, level with its middle", kViewLeft - 250, kViewMiddleY, 0},
        {"far away", 1700, 20, 0},
    };
    const struct {
        EmitterType type;
        const char* file;
    } types[] = {
        {EmitterType::OnceInView, "drop.ogg"},
        {EmitterType::RandomChance, "bird3.wav"},
        {EmitterType::Periodic, "ocean.ogg"},
    };
    const int sounds[] = {SoundEffectId::Drop, SoundEffectId::Bird3, SoundEffectId::Ocean};
    for (int t = 0; t < 3; ++t) {
        for (const Position& p : positions) {
            SCOPED_TRACE(testing::Message() << types[t].file << ": " << p.what);
            ASSERT_EQ(ambient->AddEmitter(sounds[t], 9, types[t].type, p.x, p.y, 1000), 0);
            Pass();
            const std::vector<std::string> plays = Plays();
            if (p.volume == 0) {
                EXPECT_TRUE(plays.empty());
            } else {
                ASSERT_EQ(plays.size(), 1u);
                EXPECT_EQ(plays[0], std::string(types[t].file) + " loop=0 volume=" + std::to_string(p.volume));
            }
            // A one-off sound that played leaves its slot; one that did not waits in it.
            const AmbientEmitter& e = ambient->emitters[0];
            EXPECT_EQ(e.used, types[t].type != EmitterType::OnceInView || p.volume == 0);
            if (!e.used) {
                EXPECT_EQ(e.sound, 75);
                EXPECT_EQ(e.key, -1);
                EXPECT_EQ(e.volume, 1.0f);
            }
            ambient->emitters[0] = AmbientEmitter{};
        }
    }
}

TEST_F(AmbientSoundsTest, APeriodicEmitterRestartsSixSecondsAfterItsStartAndIsRetriedOutOfRange) {
    // The ocean's emitter asks for a key and a period of 2; a periodic one keeps neither.
    ASSERT_EQ(ambient->AddEmitter(SoundEffectId::Ocean, 4, EmitterType::Periodic, kViewLeft + 10, kViewTop + 10, 2,
                                  0.2f),
              0);
    EXPECT_EQ(ambient->emitters[0].key, -1);
    EXPECT_EQ(ambient->emitters[0].period, 5);
    std::vector<int> starts;  // seconds after the first pass
    for (int second = 0; second <= 13; ++second) {
        Pass();
        if (!Plays().empty()) starts.push_back(second);
        time.clock.Advance(1);
    }
    EXPECT_EQ(starts, (std::vector<int>{0, 6, 12}));

    // Out of range it tries at every pass, and starts the first pass the view comes near.
    gs.cameraX = gs.cameraY = 0;
    ambient->emitters[0].x = 1600;
    ambient->emitters[0].y = 1600;
    time.clock.Advance(10);
    for (int pass = 0; pass < 3; ++pass) {
        Pass();
        EXPECT_TRUE(Plays().empty());
        EXPECT_FALSE(ambient->emitters[0].active);
    }
    gs.cameraX = gs.cameraY = 1200;
    Pass();
    EXPECT_EQ(Plays(), std::vector<std::string>{"ocean.ogg loop=0 volume=51"});
    EXPECT_EQ(ambient->emitters[0].lastStart, static_cast<uint32_t>(gs.ElapsedSeconds()));
}

TEST_F(AmbientSoundsTest, AFarOneOffSoundWaitsForTheViewThenPlaysOnce) {
    gs.cameraX = gs.cameraY = 0;
    ASSERT_EQ(ambient->AddEmitter(SoundEffectId::Drop, 17, EmitterType::OnceInView, 1500, 1500, 0), 0);
    for (int pass = 0; pass < 5; ++pass) Pass();
    EXPECT_TRUE(Plays().empty());
    EXPECT_TRUE(ambient->emitters[0].used);
    gs.cameraX = gs.cameraY = 1100;
    Pass();
    EXPECT_EQ(Plays(), std::vector<std::string>{"drop.ogg loop=0 volume=255"});
    EXPECT_FALSE(ambient->emitters[0].used);
    for (int pass = 0; pass < 3; ++pass) Pass();
    EXPECT_TRUE(Plays().empty());
    EXPECT_FALSE(ambient->RemoveEmitterByKey(17));
}

TEST_F(AmbientSoundsTest, StopAllSilencesTheEmittersAndKeepsThem) {
    ambient->AddEmitter(SoundEffectId::Creek1, -1, EmitterType::Periodic, kViewLeft + 10, kViewTop + 10, 5);
    Pass();
    ASSERT_EQ(backend.PlayingOn(0), "creek1.ogg");
    ambient->StopAll();
    EXPECT_EQ(backend.PlayingOn(0), "");
    EXPECT_TRUE(ambient->emitters[0].used);
    EXPECT_FALSE(ambient->emitters[0].active);
    // No longer waiting out its period: it starts again at the next pass.
    Plays();
    Pass();
    EXPECT_EQ(Plays().size(), 1u);
}

TEST_F(AmbientSoundsTest, AddingAndRemovingByKey) {
    EXPECT_EQ(ambient->AddEmitter(SoundEffectId::Drop, 1, static_cast<EmitterType>(3), 0, 0, 0), -1);
    // Volumes above 1 are limited, none or less becomes a tenth.
    ASSERT_EQ(ambient->AddEmitter(SoundEffectId::Drop, 1, EmitterType::OnceInView, 0, 0, 0, 1.5f), 0);
    ASSERT_EQ(ambient->AddEmitter(SoundEffectId::Drop, 2, EmitterType::OnceInView, 0, 0, 0, 0.0f), 1);
    ASSERT_EQ(ambient->AddEmitter(SoundEffectId::Drop, 1, EmitterType::RandomChance, 0, 0, 30, -2.0f), 2);
    EXPECT_EQ(ambient->emitters[0].volume, 1.0f);
    EXPECT_EQ(ambient->emitters[1].volume, 0.1f);
    EXPECT_EQ(ambient->emitters[2].volume, 0.1f);
    EXPECT_EQ(ambient->emitters[2].period, 30);
    // The first holder of the key goes, and only it.
    EXPECT_TRUE(ambient->RemoveEmitterByKey(1));
    EXPECT_FALSE(ambient->emitters[0].used);
    EXPECT_TRUE(ambient->emitters[2].used);
    EXPECT_TRUE(ambient->RemoveEmitterByKey(1));
    EXPECT_FALSE(ambient->emitters[2].used);
    EXPECT_FALSE(ambient->RemoveEmitterByKey(1));
    // The freed slot is the next one taken.
    EXPECT_EQ(ambient->AddEmitter(SoundEffectId::Drop, 5, EmitterType::OnceInView, 0, 0, 0), 0);

    // A full table: a villager's sound is not added, and its removal finds nothing.
    for (int i = 0; i < AmbientSounds::kEmitterCount; ++i)
        ambient->AddEmitter(SoundEffectId::Bird3, -1, EmitterType::RandomChance, 0, 0, 0);
    EXPECT_EQ(ambient->AddEmitter(SoundEffectId::Drop, 42, EmitterType::OnceInView, 0, 0, 0), -1);
    EXPECT_FALSE(ambient->RemoveEmitterByKey(42));
    for (const AmbientEmitter& e : ambient->emitters) EXPECT_TRUE(e.used);
}

}  // namespace
