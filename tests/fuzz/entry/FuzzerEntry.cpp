// FuzzerEntry.cpp: the libFuzzer entry of one target; the build names the target
// (KORUBI_FUZZ_TARGET, a corpus folder's name) for each program made from this file.
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/targets/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzTarget target = [] {
        FuzzTarget found = FindFuzzTarget(KORUBI_FUZZ_TARGET);
        if (!found) {
            std::fprintf(stderr, "no fuzz target named %s\n", KORUBI_FUZZ_TARGET);
            std::abort();
        }
        return found;
    }();
    return target(data, size);
}
