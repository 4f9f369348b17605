// EffectManager.cpp: the effect table and its drawing are still to come; until then an
// effect is accepted and not shown.
#include "island/EffectManager.h"

namespace {
EffectManager* g_effectManager = nullptr;
}

EffectManager* EffectManager::Instance() {
    if (!g_effectManager) g_effectManager = new EffectManager();
    return g_effectManager;
}

void EffectManager::DestroyInstance() {
    delete g_effectManager;
    g_effectManager = nullptr;
}

bool EffectManager::AddFull(EffectKind, int32_t, int32_t, int32_t, bool, int32_t, int32_t) { return false; }
