// VillagerManager.cpp: the tribe's singleton.
#include "island/VillagerManager.h"

namespace {
VillagerManager* g_manager = nullptr;
}

VillagerManager* VillagerManager::Instance() {
    if (!g_manager) g_manager = new VillagerManager();
    return g_manager;
}

void VillagerManager::DestroyInstance() {
    delete g_manager;
    g_manager = nullptr;
}

void VillagerManager::LoadFromGameState() {}
void VillagerManager::StoreToGameState() {}
void VillagerManager::SettleAll() {}
