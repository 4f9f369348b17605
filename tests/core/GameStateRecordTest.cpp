// GameStateRecordTest.cpp: the saved records on disk: sizes, offsets, defaults, bytes that
// survive a round trip, and hostile files.
#include <gtest/gtest.h>

#include <cstring>

#include "core/GameState.h"
#include "island/VillagerManager.h"
#include "platform/System.h"
#include "tests/support/TestSupport.h"

namespace {

// Pins how the game state goes to disk and comes back. Tests set fields on the shared instance,
// call Save, look at the bytes in the test folder, then Load and compare. File 0 carries the
// settings and file 1 a village, both with a 12-byte header before the record. The village tests
// set the manager and mark the slot used before Save(1), which is refused when neither is there.
class GameStateRecordTest : public GameTestBase {
protected:
    // Runs before the base class is torn down, so the inherited test folder and clock are still
    // there, and the next test starts from a fresh state.
    ~GameStateRecordTest() override { GameState::DestroyInstance(); }
    // Tests that destroy and recreate the game state use GameState::Instance() instead.
    GameState& gs = *GameState::Instance();

    // Returns the record without its 12-byte header, so it can be compared with a struct in
    // memory. The file must hold at least 12 bytes, or begin() + 12 would pass its end.
    std::vector<uint8_t> FileRecord(const char* name) {
        std::vector<uint8_t> bytes = folder.ReadBytes(name);
        return std::vector<uint8_t>(bytes.begin() + 12, bytes.end());
    }
};

TEST_F(GameStateRecordTest, ConstructorDefaults) {
    EXPECT_EQ(gs.cameraX, 500);
    EXPECT_EQ(gs.cameraY, 500);
    EXPECT_EQ(gs.currentScreen, static_cast<int>(ScreenId::Splash));
    EXPECT_EQ(gs.selectedVillager, -1);
    EXPECT_EQ(gs.nextAutosaveTime, time.clock.wallSeconds + 600);
    EXPECT_STREQ(gs.makerText, "BRC Games");
    EXPECT_EQ(gs.makerTextLength, 9);
    EXPECT_FLOAT_EQ(gs.musicVolume, 0.5f);
    EXPECT_EQ(gs.gameSpeed, 6);
    EXPECT_EQ(gs.difficulty, 1);
    EXPECT_EQ(gs.currentSlot, 0);
    for (auto& name : gs.playerNames) EXPECT_STREQ(name, "NEW PLAYER");
    EXPECT_TRUE(gs.IsWindowed());
    EXPECT_STREQ(gs.GetTitle(), "Korubi");
    EXPECT_FALSE(folder.Exists("Ondara0.brc"));  // defaults are not written by the constructor
}

TEST_F(GameStateRecordTest, SettingsFileFullScreenKeys) {
    struct Case {
        const char* ini;
        bool savedFullScreen;
        bool expected;
    };
    const Case cases[] = {
        {"[brc]\nFullScreen=1\n", false, false},       // only the defaults read FullScreen
        {"[brc]\nForceFullScreen=1\n", false, true},   // forcing wins over the saved option
        {"[brc]\nForceWindowed=1\n", true, false},
        {"", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        folder.WriteText("brc.ini", c.ini);
        // Goes through Instance() because DestroyInstance below leaves the fixture's gs referring
        // to an object that is gone.
        GameState::Instance()->fullScreen = c.savedFullScreen;
        ASSERT_TRUE(GameState::Instance()->Save(0));
        GameState::DestroyInstance();
        EXPECT_EQ(!GameState::Instance()->IsWindowed(), c.expected);
        folder.WriteText("brc.ini", "");
    }
    // With the saved file gone nothing overrides the defaults, so FullScreen=1 now decides, unlike
    // in the first case.
    kit::RemoveFile(folder.File("Ondara0.brc"));
    folder.WriteText("brc.ini", "[brc]\nFullScreen=1\n");
    GameState::DestroyInstance();
    EXPECT_FALSE(GameState::Instance()->IsWindowed());  // the default follows FullScreen
}

TEST_F(GameStateRecordTest, SettingsRoundTripKeepsEveryByte) {
    std::vector<uint8_t> pattern(sizeof(GameSettings));
    // 13 is odd, so i * 13 + 1 modulo 256 gives 192 different values for the 192-byte record, and
    // a moved or swapped byte shows. Byte 1 is 14; byte 59 is 768 modulo 256, so 0.
    for (size_t i = 0; i < pattern.size(); ++i) pattern[i] = static_cast<uint8_t>(i * 13 + 1);
    // Terminated names and valid slots, so nothing needs repair; padding and the bytes
    // behind each terminator keep their odd values.
    std::memcpy(static_cast<GameSettings*>(&gs), pattern.data(), pattern.size());
    gs.currentSlot = 2;
    gs.previousSlot = 1;
    for (auto& name : gs.playerNames) name[5] = '\0';
    std::vector<uint8_t> before(sizeof(GameSettings));
    std::memcpy(before.data(), static_cast<GameSettings*>(&gs), before.size());
    ASSERT_TRUE(gs.Save(0));
    EXPECT_EQ(folder.ReadBytes("Ondara0.brc").size(), 204u);
    EXPECT_EQ(FileRecord("Ondara0.brc"), before);
    // Cleared first, so that equality afterwards comes from the file and not from what Save left
    // in memory.
    std::memset(static_cast<GameSettings*>(&gs), 0, sizeof(GameSettings));
    ASSERT_TRUE(gs.Load(0));
    std::vector<uint8_t> after(sizeof(GameSettings));
    std::memcpy(after.data(), static_cast<GameSettings*>(&gs), after.size());
    EXPECT_EQ(after, before);
}

TEST_F(GameStateRecordTest, VillageFileLayout) {
    gs.villagerManager = VillagerManager::Instance();
    gs.slotUsed[0] = 1;  // only a used slot is written as a player village
    gs.cameraX = 0x11223344;
    gs.food = 777;
    gs.techPoints = 0xFFFFFFF0u;
    gs.gameSpeed = 10;
    gs.projects[ProjectId::RightHut].progress = 125;
    gs.technologyLevels[Technology::Farming].level = 3;
    gs.statistics.completionHours[ProjectId::Well] = 42;
    std::strcpy(gs.graves[49].name, "Oru");
    ASSERT_TRUE(gs.Save(1));
    std::vector<uint8_t> file = folder.ReadBytes("Ondara1.brc");
    // 12 header bytes plus the 43828 that the length field at offset 8 states.
    ASSERT_EQ(file.size(), 43840u);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "brcg");
    auto int32At = [&](size_t offset) {
        int32_t v;
        std::memcpy(&v, file.data() + offset, 4);
        return v;
    };
    EXPECT_EQ(int32At(4), ApplicationBase::Header().clockOrigin);
    EXPECT_EQ(int32At(8), 43828);
    const size_t r = 12;
    EXPECT_EQ(int32At(r + 0), 0x11223344);
    EXPECT_EQ(int32At(r + 41532), 777);
    EXPECT_EQ(static_cast<uint32_t>(int32At(r + 41548)), 0xFFFFFFF0u);
    EXPECT_EQ(int32At(r + 41576), 10);
    // Array offsets are start + index * element size: project 9 lies at 40684 + 9 * 8 = 40756, and
    // grave 49 further down at 41580 + 49 * 44 = 43736.
    EXPECT_EQ(int32At(r + 40684 + 9 * 8), 125);
    EXPECT_EQ(int32At(r + 41484 + 5 * 8), 3);
    EXPECT_EQ(int32At(r + 40300 + 48 + 23 * 4), 42);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data() + r + 41580 + 49 * 44)), "Oru");
    // The maker text is the last field: its 44 bytes from 43784 end exactly at 43828, the record's
    // length.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data() + r + 43784)), "BRC Games");
}

