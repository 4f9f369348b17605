// LogFile.h: the run's diary, brcLog.txt in the program folder, started afresh each run.
#pragma once
#include <cstdarg>
#include <string>

// Each line goes to the file in one write of its own, with no buffer in the process: the
// file is plain text of exactly the lines written at every moment, and a crash or a kill
// right after a line still leaves that line in the file.
class LogFileImpl {
public:
    ~LogFileImpl();
    void WriteLineV(const char* format, va_list args);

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

private:
    LogFile() = default;
    ~LogFile();
    LogFileImpl impl_;
};
