// TribeSimulation.cpp: the tick: stopped time, ageing, berries and crops, the age units
// one at a time, and the statistics and milestone messages.
#include "island/TribeSimulation.h"

#include <algorithm>
#include <cstdint>

#include "core/GameState.h"
#include "framework/ApplicationBase.h"
#include "framework/LogFile.h"
#include "island/VillagerManager.h"

namespace {

// Turns elapsed clock seconds into age units and plays them out against the tribe's shared stores.
// Tick reads the clock once, settles on a valid speed and hands both to its passes: AgeVillagers
// raises age, GrowFood fills the stores, LiveUnits brings processedAge up to age, and
// KeepStatistics trims what is left. The gap between age and processedAge is a villager's backlog,
// which is why ageing has to run before living. OnSpeedChanged works outside the tick and rescales
// the wait for the next crop.
TribeSimulation* g_simulation = nullptr;

constexpr int32_t kLessonFirstSickness = 112;
constexpr int32_t kLessonFirstDeath = 130;
constexpr int32_t kLessonFifteen = 144;
constexpr int32_t kLessonTwentyFive = 145;
constexpr int32_t kLessonFifty = 146;
constexpr int32_t kLessonMostPeople = 147;
constexpr int32_t kLessonFewBerries = 148;
constexpr int32_t kLessonTribeLost = 149;
// The range 93 to 165 takes in the lesson ids above, so clearing it when the tribe is lost
// silences them too.
constexpr int32_t kFirstTutorialText = 93;
constexpr int32_t kLastTutorialText = 165;

// Absences longer than the speed's limit (and at most a day) count as this many seconds.
constexpr uint64_t kLongAbsence = 31000;
// These two are thresholds only: an absence past them is still replaced by kLongAbsence, not by
// the threshold.
constexpr uint64_t kLongAbsenceAtDoubleSpeed = 38200;
constexpr uint64_t kLongAbsenceAtHalfSpeed = 23800;

constexpr uint32_t kCorpseUnits = 240;  // a corpse lies this long before it is gone
// Multiplied by the speed this gives minutes between growths: 120 at speed 3, 240 at 6 and 400 at
// 10.
constexpr uint32_t kCropMinutesPerSpeed = 2400 / 60;
constexpr int32_t kBerriesGrown = 30;
constexpr int32_t kCropsGrown = 800;
// Equal to one growth, so a single growth fills the field and crops still standing from before it
// are cut off in KeepStatistics.
constexpr int32_t kMostCrops = 800;
constexpr int32_t kGestationUnits = 40;  // birth in the unit after these
constexpr int32_t kNewbornAge = 40;
constexpr int kCatchUpJobsPerUnit = 5;
constexpr int32_t kFewBerries = 150;

uint32_t Now(GameState& game) { return static_cast<uint32_t>(game.ElapsedSeconds()); }

// A stopped game stores 999 plus its running speed, so 1005 is normal speed, stopped, and the
// running speed can be recovered.
bool Stopped(int32_t speed) { return speed >= kGameSpeedStopped; }

// The pending flag is cleared as the message is queued, so callers may ask again on every tick
// without repeating it. The id serves both as index into messagePending and as text id.
void QueueLessonOnce(GameState& game, int32_t textId) {
    if (!game.messagePending[textId]) return;
    game.messagePending[textId] = 0;
    game.QueueMessage(textId, ScreenId::MainGame);
}

// In age units, 20 to the year: medicine level 1 gives 1000, or 50 years. Past it healing gets
// rarer and RollSickness makes a second roll. The limit for dying of old age in LiveOneUnit lies
// 100 units higher.
int32_t OldAge(const GameState& game) {
    return 840 + 160 * game.technologyLevels[Technology::Medicine].level;
}

void ClampToZero(int32_t& value) { value = std::max(value, 0); }

}  // namespace

TribeSimulation* TribeSimulation::Instance() {
    if (!g_simulation) g_simulation = new TribeSimulation();
    return g_simulation;
}

void TribeSimulation::DestroyInstance() {
    delete g_simulation;
    g_simulation = nullptr;
}

bool TribeSimulation::Exists() { return g_simulation != nullptr; }

