// ApplicationBaseTest.cpp: the save container, the asset-folder probe, the game clock,
// the settings reader and the random function.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "framework/ApplicationBase.h"
#include "framework/LogFile.h"
#include "framework/Rect.h"
#include "platform/RandomGenerator.h"
#include "platform/System.h"
#include "tests/support/TestApplication.h"
#include "tests/support/TestSupport.h"

namespace {

// Builds the 12 bytes that precede a record: four magic characters without their terminator, then
// origin and size as 32-bit values, lowest byte first. Written out by hand here, so the expected
// layout does not depend on the code under test.
std::vector<uint8_t> Header(const char* magic, int32_t origin, int32_t size) {
    std::vector<uint8_t> b(magic, magic + 4);
    // Shifting the unsigned form keeps negative values well defined. A size of 192 becomes C0 00
    // 00 00, and 43828 (0xAB34) becomes 34 AB 00 00.
    for (int32_t v : {origin, size})
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return b;
}

// The base class is built before app and destroyed after it, so the temporary folder and the test
// clock exist for the application's whole life.
class ApplicationBaseTest : public GameTestBase {
protected:
    // A failed write logs: the log goes with the case's folder.
    ~ApplicationBaseTest() override { LogFile::DestroyInstance(); }
    TestApplication app;
};

TEST_F(ApplicationBaseTest, WritesHeaderAndRecord) {
    std::vector<uint8_t> record(43828);
    // Since 7 is odd, the pattern runs through 256 different bytes before repeating, so a record
    // shifted by a few bytes or written in the wrong order fails the comparison.
    for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<uint8_t>(i * 7);
    ASSERT_TRUE(app.WriteSave(record.data(), 43828, 1));
    std::vector<uint8_t> file = folder.ReadBytes("Ondara1.brc");
    // 12 header bytes plus 43828 record bytes.
    ASSERT_EQ(file.size(), 43840u);
    std::vector<uint8_t> expected = Header("brcg", ApplicationBase::Header().clockOrigin, 43828);
    expected.insert(expected.end(), record.begin(), record.end());
    EXPECT_EQ(file, expected);

    // A second record size in another slot: the length comes from the caller, giving 12 + 192 =
    // 204 bytes. The temporary file must be gone once the write has succeeded.
    std::vector<uint8_t> settings(192, 3);
    ASSERT_TRUE(app.WriteSave(settings.data(), 192, 0));
    EXPECT_EQ(folder.ReadBytes("Ondara0.brc").size(), 204u);
    EXPECT_FALSE(folder.Exists("Ondara0.brc.tmp"));
}

TEST_F(ApplicationBaseTest, ReadsOnlyWellFormedFiles) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool accepted;
    };
    std::vector<uint8_t> body(192, 9);
    // Joins a header with the first n body bytes. n may differ from the size in the header, which
    // is how the cut-off record is made. It must not exceed 192, the length of body.
    auto withBody = [&](std::vector<uint8_t> h, size_t n) {
        h.insert(h.end(), body.begin(), body.begin() + static_cast<long>(n));
        return h;
    };
    // The length field has to equal the size the caller asks for: the 43828 case is refused
    // although 192 bytes do follow. A longer file is accepted, a record one byte short is not.
    const Case cases[] = {
        {"good", withBody(Header("brcg", 1000, 192), 192), true},
        {"trailing bytes are ignored",
         [&] {
             auto b = withBody(Header("brcg", 1000, 192), 192);
             b.push_back(1);
             return b;
         }(),
         true},
        {"wrong magic", withBody(Header("brcx", 1000, 192), 192), false},
        {"wrong length field", withBody(Header("brcg", 1000, 43828), 192), false},
        {"short record", withBody(Header("brcg", 1000, 192), 191), false},
        {"header only", Header("brcg", 1000, 192), false},
        {"short header", std::vector<uint8_t>{'b', 'r', 'c'}, false},
        {"empty", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.WriteBytes("Ondara0.brc", c.bytes);
        // 5 differs from the 1000 stored in the files, so the checks below can tell an origin
        // taken from the file from one left alone.
        ApplicationBase::Header().clockOrigin = 5;
        // Zeros differ from the nines in body. A refused read must leave the buffer as it was,
        // even for the short record, where 191 bytes could have been copied before the shortage
        // showed.
        std::vector<uint8_t> data(192, 0);
        EXPECT_EQ(app.ReadSave(data.data(), 192, 0), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(data, body);
            EXPECT_EQ(ApplicationBase::Header().clockOrigin, 1000);
        } else {
            EXPECT_EQ(data, std::vector<uint8_t>(192, 0));
            EXPECT_EQ(ApplicationBase::Header().clockOrigin, 5);
        }
    }
    std::vector<uint8_t> data(192);
    EXPECT_FALSE(app.ReadSave(data.data(), 192, 7));  // missing file
}

