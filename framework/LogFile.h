// LogFile.h: the run's diary, brcLog.txt in the program folder, started afresh each run.
#pragma once
#include <cstdarg>
#include <cstdio>
#include <string>

class LogFileImpl {
public:
    ~LogFileImpl();
    void WriteLineV(const char* format, va_list args);

    FILE* file = nullptr;
    bool timeStamp = true;
    std::string fileName;  // empty: the default file beside the program
    bool append = false;

private:
    bool Open();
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
    LogFileImpl impl_;
};
