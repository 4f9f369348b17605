// GameStatePlayersTest.cpp: new villages, the player slots with their backups, the
// autosave, repair of loaded records, and the population count.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "framework/LogFile.h"
#include "island/RegionMap.h"
#include "island/VillagerManager.h"
#include "platform/System.h"
#include "tests/support/TestSupport.h"

namespace {

// Exercises the game state singleton against a folder of save files. A test usually fills a slot
// with CreatePlayer, which writes settings, village and backup, may damage or remove files, then
// calls Restart to drop everything in memory and reads the files back through RefreshPlayers,
// ChoosePlayer or Load. The singletons are shared by the whole process, so the fixture destroys
// them after each test. A reference taken before Restart dangles afterwards; go on with the one it
// returns.
class GameStatePlayersTest : public GameTestBase {
protected:
    GameStatePlayersTest() { LogFile::DestroyInstance(); }  // the log of this test's folder
    // Runs before the base class is torn down, so the folder and the clock still exist while the
    // singletons go.
    ~GameStatePlayersTest() override {
        DestroyAll();
        LogFile::DestroyInstance();
    }

    static void DestroyAll() {
        // The game state points at the villager manager, so it goes last.
        RegionMap::DestroyInstance();
        VillagerManager::DestroyInstance();
        GameState::DestroyInstance();
    }
    // A fresh program start: everything in memory is gone, the files stay.
    GameState& Restart() {
        // Nothing is saved on the way out: a change not yet written by Save or SaveAll is lost,
        // and the tests count on that to prove what reached the disk.
        DestroyAll();
        return *GameState::Instance();
    }
    // Looks the instance up on every call and makes a new one after DestroyAll, so it never hands
    // out a stale state.
    GameState& gs() { return *GameState::Instance(); }

    // Creates a named player in a slot the way the player dialog does, and saves it all.
    void CreatePlayer(int slot, const char* name, int food) {
        // A failed ASSERT in here leaves only this helper; the calling test runs on.
        GameState& g = gs();
        // Comes first because a new game sets its own food, which would overwrite the amount asked
        // for.
        g.NewGame();
        g.currentSlot = slot;
        // Slots count from 1 and the arrays from 0, so slot 2 is entry 1. Without this flag
        // SaveAll refuses to write the village.
        g.slotUsed[slot - 1] = 1;
        // The name is kept twice: in the settings' list of players and in the village itself.
        // strcpy checks no length, so it must fit both.
        std::strcpy(g.playerNames[slot - 1], name);
        std::strcpy(g.playerName, name);
        g.food = food;
        ASSERT_TRUE(g.SaveAll());
    }

    // The settings record starts 12 bytes into the file. With a file of the wrong size the
    // expectation fails and a zeroed record comes back, rather than bytes read past the end.
    GameSettings SettingsOnDisk() {
        std::vector<uint8_t> bytes = folder.ReadBytes("Ondara0.brc");
        GameSettings s{};
        EXPECT_EQ(bytes.size(), 12 + sizeof s);
        if (bytes.size() == 12 + sizeof s) std::memcpy(&s, bytes.data() + 12, sizeof s);
        return s;
    }