TEST_F(GameStateRecordTest, NoVillageNoWrite) {
    EXPECT_FALSE(gs.Save(1));
    EXPECT_FALSE(folder.Exists("Ondara1.brc"));
}

TEST_F(GameStateRecordTest, RefusedFilesChangeNothing) {
    gs.villagerManager = VillagerManager::Instance();
    gs.slotUsed[0] = 1;  // only a used slot is written as a player village
    gs.food = 31;
    ASSERT_TRUE(gs.Save(1));
    std::vector<uint8_t> good = folder.ReadBytes("Ondara1.brc");
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> truncated(good.begin(), good.end() - 1);
    std::vector<uint8_t> badMagic = good;
    badMagic[3] = 'x';
    std::vector<uint8_t> settingsLength = good;
    // Overwrites the low two bytes of the little-endian length. 43828 is 0xAB34, so the upper two
    // are already zero and the village file now claims 192, the length of a settings record.
    settingsLength[8] = 192;
    settingsLength[9] = 0;
    const Case cases[] = {{"truncated", truncated}, {"bad magic", badMagic}, {"settings length", settingsLength}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.WriteBytes("Ondara1.brc", c.bytes);
        // 99 differs from the 31 in the file, so a load that copied the record before refusing it
        // would be caught.
        gs.food = 99;
        EXPECT_FALSE(gs.Load(1));
        EXPECT_EQ(gs.food, 99);
    }
}