// The references are bound once, on the first Instance call. If one of these singletons is
// destroyed, this object must be destroyed and made anew before it is used again.
TribeSimulation::TribeSimulation()
    : game_(*GameState::Instance()), tribe_(*VillagerManager::Instance()), log_(*LogFile::Instance()) {}

// Keeps the stopped state even when the speed itself is unknown: 1005 is returned unchanged, 1000
// (999 + 1) becomes 1005, and 0 becomes 6.
int32_t TribeSimulation::ValidSpeed(int32_t gameSpeed) {
    const bool stopped = Stopped(gameSpeed);
    const int32_t running = stopped ? gameSpeed - kGameSpeedStopped : gameSpeed;
    const bool known = running == static_cast<int32_t>(GameSpeed::Double) ||
                       running == static_cast<int32_t>(GameSpeed::Normal) ||
                       running == static_cast<int32_t>(GameSpeed::Half);
    if (known) return gameSpeed;
    const int32_t normal = static_cast<int32_t>(GameSpeed::Normal);
    return stopped ? normal + kGameSpeedStopped : normal;
}

void TribeSimulation::Tick() {
    const uint32_t now = Now(game_);
    // Every division below is by the speed: a value no option can set is normal speed.
    const int32_t speed = ValidSpeed(game_.gameSpeed);
    if (speed != game_.gameSpeed) {
        log_.WriteLine("Unknown game speed %i; normal speed is used.", game_.gameSpeed);
        game_.gameSpeed = speed;
    }

    // While stopped, the next event and the next crop are pushed back by the time since the last
    // tick, so the wait still to go stays the same. With the last tick at 1000 and now at 1002, a
    // crop due at 5000 moves to 5002.
    if (Stopped(speed)) {
        const uint32_t last = static_cast<uint32_t>(game_.lastTickTime);
        const uint32_t stood = now > last ? now - last : 0;
        game_.nextEventTime = static_cast<int32_t>(static_cast<uint32_t>(game_.nextEventTime) + stood);
        game_.nextCropTime = static_cast<int32_t>(static_cast<uint32_t>(game_.nextCropTime) + stood);
    }

    AgeVillagers(now, speed);
    GrowFood(now, speed);
    LiveUnits(now, speed);
    // On a lost tribe lastTickTime keeps its old value.
    if (!KeepStatistics()) return;
    game_.lastTickTime = static_cast<int32_t>(now);
}

void TribeSimulation::AgeVillagers(uint32_t now, int32_t speed) {
    const uint32_t perUnit = 60u * static_cast<uint32_t>(speed);
    for (int slot = 0; slot < kVillagerSlots; ++slot) {
        Villager& v = tribe_.At(slot);
        if (v.IsCorpse()) {
            // A clock set back does not age the corpse either.
            const uint32_t dead = now >= v.lastAgingTime ? now - v.lastAgingTime : 0;
            if (dead / perUnit >= kCorpseUnits) {
                // The selection is dropped along with the corpse, or selectedVillager would go on
                // naming a freed slot.
                if (v.selected) {
                    v.selected = false;
                    game_.selectedVillager = -1;
                }
                v.exists = false;
            }
        }
        if (game_.messagePending[kLessonFirstDeath] && v.IsCorpse() && v.lastAgingTime != 0)
            QueueLessonOnce(game_, kLessonFirstDeath);

        // A lastAgingTime of 0 means the villager's clock has not been started, and it does not
        // age until something sets it.
        if (!v.IsAlive() || v.lastAgingTime == 0) continue;
        // After the clock was set back, the unsigned subtraction below would otherwise wrap to a
        // huge absence.
        if (v.lastAgingTime > now) v.lastAgingTime = now;
        uint64_t seconds = static_cast<uint64_t>(v.agingSeconds) + (now - v.lastAgingTime);
        // The day's cap is tested first, so more than a day counts as 86400 seconds, while an
        // absence between the limit and a day counts as 31000.
        if (seconds > kMostAgingSeconds) {
            seconds = kMostAgingSeconds;
        } else {
            const uint64_t limit = speed == static_cast<int32_t>(GameSpeed::Double)
                                       ? kLongAbsenceAtDoubleSpeed
                                   : speed == static_cast<int32_t>(GameSpeed::Half) ? kLongAbsenceAtHalfSpeed
                                                                                    : kLongAbsence;
            if (seconds > limit) seconds = kLongAbsence;
        }
        // Since lastAgingTime still moves to now below, time spent stopped is not made up once the
        // game runs again.
        if (Stopped(speed)) seconds = 0;

        // A villager who dies in LiveUnits later in this tick keeps this value as its second of
        // death, from which the corpse's time is counted.
        v.lastAgingTime = now;
        // At normal speed a unit is 360 seconds, so 31000 seconds give 86 units, and the 40 left
        // over wait in agingSeconds for the next tick.
        const uint64_t units = seconds / perUnit;
        v.age =
            static_cast<int32_t>(std::min<int64_t>(int64_t{v.age} + static_cast<int64_t>(units), INT32_MAX));
        if (int64_t{v.age} > 20 * int64_t{game_.statistics.oldestVillager})
            game_.statistics.oldestVillager = v.age / 20;
        v.agingSeconds = static_cast<uint32_t>(seconds - units * perUnit);

        // The Golden Child is pinned at 100 units, below kChildAge. With processedAge equal to age
        // it has no backlog, so LiveUnits passes it over: it neither eats nor falls sick there.
        if (v.IsGoldenChild()) {
            v.age = 100;
            v.processedAge = 100;
            v.agingSeconds = 0;
        }
    }
}

