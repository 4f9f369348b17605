// VillagerManager.cpp: the tribe's singleton, its construction and the small queries.
#include "island/VillagerManager.h"

#include <algorithm>

#include "core/GameState.h"
#include "framework/ApplicationBase.h"
#include "framework/FrameGridImage.h"
#include "framework/Image.h"
#include "framework/TiledImage.h"

namespace {
VillagerManager* g_manager = nullptr;
}

VillagerManager* VillagerManager::Instance() {
    if (!g_manager) g_manager = new VillagerManager();
    return g_manager;
}

void VillagerManager::DestroyInstance() {
    // The game state must not keep pointing at a tribe that is gone: a later save would
    // pack freed memory.
    if (GameState::Exists() && GameState::Instance()->villagerManager == g_manager)
        GameState::Instance()->villagerManager = nullptr;
    delete g_manager;
    g_manager = nullptr;
}

bool VillagerManager::Exists() { return g_manager != nullptr; }

VillagerManager::VillagerManager() {
    femaleHeadSheet = new FrameGridImage("female_heads.png", 7, 20);
    femaleBodySheet = new TiledImage("female_bodies", ".png", 2, 2, 32, 20);
    femaleActionSheet = new TiledImage("female_actions", ".png", 1, 2, 9, 20);
    maleHeadSheet = new FrameGridImage("male_heads.png", 7, 20);
    maleBodySheet = new TiledImage("male_bodies", ".png", 2, 2, 32, 20);
    maleActionSheet = new TiledImage("male_actions", ".png", 1, 2, 9, 20);
    shadowImage = new Image("peep_shadow1.png");
    focusCircleImage = new Image("focus_circle.png");
    carryingSheet = new FrameGridImage("carrying.png", 15, 1);
    skeletonSheet = new FrameGridImage("skelly.png", 4, 1);
    rippleSheet = new FrameGridImage("ripple.png", 4, 1);
    portraitHeadColumn = 2;
    for (int slot = 0; slot < kVillagerSlots; ++slot) {
        drawOrder[slot] = slot;
        villagers[slot].exists = false;
        ClearSteps(slot);
    }
    frameCounter = 0;
}

VillagerManager::~VillagerManager() {
    delete femaleHeadSheet;
    delete femaleBodySheet;
    delete femaleActionSheet;
    delete maleHeadSheet;
    delete maleBodySheet;
    delete maleActionSheet;
    delete shadowImage;
    delete focusCircleImage;
    delete carryingSheet;
    delete skeletonSheet;
    delete rippleSheet;
}

int VillagerManager::FirstFreeSlot() const {
    for (int slot = 0; slot < kVillagerSlots; ++slot)
        if (!villagers[slot].exists) return slot;
    return -1;
}

void VillagerManager::AddSkill(int slot, SkillType skillType, int delta) {
    if (!IsSlot(slot)) return;
    int32_t* skill = villagers[slot].Skill(skillType);
    if (!skill) return;
    *skill = std::clamp(*skill + delta, 0, 100);
}

bool VillagerManager::Likes(int slot, TasteWord word) const {
    if (!IsSlot(slot)) return false;
    const int32_t* likes = villagers[slot].likes;
    return std::find(likes, likes + 4, static_cast<int32_t>(word)) != likes + 4;
}

bool VillagerManager::Dislikes(int slot, TasteWord word) const {
    if (!IsSlot(slot)) return false;
    const int32_t* dislikes = villagers[slot].dislikes;
    return std::find(dislikes, dislikes + 4, static_cast<int32_t>(word)) != dislikes + 4;
}

int VillagerManager::RandomLivingVillager(bool adultsOnly) const {
    int gathered[kVillagerSlots];
    int count = 0;
    for (int slot = 0; slot < kVillagerSlots; ++slot) {
        const Villager& v = villagers[slot];
        if (v.IsAlive() && (!adultsOnly || v.age >= kChildAge)) gathered[count++] = slot;
    }
    if (count == 0) return -1;
    return gathered[Random(count)];
}

int VillagerManager::RandomLivingChild() const {
    int gathered[kVillagerSlots];
    int count = 0;
    for (int slot = 0; slot < kVillagerSlots; ++slot) {
        const Villager& v = villagers[slot];
        if (v.IsAlive() && v.age < kChildAge) gathered[count++] = slot;
    }
    if (count == 0) return -1;
    return gathered[Random(count)];
}

Point VillagerManager::Position(int slot) const {
    if (!IsSlot(slot)) return Point();
    return Point(villagers[slot].x, villagers[slot].y);
}

void VillagerManager::SortDrawOrder() {
    for (int pass = kVillagerSlots - 1; pass >= 1; --pass) {
        for (int j = 0; j < pass; ++j) {
            const Villager& a = villagers[drawOrder[j]];
            const Villager& b = villagers[drawOrder[j + 1]];
            if (a.held || !b.exists || (a.y > b.y && !b.held && a.IsAlive()))
                std::swap(drawOrder[j], drawOrder[j + 1]);
        }
    }
}
