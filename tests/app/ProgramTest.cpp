// ProgramTest.cpp: the real program, run headless in a folder of its own: it starts,
// writes its settings and log, opens a village in progress in the village view and ends
// cleanly when asked to quit; a second copy ends at once, touches no file, and asks the
// first to come forward. Run frame by frame on the fake clock, it saves the play time.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/SingleInstance.h"
#include "core/GameState.h"
#include "platform/System.h"
#include "tests/app/PlayedGame.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VillageInProgress.h"

namespace {

namespace fs = std::filesystem;

pid_t Start(const std::string& program) {
    pid_t pid = fork();
    if (pid == 0) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Waits for a child to end; -1 when it is still running after the ceiling.
int WaitFor(pid_t pid, int seconds) {
    int status = 0;
    if (!WaitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, seconds)) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The program's own events come by real time (its splash pictures alone take up to twelve
// seconds); every wait ends as soon as its event is there, and this ceiling, far beyond
// any load, only turns a fault into a failure.
constexpr int kCeilingSeconds = 180;

// Every file of a folder with its size and modification time.
std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> Snapshot(const std::string& folder) {
    std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().filename()] = {entry.file_size(), entry.last_write_time()};
    return files;
}


TEST(ProgramTest, RunsAsASingleInstanceAndQuitsCleanly) {
    TempProgramFolder folder;
    std::string program = folder.File("korubi");
    fs::copy_file(KORUBI_EXECUTABLE, program);
    pid_t first = Start(program);
    // The first copy holds the lock once its pid is in the lock file, and has logged.
    ASSERT_TRUE(WaitUntil([&] { return folder.ReadText("korubi.lock") == std::to_string(first) + "\n"; },
                          kCeilingSeconds));
    ASSERT_TRUE(WaitUntil([&] { return folder.Exists("brcLog.txt"); }, kCeilingSeconds));
    // The splash pictures pass by the game clock (three times four seconds at most); the
    // second loading step then loads the players and writes the settings.
    ASSERT_TRUE(WaitUntil([&] { return folder.Exists("Ondara0.brc"); }, kCeilingSeconds));
    // The first copy is held still while the second runs, so any change to the folder in
    // that time is the second copy's.
    ASSERT_EQ(kill(first, SIGSTOP), 0);
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, WUNTRACED), first);
    ASSERT_TRUE(WIFSTOPPED(status));
    const auto before = Snapshot(folder.Path());

    pid_t second = Start(program);
    EXPECT_EQ(WaitFor(second, kCeilingSeconds), 0);
    EXPECT_EQ(Snapshot(folder.Path()), before);
    ASSERT_EQ(kill(first, SIGCONT), 0);

    // Quitting (SDL turns the signal into the window's quit request) runs the normal
    // shutdown: the settings are written again, and no player's village (there is none).
    kill(first, SIGTERM);
    EXPECT_EQ(WaitFor(first, kCeilingSeconds), 0);
    EXPECT_EQ(folder.ReadBytes("Ondara0.brc").size(), 204u);
    EXPECT_FALSE(folder.Exists("Ondara1.brc"));
    EXPECT_NE(folder.ReadText("brcLog.txt").find(": "), std::string::npos);
}

// Beside a village in progress whose first island event is due, the program goes through
// the splash and loading screens into the village view, whose first tick opens the event
// and logs it; the shutdown saves the village as the view left it.
TEST(ProgramTest, OpensAVillageInProgressInTheVillageView) {
    TempProgramFolder folder;
    WriteVillageInProgress([](GameState& game) {
        game.statistics.eventsSeen = 0;
        game.nextEventTime = game.ElapsedSeconds() - 60;
    });
    const size_t eventsSeenAt = offsetof(PlayerVillage, statistics) + offsetof(GameStatistics, eventsSeen);
    const size_t nextEventAt = offsetof(PlayerVillage, nextEventTime);
    ASSERT_EQ(SavedVillageField(folder, eventsSeenAt), 0);
    std::string program = folder.File("korubi");
    fs::copy_file(KORUBI_EXECUTABLE, program);
    pid_t pid = Start(program);
    // The first event of a village is a story event (block 1), the next one half an hour on.
    const std::string mark = "Triggering event in block 1. Current time is ";
    std::string log;
    ASSERT_TRUE(WaitUntil(
        [&] {
            log = folder.ReadText("brcLog.txt");
            return log.find(", next event at ", log.find(mark)) != std::string::npos &&
                   log.find('\n', log.find(mark)) != std::string::npos;
        },
        kCeilingSeconds));
    kill(pid, SIGTERM);
    EXPECT_EQ(WaitFor(pid, kCeilingSeconds), 0);
    int now = 0, next = 0;
    ASSERT_EQ(std::sscanf(log.c_str() + log.find(mark) + mark.size(), "%d, next event at %d", &now, &next), 2);
    EXPECT_EQ(next, now + 1800);
    EXPECT_EQ(SavedVillageField(folder, eventsSeenAt), 1);
    EXPECT_EQ(SavedVillageField(folder, nextEventAt), next);
}