TEST_F(ApplicationBaseTest, FailedWriteKeepsTheOldFile) {
    std::vector<uint8_t> old(192, 1);
    ASSERT_TRUE(app.WriteSave(old.data(), 192, 2));
    std::vector<uint8_t> before = folder.ReadBytes("Ondara2.brc");
    // A folder in the way of the temporary file makes the write fail.
    folder.MakeFolder("Ondara2.brc.tmp");
    // Filled with 2 where the old record holds 1, so a replaced file could not pass for the old
    // one.
    std::vector<uint8_t> fresh(192, 2);
    EXPECT_FALSE(app.WriteSave(fresh.data(), 192, 2));
    EXPECT_EQ(folder.ReadBytes("Ondara2.brc"), before);
}

// Whichever step of the write the system refuses, the old file stays, no temporary file is
// left, and the file with the system's reason and the refusing call goes to the log and to
// stderr; the error code is kept for the caller (the first of a round) until it is taken.
TEST_F(ApplicationBaseTest, AFailedWriteIsReportedWithTheFileAndTheReason) {
    struct Case {
        const char* call;
        int code;
    };
    const Case cases[] = {{"open", EACCES}, {"open", EROFS}, {"write", ENOSPC},
                          {"fsync", EIO},   {"close", ENOSPC}, {"rename", EROFS}};
    std::vector<uint8_t> old(192, 1);
    ASSERT_TRUE(app.WriteSave(old.data(), 192, 2));
    const std::vector<uint8_t> before = folder.ReadBytes("Ondara2.brc");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // Returns the error code for the call under test and 0 for the others, so the steps before
        // it go ahead and the write fails exactly there.
        kit::SetFileFault([&c](const char* call, const std::string&) { return std::strcmp(call, c.call) == 0 ? c.code : 0; });
        std::vector<uint8_t> fresh(192, 2);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(app.WriteSave(fresh.data(), 192, 2));
        // Slot 3 has no file yet: a failed first write must not leave one behind.
        EXPECT_FALSE(app.WriteSave(fresh.data(), 192, 3));
        const std::string printed = testing::internal::GetCapturedStderr();
        // The fault stays in force until it is cleared. Left installed, the last one would also
        // fail the write to slot 3 after the loop.
        kit::SetFileFault(nullptr);
        // The message names the final file, not the temporary one that was being written.
        const std::string line = "Could not save " + folder.File("Ondara2.brc") + ": " + std::strerror(c.code) + " (" +
                                 c.call + ")";
        EXPECT_NE(printed.find(line), std::string::npos) << printed;
        EXPECT_NE(folder.ReadText("brcLog.txt").find(line), std::string::npos);
        EXPECT_EQ(folder.ReadBytes("Ondara2.brc"), before);
        EXPECT_FALSE(folder.Exists("Ondara2.brc.tmp"));
        EXPECT_FALSE(folder.Exists("Ondara3.brc"));
        EXPECT_EQ(app.TakeSaveError(), c.code);
        EXPECT_EQ(app.TakeSaveError(), 0);
    }
    ASSERT_TRUE(app.WriteSave(old.data(), 192, 3));
    EXPECT_EQ(app.TakeSaveError(), 0);
}

