// TestSupport.h: shared test fixtures: a temporary program folder, a fake clock, a seeded
// random stream, and small file helpers.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Clock.h"

// Makes a fresh temporary folder the program folder for its lifetime.
class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();
    const std::string& Path() const { return path_; }  // with trailing '/'
    std::string File(const std::string& name) const { return path_ + name; }
    void WriteText(const std::string& name, const std::string& text) const;
    void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) const;
    std::vector<uint8_t> ReadBytes(const std::string& name) const;
    std::string ReadText(const std::string& name) const;
    bool Exists(const std::string& name) const;
    void MakeFolder(const std::string& name) const;

private:
    std::string path_;
};

// The source tree (images/, sounds/, tools/): KORUBI_SOURCE_DIR when set, else the tree the
// tests were built from, so a test program also runs by hand outside ctest.
std::string SourceDir();

// Waits for what another thread or process does: looks every few milliseconds of real time
// until it holds, at most ceilingSeconds; whether it held. The ceiling only turns a fault
// into a failure instead of a hang, so it lies far beyond any machine's load.
bool WaitUntil(const std::function<bool()>& holds, int ceilingSeconds);

// Installs a fake clock for its lifetime.
class FakeClockScope {
public:
    FakeClockScope();
    ~FakeClockScope();
    kit::FakeClock clock;
};

// The usual fixture: temporary program folder, fake clock and a fixed random seed.
class GameTestBase : public ::testing::Test {
protected:
    GameTestBase();
    TempProgramFolder folder;
    FakeClockScope time;
};