    // Counts living adults or living children, depending on the flag. Babies still to come, which
    // Population adds, are left out.
    static int Living(const VillagerManager& vm, bool children) {
        int count = 0;
        for (const Villager& v : vm.villagers)
            if (v.IsAlive() && v.IsChild() == children) ++count;
        return count;
    }
};

TEST_F(GameStatePlayersTest, NewGameByDifficulty) {
    struct Case {
        Difficulty difficulty;
        int adults;
        int food;
        int berries;
    };
    const Case cases[] = {
        {Difficulty::Hard, 4, 50, 1400},
        {Difficulty::Normal, 5, 50, 1400},
        {Difficulty::Easy, 6, 225, 1900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        GameState& g = gs();
        // NewGame takes the difficulty from the state, so it has to be set beforehand.
        g.difficulty = static_cast<int32_t>(c.difficulty);
        // From here to the call the fields get values a new game would not give them, so that a
        // reset can be told from a field left alone.
        g.cameraX = 77;
        g.gameSpeed = 3;
        g.food = 1;
        g.graves[3].ageAtDeath = 400;
        g.projects[ProjectId::Cave].done = 1;
        g.messageQueue[4] = QueuedMessage{100, 1};
        g.NewGame();
        const VillagerManager& vm = *g.villagerManager;
        EXPECT_EQ(Living(vm, false), c.adults);
        EXPECT_EQ(Living(vm, true), 1);
        // With nobody nursing, the population is the adults and one child: 5 on Hard, 6 on Normal,
        // 7 on Easy.
        EXPECT_EQ(g.Population(), c.adults + 1);
        EXPECT_EQ(g.food, c.food);
        // The starting food also counts as gathered, so the two figures begin equal.
        EXPECT_EQ(g.statistics.foodGathered, c.food);
        EXPECT_EQ(g.berries, c.berries);
        EXPECT_EQ(g.techPoints, 99u);
        EXPECT_EQ(g.statistics.pointsEarned, 99);
        // The ranks are a copy of the statistics as they stood before the first points.
        EXPECT_EQ(g.internetRanks.pointsEarned, 0);
        EXPECT_EQ(g.internetRanks.foodGathered, 0);
        EXPECT_EQ(g.projects[ProjectId::RightHut].progress, 125);
        EXPECT_FALSE(g.projects[ProjectId::Cave].done);
        EXPECT_EQ(g.TechnologyTotal(), 6);
        EXPECT_EQ(g.GraveCount(), 0);
        // A screen id of 0 marks a queue entry as free.
        EXPECT_EQ(g.messageQueue[4].screenId, 0);
        EXPECT_FALSE(g.messagePending[92]);
        EXPECT_TRUE(g.messagePending[93]);
        EXPECT_TRUE(g.messagePending[165]);
        // Fifteen minutes ahead. The equality holds only while the clock stands still between
        // NewGame and this line.
        EXPECT_EQ(g.nextEventTime, g.ElapsedSeconds() + 900);
        // Left as they were.
        EXPECT_EQ(g.cameraX, 77);
        EXPECT_EQ(g.gameSpeed, 3);
        EXPECT_EQ(g.difficulty, static_cast<int32_t>(c.difficulty));
        // The starting villagers take the first slots; the rest are free and reset.
        for (int slot = 0; slot < kVillagerSlots; ++slot) {
            const Villager& v = vm.villagers[slot];
            // On Hard, slots 0 to 4 exist and slot 5 is the first free one. ASSERT stops at the
            // first wrong slot instead of reporting each one after it.
            ASSERT_EQ(v.exists, slot < c.adults + 1);
            ASSERT_EQ(vm.drawOrder[slot], slot);
            if (!v.exists) {
                ASSERT_EQ(v.health, 100);
                ASSERT_EQ(v.carriedItem, CarriedItem::None);
            }
        }
        if (c.difficulty == Difficulty::Hard) {
            for (const Villager& v : vm.villagers) EXPECT_NE(v.assignedTask, AssignedTask::BuildRightHut);
        }
        // The next round's gs() then builds a new state, so no difficulty inherits from the one
        // before.
        DestroyAll();
    }
}

TEST_F(GameStatePlayersTest, PopulationCountsTheComingBabies) {
    GameState& g = gs();
    g.NewGame();
    VillagerManager& vm = *g.villagerManager;
    // Taken before any villager is changed; the cases are offsets from it.
    const int base = g.Population();
    struct Case {
        int nursingSince;
        int multipleBirth;
        int health;
        int expected;
    };
    // A nursingSince of 0 means no babies, whatever multipleBirth says. Otherwise multipleBirth 0
    // adds one baby, 2 adds two and 3 adds three: from 6 people, {400, 2, 90} gives 8. A dead
    // mother takes her babies out of the count along with herself, so {400, 3, 0} gives 5.
    const Case cases[] = {
        {0, 0, 90, base},       {0, 3, 90, base},       {400, 0, 90, base + 1},
        {400, 2, 90, base + 2}, {400, 3, 90, base + 3}, {400, 3, 0, base - 1},
    };
    for (const Case& c : cases) {
        Villager& mother = vm.At(0);
        // All three fields are set in every round, so no case depends on the one before.
        mother.nursingSince = c.nursingSince;
        mother.multipleBirth = c.multipleBirth;
        mother.health = c.health;
        EXPECT_EQ(g.Population(), c.expected) << c.nursingSince << " " << c.multipleBirth << " " << c.health;
    }
}

TEST_F(GameStatePlayersTest, SaveAllWritesSettingsVillageAndItsBackup) {
    CreatePlayer(1, "Ann", 321);
    std::vector<uint8_t> primary = folder.ReadBytes("Ondara1.brc");
    // A backup lies in the slot's number plus 20, so slot 1 goes to 21.
    std::vector<uint8_t> backup = folder.ReadBytes("Ondara21.brc");
    EXPECT_EQ(primary.size(), 43840u);
    EXPECT_EQ(backup, primary);
    // The 12 leading bytes and a settings record of 192.
    EXPECT_EQ(folder.ReadBytes("Ondara0.brc").size(), 204u);
    GameSettings s = SettingsOnDisk();
    EXPECT_EQ(s.currentSlot, 1);
    EXPECT_TRUE(s.slotUsed[0]);
    EXPECT_STREQ(s.playerNames[0], "Ann");

    GameState& g = Restart();
    // RefreshPlayers returns true when no player could be made current, so false is the good
    // result here.
    EXPECT_FALSE(g.RefreshPlayers());
    EXPECT_EQ(g.currentSlot, 1);
    EXPECT_STREQ(g.playerName, "Ann");
    EXPECT_EQ(g.food, 321);
    EXPECT_EQ(g.Population(), 6);
}

TEST_F(GameStatePlayersTest, ADamagedVillageFallsBackToItsBackup) {
    CreatePlayer(1, "Ann", 321);
    std::vector<uint8_t> good = folder.ReadBytes("Ondara1.brc");
    std::vector<uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
    folder.WriteBytes("Ondara1.brc", truncated);

    GameState& g = Restart();
    EXPECT_FALSE(g.RefreshPlayers());
    EXPECT_EQ(g.currentSlot, 1);
    EXPECT_TRUE(g.slotUsed[0]);
    EXPECT_STREQ(g.playerName, "Ann");
    EXPECT_EQ(g.food, 321);
    EXPECT_EQ(g.Population(), 6);
    // The log object is dropped before its file is read, so the check does not depend on lines
    // still held in memory.
    LogFile::DestroyInstance();
    EXPECT_NE(folder.ReadText("brcLog.txt").find("its backup, slot 21, was used"), std::string::npos);
    // The next save mends the primary.
    ASSERT_TRUE(g.SaveAll());
    EXPECT_EQ(folder.ReadBytes("Ondara1.brc").size(), 43840u);

    // Both damaged: the player's village cannot be had, and no slot is made current.
    folder.WriteBytes("Ondara1.brc", truncated);
    // The save above mended the primary, so both files have to be damaged again for this part.
    folder.WriteBytes("Ondara21.brc", truncated);
    GameState& again = Restart();
    EXPECT_TRUE(again.RefreshPlayers());
    EXPECT_EQ(again.currentSlot, 0);
    EXPECT_TRUE(again.noPlayer);
}

TEST_F(GameStatePlayersTest, ChoosePlayerOnlyMakesALoadedSlotCurrent) {
    CreatePlayer(2, "Bo", 222);
    CreatePlayer(4, "Di", 444);
    struct Case {
        const char* what;
        int current;
        std::vector<const char*> brokenFiles;
        int expectedSlot;
        int expectedFood;
    };
    // The order matters: files broken in one case stay broken in the next. In the third case slot
    // 2 and its backup are junk, so the search moves on to slot 4 and its food of 444. In the last
    // no slot loads, and the food is the 50 of a new village.
    const Case cases[] = {
        {"the current player loads", 4, {}, 4, 444},
        {"current slot free, first used slot", 3, {}, 2, 222},
        {"first used slot broken", 0, {"Ondara2.brc", "Ondara22.brc"}, 4, 444},
        {"every used slot broken", 2, {"Ondara2.brc", "Ondara22.brc", "Ondara4.brc", "Ondara24.brc"}, 0, 50},
    };
    // A hundred bytes is far short of a village's 43840, so neither the primary nor the backup can
    // load.
    std::vector<uint8_t> junk(100, 0x33);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* file : c.brokenFiles) folder.WriteBytes(file, junk);
        GameState& g = Restart();
        // Replaces what the new state read from the settings file, so that each case picks its own
        // starting slot.
        g.currentSlot = c.current;
        g.slotUsed[1] = g.slotUsed[3] = 1;
        EXPECT_EQ(g.ChoosePlayer(), c.expectedSlot == 0);
        EXPECT_EQ(g.currentSlot, c.expectedSlot);
        EXPECT_EQ(g.food, c.expectedFood);
        EXPECT_EQ(g.noPlayer, c.expectedSlot == 0 ? 1 : 0);
    }
}

