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

namespace {
// A villager's place in the draw order with the four values the order is decided by.
struct DrawItem {
    int32_t y;
    int32_t slot;
    bool held, exists, alive;
};

// The order's rule: whether the pair (a, b), a drawn first, trades places.
inline bool TradesPlaces(const DrawItem& a, const DrawItem& b) {
    return a.held || !b.exists || (a.y > b.y && !b.held && a.alive);
}
}  // namespace

// The order is exactly the one of the plain bubble sort in 255 passes (pass p compares the
// pairs 0..p), whose rule is not a strict ordering, so no library sort can stand in for it.
// What makes the passes cheap: the free slots gathered at the front only ever trade places
// among themselves, so each pass just turns that run by one (a ring, O(1)); the passes that
// end inside the run, all at the end, together reverse its first part; and once the rest
// stops changing, a pass costs nothing more than the turn.
void VillagerManager::SortDrawOrder() {
    constexpr int n = kVillagerSlots;
    DrawItem items[n];  // positions from the end of the run on
    for (int i = 0; i < n; ++i) {
        const Villager& v = villagers[drawOrder[i]];
        items[i] = DrawItem{v.y, drawOrder[i], v.held, v.exists, v.IsAlive()};
    }
    DrawItem ring[2 * n + 2];  // the run: positions 0..runLength - 1 are ring[head + i]
    int head = 0;
    int runLength = 0;
    bool settled = false;  // the last full look at the rest traded nothing
    int pass = n - 1;
    for (; pass >= 1; --pass) {
        while (runLength < n && !items[runLength].exists) {
            ring[head + runLength] = items[runLength];
            ++runLength;
        }
        int j = 0;  // where the carried element stands
        DrawItem carried = items[0];
        if (runLength == 0 && settled) break;  // no later pass trades anything
        if (runLength > 0) {
            if (pass < runLength - 1) break;  // from here on every pass ends inside the run
            // Through the run the first free slot trades with each one behind it.
            DrawItem c = ring[head++];
            j = runLength;
            if (pass == runLength - 1) {
                ring[head + runLength - 1] = c;
                continue;
            }
            if (c.held) {  // a stale hold carries it on out of the run
                items[runLength - 1] = items[runLength];
                carried = c;
                --runLength;
                settled = false;
            } else {
                ring[head + runLength - 1] = c;
                if (settled) continue;
                carried = items[runLength];
            }
        }
        bool traded = false;
        for (; j < pass; ++j) {
            const DrawItem next = items[j + 1];
            if (TradesPlaces(carried, next)) {
                items[j] = next;
                traded = true;
            } else {
                items[j] = carried;
                carried = next;
            }
        }
        items[pass] = carried;
        settled = !traded;
    }
    // Passes 1..pass only turn the front of the run: together they reverse its first
    // pass + 1 places.
    if (pass >= 1 && runLength > 0) std::reverse(ring + head, ring + head + pass + 1);
    for (int i = 0; i < n; ++i) drawOrder[i] = i < runLength ? ring[head + i].slot : items[i].slot;
}
