// LogFileTest.cpp: line format, truncation at each run, a folder that cannot be written,
// lines that survive a killed process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <climits>
#include <cstdint>
#include <regex>
#include <sstream>
#include <algorithm>
#include <unistd.h>

#include "framework/LogFile.h"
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
// before the end must be in the file even when the process never runs its teardown.
TEST_F(LogFileTest, ALineWrittenRightBeforeAKillIsInTheFile) {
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
    // The killed run's file holds its lines, then at most the zero bytes reserved for more.
    std::string text = folder.ReadText("brcLog.txt");
    text.resize(text.find_last_not_of('\0') + 1);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    EXPECT_NE(text.find(": first\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 16), ": last words 42\n");
}

// The file is filled through a mapping a stretch at a time: lines across the stretches'
// seams arrive whole and in order, a log reopened in the same run appends after them, and
// the closed file holds exactly the lines.
TEST_F(LogFileTest, LinesAcrossTheMappedStretchesArriveWholeAndInOrder) {
    setenv("TZ", "UTC", 1);
    tzset();
    time.clock.wallSeconds = 1704153600;
    std::string expected;
    for (int i = 0; i < 12000; ++i) {
        const std::string body = std::to_string(i) + std::string(static_cast<size_t>(i % 97), 'a' + i % 26);
        LogFile::Instance()->WriteLine("%s", body.c_str());
        expected += "Tue Jan 02 00:00:00 2024: " + body + "\n";
    }
    LogFile::Instance()->WriteLine("%s", std::string(300000, 'z').c_str());  // longer than a stretch
    expected += "Tue Jan 02 00:00:00 2024: " + std::string(300000, 'z') + "\n";
    // While the log is open the file holds the lines, then only the reserved zero bytes.
    const std::string open = folder.ReadText("brcLog.txt");
    ASSERT_GE(open.size(), expected.size());
    EXPECT_EQ(open.substr(0, expected.size()), expected);
    EXPECT_EQ(open.find_first_not_of('\0', expected.size()), std::string::npos);
    LogFile::DestroyInstance();
    EXPECT_EQ(folder.ReadText("brcLog.txt"), expected);
    LogFile::Instance()->WriteLine("after");
    LogFile::DestroyInstance();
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

TEST_F(LogFileTest, UnwritableFolderDropsLines) {
    if (geteuid() == 0) GTEST_SKIP() << "root can write anywhere";
    chmod(folder.Path().c_str(), 0500);
    LogFile::Instance()->WriteLine("lost");
    chmod(folder.Path().c_str(), 0700);
    EXPECT_FALSE(folder.Exists("brcLog.txt"));
}

}  // namespace
