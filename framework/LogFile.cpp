// LogFile.cpp: one line per call: local time stamp, ": ", the text.
#include "framework/LogFile.h"

#include <ctime>
#include <set>

#include "framework/ApplicationBase.h"
#include "platform/Clock.h"

namespace {
LogFile* g_log = nullptr;
const char* const kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
}  // namespace

LogFileImpl::~LogFileImpl() {
    if (file) std::fclose(file);
}

bool LogFileImpl::Open() {
    if (file) return true;
    std::string path = fileName.empty() ? std::string(ExePath("brcLog.txt")) : fileName;
    // A run starts its log afresh once. A log made again later in the same run (a line
    // written during teardown) appends instead of wiping what the run wrote.
    static std::set<std::string> startedThisRun;
    bool fresh = !append && startedThisRun.count(path) == 0;
    file = std::fopen(path.c_str(), fresh ? "w" : "a");
    if (file) startedThisRun.insert(path);
    return file != nullptr;
}

void LogFileImpl::WriteLineV(const char* format, va_list args) {
    if (!Open()) return;
    if (timeStamp) {
        std::string stamp = LogFile::FormatTimeStamp(kit::GetClock().WallSeconds());
        std::fprintf(file, "%s: ", stamp.c_str());
    }
    std::vfprintf(file, format, args);
    std::fputs("\n", file);
}

LogFile* LogFile::Instance() {
    if (!g_log) g_log = new LogFile();
    return g_log;
}

void LogFile::DestroyInstance() {
    delete g_log;
    g_log = nullptr;
}

bool LogFile::Exists() { return g_log != nullptr; }

void LogFile::WriteLine(const char* format, ...) {
    va_list args;
    va_start(args, format);
    impl_.WriteLineV(format, args);
    va_end(args);
}

std::string LogFile::FormatTimeStamp(long long wallSeconds) {
    std::time_t t = static_cast<std::time_t>(wallSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    char text[64];
    std::snprintf(text, sizeof text, "%s %s %02d %02d:%02d:%02d %04d", kWeekdays[tm.tm_wday % 7],
                  kMonths[tm.tm_mon % 12], tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_year + 1900);
    return text;
}