TEST_F(GameStateRecordTest, UnterminatedTextsGetATerminator) {
    gs.villagerManager = VillagerManager::Instance();
    gs.slotUsed[0] = 1;  // only a used slot is written as a player village
    // Fills the whole array, leaving no terminator. The lengths expected below are one less than
    // the array sizes, as the last byte becomes the terminator: 44 - 1 = 43 for makerText.
    std::memset(gs.playerName, 'A', sizeof gs.playerName);
    std::memset(gs.makerText, 'M', sizeof gs.makerText);
    std::memset(gs.graves[0].name, 'G', sizeof gs.graves[0].name);
    std::memset(gs.savedVillagers[0].name, 'V', sizeof gs.savedVillagers[0].name);
    for (auto& name : gs.playerNames) std::memset(name, 'N', sizeof name);
    ASSERT_TRUE(gs.Save(0));
    // Both files are written before either is read, so no Load has repaired the texts ahead of the
    // second Save.
    ASSERT_TRUE(gs.Save(1));
    ASSERT_TRUE(gs.Load(0));
    ASSERT_TRUE(gs.Load(1));
    EXPECT_EQ(std::strlen(gs.playerName), 32u);
    EXPECT_EQ(std::strlen(gs.makerText), 43u);
    EXPECT_EQ(std::strlen(gs.graves[0].name), 27u);
    EXPECT_EQ(std::strlen(gs.savedVillagers[0].name), 27u);
    for (auto& name : gs.playerNames) EXPECT_EQ(std::strlen(name), 32u);
}

// A flag byte in the settings file is set whenever it is not 0. The bytes are written into
// the file itself and read by a game state made afresh, which starts windowed and with no
// player in any slot.
TEST_F(GameStateRecordTest, FlagBytesOtherThanOneReadAsSet) {
    ASSERT_TRUE(gs.Save(0));  // the defaults: the file's header and a record to change
    const std::vector<uint8_t> defaults = folder.ReadBytes("Ondara0.brc");
    ASSERT_EQ(defaults.size(), 204u);
    constexpr size_t kFullScreenByte = 12 + 9;  // behind the 12-byte header
    constexpr size_t kThirdSlotByte = 12 + 175 + 2;
    const struct {
        uint8_t byte;
        bool set;
    } cases[] = {{0, false}, {1, true}, {2, true}, {7, true}, {128, true}, {200, true}, {255, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        std::vector<uint8_t> bytes = defaults;
        bytes[kFullScreenByte] = c.byte;
        bytes[kThirdSlotByte] = c.byte;
        folder.WriteBytes("Ondara0.brc", bytes);
        GameState::DestroyInstance();
        GameState& fresh = *GameState::Instance();  // its constructor loads slot 0
        EXPECT_EQ(fresh.slotUsed[2] != 0, c.set);
        EXPECT_EQ(fresh.IsWindowed(), !c.set);
        EXPECT_EQ(fresh.slotUsed[1], 0);  // the bytes beside it stay clear
        EXPECT_EQ(fresh.slotUsed[3], 0);
    }
}

}  // namespace
