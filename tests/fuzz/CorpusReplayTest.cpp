// CorpusReplayTest.cpp: every file of tests/fuzz/corpus/<target>/ (the seeds and each
// input a fuzz run once found a fault with) goes through its target again, so a mended
// fault stays mended in every build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/targets/FuzzTargets.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

fs::path CorpusFolder(const std::string& target) {
    return fs::path(SourceDir()) / "tests" / "fuzz" / "corpus" / target;
}

std::vector<fs::path> CorpusFiles(const std::string& target) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(CorpusFolder(target), ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

class CorpusReplayTest : public ::testing::TestWithParam<const char*> {};

TEST_P(CorpusReplayTest, EveryCorpusFileGoesThroughItsTarget) {
    const FuzzTarget target = FindFuzzTarget(GetParam());
    ASSERT_NE(target, nullptr);
    const std::vector<fs::path> files = CorpusFiles(GetParam());
    ASSERT_FALSE(files.empty()) << "no corpus in " << CorpusFolder(GetParam());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        std::ifstream in(file, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The target sees the whole file, or the replay would check another input.
        ASSERT_EQ(bytes.size(), fs::file_size(file));
        // The check is the target's own: a fault (a failed check, a sanitizer report, a
        // crash) aborts the program, with the file's name on stderr just before.
        std::fprintf(stderr, "replaying %s\n", file.filename().c_str());
        target(bytes.data(), bytes.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplayTest,
                         ::testing::Values("save_file", "settings_file", "picture_file", "score_reply",
                                           "event_text"),
                         [](const ::testing::TestParamInfo<const char*>& target) { return std::string(target.param); });

}  // namespace
