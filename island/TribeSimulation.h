// TribeSimulation.h: the periodic simulation tick. It turns the real time that has passed,
// also while the game was closed, into villager age, and lives every villager through its
// age units one at a time: eating, hunger, sickness, healing, old age, births, and for
// villagers far behind a few jobs done at once. It grows berries and crops, removes old
// corpses, keeps the statistics and queues the milestone messages. It keeps no state of
// its own: everything lives in the game state and the villager records.
#pragma once
#include <cstdint>

#include "island/Villager.h"

class GameState;
class LogFile;
class VillagerManager;

// Longest absence one tick turns into age: a day.
inline constexpr uint32_t kMostAgingSeconds = 86400;
// The most age units one tick can add (a day at double speed).
inline constexpr int32_t kMostUnitsPerTick = 86400 / 60 / 3;

class TribeSimulation {
public:
    static TribeSimulation* Instance();
    static void DestroyInstance();
    static bool Exists();

    // One simulation step; the screens call it about every two seconds.
    void Tick();
    // Keeps the crops' share of their growing time when the game speed changes; speeds of
    // 999 and more (stopped) count as normal speed.
    void OnSpeedChanged(int32_t oldSpeed, int32_t newSpeed);
    // The villager's new sick value: it may fall sick, by the medicine level and old age.
    int32_t RollSickness(int slot);
    // Female or male for a newborn of a small tribe, so that it joins the larger group
    // while the other is small; Gender::Random otherwise.
    Gender PickNewbornGender();
    // One job done at once by a villager far behind: chosen as an idle villager would,
    // then its script is resolved on the spot.
    void CatchUpWork(int slot);

    // The running game speed the tick works with: the saved value when it is 3, 6 or 10
    // (plus 999 while stopped), else normal speed.
    static int32_t ValidSpeed(int32_t gameSpeed);

private:
    TribeSimulation();
    ~TribeSimulation() = default;
    TribeSimulation(const TribeSimulation&) = delete;
    TribeSimulation& operator=(const TribeSimulation&) = delete;

    void AgeVillagers(uint32_t now, int32_t speed);
    void GrowFood(uint32_t now, int32_t speed);
    void LiveUnits(uint32_t now, int32_t speed);
    void LiveOneUnit(int slot, uint32_t now, int32_t speed);
    void GiveBirth(int mother, uint32_t now, int32_t speed);
    // False when the tribe is lost: the tick then ends without its time stamp.
    bool KeepStatistics();

    GameState& game_;
    VillagerManager& tribe_;
    LogFile& log_;
};
