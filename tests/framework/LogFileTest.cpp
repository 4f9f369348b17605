// LogFileTest.cpp: line format, truncation at each run, a folder that cannot be written,
// a file that holds exactly its lines while open and after a killed process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <climits>
#include <filesystem>
#include <cstdint>
#include <regex>
#include <sstream>
#include <algorithm>
#include <unistd.h>

#include "framework/LogFile.h"
#include "platform/System.h"
#include "tests/support/TestSupport.h"

namespace {

class LogFileTest : public GameTestBase {
protected:
    ~LogFileTest() override { LogFile::DestroyInstance(); }
};

TEST_F(LogFileTest, EachLineStartsWithTheLocalTime) {
    folder.WriteText("brcLog.txt", "last run\n");
    LogFile::Instance()->WriteLine("Loaded %s (%d x %d)", "a.png", 40, 65);
    LogFile::Instance()->WriteLine("second");
    LogFile::Instance()->WriteLine("%x", 255);
    LogFile::DestroyInstance();
    std::string text = folder.ReadText("brcLog.txt");
    std::regex line(R"((Sun|Mon|Tue|Wed|Thu|Fri|Sat) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) )"
                    R"(\d\d \d\d:\d\d:\d\d \d{4}: ([^\n]*)\n)");
    std::vector<std::string> bodies;
    for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it) bodies.push_back((*it)[3]);
    EXPECT_EQ(bodies, (std::vector<std::string>{"Loaded a.png (40 x 65)", "second", "ff"}));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
}

TEST_F(LogFileTest, EachLineCarriesTheSecondItWasWrittenIn) {
    setenv("TZ", "UTC", 1);
    tzset();
    time.clock.wallSeconds = 1704153600;
    LogFile::Instance()->WriteLine("a");
    LogFile::Instance()->WriteLine("b");
    time.clock.Advance(1);
    LogFile::Instance()->WriteLine("c");
    time.clock.Advance(-3600);
    LogFile::Instance()->WriteLine("%s", std::string(3000, 'x').c_str());
    LogFile::DestroyInstance();
    EXPECT_EQ(folder.ReadText("brcLog.txt"), "Tue Jan 02 00:00:00 2024: a\n"
                                              "Tue Jan 02 00:00:00 2024: b\n"
                                              "Tue Jan 02 00:00:01 2024: c\n"
                                              "Mon Jan 01 23:00:01 2024: " + std::string(3000, 'x') + "\n");
}

// A player's bug report carries the log of the run that crashed: the last line written
// before the end must be in the file even when the process never runs its teardown, and
// the file holds the lines and nothing after them.
TEST_F(LogFileTest, ALineWrittenRightBeforeAKillIsInTheFile) {
    setenv("TZ", "UTC", 1);
    tzset();
    time.clock.wallSeconds = 1704153600;
    LogFile::Instance()->WriteLine("first");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        LogFile::Instance()->WriteLine("last words %d", 42);
        kill(getpid(), SIGKILL);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    EXPECT_EQ(folder.ReadText("brcLog.txt"), "Tue Jan 02 00:00:00 2024: first\n"
                                              "Tue Jan 02 00:00:00 2024: last words 42\n");
}

// Read while the game runs (tail -f, grep, a bug report copied from a running game), the
// file is plain text: exactly the lines written so far, short and long, with no byte
// reserved after them; a log reopened in the same run appends after them.
TEST_F(LogFileTest, WhileOpenTheFileHoldsExactlyTheLinesWritten) {
    setenv("TZ", "UTC", 1);
    tzset();
    time.clock.wallSeconds = 1704153600;
    std::string expected;
    for (int i = 0; i < 12000; ++i) {
        const std::string body = std::to_string(i) + std::string(static_cast<size_t>(i % 97), 'a' + i % 26);
        LogFile::Instance()->WriteLine("%s", body.c_str());
        expected += "Tue Jan 02 00:00:00 2024: " + body + "\n";
        if (i == 0 || i == 11999) {
            const std::string open = folder.ReadText("brcLog.txt");
            EXPECT_EQ(open.size(), expected.size()) << "after line " << i;
            EXPECT_EQ(open.find('\0'), std::string::npos) << "after line " << i;
        }
    }
    LogFile::Instance()->WriteLine("%s", std::string(300000, 'z').c_str());
    expected += "Tue Jan 02 00:00:00 2024: " + std::string(300000, 'z') + "\n";
    EXPECT_EQ(folder.ReadText("brcLog.txt"), expected);
    LogFile::DestroyInstance();
    EXPECT_EQ(folder.ReadText("brcLog.txt"), expected);
    LogFile::Instance()->WriteLine("after");
    EXPECT_EQ(folder.ReadText("brcLog.txt"), expected + "Tue Jan 02 00:00:00 2024: after\n");
}

