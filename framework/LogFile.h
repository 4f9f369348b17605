// LogFile.h: the run's diary, brcLog.txt in the program folder, started afresh each run.
#pragma once
#include <cstdarg>
#include <string>

// Each line goes straight into the file as it is written, with no buffer in the process, so
// a crash or a kill right after a line still leaves that line in the file. The file is
// written through a shared mapping of the part being filled (catch-ups log thousands of
// lines, and a system call for each cost more than the rest of the catch-up); where a file
// cannot be mapped, each line is one write of its own.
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
    // The end of what the log holds, and the mapped stretch of the file that is being filled
    // (reserved on disk first, so a full disk refuses the mapping instead of faulting).
    size_t end = 0;
    char* map = nullptr;
    size_t mapStart = 0, mapLength = 0;
    bool MapFor(size_t bytes);
    void Unmap();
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
