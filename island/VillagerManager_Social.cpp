// VillagerManager_Social.cpp: the activities of more than one villager or of the whole
// village: conversation and waiting for a partner, embracing, healing, going indoors after
// a courtship, burying the dead, school, the mushroom, and the celebrations.
//
// Pairs are held together only by place: the partner stands where the other walks to, and
// the mating and healing steps look for a standing villager there.
#include <cstring>

#include "core/GameState.h"
#include "framework/ApplicationBase.h"
#include "island/RegionMap.h"
#include "island/ScriptBuilder.h"
#include "island/VillagerManager.h"

namespace {

constexpr int kBrisk = 150;

constexpr int kSoundCough = 15;  // 15..17
constexpr int kSoundBush = 12;
constexpr int kSoundDirt = 20;

constexpr int kItemShovel = 11;
constexpr int kItemMushroom = 13;
constexpr int kItemSpecialMushroom = 14;

// The burial's closing result: books nothing.
constexpr WorkResult kBurialDone = static_cast<WorkResult>(12);

// Where each project's celebration gathers: x = x0 + xStep * Random(xCount), and y alike.
struct CelebrationBox {
    int area;
    int x0, xCount, xStep;
    int y0, yCount, yStep;
};
constexpr CelebrationBox kCelebrationBoxes[] = {
    {1, 1053, 38, 3, 213, 19, 3},      // Cave
    {2, 360, 19, 3, 306, 50, 3},       // Lagoon
    {3, 363, 76, 3, 1452, 27, 3},      // Beach
    {4, 1353, 74, 3, 861, 54, 3},      // Garden
    {5, 1053, 45, 3, 1305, 45, 3},     // Treasure
    {7, 345, 51, 3, 702, 22, 3},       // Idol
    {8, 1326, 69, 3, 1428, 24, 3},     // Temple
    {9, 834, 45, 3, 864, 30, 3},       // RightHut
    {10, 219, 57, 3, 972, 22, 3},      // TopLeftHut
    {11, 216, 55, 3, 1209, 23, 3},     // BottomLeftHut
    {12, 1264, 180, 1, 335, 100, 1},   // Cemetery
    {22, 771, 141, 1, 830, 110, 1},    // School
    {23, 982, 170, 1, 563, 36, 1},     // Well
    {28, 747, 270, 1, 595, 142, 1},    // HerbMastery
    {30, 1237, 164, 1, 1073, 111, 1},  // MagicFish
    {31, 521, 173, 1, 199, 92, 1},     // PlantOfLife
};

const CelebrationBox* FindCelebrationBox(int area) {
    for (const CelebrationBox& box : kCelebrationBoxes)
        if (box.area == area) return &box;
    return nullptr;
}

bool SamePerson(const Villager& a, const Villager& b) {
    return a.familyId == b.familyId && a.nameIndex == b.nameIndex;
}

}  // namespace

// ---- Pairs ----

void VillagerManager::StartConversation(int slot) {
    if (!IsSlot(slot)) return;
    static const char* const kTopics[7] = {"Chatting", "Telling a joke", "Arguing",        "Complaining",
                                           "Praising", "Teaching",       "Telling a story"};
    ScriptBuilder s(*this, slot);
    s.Status(kTopics[Random(7)]);

    const Villager& speaker = villagers[slot];
    int partner = -1;
    for (int i = 0; i < kVillagerSlots; ++i) {
        const Villager& v = villagers[i];
        if (v.IsAlive() && v.sick == 0 && !SamePerson(v, speaker) && v.age >= kChildAge) {
            partner = i;
            break;
        }
    }
    if (partner >= 0) {
        ClearSteps(partner);
        StartWaiting(partner);
        const Villager& p = villagers[partner];
        s.Front().Walk(p.x + 20, p.y + 70, kBrisk);
        s.Face(3, 3).Stand(2).Swing(1).Stand(2);
    }
    // Without a partner the script stays empty and the speaker idles ("Nothing").
    s.Begin();
}

void VillagerManager::StartWaiting(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Waiting for someone");
    s.Stand(30);
    s.Begin();
}

void VillagerManager::StartEmbracing(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Embracing");
    s.Mate().Stand(1);
    s.Begin();
}

void VillagerManager::StartHealing(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Healing someone");
    s.Practice(SkillType::Healing).Heal();
    s.Sound(kSoundCough + Random(3));
    s.Swing(3).Stand(1, 1).Swing(3).Stand(1, 1).Stop();
    s.Begin();
}

void VillagerManager::StartGoingIndoors(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Going indoors");
    if (!Dislikes(slot, TasteWord::Dancing)) s.Wait(1);
    s.Walk({1176, 18}, {1011, 12});
    s.Walk({1173, 7}, {990});
    s.Indoors(10);
    s.Walk({1176, 18}, {1011, 12});
    // Not begun: the mating step decides when each of the pair sets off.
}

// ---- Burial and children ----

void VillagerManager::StartBuryingDead(int slot, int corpseSlot) {
    if (!IsSlot(slot) || !IsSlot(corpseSlot)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Burying the dead");
    const Villager& corpse = villagers[corpseSlot];
    s.Front().Walk(corpse.x + 20, corpse.y + 65);
    s.Work(1).Carry(kItemShovel).Bury(corpseSlot);
    s.Walk({1389, 10}, {501, 20});
    s.Walk({1326, 50}, {240, 10});  // the burial ground
    s.Drop().Result(kBurialDone).Work(1);
    s.Begin();
}

void VillagerManager::StartGoingToSchool(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Going to school");
    const int x = 518 + Random(179);
    const int y = 953 + Random(35);
    s.Walk(x, y).Stand(12 + Random(6), 5);
    s.Begin();
}

void VillagerManager::StartPickingMushroom(int slot) {
    if (!IsSlot(slot)) return;
    ClearSteps(slot);
    const bool golden = GameState::Instance()->mushroomGolden != 0;
    ScriptBuilder s(*this, slot);
    s.Status("Picking a mushroom");
    s.Carry(CarriedItem::None).Work(1).Sound(kSoundDirt).Result(WorkResult::MushroomPicked);
    s.Carry(golden ? kItemSpecialMushroom : kItemMushroom).Stop();
    s.Walk({1206, 3}, {1134, 12});  // the food store
    s.Sound(kSoundBush).Work(2).Stop().Drop();
    s.Result(golden ? WorkResult::GoldenMushroom : WorkResult::Mushroom);
    s.Begin();
}

// ---- Celebrations ----

void VillagerManager::StartCelebrating(int slot, int area) {
    if (!IsSlot(slot)) return;
    const CelebrationBox* box = FindCelebrationBox(area);
    if (!box) return;
    ScriptBuilder s(*this, slot);
    s.Status("Celebrating");
    const int x = box->x0 + box->xStep * Random(box->xCount);
    const int y = box->y0 + box->yStep * Random(box->yCount);
    s.Walk(x, y, kBrisk);
    if (!Dislikes(slot, TasteWord::Dancing)) s.Wait(10 + Random(16));
    s.Begin();
}

void VillagerManager::StartVillageCelebration(int area) {
    RegionMap::Instance()->Rebuild();  // the map shows the solved project
    for (int slot = 0; slot < kVillagerSlots; ++slot) {
        const Villager& v = villagers[slot];
        if (!v.IsAlive() || v.sick != 0 || Dislikes(slot, TasteWord::Crowds)) continue;
        ClearSteps(slot);
        StartCelebrating(slot, area);
    }
}
