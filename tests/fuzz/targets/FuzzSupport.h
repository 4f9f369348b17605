// FuzzSupport.h: what the fuzz targets share: one temporary program folder and a fake
// clock for the whole process, a fresh game for each input, and a check that stops the
// run with its reason.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Clock.h"

// The process-wide world of the targets; each input begins with Reset.
class FuzzWorld {
public:
    static FuzzWorld& Get();
    // The clock back at its start, the random stream seeded, the log and every game
    // singleton gone, the program folder emptied of saves, settings and the
    // targets' own pictures (fuzz.*).
    void Reset();
    // Destroys every game singleton (the log last).
    void TearDown();
    // Writes a file of the program folder (name may hold "images/").
    void WriteFile(const std::string& name, const uint8_t* data, size_t size) const;
    // Copies a picture of the project's generated images into the images folder; Reset
    // keeps it.
    void CopySourceImage(const std::string& name) const;
    const std::string& Folder() const { return folder_; }
    kit::FakeClock clock;

private:
    FuzzWorld();
    std::string folder_;  // with trailing '/'
};

// Tears the game down when an input is done, however the target returns.
class FuzzInput {
public:
    FuzzInput() { FuzzWorld::Get().Reset(); }
    ~FuzzInput() { FuzzWorld::Get().TearDown(); }
    FuzzInput(const FuzzInput&) = delete;
    FuzzInput& operator=(const FuzzInput&) = delete;
    FuzzWorld& world = FuzzWorld::Get();
};

// Prints where and what failed, then aborts, so that libFuzzer keeps the input.
[[noreturn]] void FuzzFail(const char* file, int line, const char* what);
#define FUZZ_CHECK(condition)                                         \
    do {                                                              \
        if (!(condition)) FuzzFail(__FILE__, __LINE__, #condition);   \
    } while (0)

// Reads the input from the front: the bytes a target takes decisions from.
class FuzzBytes {
public:
    FuzzBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    // The next byte; 0 once the bytes are used up.
    uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    size_t Remaining() const { return size_ - pos_; }
    const uint8_t* Rest() const { return data_ + pos_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};
