// DetailMeters.cpp: the meters' singleton; drawing them is not built yet.
#include "screens/DetailMeters.h"

namespace {
DetailMeters* g_meters = nullptr;
}

DetailMeters* DetailMeters::Instance() {
    if (!g_meters) g_meters = new DetailMeters();
    return g_meters;
}

void DetailMeters::DestroyInstance() {
    delete g_meters;
    g_meters = nullptr;
}

void DetailMeters::DrawMeter(int, int, int, int) {}
