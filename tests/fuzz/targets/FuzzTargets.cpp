// FuzzTargets.cpp: the targets by the names of their corpus folders.
#include "tests/fuzz/targets/FuzzTargets.h"

#include <cstring>

FuzzTarget FindFuzzTarget(const char* name) {
    // A new target needs a row here, named exactly as its corpus folder, because the replay test
    // uses one string for both.
    static constexpr struct {
        const char* name;
        FuzzTarget target;
    } kTargets[] = {
        {"save_file", FuzzSaveFile},
        {"settings_file", FuzzSettingsFile},
        {"picture_file", FuzzPictureFile},
        {"score_reply", FuzzScoreReply},
        {"event_text", FuzzEventText},
    };
    // A null name matches no row.
    for (const auto& t : kTargets)
        if (name && std::strcmp(name, t.name) == 0) return t.target;
    return nullptr;
}
