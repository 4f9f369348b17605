// LogFile.cpp: one line per call: local time stamp, ": ", the text.
#include "framework/LogFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <set>

#include "framework/ApplicationBase.h"
#include "platform/Clock.h"

namespace {
// Turns each WriteLine call into one finished line of text and hands it to the file descriptor
// without buffering in between. WriteLine passes its arguments to WriteLineV, which opens the file
// on first use, puts a cached time stamp in front, and lets AppendPlainFormat build the text, with
// AppendFormat as the fallback for other conversions. WriteAll then sends the line, newline
// included. The single LogFile is made by the first Instance call and lasts until DestroyInstance.
LogFile* g_log = nullptr;
const char* const kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
}  // namespace

LogFileImpl::~LogFileImpl() {
    if (fd >= 0) close(fd);
}

bool LogFileImpl::Open() {
    if (fd >= 0) return true;
    std::string path = fileName.empty() ? std::string(ExePath("brcLog.txt")) : fileName;
    // A run starts its log afresh once. A log made again later in the same run (a line
    // written during teardown) appends instead of wiping what the run wrote.
    static std::set<std::string> startedThisRun;
    // A path counts as started only after a successful open, so a failed first attempt still
    // truncates when a later line tries again.
    bool fresh = !append && startedThisRun.count(path) == 0;
    int flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (fresh ? O_TRUNC : 0);
    fd = open(path.c_str(), flags, 0644);
    if (fd < 0) return false;
    startedThisRun.insert(path);
    return true;
}

void LogFileImpl::WriteLineV(const char* format, va_list args) {
    // A failed open drops this line only; fd stays -1, so the next line tries to open again.
    if (!Open()) return;
    line.clear();
    if (timeStamp) {
        long long now = kit::GetClock().WallSeconds();
        if (now != stampSecond) {
            stamp = LogFile::FormatTimeStamp(now);
            stampSecond = now;
        }
        line += stamp;
        line += ": ";
    }
    // Reading arguments uses up a va_list, so the plain formatter gets a copy and args still
    // stands at the first argument for the fallback.
    va_list plain;
    va_copy(plain, args);
    const bool done = AppendPlainFormat(line, format, plain);
    va_end(plain);
    if (!done) AppendFormat(line, format, args);
    line += '\n';
    WriteAll(line.data(), line.size());
}

// Formatted straight into the kept buffer; only a line longer than any before is
// formatted a second time.
void LogFileImpl::AppendFormat(std::string& out, const char* format, va_list args) {
    const size_t head = out.size();
    out.resize(std::max<size_t>(out.capacity(), head + 256));
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(&out[head], out.size() - head, format, copy);
    va_end(copy);
    if (n < 0) n = 0;
    // vsnprintf returns the length without the terminator, hence >=. With head 26 and a buffer of
    // 282, a 300-character text gives 326, so the buffer grows to 327 and the text is formatted
    // again.
    if (head + static_cast<size_t>(n) >= out.size()) {
        out.resize(head + static_cast<size_t>(n) + 1);
        std::vsnprintf(&out[head], static_cast<size_t>(n) + 1, format, args);
    }
    out.resize(head + static_cast<size_t>(n));
}

bool LogFileImpl::AppendPlainFormat(std::string& out, const char* format, va_list args) {
    // The whole format is checked before anything is appended, so false leaves out untouched.
    // "%5d" fails on the '5', and a lone '%' at the end fails on the terminator, which keeps f + 2
    // inside the string.
    for (const char* f = std::strchr(format, '%'); f; f = std::strchr(f + 2, '%')) {
        const char c = f[1];
        if (c != 's' && c != 'd' && c != 'i' && c != 'x' && c != '%') return false;
    }
    // Enough for the longest results of a 32-bit value: "-2147483648" has 11 characters,
    // hexadecimal at most 8.
    char digits[16];
    for (const char* f = format; *f;) {
        const char* mark = std::strchr(f, '%');
        if (!mark) {
            out.append(f);
            break;
        }
        out.append(f, static_cast<size_t>(mark - f));
        switch (mark[1]) {
            case 's': {
                const char* text = va_arg(args, const char*);
                out.append(text ? text : "(null)");
                break;
            }
            case 'd':
            case 'i': {
                const auto end = std::to_chars(digits, digits + sizeof digits, va_arg(args, int)).ptr;
                out.append(digits, static_cast<size_t>(end - digits));
                break;
            }
            case 'x': {
                const auto end = std::to_chars(digits, digits + sizeof digits, va_arg(args, unsigned), 16).ptr;
                out.append(digits, static_cast<size_t>(end - digits));
                break;
            }
            // Only "%%" gets here, because the check above turned away all other conversions; it
            // takes no argument.
            default:
                out += '%';
                break;
        }
        f = mark + 2;
    }
    return true;
}

void LogFileImpl::WriteAll(const char* p, size_t left) {
    while (left > 0) {
        // write may accept only part of the line, so the loop goes on from the first unwritten
        // byte.
        ssize_t done = write(fd, p, left);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return;  // a full disk loses the line, never the game
        p += done;
        left -= static_cast<size_t>(done);
    }
}

LogFile* LogFile::Instance() {
    if (!g_log) g_log = new LogFile();
    return g_log;
}

LogFile::~LogFile() = default;

// Deleting the log closes its file through the LogFileImpl destructor. Clearing the pointer makes
// Exists false and lets a later Instance call build a new log.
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
    // tm_year counts from 1900, so 124 prints as 2024. The remainders keep the indexes inside the
    // two name tables.
    std::snprintf(text, sizeof text, "%s %s %02d %02d:%02d:%02d %04d", kWeekdays[tm.tm_wday % 7],
                  kMonths[tm.tm_mon % 12], tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_year + 1900);
    return text;
}