TEST_F(GameStatePlayersTest, FirstStartWithoutFiles) {
    GameState& g = gs();
    EXPECT_FALSE(folder.Exists("Ondara0.brc"));
    EXPECT_TRUE(g.RefreshPlayers());
    EXPECT_TRUE(folder.Exists("Ondara0.brc"));
    EXPECT_EQ(g.currentSlot, 0);
    EXPECT_TRUE(g.noPlayer);
    // Even without a player there is a village in memory.
    EXPECT_EQ(g.Population(), 6);
    for (auto& name : g.playerNames) EXPECT_STREQ(name, "NEW PLAYER");
    // With no player, SaveAll writes the settings only.
    EXPECT_TRUE(g.SaveAll());
    for (const char* file : {"Ondara1.brc", "Ondara21.brc"}) EXPECT_FALSE(folder.Exists(file));
}

TEST_F(GameStatePlayersTest, AFreeSlotIsNeverWrittenAsAVillage) {
    CreatePlayer(1, "Ann", 321);
    GameState& g = gs();
    // A new player's name is being typed into row 3: the slot is current but not used.
    g.previousSlot = 1;
    g.currentSlot = 3;
    // Refused because slotUsed[2] is still 0.
    EXPECT_FALSE(g.Save(3));  // the shutdown's save of the current slot
    EXPECT_FALSE(g.SaveAll());
    EXPECT_FALSE(folder.Exists("Ondara3.brc"));
    EXPECT_FALSE(folder.Exists("Ondara23.brc"));
    // SaveAll reported failure, yet the settings were written: only the village was held back.
    EXPECT_EQ(SettingsOnDisk().currentSlot, 3);
    // Valid numbers are 0 for the settings, 1 to 5 for villages and 21 to 25 for backups; these
    // lie just outside.
    for (int slot : {6, 26, -1, 20}) EXPECT_FALSE(g.Save(slot)) << slot;

    // A deleted player's backup does not bring the player back.
    g.currentSlot = 1;
    g.slotUsed[0] = 0;
    // Removes the primary only. The cleared flag, saved next, is what keeps the remaining backup
    // from being loaded in its place.
    g.DeletePlayerFile(1);
    ASSERT_TRUE(g.Save(0));
    // Without the backup on disk the rest of the test would prove nothing.
    ASSERT_TRUE(folder.Exists("Ondara21.brc"));
    GameState& again = Restart();
    EXPECT_TRUE(again.RefreshPlayers());
    EXPECT_FALSE(again.slotUsed[0]);
    EXPECT_EQ(again.currentSlot, 0);
}