void TribeSimulation::GrowFood(uint32_t now, int32_t speed) {
    if (Stopped(speed)) return;
    // The speed is at least 3, so each growth moves the time on by two hours or more and
    // the loop ends before the time passes the clock (which is below 2^31).
    const uint32_t period = static_cast<uint32_t>(speed) * kCropMinutesPerSpeed * 60;
    uint32_t next = static_cast<uint32_t>(game_.nextCropTime);
    const bool farming = game_.technologyLevels[Technology::Farming].level >= 2;
    // Both sides are cut to whole minutes, so a growth may come up to 59 seconds early. A long gap
    // yields several: at normal speed the period is 14400 seconds, so 30000 seconds past the due
    // time make three growths, or 90 berries.
    while (now / 60 >= next / 60) {
        next += period;
        game_.berries += kBerriesGrown;
        if (farming) {
            game_.crops += kCropsGrown;
            log_.WriteLine("%i crops grew!", kCropsGrown);
            log_.WriteLine("Current food available to eat: %i", game_.food);
        }
    }
    game_.nextCropTime = static_cast<int32_t>(next);
}

void TribeSimulation::LiveUnits(uint32_t now, int32_t speed) {
    // No absence adds more units than a day at double speed; a gap beyond that (a damaged
    // record) is cut to it, so the passes below always end.
    for (Villager& v : tribe_.villagers) {
        if (v.IsAlive() && int64_t{v.age} - v.processedAge > kMostUnitsPerTick)
            v.processedAge = v.age - kMostUnitsPerTick;
    }
    // Each pass lives at most one unit per villager, so the tribe shares the food unit by unit
    // instead of the first slot eating for its whole backlog before the next one starts. The extra
    // pass beyond 480 lets the loop notice that nobody is behind.
    for (int pass = 0; pass <= kMostUnitsPerTick; ++pass) {
        bool lived = false;
        for (int slot = 0; slot < kVillagerSlots; ++slot) {
            const Villager& v = tribe_.At(slot);
            // Checked anew in every pass, so a villager who died in an earlier unit does not live
            // the rest of its backlog.
            if (!v.IsAlive() || v.processedAge >= v.age) continue;
            lived = true;
            LiveOneUnit(slot, now, speed);
        }
        if (!lived) break;
    }
}

