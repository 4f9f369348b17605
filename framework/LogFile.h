// LogFile.h: the run's diary, brcLog.txt in the program folder, started afresh each run.
#pragma once
#include <cstdarg>
#include <string>

// Each line goes to the file in one write of its own, with no buffer in the process, so a
// crash or a kill right after a line still leaves that line in the file. Only while lines
// are held (LogFile::HeldLines, around a catch-up that logs thousands of them) do they
// gather in memory and go out in a few large writes.
class LogFileImpl {
public:
    ~LogFileImpl();
    void WriteLineV(const char* format, va_list args);
    // Writes the held lines out; the file keeps what it had if it cannot be written.
    void WriteHeld();

    int holding = 0;  // nesting depth of HeldLines

    int fd = -1;
    bool timeStamp = true;
    std::string fileName;  // empty: the default file beside the program
    bool append = false;

private:
    bool Open();
    // The stamp of the last second a line was written in: catch-ups log thousands of
    // lines in one second, and formatting the local time is most of a line's cost.
    long long stampSecond = -1;
    std::string stamp;
    std::string line;  // kept between lines so that writing a line allocates nothing
    std::string held;  // lines not yet written while holding
    void WriteAll(const char* p, size_t left);
    // Appends the caller's text as vsnprintf makes it.
    static void AppendFormat(std::string& out, const char* format, va_list args);
    // The same for a format whose conversions are only %s, %d, %i, %x and %% (the game's own
    // lines), without the cost of vsnprintf; false, having appended nothing, for any other.
    static bool AppendPlainFormat(std::string& out, const char* format, va_list args);
};

class LogFile {
public:
    static LogFile* Instance();
    static void DestroyInstance();
    // True while the log exists; teardown code asks this so that it never brings the
    // log back to life (which would truncate the run's file) after it was destroyed.
    static bool Exists();

    void WriteLine(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // The time stamp for a moment of local time: "Www Mmm DD hh:mm:ss YYYY".
    static std::string FormatTimeStamp(long long wallSeconds);

    // While one lives, the log's lines gather in memory and are written when the last one
    // ends (or as each 64 KiB fills): the file ends up with the very same bytes in far fewer
    // writes. A kill while one lives loses the lines it holds.
    class HeldLines {
    public:
        HeldLines();
        ~HeldLines();
        HeldLines(const HeldLines&) = delete;
        HeldLines& operator=(const HeldLines&) = delete;
    };

private:
    LogFile() = default;
    ~LogFile();
    LogFileImpl impl_;
};
