// VillageViewScene.h: what the village-view frame benchmarks share: the fake clock with the
// game clock at 200000 seconds, the generator seeded with 11, a program folder of their own
// (for the log and saves) with the game's generated images/ and sounds/ linked in, and a
// headless 800 x 600 display. The benchmark builds its village and the view; the scene
// deletes the view and every singleton again.
#pragma once
#include <string>

#include "platform/Clock.h"

class MainGameScreen;

class VillageViewScene {
public:
    VillageViewScene();
    ~VillageViewScene();
    VillageViewScene(const VillageViewScene&) = delete;
    VillageViewScene& operator=(const VillageViewScene&) = delete;

    // False when the generated pictures were not found: the panel and the map tiles are empty.
    bool HasPictures() const;

    kit::FakeClock clock;
    std::string folder;
    MainGameScreen* view = nullptr;  // made by the benchmark, deleted by the scene
};
