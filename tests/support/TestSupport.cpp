// TestSupport.cpp: temporary folders and clock scopes for the tests.
#include "tests/support/TestSupport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/RandomGenerator.h"
#include "platform/System.h"

// Gives each test its own program folder, clock and random seed, and puts the shared settings back
// through destructors. The folder's path becomes the process-wide program folder while the object
// lives, and the file helpers put that path, with its closing slash, before the names they get.
// WaitUntil and SourceDir stand apart from this state.
TempProgramFolder::TempProgramFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string templ = std::string(base && *base ? base : "/tmp") + "/korubi-test-XXXXXX";
    std::vector<char> buffer(templ.begin(), templ.end());
    buffer.push_back('\0');
    char* made = mkdtemp(buffer.data());
    path_ = std::string(made ? made : "/tmp") + "/";
    kit::SetProgramFolder(path_);
}

TempProgramFolder::~TempProgramFolder() {
    kit::SetProgramFolder("");
    // With an error code remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempProgramFolder::WriteText(const std::string& name, const std::string& text) const {
    std::ofstream(path_ + name, std::ios::binary) << text;
}

void TempProgramFolder::WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(path_ + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A missing file gives an empty vector, the same as an empty file; Exists tells them apart.
std::vector<uint8_t> TempProgramFolder::ReadBytes(const std::string& name) const {
    std::ifstream in(path_ + name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string TempProgramFolder::ReadText(const std::string& name) const {
    std::ifstream in(path_ + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempProgramFolder::Exists(const std::string& name) const { return kit::FileExists(path_ + name); }

void TempProgramFolder::MakeFolder(const std::string& name) const {
    // Creates missing parent folders too, and accepts a folder that is already there.
    std::filesystem::create_directories(path_ + name);
}

FakeClockScope::FakeClockScope() { kit::SetClock(&clock); }
// The clock is a member, so it is uninstalled here before it is destroyed.
FakeClockScope::~FakeClockScope() { kit::SetClock(nullptr); }

GameTestBase::GameTestBase() { kit::RandomGenerator::Seed(12345); }

bool WaitUntil(const std::function<bool()>& holds, int ceilingSeconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(ceilingSeconds);
    while (!holds()) {
        // Asks once more at the deadline, so a condition met during the last sleep still counts.
        if (std::chrono::steady_clock::now() >= until) return holds();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::string SourceDir() {
    const char* source = std::getenv("KORUBI_SOURCE_DIR");
    // An empty variable counts as unset.
    return source && *source ? source : KORUBI_BUILT_FROM;
}