// The game's own formats take a quicker way than vsnprintf; every line must still read
// as printf would write it, and any other format goes through printf itself.
TEST_F(LogFileTest, LinesReadAsPrintfWritesThem) {
    const char* const name = "Ana Lua";
    const std::string lines[] = {
        "Ana Lua healed Ana Lua.", "-2147483648 crops spoiled on the field!", "2147483647 0 -7", "ff 0 ffffffff",
        "100% sure %", "   42|7   ", "0x1F", "plain", "",
    };
    LogFile& log = *LogFile::Instance();
    log.WriteLine("%s healed %s.", name, name);
    log.WriteLine("%i crops spoiled on the field!", INT32_MIN);
    log.WriteLine("%d %i %d", INT32_MAX, 0, -7);
    log.WriteLine("%x %x %x", 255u, 0u, 0xffffffffu);
    log.WriteLine("100%% sure %%");
    log.WriteLine("%5d|%-4d", 42, 7);
    log.WriteLine("0x%X", 31u);
    log.WriteLine("plain");
    log.WriteLine("%s", "");
    LogFile::DestroyInstance();
    std::istringstream text(folder.ReadText("brcLog.txt"));
    std::string line;
    for (const std::string& expected : lines) {
        ASSERT_TRUE(std::getline(text, line));
        EXPECT_EQ(line.substr(26), expected);
    }
}

TEST_F(LogFileTest, TimeStampPadsTheDayWithAZero) {
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(LogFile::FormatTimeStamp(1704153600), "Tue Jan 02 00:00:00 2024");
    EXPECT_EQ(LogFile::FormatTimeStamp(1735689599), "Tue Dec 31 23:59:59 2024");
}

TEST_F(LogFileTest, CreatingTheLogDoesNotTouchTheFile) {
    folder.WriteText("brcLog.txt", "previous\n");
    LogFile::Instance();
    LogFile::DestroyInstance();
    EXPECT_EQ(folder.ReadText("brcLog.txt"), "previous\n");
    EXPECT_FALSE(LogFile::Exists());
}

TEST_F(LogFileTest, ALogMadeAgainInTheSameRunAppends) {
    LogFile::Instance()->WriteLine("before teardown");
    LogFile::DestroyInstance();
    LogFile::Instance()->WriteLine("after teardown");
    LogFile::DestroyInstance();
    std::string text = folder.ReadText("brcLog.txt");
    EXPECT_NE(text.find("before teardown"), std::string::npos);
    EXPECT_NE(text.find("after teardown"), std::string::npos);
}

// A log that cannot be made drops its lines without a word, and the next line tries again:
// the first line that can be written starts the run's log afresh. The fixture is a program
// folder beneath a regular file, which nobody, root included, can create a file in.
TEST_F(LogFileTest, UnwritableFolderDropsLines) {
    setenv("TZ", "UTC", 1);
    tzset();
    time.clock.wallSeconds = 1704153600;
    folder.WriteText("blocked", "a file, not a folder\n");
    kit::SetProgramFolder(folder.File("blocked/"));
    LogFile::Instance()->WriteLine("lost %d", 1);
    LogFile::Instance()->WriteLine("lost %s", "two");
    EXPECT_EQ(folder.ReadText("blocked"), "a file, not a folder\n");
    std::filesystem::remove(folder.File("blocked"));
    folder.MakeFolder("blocked");
    folder.WriteText("blocked/brcLog.txt", "the last run\n");
    LogFile::Instance()->WriteLine("kept");
    LogFile::DestroyInstance();
    EXPECT_EQ(folder.ReadText("blocked/brcLog.txt"), "Tue Jan 02 00:00:00 2024: kept\n");
    kit::SetProgramFolder(folder.Path());
}

}  // namespace
