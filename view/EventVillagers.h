// EventVillagers.h: what the island events do to the tribe in the same way in every dialog:
// the pick of the villager an event is about, sickness spreading, a villager made young
// again, and food or tech points gained.
#pragma once

class GameState;
class VillagerManager;
struct Villager;

class EventVillagers {
public:
    // A random living villager other than the Golden Child, or -1 (no draw then). The
    // Golden Child is never an event's villager: the ending needs it and it cannot be born
    // twice.
    static int RandomVillager(const VillagerManager& tribe);
    // The same among the living children.
    static int RandomChild(const VillagerManager& tribe);

    // Every living villager falls sick when Random(100) < percent (capped to 1..99); with
    // damage it also loses amount health, not below 0. The Golden Child is never hurt: the
    // tick neither heals nor harms it.
    static void Sicken(VillagerManager& tribe, int percent, bool damage, int amount);

    // The villager is age units old again and caught up with it, so the tick goes on with it
    // at once; a pregnancy keeps the units it still had to go.
    static void MakeYoung(Villager& v, int age);

    // Food or tech points come into the village's store and count in its statistics.
    static void GainFood(GameState& game, int amount);
    static void GainTechPoints(GameState& game, int amount);
};