TEST_F(ApplicationBaseTest, DeleteRemovesTheSlot) {
    // Four bytes are enough here; a record is not tied to the two sizes used above.
    std::vector<uint8_t> d(4);
    ASSERT_TRUE(app.WriteSave(d.data(), 4, 3));
    app.DeleteSave(3);
    EXPECT_FALSE(folder.Exists("Ondara3.brc"));
    EXPECT_EQ(std::string(app.GetSavePath(21)), folder.Path() + "Ondara21.brc");
}

TEST_F(ApplicationBaseTest, GameClockCountsFromTheStoredOrigin) {
    time.clock.wallSeconds = 2000;
    ApplicationBase::Header().clockOrigin = 1500;
    EXPECT_EQ(app.ElapsedSeconds(), 500);
    // An origin in the future moves to now; the clock restarts from 0.
    ApplicationBase::Header().clockOrigin = 2600;
    EXPECT_EQ(app.ElapsedSeconds(), 0);
    // Checked after ElapsedSeconds, because that call is what moves the origin.
    EXPECT_EQ(ApplicationBase::Header().clockOrigin, 2000);
    time.clock.wallSeconds = 2010;
    // 2010 - 2000: the count runs from the moved origin, not from 2600.
    EXPECT_EQ(app.ElapsedSeconds(), 10);
}

TEST_F(ApplicationBaseTest, GameClockStaysRightPast2038) {
    // 0x7FFFFF00 is 255 below the int32 maximum, so the origin still fits its field while origin +
    // 1000 does not. A wall time cut to 32 bits would turn negative and make the origin look like
    // one in the future.
    const int64_t origin = 0x7FFFFF00LL;  // shortly before the int32 wall clock wraps
    ApplicationBase::Header().clockOrigin = static_cast<int32_t>(origin);
    time.clock.wallSeconds = origin + 1000;  // past 2038-01-19
    EXPECT_EQ(app.ElapsedSeconds(), 1000);
    time.clock.wallSeconds = origin + 86400LL * 365;
    EXPECT_EQ(app.ElapsedSeconds(), 86400 * 365);
}

TEST_F(ApplicationBaseTest, ConstructionTakesTheClockOrigin) {
    time.clock.wallSeconds = 123456;
    TestApplication second;
    EXPECT_EQ(ApplicationBase::Header().clockOrigin, 123456);
    // The fixture's app is still alive, so this shows that the newest application takes over as
    // the current one.
    EXPECT_EQ(ApplicationBase::Get(), &second);
}

// Has no application of its own: the folder decision belongs to an application object, so the
// tests build one after their folder is prepared.
class AssetProbeTest : public GameTestBase {};

