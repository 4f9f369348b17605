// VillageViewScene.cpp: the village-view benchmarks' folder, clock, display and teardown.
#include "bench/VillageViewScene.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "framework/ApplicationBase.h"
#include "framework/Display.h"
#include "framework/Image.h"
#include "platform/RandomGenerator.h"
#include "platform/System.h"
#include "tests/support/GameSingletons.h"
#include "view/MainGameScreen.h"

#ifndef KORUBI_SOURCE_DIR
#define KORUBI_SOURCE_DIR "."
#endif

namespace {

// A fresh folder whose images/ and sounds/ are those of the source tree (KORUBI_SOURCE_DIR
// in the environment, else the one the benchmarks were built from); the source tree itself
// when no folder can be made.
std::string ProgramFolder() {
    const char* source = std::getenv("KORUBI_SOURCE_DIR");
    const std::string root =
        std::filesystem::weakly_canonical(source ? source : KORUBI_SOURCE_DIR).string() + "/";
    char pattern[] = "/tmp/korubi-bench-XXXXXX";
    const char* folder = mkdtemp(pattern);
    if (!folder) return root;
    const std::string path = std::string(folder) + "/";
    for (const char* data : {"images", "sounds"}) {
        if (symlink((root + data).c_str(), (path + data).c_str()) == 0) continue;
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
        return root;
    }
    return path;
}

}  // namespace

VillageViewScene::VillageViewScene() {
    kit::SetClock(&clock);
    kit::RandomGenerator::Seed(11);
    folder = ProgramFolder();
    kit::SetProgramFolder(folder);
    Display::CreateHeadless(800, 600);
    ApplicationBase::Header().clockOrigin = static_cast<int32_t>(clock.wallSeconds - 200000);
}

VillageViewScene::~VillageViewScene() {
    if (view && view->IsActive()) view->SetActive(false);
    delete view;
    DestroyGameSingletons();
    kit::SetProgramFolder("");
    kit::SetClock(nullptr);
    // Only a folder of our own goes, never the source tree.
    if (folder.rfind("/tmp/korubi-bench-", 0) == 0) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
}

bool VillageViewScene::HasPictures() const {
    return view && view->panelImage->GetWidth() == 800 && view->mapTiles.GetTile(0, 0)->GetWidth() > 0;
}