// Lives the unit numbered processedAge, in a fixed order of steps. Health may touch 0 during
// eating and still be lifted to 1 by healing, so death is decided by what stands at the end; old
// age comes after healing, so its 0 is not healed away.
void TribeSimulation::LiveOneUnit(int slot, uint32_t now, int32_t speed) {
    Villager& v = tribe_.At(slot);
    GameState& game = game_;
    const bool easy = game.difficulty == static_cast<int32_t>(Difficulty::Easy);
    const bool hard = game.difficulty == static_cast<int32_t>(Difficulty::Hard);
    const int medicine = game.technologyLevels[Technology::Medicine].level;

    // Eating.
    if (game.food > 200) {
        game.food -= 2;
    } else {
        // With 200 food or less, half the rolls (0 to 49) eat and the other half save the food at
        // the cost of one health.
        int roll = Random(100);
        if (roll < 50)
            game.food -= 2;
        else
            v.health -= 1;
    }
    // A second helping, taken on 76 rolls in 100: on hard at any store, on normal only above 2000,
    // on easy not at all.
    if ((game.food > 2000 || hard) && !easy) {
        int roll = Random(100);
        if (roll <= 75) game.food -= 2;
    }
    // Hunger.
    if (game.food <= 0) {
        // Two helpings can take the shared store below zero, so it is reset before the next
        // villager eats from it.
        game.food = 0;
        int roll = Random(100);
        if (roll <= 75 || hard) {
            v.health -= 1;
            log_.WriteLine("%s took starvation damage. Remaining health: %i", v.name, v.health);
        }
    }
    // Disease.
    if (v.sick != 0) {
        QueueLessonOnce(game, kLessonFirstSickness);
        int roll = Random(100);
        bool hurt = false;
        // Disease hurts on 71 rolls in 100. At 20 health or less a second roll must also succeed,
        // 31 in 100, which brings the chance down to about 22 in 100.
        if (roll <= 70) {
            if (v.health > 20) {
                hurt = true;
            } else {
                int weak = Random(100);
                hurt = weak <= 30;
            }
        }
        if (hurt) {
            v.health -= 1;
            log_.WriteLine("%s took disease damage. Remaining health: %i", v.name, v.health);
        }
    }
    if (v.health < 0) v.health = 0;
    // Healing.
    if (game.food > 0 && v.sick == 0) {
        int roll = Random(100);
        // Half the units heal a point, on easy all of them; from OldAge on, a further roll lets
        // only 20 in 100 through.
        if (roll < 50 || easy) {
            bool heals = v.age < OldAge(game);
            if (!heals) {
                int old = Random(100);
                heals = old < 20;
            }
            if (heals) {
                v.health += 1;
                if (v.health < 100)
                    log_.WriteLine("%s healed one point. Current health: %i", v.name, v.health);
            }
        }
    }
    if (v.health > 100) v.health = 100;
    // Falling sick.
    bool roll = !easy;
    // On easy, only half the units get as far as the sickness roll.
    if (!roll) {
        int chance = Random(100);
        roll = chance > 49;
    }
    // RollSickness hands back the present value for someone already sick, so this assignment does
    // not cure.
    if (roll) v.sick = RollSickness(slot);
    // Old age, at the turn of each year.
    if (v.processedAge % 20 == 0) {
        int32_t limit = 940 + 160 * medicine;
        if (game.projects[ProjectId::PlantOfLife].done) limit += 160;
        if (v.processedAge > limit) {
            int death = Random(100);
            // The chance rises by 10 in 100 for each year past the limit. With medicine level 1
            // and no Plant of Life the limit is 1100 units, or 55 years: at 58 years it is 30 in
            // 100, and from 65 on death is certain.
            if (death < (v.processedAge / 20 - limit / 20) * 10) {
                v.health = 0;
                log_.WriteLine("%s died of old age.", v.name);
            }
        }
    }
    // Birth.
    if (v.nursingSince != 0 && int64_t{v.processedAge} > int64_t{v.nursingSince} + kGestationUnits)
        GiveBirth(slot, now, speed);
    // Work done while the game was closed.
    if (v.age - v.processedAge > 2 && v.sick == 0 && v.nursingSince == 0 && v.age >= kChildAge) {
        // The last two units of a backlog bring no jobs. A healthy adult 86 units behind works in
        // 84 of them, five jobs each, 420 in all.
        for (int i = 0; i < kCatchUpJobsPerUnit; ++i) CatchUpWork(slot);
    }
    // Raised last, so the steps above, GiveBirth included, still see the unit being lived.
    v.processedAge += 1;
}

