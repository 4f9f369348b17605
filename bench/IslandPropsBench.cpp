// IslandPropsBench.cpp: the island props' share of a village-view frame, with the game's
// generated pictures: IslandProps::Draw of a finished village at the camera position that
// shows the most prop pixels, the overview miniature, and the rebuild of the fullest list
// (144 props).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/GameState.h"
#include "framework/Display.h"
#include "framework/DisplayImpl.h"
#include "framework/FrameGridImage.h"
#include "framework/LogFile.h"
#include "island/IslandProps.h"
#include "island/VillagerManager.h"
#include "platform/System.h"
#include "tests/support/FullestVillage.h"

#ifndef KORUBI_SOURCE_DIR
#define KORUBI_SOURCE_DIR "."
#endif

namespace {

// The village view's island window on the screen.
constexpr int kWindowLeft = 205, kWindowTop = 5, kWindowRight = 795, kWindowBottom = 480;

// A temporary program folder whose images are the generated ones of the source tree, so
// that the log goes there and not into the sources.
class GeneratedImages {
public:
    GeneratedImages() {
        char pattern[] = "/tmp/korubi-bench-XXXXXX";
        if (const char* made = mkdtemp(pattern)) folder_ = made;
        const char* source = std::getenv("KORUBI_SOURCE_DIR");
        const std::string images = std::string(source ? source : KORUBI_SOURCE_DIR) + "/images";
        if (symlink(images.c_str(), (folder_ + "/images").c_str()) != 0) folder_.clear();
        kit::SetProgramFolder(folder_ + "/");
    }
    ~GeneratedImages() {
        LogFile::DestroyInstance();
        kit::SetProgramFolder("");
        if (folder_.empty()) return;
        unlink((folder_ + "/images").c_str());
        unlink((folder_ + "/brcLog.txt").c_str());
        rmdir(folder_.c_str());
    }

private:
    std::string folder_;
};

// The prop pixels the island window shows at a camera position (the area of each drawn
// frame inside the window; overlaps count twice, as they are drawn twice).
long VisiblePropPixels(const IslandProps& props, int cameraX, int cameraY) {
    long total = 0;
    for (int i = 0; i < props.Count(); ++i) {
        const Prop& p = props.At(i);
        const int w = p.frame == -1 ? p.image->GetWidth() : p.image->frameWidth;
        const int h = p.frame == -1 ? p.image->GetHeight() : p.image->frameHeight;
        const int left = std::max(p.x - cameraX, kWindowLeft), right = std::min(p.x - cameraX + w, kWindowRight);
        const int top = std::max(p.y - cameraY, kWindowTop), bottom = std::min(p.y - cameraY + h, kWindowBottom);
        if (right > left && bottom > top) total += static_cast<long>(right - left) * (bottom - top);
    }
    return total;
}

// The singletons a benchmark draws with, made from the generated pictures.
struct PropsScene {
    explicit PropsScene(void (*village)(GameState&)) {
        village(game);
        props.Rebuild();
    }
    ~PropsScene() {
        IslandProps::DestroyInstance();
        VillagerManager::DestroyInstance();
        GameState::DestroyInstance();
        Display::DestroyInstance();
    }
    // In this order: the props take the display and load from the program folder.
    GeneratedImages data;
    Display* display = Display::CreateHeadless(800, 600);
    GameState& game = *GameState::Instance();
    IslandProps& props = *IslandProps::Instance();
};

void BM_IslandPropsDrawFinishedVillage(benchmark::State& state) {
    PropsScene scene(MakeFinishedVillage);
    IslandProps& props = scene.props;

    // The camera's whole range, in steps of 5 pixels.
    long best = -1;
    int bestX = 0, bestY = 0;
    for (int y = -5; y <= 1205; y += 5)
        for (int x = -205; x <= 885; x += 5) {
            const long pixels = VisiblePropPixels(props, x, y);
            if (pixels > best) {
                best = pixels;
                bestX = x;
                bestY = y;
            }
        }
    scene.game.cameraX = bestX;
    scene.game.cameraY = bestY;

    for (auto _ : state) {
        scene.display->SetClipRect(kWindowLeft, kWindowTop, kWindowRight, kWindowBottom);
        props.Draw();
        scene.display->ResetClipRect();
        benchmark::DoNotOptimize(scene.display->GetImpl()->backBuffer->pixels.data());
    }
    state.counters["props"] = props.Count();
    state.counters["cameraX"] = bestX;
    state.counters["cameraY"] = bestY;
    state.counters["propPixels"] = static_cast<double>(best);
}
BENCHMARK(BM_IslandPropsDrawFinishedVillage)->Unit(benchmark::kMicrosecond);

void BM_IslandPropsDrawOnOverview(benchmark::State& state) {
    PropsScene scene(MakeFinishedVillage);
    for (auto _ : state) {
        scene.display->SetClipRect(190, 62, 608, 482);
        scene.props.DrawOnOverview();
        scene.display->ResetClipRect();
        benchmark::DoNotOptimize(scene.display->GetImpl()->backBuffer->pixels.data());
    }
    state.counters["props"] = scene.props.Count();
}
BENCHMARK(BM_IslandPropsDrawOnOverview)->Unit(benchmark::kMicrosecond);

void BM_IslandPropsRebuildFullest(benchmark::State& state) {
    PropsScene scene(MakeFullestVillage);
    for (auto _ : state) {
        scene.props.Rebuild();
        benchmark::DoNotOptimize(scene.props.props);
    }
    state.counters["props"] = scene.props.Count();
}
BENCHMARK(BM_IslandPropsRebuildFullest)->Unit(benchmark::kMicrosecond);

}  // namespace
