// System.h: the program folder, files and the settings-file reader over POSIX.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kit {

// The folder of the running program with a trailing '/'. Found from /proc/self/exe
// unless a test has pointed it elsewhere.
const std::string& ProgramFolder();
// Points the program folder at another place (tests use a temporary folder); "" restores it.
void SetProgramFolder(const std::string& folder);

// Why a file write failed: the system call that refused and its errno.
struct FileError {
    int code = 0;            // errno; 0 when nothing failed
    const char* call = "";   // "open", "write", "fsync", "close" or "rename"
};

// Replaces the file at path by the given bytes: a temporary file in the same folder is
// written, checked, flushed to disk and renamed over the target. On any failure the old
// file is left as it was, false comes back and error (when given) says why.
bool WriteFileAtomic(const std::string& path, const void* data, size_t size);
bool WriteFileAtomic(const std::string& path, const std::vector<const void*>& parts,
                     const std::vector<size_t>& sizes, FileError* error = nullptr);

// Tests make the file writes meet a full disk or a read-only folder with this: it is asked
// before each system call of WriteFileAtomic with the call's name and the file's path, and
// a non-zero answer makes that call fail with it as errno. Null: no faults.
using FileFault = std::function<int(const char* call, const std::string& path)>;
void SetFileFault(FileFault fault);

// Reads a whole file, or only its first maxBytes; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes = SIZE_MAX);
bool FileExists(const std::string& path);
void RemoveFile(const std::string& path);

// An integer key of an ini-style file with GetPrivateProfileInt semantics: the default
// when the file, section or key is missing; section and key match without case; the
// value's leading decimal digits (with an optional sign) are read, other text gives 0.
int ReadIniInteger(const std::string& path, const std::string& section, const std::string& key,
                   int defaultValue);
// The text of a key (blanks around it trimmed), with the same lookup; the default when
// the file, section or key is missing.
std::string ReadIniString(const std::string& path, const std::string& section, const std::string& key,
                          const std::string& defaultValue);

// The left mouse button's real state; the window backend installs the query.
bool LeftButtonDown();
void SetLeftButtonQuery(std::function<bool()> query);

}  // namespace kit
