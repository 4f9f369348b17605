// FuzzSupport.cpp: the targets' shared world: program folder, clock and teardown.
#include "tests/fuzz/targets/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/RandomGenerator.h"
#include "platform/System.h"
#include "tests/support/GameSingletons.h"

namespace {

// Reset puts the wall clock back to this value, so time-dependent code sees the same start for
// each input.
constexpr int64_t kStartWallSeconds = 1'700'000'000;

// Removes the program folder when the process ends normally.
struct FolderRemover {
    std::string path;
    ~FolderRemover() {
        if (path.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

}  // namespace

FuzzWorld& FuzzWorld::Get() {
    // Built on the first call, so the temporary folder exists only once something asks for the
    // world.
    static FuzzWorld world;
    return world;
}

FuzzWorld::FuzzWorld() {
    const char* base = std::getenv("TMPDIR");
    std::string templ = std::string(base && *base ? base : "/tmp") + "/korubi-fuzz-XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> buffer(templ.begin(), templ.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) FuzzFail(__FILE__, __LINE__, "no temporary folder");
    folder_ = std::string(buffer.data()) + "/";
    std::filesystem::create_directories(folder_ + "images");
    // Static, so it outlives this constructor and removes the folder at exit; abort runs no static
    // destructors, so a failed check leaves the folder behind.
    static FolderRemover remover;
    remover.path = folder_;
    kit::SetProgramFolder(folder_);
    kit::SetClock(&clock);
}

void FuzzWorld::Reset() {
    // The old singletons go before the clock, random stream and files they may use are reset.
    TearDown();
    kit::SetProgramFolder(folder_);
    kit::SetClock(&clock);
    clock.wallSeconds = kStartWallSeconds;
    clock.monotonicMs = 0;
    kit::RandomGenerator::Seed(12345);
    std::error_code ec;
    // Only regular files directly in the folder go; the images subfolder stays.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec))
        if (entry.is_regular_file(ec)) std::filesystem::remove(entry.path(), ec);
    // rfind at position 0 is a prefix test: fuzz.png goes, brcarialbold.png stays.
    for (const auto& entry : std::filesystem::directory_iterator(folder_ + "images", ec))
        if (entry.path().filename().string().rfind("fuzz", 0) == 0) std::filesystem::remove(entry.path(), ec);
}

void FuzzWorld::TearDown() { DestroyGameSingletons(); }

void FuzzWorld::WriteFile(const std::string& name, const uint8_t* data, size_t size) const {
    FILE* f = std::fopen((folder_ + name).c_str(), "wb");
    if (!f) FuzzFail(__FILE__, __LINE__, "cannot write into the program folder");
    // An empty input skips fwrite, whose data may be null, and still leaves an empty file.
    if (size > 0 && std::fwrite(data, 1, size, f) != size) FuzzFail(__FILE__, __LINE__, "short write");
    std::fclose(f);
}

void FuzzWorld::CopySourceImage(const std::string& name) const {
    std::error_code ec;
    // Overwriting matters because the copy survives Reset and the next input may ask for it again.
    std::filesystem::copy_file(std::string(KORUBI_SOURCE_DIR) + "/images/" + name, folder_ + "images/" + name,
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) FuzzFail(__FILE__, __LINE__, "a generated picture is missing (tools/generate-data.sh)");
}

void FuzzFail(const char* file, int line, const char* what) {
    std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, what);
    std::fflush(stderr);
    std::abort();
}
