// ApplicationBase.h: the application object the game state derives from: asset folders,
// save-file paths and container, the game clock; plus Random, the settings reader and paths.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/RandomGenerator.h"

// The 12 bytes in front of every save file (little-endian on disk).
struct SaveHeader {
    char magic[4];        // "brcg", no terminator
    int32_t clockOrigin;  // wall-clock second from which the game clock counts
    int32_t recordSize;   // length of the record that follows
};
static_assert(sizeof(SaveHeader) == 12);

class ApplicationBase {
public:
    ApplicationBase();
    virtual ~ApplicationBase();

    virtual const char* GetImagePath(const char* name);
    virtual const char* GetSoundPath(const char* name);
    virtual const char* GetSavePath(int slot);
    virtual const char* GetTitle() = 0;
    virtual const char* GetSaveBaseName() = 0;
    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
    virtual int GetBitDepth() = 0;
    virtual int GetFrameRate() { return 30; }
    virtual bool ReservedQuery() { return true; }
    virtual bool IsWindowed() = 0;
    virtual bool Load(int slot) = 0;
    virtual bool Save(int slot) = 0;

    // The one application object, or null before it exists.
    static ApplicationBase* Get();

    // A write that fails is logged with the file's name and the system's reason, and
    // printed on stderr; the earlier file stays as it was.
    bool WriteSave(const void* data, int size, int slot);
    bool ReadSave(void* data, int size, int slot);
    void DeleteSave(int slot);
    int32_t ElapsedSeconds();

    // The process-wide header: its origin is the game clock's origin.
    static SaveHeader& Header();

    // The system's error code (errno) of the first save write that failed since the last
    // call, 0 when every write since then went well; the next call starts afresh.
    int TakeSaveError();

    bool folderChecked = false;
    bool useParentFolder = false;

private:
    int saveError = 0;
    const char* AssetPath(const char* folder, const char* name);
};

// A random integer in 0..n-1; 0 when n is 0 (or negative).
inline int Random(int n) { return n <= 0 ? 0 : kit::RandomGenerator::Next() % n; }

// An integer key of section "brc" of the settings file beside the program.
int ReadIniInt(const char* key, int defaultValue, const char* fileName);

// The program folder with its trailing separator, copied into buffer (always terminated).
void GetExeFolder(char* buffer, size_t size);
// The program folder followed by name, in a framework buffer the next path request reuses.
const char* ExePath(const char* name);