void TribeSimulation::GiveBirth(int mother, uint32_t now, int32_t speed) {
    Villager& m = tribe_.At(mother);
    // The newborns age from their moment of birth in the mother's timeline.
    const uint32_t behind =
        static_cast<uint32_t>(m.age - m.processedAge) * static_cast<uint32_t>(speed) * 60u;
    // A mother with age 500 and processedAge 490 at normal speed is 10 * 6 * 60 = 3600 seconds
    // behind, so her child was born an hour ago and gains those ten units on the next tick.
    const uint32_t born = now - behind;
    // Four is the most one birth can bring: a Golden Child, the ordinary baby, its twin and a
    // third.
    int newborns[4] = {-1, -1, -1, -1};
    int count = 0;
    if (m.fatherFamilyId == kGoldenChildFamily)
        newborns[count++] = tribe_.CreateVillager(kGoldenChildFamily, m.childSkillType, m.childSkillValue,
                                                  Gender::Random, kNewbornAge);
    const Gender gender = game_.Population() <= 6 ? PickNewbornGender() : Gender::Random;
    const int baby =
        tribe_.CreateVillager(m.familyId, m.childSkillType, m.childSkillValue, gender, kNewbornAge);
    newborns[count++] = baby;
    // With every slot taken the remaining newborns are not born; the pregnancy ends all the same.
    if (VillagerManager::IsSlot(baby) && m.multipleBirth >= 2) {
        // The third child is made as a twin of the second. Both calls are guarded, so CreateTwin
        // is not handed the failed result of an earlier creation.
        const int twin = tribe_.CreateTwin(baby);
        newborns[count++] = twin;
        if (VillagerManager::IsSlot(twin) && m.multipleBirth == 3)
            newborns[count++] = tribe_.CreateTwin(twin);
    }
    for (int i = 0; i < count; ++i) {
        if (VillagerManager::IsSlot(newborns[i]))
            tribe_.At(newborns[i]).lastAgingTime = born;
        else
            log_.WriteLine("No free place in the tribe: a newborn of %s was lost.", m.name);
    }
    // Zero ends the pregnancy; left as it was, the test in LiveOneUnit would bring another birth
    // in the next unit.
    m.nursingSince = 0;
    m.multipleBirth = 0;
    m.carriedItem = CarriedItem::None;
}

bool TribeSimulation::KeepStatistics() {
    GameStatistics& stats = game_.statistics;
    const int population = game_.Population();
    stats.maxPopulation = std::max(stats.maxPopulation, population);
    stats.villagersBuried = game_.GraveCount();

    // No store stays negative, also when the tick ends early below.
    ClampToZero(game_.berries);
    ClampToZero(game_.crops);
    ClampToZero(game_.food);
    // Read as signed, so a count that was taken below zero becomes 0 rather than a huge number.
    if (static_cast<int32_t>(game_.techPoints) < 0) game_.techPoints = 0;

    // An empty tribe counts as lost only once the game has a start time. The message is queued
    // before the flags are cleared, because its own flag lies in the cleared range.
    if (population == 0 && stats.gameStartTime != 0) {
        QueueLessonOnce(game_, kLessonTribeLost);
        for (int32_t id = kFirstTutorialText; id <= kLastTutorialText; ++id) game_.messagePending[id] = 0;
        return false;
    }

    // Only the highest milestone reached is asked for. A tribe that jumps from 14 to 26 gets the
    // one for 25, while the one for 15 stays pending and can still appear if the population falls
    // back below 25.
    const int32_t milestone = population >= 90   ? kLessonMostPeople
                              : population >= 50 ? kLessonFifty
                              : population >= 25 ? kLessonTwentyFive
                              : population >= 15 ? kLessonFifteen
                                                 : 0;
    if (milestone != 0) QueueLessonOnce(game_, milestone);
    if (game_.berries < kFewBerries) QueueLessonOnce(game_, kLessonFewBerries);

    // The cut comes after LiveUnits, so crops above the limit are still on the field while the
    // catch-up jobs run.
    if (game_.crops > kMostCrops) {
        log_.WriteLine("%i crops spoiled on the field!", game_.crops - kMostCrops);
        log_.WriteLine("Current food available to eat: %i", game_.food);
        game_.crops = kMostCrops;
    }
    return true;
}

