// ButterflyFlock.cpp: the flock's singleton. The flight itself is not built yet: the flock
// only remembers whether and where it was placed.
#include "island/ButterflyFlock.h"

namespace {
ButterflyFlock* g_flock = nullptr;
}

ButterflyFlock* ButterflyFlock::Instance() {
    if (!g_flock) g_flock = new ButterflyFlock();
    return g_flock;
}

void ButterflyFlock::DestroyInstance() {
    delete g_flock;
    g_flock = nullptr;
}

void ButterflyFlock::Reset() { placed = false; }

void ButterflyFlock::Place(bool island) {
    placed = true;
    onIsland = island;
}

void ButterflyFlock::UpdateOnIsland() {}
void ButterflyFlock::UpdateOnScreen(int, int) {}
void ButterflyFlock::SetAllStates(int, bool) {}
void ButterflyFlock::Draw() {}
