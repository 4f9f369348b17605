// ApplicationBase.cpp: asset folders, the save container and the game clock.
#include "framework/ApplicationBase.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "framework/LogFile.h"
#include "platform/Clock.h"
#include "platform/RandomGenerator.h"
#include "platform/System.h"

namespace {

ApplicationBase* g_application = nullptr;
SaveHeader g_header = {{'b', 'r', 'c', 'g'}, 0, 0};
// Every path request writes here, so a returned path lasts until the next request.
std::string g_pathBuffer;

void PutInt32(uint8_t* p, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    p[0] = static_cast<uint8_t>(u);
    p[1] = static_cast<uint8_t>(u >> 8);
    p[2] = static_cast<uint8_t>(u >> 16);
    p[3] = static_cast<uint8_t>(u >> 24);
}

int32_t GetInt32(const uint8_t* p) {
    uint32_t u = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                 (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    return static_cast<int32_t>(u);
}

// The wall clock as the int32 the file format holds; past 2038 it wraps, and every
// difference is taken modulo 2^32 so it stays right.
int32_t WallSeconds32() { return static_cast<int32_t>(static_cast<uint32_t>(kit::GetClock().WallSeconds())); }

}  // namespace

ApplicationBase::ApplicationBase() {
    g_application = this;
    g_header.clockOrigin = WallSeconds32();
    kit::RandomGenerator::Seed(static_cast<uint32_t>(kit::GetClock().WallSeconds()));
}

ApplicationBase::~ApplicationBase() {
    if (g_application == this) g_application = nullptr;
}

ApplicationBase* ApplicationBase::Get() { return g_application; }

SaveHeader& ApplicationBase::Header() { return g_header; }

const char* ApplicationBase::AssetPath(const char* folder, const char* name) {
    std::string relative = std::string(useParentFolder ? "../" : "") + folder + "/" + name;
    if (!folderChecked) {
        if (!kit::FileExists(kit::ProgramFolder() + relative)) {
            useParentFolder = true;
            relative = std::string("../") + folder + "/" + name;
        }
        folderChecked = true;
    }
    return ExePath(relative.c_str());
}

const char* ApplicationBase::GetImagePath(const char* name) { return AssetPath("images", name); }

const char* ApplicationBase::GetSoundPath(const char* name) { return AssetPath("sounds", name); }

const char* ApplicationBase::GetSavePath(int slot) {
    g_pathBuffer = kit::ProgramFolder() + GetSaveBaseName() + std::to_string(slot) + ".brc";
    return g_pathBuffer.c_str();
}

bool ApplicationBase::WriteSave(const void* data, int size, int slot) {
    if (size < 0 || (size > 0 && !data)) return false;
    g_header.recordSize = size;
    uint8_t header[12];
    std::memcpy(header, g_header.magic, 4);
    PutInt32(header + 4, g_header.clockOrigin);
    PutInt32(header + 8, g_header.recordSize);
    // Written beside the old file and renamed over it, so a failed save never costs the
    // previous good one.
    const std::string path = GetSavePath(slot);
    kit::FileError error;
    if (kit::WriteFileAtomic(path, {header, data}, {sizeof header, static_cast<size_t>(size)}, &error)) return true;
    if (saveError == 0) saveError = error.code;
    const char* reason = std::strerror(error.code);
    LogFile::Instance()->WriteLine("Could not save %s: %s (%s)", path.c_str(), reason, error.call);
    std::fprintf(stderr, "Could not save %s: %s (%s)\n", path.c_str(), reason, error.call);
    return false;
}

int ApplicationBase::TakeSaveError() {
    const int error = saveError;
    saveError = 0;
    return error;
}

bool ApplicationBase::ReadSave(void* data, int size, int slot) {
    if (size < 0) return false;
    std::vector<uint8_t> bytes;
    // Only the header and the record are read: a file that is far too long (a foreign or
    // hostile one) must not be taken into memory whole.
    if (!kit::ReadWholeFile(GetSavePath(slot), bytes, 12 + static_cast<size_t>(size))) return false;
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "brcg", 4) != 0) return false;
    if (GetInt32(bytes.data() + 8) != size) return false;
    if (bytes.size() < 12 + static_cast<size_t>(size)) return false;
    std::memcpy(data, bytes.data() + 12, static_cast<size_t>(size));
    std::memcpy(g_header.magic, bytes.data(), 4);
    g_header.clockOrigin = GetInt32(bytes.data() + 4);
    g_header.recordSize = GetInt32(bytes.data() + 8);
    return true;
}

void ApplicationBase::DeleteSave(int slot) { kit::RemoveFile(GetSavePath(slot)); }

int32_t ApplicationBase::ElapsedSeconds() {
    int32_t now = WallSeconds32();
    int32_t elapsed = static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(g_header.clockOrigin));
    if (elapsed < 0) {
        // The wall clock went back past the origin: the clock restarts from now.
        g_header.clockOrigin = now;
        return 0;
    }
    return elapsed;
}

int ReadIniInt(const char* key, int defaultValue, const char* fileName) {
    std::string path = kit::ProgramFolder() + fileName;
    if (path.size() >= 255) return defaultValue;
    return kit::ReadIniInteger(path, "brc", key, defaultValue);
}

void GetExeFolder(char* buffer, size_t size) {
    if (!buffer || size == 0) return;
    const std::string& folder = kit::ProgramFolder();
    size_t n = folder.size() < size - 1 ? folder.size() : size - 1;
    std::memcpy(buffer, folder.data(), n);
    buffer[n] = '\0';
}

const char* ExePath(const char* name) {
    g_pathBuffer = kit::ProgramFolder() + (name ? name : "");
    return g_pathBuffer.c_str();
}
