// System.cpp: POSIX file operations, the program folder and the ini reader.
#include "platform/System.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace kit {

namespace {

// Finds the program folder, replaces and reads whole files, and looks up ini values. A write runs
// from WriteFileAtomic through WriteAll, with Fault asked before each system call up to the rename
// so that a test can refuse it. Both ini readers share one lookup that scans the file anew on
// every call. The folder override and the two hooks are process-wide globals without a lock.
std::string g_overrideFolder;

std::string FindProgramFolder() {
    // readlink cuts a long path silently, so a result that fills the buffer is retried at twice
    // the size: 4096 bytes, then 8192.
    std::vector<char> buffer(4096);
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return "./";
        if (static_cast<size_t>(n) < buffer.size()) {
            std::string path(buffer.data(), static_cast<size_t>(n));
            size_t slash = path.rfind('/');
            // The slash is kept: "/opt/game/run" gives "/opt/game/".
            return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::function<bool()> g_leftButtonQuery;
FileFault g_fileFault;

// The fault a test has set for this call, as errno; 0 lets the call run.
int Fault(const char* call, const std::string& path) {
    if (!g_fileFault) return 0;
    const int code = g_fileFault(call, path);
    // The callers report errno, so an injected failure has to leave it as a real call would.
    if (code != 0) errno = code;
    return code;
}

// A write may take fewer bytes than asked: of 10 bytes with 4 taken, p moves on by 4 and 6 remain.
// An interrupted call is repeated, and the fault is asked again on each pass.
bool WriteAll(int fd, const void* data, size_t size, const std::string& path) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        if (Fault("write", path) != 0) return false;
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

std::string Lower(std::string s) {
    // The cast matters because tolower is undefined for most negative values, which a plain char
    // can hold.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Blank text gives "". isspace also covers '\r', so CRLF line ends are dropped.
std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

}  // namespace

const std::string& ProgramFolder() {
    static const std::string found = FindProgramFolder();
    return g_overrideFolder.empty() ? found : g_overrideFolder;
}

void SetProgramFolder(const std::string& folder) {
    g_overrideFolder = folder;
    if (!g_overrideFolder.empty() && g_overrideFolder.back() != '/') g_overrideFolder += '/';
}

bool WriteFileAtomic(const std::string& path, const void* data, size_t size) {
    return WriteFileAtomic(path, std::vector<const void*>{data}, std::vector<size_t>{size});
}

// Part i is written with sizes[i] bytes, so sizes needs at least as many entries as parts.
bool WriteFileAtomic(const std::string& path, const std::vector<const void*>& parts,
                     const std::vector<size_t>& sizes, FileError* error) {
    FileError failure;
    auto failed = [&failure](const char* call) {
        // Keeps the first failure only. EIO stands in for a zero errno, since code 0 means nothing
        // failed.
        if (failure.code == 0) failure = FileError{errno != 0 ? errno : EIO, call};
    };
    std::string temp = path + ".tmp";
    int fd = Fault("open", temp) != 0 ? -1 : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        failed("open");
        if (error) *error = failure;
        return false;
    }
    bool ok = true;
    for (size_t i = 0; ok && i < parts.size(); ++i) {
        ok = WriteAll(fd, parts[i], sizes[i], temp);
        if (!ok) failed("write");
    }
    if (ok && (Fault("fsync", temp) != 0 || ::fsync(fd) != 0)) {
        ok = false;
        failed("fsync");
    }
    // A full disk may only show at the close (network and some other file systems).
    const bool faultAtClose = Fault("close", temp) != 0;
    // The descriptor is closed even after a failed write or with a fault set, so it does not leak.
    // An earlier failure stays the reported one.
    if (::close(fd) != 0 || faultAtClose) {
        if (ok) failed("close");
        ok = false;
    }
    // Renaming comes after the flush and close, so the target name moves only to data already
    // checked.
    if (ok && (Fault("rename", path) != 0 || ::rename(temp.c_str(), path.c_str()) != 0)) {
        ok = false;
        failed("rename");
    }
    if (!ok) {
        ::unlink(temp.c_str());
        if (error) *error = failure;
        return false;
    }
    // Make the rename itself durable.
    size_t slash = path.rfind('/');
    // "saves/a.dat" gives "saves/" and a bare name gives ".". The new file is already in place, so
    // failures from here on are ignored.
    std::string dir = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

// When the open fails, out is untouched; after a read error it holds the bytes read so far. With
// maxBytes 100000 a large file is read as 65536 and then 34464 bytes.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    out.clear();
    uint8_t buffer[65536];
    size_t n;
    while (out.size() < maxBytes &&
           (n = std::fread(buffer, 1, std::min(sizeof buffer, maxBytes - out.size()), f)) > 0)
        out.insert(out.end(), buffer, buffer + n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

bool FileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

void RemoveFile(const std::string& path) { ::unlink(path.c_str()); }

// The trimmed text of a key of an ini-style file; false when the file, section or key is
// missing. Section and key match without case; the first match wins.
static bool FindIniValue(const std::string& path, const std::string& section, const std::string& key,
                         std::string& value) {
    std::ifstream in(path);
    if (!in) return false;
    const std::string wantSection = Lower(section);
    const std::string wantKey = Lower(key);
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        std::string t = Trim(line);
        if (t.empty() || t[0] == ';' || t[0] == '#') continue;
        if (t[0] == '[') {
            size_t close = t.find(']');
            // For "[ Video ]" close is 8, and the 7 characters between the brackets become
            // "video". A header without ']' ends the current section.
            inSection = close != std::string::npos && Lower(Trim(t.substr(1, close - 1))) == wantSection;
            continue;
        }
        if (!inSection) continue;
        // Splitting at the first '=' lets the value contain more of them: "a = b=c" gives "b=c".
        size_t eq = t.find('=');
        if (eq == std::string::npos || Lower(Trim(t.substr(0, eq))) != wantKey) continue;
        value = Trim(t.substr(eq + 1));
        return true;
    }
    return false;
}

int ReadIniInteger(const std::string& path, const std::string& section, const std::string& key,
                   int defaultValue) {
    std::string value;
    // A key that is present but empty gives 0, not the default.
    if (!FindIniValue(path, section, key, value)) return defaultValue;
    // Leading sign and digits only, saturating at the int range.
    size_t i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
    long long v = 0;
    for (; i < value.size() && std::isdigit(static_cast<unsigned char>(value[i])); ++i) {
        v = v * 10 + (value[i] - '0');
        // Capping at 2147483648 after each digit keeps v * 10 within long long and still lets
        // "-2147483648" through. "99999999999" ends as 2147483647.
        if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) v = -v;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    return static_cast<int>(v);
}

std::string ReadIniString(const std::string& path, const std::string& section, const std::string& key,
                          const std::string& defaultValue) {
    std::string value;
    // A key with no text after '=' gives "", not the default.
    return FindIniValue(path, section, key, value) ? value : defaultValue;
}

void SetFileFault(FileFault fault) { g_fileFault = std::move(fault); }

bool LeftButtonDown() { return g_leftButtonQuery ? g_leftButtonQuery() : false; }

void SetLeftButtonQuery(std::function<bool()> query) { g_leftButtonQuery = std::move(query); }

}  // namespace kit