TEST_F(GameStatePlayersTest, AFailedPrimaryWriteLeavesTheBackupAlone) {
    CreatePlayer(1, "Ann", 321);
    std::vector<uint8_t> oldBackup = folder.ReadBytes("Ondara21.brc");
    kit::RemoveFile(folder.File("Ondara1.brc"));
    folder.MakeFolder("Ondara1.brc");  // the primary cannot be written
    GameState& g = gs();
    // Makes the village differ from the old backup, so a backup written by mistake would show.
    g.food = 999;
    EXPECT_FALSE(g.SaveAll());
    EXPECT_EQ(folder.ReadBytes("Ondara21.brc"), oldBackup);
}

TEST_F(GameStatePlayersTest, AutosaveComesInTheFirstSecondAfterItsTime) {
    GameState& g = gs();
    // Exactly at the due time nothing is saved yet; the clock has to be past it.
    time.clock.wallSeconds = g.nextAutosaveTime;
    g.CheckAutosave();
    EXPECT_FALSE(folder.Exists("Ondara0.brc"));
    time.clock.Advance(1);
    g.CheckAutosave();
    EXPECT_TRUE(folder.Exists("Ondara0.brc"));
    // Counted from the moment of saving, not from the missed due time: saved one second late, the
    // next autosave comes 601 seconds after the old time.
    EXPECT_EQ(g.nextAutosaveTime, time.clock.wallSeconds + 600);
}