// Returns the value for the caller to store and does not write it itself. A child or a villager
// already sick keeps its present value.
int32_t TribeSimulation::RollSickness(int slot) {
    if (!VillagerManager::IsSlot(slot)) return 0;
    const Villager& v = tribe_.At(slot);
    if (v.IsGoldenChild()) return 0;
    if (v.sick != 0 || v.IsChild()) return v.sick;
    bool falls = false;
    // The chances per roll are 4 in 2400 at level 1, 4 in 4800 at level 2 and 3 in 10000 at any
    // other level.
    switch (game_.technologyLevels[Technology::Medicine].level) {
        case 1: {
            int roll = Random(2400);
            falls = roll <= 3;
            break;
        }
        case 2: {
            int roll = Random(4800);
            falls = roll <= 3;
            break;
        }
        default: {
            int roll = Random(10000);
            falls = roll <= 2;
            break;
        }
    }
    if (falls) {
        log_.WriteLine("%s got sick!", v.name);
        return 1;
    }
    // Beyond OldAge a villager who escaped the first roll faces a second, 15 in 1000, whatever the
    // medicine level.
    if (v.age > OldAge(game_)) {
        int roll = Random(1000);
        if (roll <= 14) {
            log_.WriteLine("%s got sick because of old age!", v.name);
            return 1;
        }
    }
    return 0;
}

Gender TribeSimulation::PickNewbornGender() {
    int males = 0;
    int females = 0;
    // Only villagers who live: a free slot keeps the values of its last occupant.
    for (const Villager& v : tribe_.villagers) {
        if (!v.IsAlive()) continue;
        if (v.gender == Gender::Female)
            ++females;
        else
            ++males;
    }
    // Four women and one man give Female; with three men or more the choice is left to chance.
    if (females > males) return males <= 2 ? Gender::Female : Gender::Random;
    // A tie lands here as well: two of each give Male, three of each give Random.
    return females <= 2 ? Gender::Male : Gender::Random;
}

void TribeSimulation::CatchUpWork(int slot) {
    if (!VillagerManager::IsSlot(slot)) return;
    // Clears the old script first, so that ResolveStepsNow works on this job's steps alone. It
    // happens before the checks below, so a villager who cannot work loses its script too.
    tribe_.ClearSteps(slot);
    const Villager& v = tribe_.At(slot);
    if (!v.exists || v.sick != 0 || v.IsChild() || v.health < 20 || v.nursingSince != 0) return;
    const SkillType type = tribe_.ChooseJobType(slot);
    // Breeding is not started through StartJob here: 6 rolls in 100 queue a single Mate step, and
    // the others leave the script empty.
    if (type != SkillType::Breeding) {
        tribe_.StartJob(slot, type, true);
    } else {
        int roll = Random(100);
        if (roll <= 5) tribe_.PushStep(slot, StepOp::Mate, 0, 0, 0, 0, 0);
    }
    tribe_.ResolveStepsNow(slot);
}

void TribeSimulation::OnSpeedChanged(int32_t oldSpeed, int32_t newSpeed) {
    // Stopped counts as normal speed on either side, so stopping at double speed stretches 3600
    // seconds left to 7200, and resuming at double speed halves what is left again.
    auto running = [](int32_t speed) {
        const int32_t valid = ValidSpeed(speed);
        return Stopped(valid) ? static_cast<int32_t>(GameSpeed::Normal) : valid;
    };
    const uint32_t from = static_cast<uint32_t>(running(oldSpeed));
    const uint32_t to = static_cast<uint32_t>(running(newSpeed));
    if (from == to) return;
    const uint32_t now = Now(game_);
    const uint32_t next = static_cast<uint32_t>(game_.nextCropTime);
    // A crop already due is left for GrowFood; without this the subtraction below would wrap.
    if (next <= now) return;
    // Multiplied in 64 bits before dividing, so the product cannot overflow and the share is not
    // rounded away: 7200 seconds left, from speed 6 to 10, become 12000.
    const uint64_t left = uint64_t{next - now} * to / from;
    game_.nextCropTime = static_cast<int32_t>(static_cast<uint32_t>(now + left));
}