// The same village opened by the program run frame by frame on the test's fake clock: the
// village view counts each whole second of play, and the shutdown saves the count.
class ProgramPlayTimeTest : public GameTestBase {
protected:
    PlayedGame game{folder, time.clock};
};

TEST_F(ProgramPlayTimeTest, TheShutdownSavesTheSecondsPlayedInTheVillageView) {
    WriteVillageInProgress();
    const size_t playSecondsAt = offsetof(PlayerVillage, playSeconds);
    ASSERT_EQ(SavedVillageField(folder, playSecondsAt), 0);
    game.Start();
    auto inTheView = [] {
        return GameState::Exists() && GameState::Instance()->currentScreen == static_cast<int>(ScreenId::MainGame);
    };
    // The splash pictures give way by the clock: a second a frame until the village view.
    ASSERT_TRUE(game.Until(
        [&] {
            if (inTheView()) return true;
            time.clock.Advance(1);
            return false;
        },
        300));
    game.Frames(2);
    for (int second = 0; second < 3; ++second) {
        time.clock.Advance(1);
        game.Frames(1);
    }
    ASSERT_TRUE(game.Quit());
    EXPECT_EQ(SavedVillageField(folder, playSecondsAt), 3);
}

// The village tools below: each writes the village in progress, shaped as it says, into
// $KORUBI_VILLAGE_FOLDER, to look at it in the real game (run them with
// --gtest_also_run_disabled_tests); skipped when that names no folder.
void WriteIntoVillageFolder(const std::function<void(GameState&)>& shape = {}) {
    const char* target = std::getenv("KORUBI_VILLAGE_FOLDER");
    if (!target || !*target) GTEST_SKIP() << "KORUBI_VILLAGE_FOLDER names no folder";
    std::string path = target;
    if (path.back() != '/') path += '/';
    kit::SetProgramFolder(path);
    WriteVillageInProgress(shape);
    kit::SetProgramFolder("");
}

// Not a test: the village in progress as it is.
TEST(ProgramTest, DISABLED_WriteAVillageInProgress) { WriteIntoVillageFolder(); }

// Not a test: with the village's first island event due, so that entering the village view
// opens it.
TEST(ProgramTest, DISABLED_WriteAVillageWithItsFirstEventDue) {
    WriteIntoVillageFolder([](GameState& game) {
        game.statistics.eventsSeen = 0;
        game.nextEventTime = game.ElapsedSeconds() - 60;
    });
}

// Not a test: with a later island event due (one has been seen), so that entering the village
// view opens a story event, island news or an encounter, drawn by chance.
TEST(ProgramTest, DISABLED_WriteAVillageWithALaterEventDue) {
    WriteIntoVillageFolder([](GameState& game) {
        game.statistics.eventsSeen = 1;
        game.nextEventTime = game.ElapsedSeconds() - 60;
    });
}

// Not a test: with a few villagers buried in the burial ground (graves 0, 1, 2, 11 and 23)
// and the next island event far away.
TEST(ProgramTest, DISABLED_WriteAVillageWithUsedGraves) {
    WriteIntoVillageFolder([](GameState& game) {
        struct Buried {
            int grave;
            const char* name;
            int32_t skill, type;
            uint32_t age;
        };
        const Buried buried[] = {
            {0, "Ahanu", 95, 1, 1310}, {1, "Makoa", 45, 4, 980}, {2, "Leilani", 70, 5, 1500},
            {11, "Kai", 10, 3, 420},   {23, "Nalani", 92, 2, 1720},
        };
        for (const Buried& b : buried) {
            GraveRecord& grave = game.graves[b.grave];
            std::snprintf(grave.name, sizeof grave.name, "%s", b.name);
            grave.bestSkill = b.skill;
            grave.bestSkillType = b.type;
            grave.ageAtDeath = b.age;
        }
        game.statistics.villagersBuried = static_cast<int32_t>(std::size(buried));
        game.statistics.eventsSeen = 1;
        game.nextEventTime = game.ElapsedSeconds() + 36000;
    });
}

// Not a test: with the cave's work done and the view opening on it, so that a villager
// carried into the cave ends the game.
TEST(ProgramTest, DISABLED_WriteAVillageWithTheCaveOpen) {
    WriteIntoVillageFolder([](GameState& game) {
        game.projects[ProjectId::Cave].done = 1;
        game.cameraX = 800;
        game.cameraY = 0;
    });
}

TEST(SingleInstanceTest, SecondHolderIsRefusedAndRaisesTheFirst) {
    TempProgramFolder folder;
    std::string lock = folder.File("korubi.lock");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t first = fork();
    if (first == 0) {
        // The first copy: holds the lock and waits to be asked to come forward.
        bool held = SingleInstance::Acquire(lock);
        char byte = held ? 1 : 0;
        if (write(ready[1], &byte, 1) != 1) _exit(3);
        for (int i = 0; i < 1000; ++i) {
            if (SingleInstance::TakeRaiseRequest()) _exit(0);
            usleep(10000);
        }
        _exit(2);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 1);
    EXPECT_FALSE(SingleInstance::Acquire(lock));
    EXPECT_EQ(WaitFor(first, 15), 0);
    close(ready[0]);
    close(ready[1]);
}

}  // namespace