TEST_F(GameStatePlayersTest, LoadedSettingsAreBroughtIntoRange) {
    struct Case {
        int current, previous;
        int expectedCurrent, expectedPrevious;
    };
    // Slots 0 to 5 are kept and anything else becomes 0, each field on its own: {9, 2} loads as
    // {0, 2}.
    const Case cases[] = {{9, 2, 0, 2}, {-1, 7, 0, 0}, {5, 0, 5, 0}, {0, 5, 0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        GameState& g = gs();
        g.currentSlot = c.current;
        g.previousSlot = c.previous;
        ASSERT_TRUE(g.Save(0));
        GameState& loaded = Restart();
        // There is no Load call here: a new state reads the settings file by itself.
        EXPECT_EQ(loaded.currentSlot, c.expectedCurrent);
        EXPECT_EQ(loaded.previousSlot, c.expectedPrevious);
    }
}

TEST_F(GameStatePlayersTest, LoadedVillageOptionsAreBroughtIntoRange) {
    // NaN compares false with every limit, so a clamp made of plain comparisons would let it
    // through; it needs a case of its own and loads as 0.5.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        int32_t speed, expectedSpeed;
        float volume, expectedVolume;
        int32_t difficulty, expectedDifficulty;
        int32_t level, expectedLevel;
    };
    // Unusable speeds (7, 999, 0, -1000) become 6, while 1002, 1005 and 1009 are kept. Volumes are
    // cut to the nearer limit, -3 to 0 and 2 to 1, but the slider's 240 * 0.0042372881, about
    // 1.017, stays. Difficulty is held to 0 to 2 and technology levels to 1 to 3.
    const Case cases[] = {
        {3, 3, 0.25f, 0.25f, 0, 0, 1, 1},     {1005, 1005, 1.0f, 1.0f, 2, 2, 3, 3},
        {1002, 1002, 0.0f, 0.0f, 1, 1, 2, 2}, {1009, 1009, nan, 0.5f, -1, 0, 0, 1},
        {7, 6, -3.0f, 0.0f, 9, 2, 7, 3},      {999, 6, 2.0f, 1.0f, 1, 1, -5, 1},
        {0, 6, 0.5f, 0.5f, 1, 1, 1, 1},       {-1000, 6, 0.5f, 0.5f, 1, 1, 1, 1},
        // The options slider's far end, a little above 1, is the player's own choice.
        {6, 6, 240.0f * 0.0042372881f, 240.0f * 0.0042372881f, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        // Writes a sound village first; the values under test go in with the second save below.
        CreatePlayer(1, "Ann", 100);
        GameState& g = gs();
        g.gameSpeed = c.speed;
        g.musicVolume = c.volume;
        g.effectsVolume = c.volume;
        g.difficulty = c.difficulty;
        g.technologyLevels[Technology::Medicine].level = c.level;
        ASSERT_TRUE(g.SaveAll());
        GameState& loaded = Restart();
        ASSERT_TRUE(loaded.Load(0));
        ASSERT_TRUE(loaded.Load(1));
        EXPECT_EQ(loaded.gameSpeed, c.expectedSpeed);
        // An exact comparison works for floats here, since the slider's row uses the same
        // expression on both sides.
        EXPECT_EQ(loaded.musicVolume, c.expectedVolume);
        EXPECT_EQ(loaded.effectsVolume, c.expectedVolume);
        EXPECT_EQ(loaded.difficulty, c.expectedDifficulty);
        EXPECT_EQ(loaded.technologyLevels[Technology::Medicine].level, c.expectedLevel);
    }
}

TEST_F(GameStatePlayersTest, RefreshPlayersCopiesNamesWithinTheirBound) {
    CreatePlayer(2, "Bo", 222);
    GameState& g = gs();
    // Overwrites the terminator too, so a copy that looked for the end of the string would run on
    // past the array.
    std::memset(g.playerName, 'x', sizeof g.playerName);  // unterminated on disk
    ASSERT_TRUE(g.SaveAll());
    GameState& again = Restart();
    again.RefreshPlayers();
    // The settings still list this player as Bo, so the x's show that RefreshPlayers takes the
    // name from the village file. It stops at 32 characters and ends the string.
    EXPECT_EQ(std::string(again.playerNames[1]), std::string(32, 'x'));
    EXPECT_STREQ(again.playerNames[0], "NEW PLAYER");
    EXPECT_EQ(again.currentSlot, 2);
}

TEST_F(GameStatePlayersTest, RestartKeepsTheNameAndSaves) {
    CreatePlayer(1, "Ann", 321);
    GameState& g = gs();
    // No SaveAll follows: the restart below finds the food of 50 on disk only because RestartGame
    // saves by itself.
    g.RestartGame();
    EXPECT_STREQ(g.playerName, "Ann");
    EXPECT_EQ(g.food, 50);
    GameState& again = Restart();
    ASSERT_FALSE(again.RefreshPlayers());
    EXPECT_EQ(again.food, 50);
    EXPECT_STREQ(again.playerName, "Ann");
}

TEST_F(GameStatePlayersTest, QueueMessageTakesTheFirstFreeEntry) {
    GameState& g = gs();
    // Ten messages fill the queue.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(g.QueueMessage(100 + i, ScreenId::MainGame));
    // Frees an entry in the middle; the next message must land there, and the one after it finds
    // the queue full again.
    g.messageQueue[3].screenId = 0;
    EXPECT_TRUE(g.QueueMessage(140, ScreenId::Puzzles));
    EXPECT_EQ(g.messageQueue[3].textId, 140);
    EXPECT_EQ(g.messageQueue[3].screenId, static_cast<int32_t>(ScreenId::Puzzles));
    EXPECT_FALSE(g.QueueMessage(141, 1));
}

// Whole hours since the village began; a clock set back behind the start is no time played
// (the unsigned difference once uploaded over a million hours).
TEST_F(GameStatePlayersTest, HoursPlayedCountsWholeHoursAndNeverWrapsBelowTheStart) {
    GameState& g = gs();
    const int32_t now = g.ElapsedSeconds();
    // Offsets from now, negative for a village begun in the past. At -3599 the first hour is one
    // second short and counts 0; -7259 is two hours and 59 seconds and counts 2. The last two
    // starts lie in the future and count 0.
    const struct {
        int32_t startOffset;
        int hours;
    } cases[] = {{0, 0}, {-3599, 0}, {-3600, 1}, {-2 * 3600 - 59, 2}, {1, 0}, {86400, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startOffset);
        g.statistics.gameStartTime = now + c.startOffset;
        EXPECT_EQ(g.HoursPlayed(), c.hours);
    }
}

}  // namespace