TEST_F(AssetProbeTest, FirstRequestDecidesTheFolder) {
    struct Case {
        const char* what;
        bool besideProgram;
        const char* expectedImage;
        const char* expectedSound;
    };
    const Case cases[] = {
        {"found beside the program", true, "images/a.png", "sounds/s.wav"},
        {"missing beside the program", false, "../images/a.png", "../sounds/s.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempProgramFolder f;
        if (c.besideProgram) {
            f.MakeFolder("images");
            f.WriteText("images/first.png", "x");
        }
        TestApplication app;
        // The returned path is ignored; the call is made for the decision it triggers. a.png does
        // not exist yet in either case, so the paths below follow from first.png alone, the sound
        // path included.
        app.GetImagePath("first.png");
        EXPECT_EQ(std::string(app.GetImagePath("a.png")), f.Path() + c.expectedImage);
        EXPECT_EQ(std::string(app.GetSoundPath("s.wav")), f.Path() + c.expectedSound);
        // The decision holds even when the file now exists beside the program.
        f.MakeFolder("images");
        // In the second case a fresh probe would now find images/a.png, yet the answer must stay
        // ../images/a.png.
        f.WriteText("images/a.png", "x");
        EXPECT_EQ(std::string(app.GetImagePath("a.png")), f.Path() + c.expectedImage);
    }
}

TEST_F(AssetProbeTest, LongProgramFolderIsNoProblem) {
    // Three names of 100 characters and two slashes add 302 characters to the path, while each
    // single name stays short enough for common file systems.
    std::string deep = std::string(100, 'a') + "/" + std::string(100, 'b') + "/" + std::string(100, 'c');
    folder.MakeFolder(deep);
    // Passed without a closing slash; the expected paths show that one is added.
    kit::SetProgramFolder(folder.Path() + deep);
    TestApplication app;
    EXPECT_EQ(std::string(app.GetSavePath(1)), folder.Path() + deep + "/Ondara1.brc");
    EXPECT_EQ(std::string(ExePath("brcLog.txt")), folder.Path() + deep + "/brcLog.txt");
    kit::SetProgramFolder(folder.Path());
}

class SettingsFileTest : public GameTestBase {};

TEST_F(SettingsFileTest, ReadsIntegerKeysOfSectionBrc) {
    // FullScreen=7 stands first but in another section, so a reader that ignored sections would
    // return 7 instead of 1.
    folder.WriteText("brc.ini",
                     "; comment\n[other]\nFullScreen=7\n[brc]\nFullScreen = 1\nUseVsync=-3\n"
                     "ForceWindowed=12abc\nBad=abc\n");
    struct Case {
        const char* key;
        int def;
        int expected;
    };
    // Key names match in either case and blanks around the equals sign are skipped. 12abc yields
    // its leading number 12. A key whose value has no number yields 0, not the default 5; the
    // default is for a missing key or file.
    const Case cases[] = {
        {"FullScreen", 0, 1},     {"fullscreen", 0, 1}, {"UseVsync", 0, -3},
        {"ForceWindowed", 0, 12}, {"Bad", 5, 0},        {"Missing", 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ReadIniInt(c.key, c.def, "brc.ini"), c.expected);
    }
    EXPECT_EQ(ReadIniInt("FullScreen", 9, "none.ini"), 9);
}

TEST_F(SettingsFileTest, OverlongPathGivesTheDefault) {
    // Path() ends in a slash, so the full path is exactly 255 characters. The file really exists,
    // so the 0 comes from the length; one character less, 254, is read normally.
    std::string name(255 - folder.Path().size(), 'n');
    folder.WriteText(name, "[brc]\nKey=1\n");
    EXPECT_EQ(ReadIniInt("Key", 0, name.c_str()), 0);
    std::string shorter(254 - folder.Path().size(), 'n');
    folder.WriteText(shorter, "[brc]\nKey=1\n");
    EXPECT_EQ(ReadIniInt("Key", 0, shorter.c_str()), 1);
}

TEST(RandomTest, RangeAndDegenerateBounds) {
    kit::RandomGenerator::Seed(7);
    EXPECT_EQ(Random(0), 0);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(Random(1), 0);
        int v = Random(25000);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 25000);
    }
    // The same seed restarts the sequence, so the first draw repeats.
    kit::RandomGenerator::Seed(7);
    int a = Random(100);
    kit::RandomGenerator::Seed(7);
    EXPECT_EQ(Random(100), a);
}

TEST(RectTest, ContainsAllFourEdges) {
    // Left, top, right, bottom. The width is 30 - 10 = 20, although Contains accepts x from 10 to
    // 30, which is 21 columns.
    Rect r(10, 20, 30, 40);
    EXPECT_EQ(r.GetWidth(), 20);
    EXPECT_EQ(r.GetHeight(), 20);
    // The four corners are inside; one pixel beyond each side is outside.
    for (auto [x, y, in] : {std::tuple{10, 20, true},
                            {30, 40, true},
                            {10, 40, true},
                            {30, 20, true},
                            {9, 20, false},
                            {31, 40, false},
                            {20, 19, false},
                            {20, 41, false}})
        EXPECT_EQ(r.Contains(x, y), in) << x << "," << y;
}

}  // namespace
