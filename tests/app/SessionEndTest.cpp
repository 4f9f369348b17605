// SessionEndTest.cpp: the ways a session ends from outside, each in a process of its own:
// a hang-up (SIGHUP, the terminal closed) saves the village and ends cleanly; a display that
// goes away for good saves the village and ends at once with status 1, without another call
// into the window backend.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/ProgramEntry.h"
#include "core/GameState.h"
#include "core/ScreenId.h"
#include "island/VillagerManager.h"
#include "platform/NullVideoBackend.h"
#include "platform/RecordingSoundBackend.h"
#include "platform/SoundBackend.h"
#include "platform/System.h"
#include "platform/VideoBackend.h"
#include "tests/support/VillageInProgress.h"

namespace {

namespace fs = std::filesystem;

// The status of a child once it has ended (128 + the signal for a killed one); -1 when it
// still runs after the limit (it is then killed).
int WaitFor(pid_t pid, int seconds) {
    int status = 0;
    if (WaitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, seconds))
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

ino_t Inode(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A hang-up is a request to end like SIGTERM: the real program, in the village view of a
// village in progress, writes the village anew and ends with status 0.
TEST(SessionEndTest, AHangUpSavesTheVillageAndEndsCleanly) {
    TempProgramFolder folder;
    WriteQuietVillageInProgress();
    const ino_t before = Inode(folder.File("Ondara1.brc"));
    const std::string program = folder.File("korubi");
    fs::copy_file(KORUBI_EXECUTABLE, program);
    fs::create_directory_symlink(SourceDir() + "/images", folder.File("images"));
    fs::create_directory_symlink(SourceDir() + "/sounds", folder.File("sounds"));
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The game keeps an inherited ignored or blocked SIGHUP (a run under nohup): the
        // hang-up must reach it however the tests were started.
        signal(SIGHUP, SIG_DFL);
        sigset_t hangUp;
        sigemptyset(&hangUp);
        sigaddset(&hangUp, SIGHUP);
        sigprocmask(SIG_UNBLOCK, &hangUp, nullptr);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(pid, 0);
    // The technologies screen's picture is loaded by the last loading step, long after the
    // village was read; the village view follows.
    EXPECT_TRUE(WaitUntil(
        [&] { return folder.ReadText("brcLog.txt").find("tech_bg.jpg") != std::string::npos; }, 60));
    kill(pid, SIGHUP);
    EXPECT_EQ(WaitFor(pid, 60), 0);
    // Replaced by a new file (the save is written beside the old one and renamed over it).
    EXPECT_NE(Inode(folder.File("Ondara1.brc")), before);
    EXPECT_EQ(folder.ReadBytes("Ondara1.brc").size(), 12 + sizeof(PlayerVillage));
    EXPECT_EQ(folder.ReadText("brcLog.txt").find("Could not save"), std::string::npos);
}

// The window of a lost display: it lets the game run (a second of the game clock every ten
// frames) until the village view has shown thirty frames, then reports the display lost
// from inside its present, as the X11 backend does from inside Xlib. Any call into it after
// that ends the process with status 99.
class LosingWindow : public kit::NullVideoBackend {
public:
    explicit LosingWindow(kit::FakeClock& clock) : clock_(clock) {}
    int Present() override {
        Touched();
        NullVideoBackend::Present();
        if (presents % 10 == 0) clock_.Advance(1);
        const bool inVillage =
            GameState::Exists() && GameState::Instance()->currentScreen == static_cast<int>(ScreenId::MainGame);
        villageFrames = inVillage ? villageFrames + 1 : 0;
        if (villageFrames == 30) {
            lost_ = true;
            kit::ReportDisplayLost("the test's display went away");
        }
        // Splash pictures also pass with a click: one every twenty frames before the village.
        if (!inVillage && presents % 20 == 0) {
            PushMouse(kit::VideoEventType::MouseDown, 400, 300);
            PushMouse(kit::VideoEventType::MouseUp, 400, 300);
        }
        return 0;
    }
    bool PollEvent(kit::VideoEvent& event) override { return Touched(), NullVideoBackend::PollEvent(event); }
    void WaitEvent(uint32_t timeoutMs) override { Touched(), NullVideoBackend::WaitEvent(timeoutMs); }
    bool GetMousePosition(int& x, int& y) override { return Touched(), NullVideoBackend::GetMousePosition(x, y); }
    void DestroyWindow() override { Touched(), NullVideoBackend::DestroyWindow(); }
    void CloseDisplay() override { Touched(), NullVideoBackend::CloseDisplay(); }
    void ShowMessageBox(const char* caption, const char* text) override {
        Touched(), NullVideoBackend::ShowMessageBox(caption, text);
    }
    int villageFrames = 0;

private:
    void Touched() const {
        if (lost_) _exit(99);
    }
    kit::FakeClock& clock_;
    bool lost_ = false;
};

TEST(SessionEndTest, ALostDisplaySavesTheVillageAndEndsAtOnce) {
    TempProgramFolder folder;
    FakeClockScope time;
    WriteQuietVillageInProgress();
    std::error_code ec;
    fs::create_directory_symlink(SourceDir() + "/images", folder.File("images"), ec);
    fs::create_directory_symlink(SourceDir() + "/sounds", folder.File("sounds"), ec);
    const ino_t before = Inode(folder.File("Ondara1.brc"));
    const ino_t backupBefore = Inode(folder.File("Ondara21.brc"));
    const pid_t pid = fork();
    if (pid == 0) {
        LosingWindow window(time.clock);
        kit::RecordingSoundBackend sound;
        kit::SetVideoBackend(&window);
        kit::SetSoundBackend(&sound);
        ProgramEntry();
        _exit(98);  // the program ended on its own: the loss was never reported
    }
    ASSERT_GT(pid, 0);
    EXPECT_EQ(WaitFor(pid, 240), 1);
    // The village and the settings, as a quit writes them (no backup), of the village in
    // play: its three seconds in the village view are counted.
    EXPECT_NE(Inode(folder.File("Ondara1.brc")), before);
    EXPECT_EQ(Inode(folder.File("Ondara21.brc")), backupBefore);
    EXPECT_GE(SavedPlaySeconds(folder), 2);
    const std::string log = folder.ReadText("brcLog.txt");
    EXPECT_NE(log.find("The display was lost (the test's display went away)"), std::string::npos) << log;
    EXPECT_NE(log.find("The village was saved"), std::string::npos);
}

// Not a test: prints what the saved village of $KORUBI_VILLAGE_FOLDER holds, read by the
// game's own loader, for tools/display-lost.sh to compare the village before and after.
TEST(SessionEndTest, DISABLED_DescribeTheSavedVillage) {
    const char* target = std::getenv("KORUBI_VILLAGE_FOLDER");
    if (!target || !*target) GTEST_SKIP() << "KORUBI_VILLAGE_FOLDER names no folder";
    kit::SetProgramFolder(target);
    GameState* game = GameState::Create();
    ASSERT_TRUE(game->Load(1)) << "Ondara1.brc does not load";
    std::printf("player %s\n", game->playerName);
    std::printf("play seconds %d\n", game->playSeconds);
    std::printf("game started at %d, clock origin %d\n", game->statistics.gameStartTime,
                ApplicationBase::Header().clockOrigin);
    std::printf("food %d, berries %d, tech points %d, population %d\n", game->food, game->berries,
                static_cast<int>(game->techPoints), game->Population());
    const VillagerManager& villagers = *game->villagerManager;
    for (int slot = 0; slot < kVillagerSlots; ++slot)
        if (villagers.At(slot).exists) std::printf("villager %d %s\n", slot, villagers.At(slot).name);
    DestroyGameSingletons();
    kit::SetProgramFolder("");
}

}  // namespace
