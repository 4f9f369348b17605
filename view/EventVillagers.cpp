// EventVillagers.cpp: the villager pick, sickness, the age reset and the gains of the
// island events.
#include "view/EventVillagers.h"

#include <algorithm>
#include <cstdint>

#include "core/GameState.h"
#include "framework/ApplicationBase.h"
#include "island/VillagerManager.h"

namespace {

// Applies the effects of island events directly to the villagers and the game state passed in.
// Both picks share one helper, which first gathers the matching slots and then makes a single draw
// among them. The other methods change their villager or store in place.
template <class Wanted>
int PickAmong(const VillagerManager& tribe, Wanted wanted) {
    int gathered[kVillagerSlots];
    int count = 0;
    for (int slot = 0; slot < kVillagerSlots; ++slot) {
        const Villager& v = tribe.At(slot);
        if (v.IsAlive() && !v.IsGoldenChild() && wanted(v)) gathered[count++] = slot;
    }
    if (count == 0) return -1;
    const int pick = Random(count);
    return gathered[pick];
}

}  // namespace

int EventVillagers::RandomVillager(const VillagerManager& tribe) {
    return PickAmong(tribe, [](const Villager&) { return true; });
}

int EventVillagers::RandomChild(const VillagerManager& tribe) {
    return PickAmong(tribe, [](const Villager& v) { return v.IsChild(); });
}

void EventVillagers::Sicken(VillagerManager& tribe, int percent, bool damage, int amount) {
    percent = std::clamp(percent, 1, 99);
    for (int slot = 0; slot < kVillagerSlots; ++slot) {
        Villager& v = tribe.At(slot);
        if (!v.IsAlive()) continue;
        // Each living villager gets its own roll; at percent 30 a roll of 29 sickens and a roll of
        // 30 does not.
        const int roll = Random(100);
        if (roll >= percent) continue;
        v.sick = 1;
        if (damage && !v.IsGoldenChild()) v.health = std::max(v.health - amount, 0);
    }
}

void EventVillagers::MakeYoung(Villager& v, int age) {
    const int shift = age - v.processedAge;
    v.age = age;
    v.processedAge = age;
    // Moves with the age: going from processedAge 600 to 400 is a shift of -200, so 580 becomes
    // 380. The floor of 1 keeps it from turning into 0, which counts as unset.
    if (v.nursingSince != 0) v.nursingSince = std::max(v.nursingSince + shift, 1);
}

void EventVillagers::GainFood(GameState& game, int amount) {
    game.food += amount;
    game.statistics.foodGathered += amount;
}

void EventVillagers::GainTechPoints(GameState& game, int amount) {
    game.techPoints += static_cast<uint32_t>(amount);
    game.statistics.pointsEarned += amount;
}
