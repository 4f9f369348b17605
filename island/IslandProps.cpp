// IslandProps.cpp: the singleton. The prop list, its images and its drawing are still to
// come; until then a rebuild adds nothing.
#include "island/IslandProps.h"

namespace {
IslandProps* g_islandProps = nullptr;
}

IslandProps* IslandProps::Instance() {
    if (!g_islandProps) g_islandProps = new IslandProps();
    return g_islandProps;
}

void IslandProps::DestroyInstance() {
    delete g_islandProps;
    g_islandProps = nullptr;
}

bool IslandProps::Exists() { return g_islandProps != nullptr; }

void IslandProps::Rebuild() {}

void IslandProps::Draw() {}
