// VillagerManager_Work.cpp: skill practice and learning, the work results that book what a
// piece of work produced, and the small services built on them: the hint queue, selecting
// a villager, the housing test for babies, the corpse search and the skill queries.
#include <algorithm>
#include <cstdint>

#include "core/GameState.h"
#include "core/TextId.h"
#include "framework/ApplicationBase.h"
#include "framework/LogFile.h"
#include "island/IslandProps.h"
#include "island/RegionMap.h"
#include "island/VillagerManager.h"
#include "island/WorkResult.h"

namespace {

// The length of the game's hint queue, and also what QueueHint returns when no entry is free.
constexpr int kHintSlots = 10;
constexpr int32_t kMasteredSkill = 100;

// Hints of the hint line.
constexpr TextId kHintAlreadyMastered = 16;
constexpr TextId kHintFeelsBetter = 7;
constexpr TextId kHintHerbUnderstood = 11;
constexpr TextId kHintInjured = 13;
constexpr TextId kHintBetterWater = 29;
constexpr TextId kHintCrab = 41;
constexpr TextId kHintGiftBerries = 56;
constexpr TextId kHintGiftCrops = 57;
constexpr TextId kHintGiftFood = 58;

// Tutorial and puzzle messages for the village view.
constexpr TextId kLessonCleanWater = 107;
constexpr TextId kLessonFoodEnough = 143;
constexpr TextId kPuzzleCave = 150;
constexpr TextId kPuzzleMagicFish = 151;
constexpr TextId kPuzzleLagoon = 153;
constexpr TextId kPuzzleBeach = 154;
constexpr TextId kPuzzleGarden = 155;
constexpr TextId kPuzzleTreasure = 156;
constexpr TextId kPuzzleIdol = 157;
constexpr TextId kPuzzleHerbMastery = 158;
constexpr TextId kPuzzleTemple = 159;
constexpr TextId kPuzzleHut = 160;
constexpr TextId kPuzzleSchool = 163;
constexpr TextId kPuzzleButterflies = 164;
constexpr TextId kPuzzleWell = 165;

// Stored food must be above this, not equal to it, before the lesson is queued.
constexpr int32_t kFoodEnough = 800;
constexpr int32_t kFewBerries = 100;
// From this building skill on, a piece of work on the idol or the temple counts twice.
constexpr int32_t kMasterBuilder = 90;

// How one skill is practised: its hints and its tutorial lessons (0: none).
struct SkillLessons {
    TextId failureHint;
    TextId improvementHint;
    TextId successLesson;  // while pending, with the failure lesson shown, the attempt cannot fail
    TextId failureLesson;
};

// PracticeSkill turns away types without a skill field before it asks here, so the default case
// serves healing.
SkillLessons LessonsOf(SkillType type) {
    switch (type) {
        case SkillType::Farming:
            return {14, 3, 101, 123};
        case SkillType::Breeding:
            return {14, 15, 111, 127};  // lesson 111 is queued by the mating step
        case SkillType::Research:
            return {12, 10, 103, 125};
        case SkillType::Building:
            return {14, 17, 0, 0};
        default:  // Healing
            return {14, 20, 0, 0};
    }
}

// Text 0 stands for no lesson and is never pending, which lets the table above leave lessons out.
bool Pending(const GameState& game, TextId text) { return text != 0 && game.messagePending[text] != 0; }

// Queues a message for the village view while it is pending; clearFlag false leaves it
// pending, so that it comes again at the next such event.
void QueuePendingMessage(GameState& game, TextId text, bool clearFlag = true) {
    // Callers need not test first: a message that was already shown, or text 0, is passed over
    // here.
    if (!Pending(game, text)) return;
    if (clearFlag) game.messagePending[text] = 0;
    game.QueueMessage(text, ScreenId::MainGame);
}

// Whole hours since the game began, at least 1. A wall clock set back before the start
// gives a negative difference, which counts as the first hour instead of wrapping.
int32_t HoursSinceStart(GameState& game) {
    // The subtraction is done in 64 bits so that a start time later than the clock gives a
    // negative number.
    const int64_t seconds = static_cast<int64_t>(game.ElapsedSeconds()) - game.statistics.gameStartTime;
    // Hours are rounded down: 7199 seconds give 1 and 7200 give 2. Less than one hour gives 0,
    // which the next line raises to 1.
    const int64_t hours = seconds > 0 ? seconds / 3600 : 0;
    return hours > 0 ? static_cast<int32_t>(std::min<int64_t>(hours, INT32_MAX)) : 1;
}

// The stored value is at least 1, so 0 in completionHours can stand for a project not yet
// completed.
void SetCompletionHours(GameState& game, ProjectId project) {
    game.statistics.completionHours[project] = HoursSinceStart(game);
}

// The completion of a project: done, its hours, its message.
void Complete(GameState& game, ProjectId project, TextId message) {
    game.projects[project].done = 1;
    SetCompletionHours(game, project);
    QueuePendingMessage(game, message);
}

void RebuildProps() { IslandProps::Instance()->Rebuild(); }

void RebuildMapAndProps() {
    RegionMap::Instance()->Rebuild();
    RebuildProps();
}

void ClearTask(Villager& v) { v.assignedTask = AssignedTask::None; }

// An injury at work: two times in a hundred the villager loses up to maxLoss - 1 health
// (it may fall to 0 or below; the tick then treats it as dead) and the log tells of it.
void Injure(VillagerManager& tribe, int slot, int maxLoss, bool hint, const char* logFormat) {
    if (Random(100) >= 2) return;
    Villager& v = tribe.villagers[slot];
    // The draw may be 0, so a line in the log does not prove that health was lost. With maxLoss 15
    // the loss is 0 to 14.
    v.health -= Random(maxLoss);
    LogFile::Instance()->WriteLine(logFormat, v.name, v.health);
    // The hint appears only for the villager the player has selected, and only for kinds of work
    // that ask for it.
    if (hint && GameState::Instance()->selectedVillager == slot) tribe.QueueHint(kHintInjured);
}

// Adds to the store and to the running total together. The total never shrinks here, while eating
// lowers the store.
void GainFood(GameState& game, int32_t amount) {
    game.food += amount;
    game.statistics.foodGathered += amount;
    if (game.food > kFoodEnough) QueuePendingMessage(game, kLessonFoodEnough);
}

}  // namespace

// ---- Skills ----

bool VillagerManager::PracticeSkill(int slot, SkillType type) {
    // One attempt at a skill. A failure replaces the villager's script with shaking the head and
    // returns false; a success raises the skill where it still can and returns true. The caller
    // must therefore expect that its current step is gone after a failure.
    if (!IsSlot(slot)) return false;
    Villager& v = villagers[slot];
    int32_t* skill = v.Skill(type);
    if (!skill) return false;
    GameState& game = *GameState::Instance();
    const SkillLessons lessons = LessonsOf(type);

    const int roll = Random(100);
    // This holds while the success lesson is still to come and the failure lesson is not, so a
    // player who has seen the failure is shown a success next.
    const bool tutorialCannotFail =
        Pending(game, lessons.successLesson) && !Pending(game, lessons.failureLesson);
    // With skill 0 the rolls 31 to 99 fail, 69 in a hundred. From skill 69 on no roll is high
    // enough to fail.
    if (roll > *skill + 30 && !tutorialCannotFail) {
        if (v.selected) QueueHint(lessons.failureHint);
        // Research shows its lesson before the script goes, the others after the refusal.
        const bool lessonFirst = type == SkillType::Research;
        // The lesson is shown once, and the villager it is about is selected with it, so that the
        // player sees who failed.
        auto failureLesson = [&] {
            if (!Pending(game, lessons.failureLesson)) return;
            game.messagePending[lessons.failureLesson] = 0;
            game.QueueMessage(lessons.failureLesson, ScreenId::MainGame);
            SelectVillager(slot);
        };
        if (lessonFirst) failureLesson();
        // The old script goes first, because the refusal is a script of its own and clearing
        // afterwards would remove it.
        ClearSteps(slot);
        StartShakingHead(slot);
        if (!lessonFirst) failureLesson();
        return false;
    }

    // Placed before the test for mastery, so even a master farmer brings up this lesson. The
    // research lesson comes after that test, and a master researcher does not trigger it.
    if (type == SkillType::Farming && Pending(game, lessons.successLesson)) {
        QueuePendingMessage(game, lessons.successLesson);
        SelectVillager(slot);
    }
    // A mastered skill counts as success but does not grow. The hint is given only while the
    // village itself is on screen.
    if (*skill >= kMasteredSkill) {
        if (v.selected && game.currentScreen == static_cast<int32_t>(ScreenId::MainGame))
            QueueHint(kHintAlreadyMastered);
        return true;
    }
    if (type == SkillType::Research && Pending(game, lessons.successLesson)) {
        // A first success in research also withdraws the failure lesson, so a later failure no
        // longer brings it up.
        game.messagePending[lessons.failureLesson] = 0;
        QueuePendingMessage(game, lessons.successLesson);
    }

    // The gain shrinks as the skill grows: from 0 it is 10, or 11 for building; from 20 it is 6
    // for both; from 46 on the division gives 0 or less.
    const int divisor = type == SkillType::Building ? 9 : 10;
    int gain = (100 - 2 * *skill) / divisor;
    // Past that point a single point is left to chance. About a quarter of the attempts get a
    // second roll, which must reach the skill: at 60 that is 40 rolls in a hundred, so roughly one
    // attempt in ten adds a point.
    if (gain <= 0) {
        gain = 0;
        if (Random(100) <= 25) {
            const int second = Random(100);
            if (second >= *skill) gain = 1;
        }
    }
    *skill += gain;
    if (v.selected) QueueHint(lessons.improvementHint);
    if (*skill > kMasteredSkill) *skill = kMasteredSkill;
    return true;
}

// Returns the highest value and, if type is given, which skill it is; type may be null. The slot's
// exists flag is not consulted, which a burial relies on, since it asks after giving the slot up.
int VillagerManager::BestSkill(int slot, SkillType* type) const {
    if (!IsSlot(slot)) {
        if (type) *type = SkillType::None;
        return 0;
    }
    const Villager& v = villagers[slot];
    // A tie keeps the earlier of this order.
    static constexpr SkillType kOrder[5] = {SkillType::Breeding, SkillType::Building, SkillType::Healing,
                                            SkillType::Farming, SkillType::Research};
    // Skill can return null for other types, but the types in kOrder each have a field.
    int best = *v.Skill(kOrder[0]);
    SkillType bestType = kOrder[0];
    for (int i = 1; i < 5; ++i) {
        const int value = *v.Skill(kOrder[i]);
        if (value > best) {
            best = value;
            bestType = kOrder[i];
        }
    }
    // With all five skills at 0 there is no best one, so the type is None rather than the first in
    // the order.
    if (type) *type = best == 0 ? SkillType::None : bestType;
    return best;
}

int VillagerManager::SkillSum(int slot) const {
    if (!IsSlot(slot)) return 0;
    const Villager& v = villagers[slot];
    return v.breedingSkill + v.buildingSkill + v.farmingSkill + v.healingSkill + v.researchSkill;
}

// ---- Small services ----

int VillagerManager::QueueHint(int32_t textId) {
    // An entry of 0 is free. The hint goes into the first such entry and its index is returned;
    // when all ten are taken the hint is dropped.
    int32_t* queue = GameState::Instance()->hintQueue;
    for (int i = 0; i < kHintSlots; ++i) {
        if (queue[i] == 0) {
            queue[i] = textId;
            return i;
        }
    }
    return kHintSlots;
}

void VillagerManager::SelectVillager(int slot) {
    // All flags are cleared before one is set, which keeps at most one villager selected. A slot
    // outside the tribe thus clears the selection, and the game state stores the number as it was
    // passed.
    for (Villager& v : villagers) v.selected = false;
    if (IsSlot(slot)) villagers[slot].selected = true;
    GameState::Instance()->selectedVillager = slot;
}

// The population picks one hut, and that hut alone decides. With 20 villagers the top left hut
// must stand, whether or not the right one does. Below 7 no hut is needed, and from 90 on there is
// no room at all.
bool VillagerManager::HasRoomForBaby() const {
    const GameState& game = *GameState::Instance();
    const int population = game.Population();
    auto done = [&game](ProjectId hut) { return game.projects[hut].done != 0; };
    // Only the hut of the population's band counts.
    if (population < 7) return true;
    if (population < 15) return done(ProjectId::RightHut);
    if (population < 30) return done(ProjectId::TopLeftHut);
    if (population < 90) return done(ProjectId::BottomLeftHut);
    return false;
}

// The corpse in the lowest slot comes first; -1 means that there is none.
int VillagerManager::FindCorpse() const {
    for (int slot = 0; slot < kVillagerSlots; ++slot)
        if (villagers[slot].IsCorpse()) return slot;
    return -1;
}

// ---- Work results ----

void VillagerManager::ApplyWorkResult(int slot, int workResult) {
    // Books one finished piece of work: it moves project counters, stores and statistics, may
    // injure the worker, and queues messages and hints. A case may change the worker's health or
    // task, so the caller should read them again afterwards.
    if (!IsSlot(slot)) return;
    Villager& v = villagers[slot];
    GameState& game = *GameState::Instance();
    LogFile& log = *LogFile::Instance();
    // Result ids double as project ids. An id outside the project table leaves progress null, so
    // the cases that use progress depend on their ids lying inside the table.
    const ProjectId project = static_cast<ProjectId>(workResult);
    ProjectProgress* progress = workResult >= 0 && workResult < static_cast<int>(game.projects.size())
                                    ? &game.projects[project]
                                    : nullptr;
    // Read once up front; only the idol and the temple use it.
    const bool masterBuilder = v.buildingSkill >= kMasterBuilder;

    // A project that ends at a threshold: the counter stops there and the task is done.
    auto reached = [&](int32_t threshold) { return progress->progress >= threshold && !progress->done; };
    // Sets a counter that overshot back to its threshold and takes the task from this worker only;
    // others assigned to the same project keep theirs.
    auto finish = [&](int32_t threshold) {
        progress->progress = threshold;
        ClearTask(v);
    };
    // Beach and treasure keep the first completion's hours.
    auto completeKeepingHours = [&](TextId message) {
        progress->done = 1;
        // Stored hours are at least 1, so 0 here means that no completion has been booked yet.
        if (game.statistics.completionHours[project] == 0) SetCompletionHours(game, project);
        QueuePendingMessage(game, message);
    };
    // The huts; only the last of them takes message 160 off the pending list.
    auto completeHut = [&](bool clearMessage) {
        progress->done = 1;
        SetCompletionHours(game, project);
        QueuePendingMessage(game, kPuzzleHut, clearMessage);
    };

    switch (static_cast<WorkResult>(workResult)) {
        // The cave has no counter: a single result completes it.
        case WorkResult::Cave:
            progress->done = 1;
            RebuildMapAndProps();
            SetCompletionHours(game, project);
            QueuePendingMessage(game, kPuzzleCave);
            break;
        case WorkResult::Lagoon:
            progress->progress += 1;
            // The injury comes before the completion test, so the piece of work that finishes the
            // lagoon can still hurt the worker.
            Injure(*this, slot, 15, true, "%s was injured while unblocking lagoon.  Remaining health: %i");
            if (reached(350)) {
                Complete(game, project, kPuzzleLagoon);
                finish(350);
            }
            break;
        case WorkResult::Beach:
            // Each piece counts two, so 75 of them take the beach from 0 to 150.
            progress->progress += 2;
            RebuildProps();
            Injure(*this, slot, 15, true, "%s was injured while cleaning beach.  Remaining health: %i");
            if (reached(150)) {
                progress->progress = 150;
                completeKeepingHours(kPuzzleBeach);
                ClearTask(v);
            }
            break;
        case WorkResult::Garden:
            // Gardening is the one threshold project here without a risk of injury.
            progress->progress += 1;
            if (reached(200)) {
                Complete(game, project, kPuzzleGarden);
                finish(200);
            }
            break;
        case WorkResult::Treasure:
            progress->progress += 1;
            RebuildProps();
            Injure(*this, slot, 15, true, "%s was injured while digging for treasure.  Remaining health: %i");
            if (reached(800)) {
                progress->progress = 800;
                completeKeepingHours(kPuzzleTreasure);
                ClearTask(v);
            }
            break;
        case WorkResult::Idol:
            progress->progress += 1;
            Injure(*this, slot, 15, true, "%s was injured while carving the idol.  Remaining health: %i");
            // A master builder needs 675 pieces of work instead of 1350. From 1349 the counter
            // goes to 1351, and finish puts it back to 1350.
            if (masterBuilder) progress->progress += 1;
            if (reached(1350)) {
                Complete(game, project, kPuzzleIdol);
                finish(1350);
                RebuildProps();
            }
            break;
        case WorkResult::Temple:
            progress->progress += 1;
            // At most 9 health is lost here and no hint is given, even for the selected villager;
            // the log alone tells of it.
            Injure(*this, slot, 10, false,
                   "%s was injured while working on the temple.  Remaining health: %i");
            if (masterBuilder) progress->progress += 1;
            if (reached(1000)) {
                Complete(game, project, kPuzzleTemple);
                finish(1000);
            }
            break;
        case WorkResult::RightHut:
            progress->progress += 1;
            log.WriteLine("%s worked on the right hut.", v.name);
            Injure(*this, slot, 15, true, "%s was injured while working on right hut.  Remaining health: %i");
            if (reached(250)) {
                progress->done = 1;
                RebuildMapAndProps();
                SetCompletionHours(game, project);
                // The message stays pending, so that the next hut to be finished can announce
                // itself with it too.
                QueuePendingMessage(game, kPuzzleHut, false);
                finish(250);
            }
            break;
        case WorkResult::TopLeftHut:
            progress->progress += 1;
            Injure(*this, slot, 15, true,
                   "%s was injured while working on top left hut.  Remaining health: %i");
            if (reached(400)) {
                completeHut(false);
                finish(400);
                RebuildMapAndProps();
            }
            break;
        case WorkResult::BottomLeftHut:
            progress->progress += 1;
            Injure(*this, slot, 15, true,
                   "%s was injured while working on bottom left hut.  Remaining health: %i");
            if (reached(600)) {
                // True takes the message off the pending list, unlike the two huts above.
                completeHut(true);
                finish(600);
                RebuildMapAndProps();
            }
            break;
        case WorkResult::Berries: {
            // Nearly empty bushes still give the least take.
            const int32_t take = std::max(game.berries / 130, 2);
            game.food += take;
            game.berries = std::max(game.berries - take, 0);
            log.WriteLine("%s collected some berries. Berries remaining: %i", v.name, game.berries);
            log.WriteLine("Current food available to eat: %i", game.food);
            game.statistics.foodGathered += take;
            if (game.food > kFoodEnough) QueuePendingMessage(game, kLessonFoodEnough);
            // The villager stops gathering when fewer than 100 berries remain, before the bushes
            // are quite empty.
            if (game.berries < kFewBerries) ClearTask(v);
            break;
        }
        case WorkResult::Crops:
            // Each harvest adds 7 food and takes 7 crops; if fewer were left, the count is brought
            // back to 0 at the end of the case.
            GainFood(game, 7);
            game.crops -= 7;
            log.WriteLine("%s collected some crops. Crops remaining: %i", v.name, game.crops);
            log.WriteLine("Current food available to eat: %i", game.food);
            game.crops = std::max(game.crops, 0);
            break;
        case WorkResult::Fish:
            GainFood(game, 9);
            break;
        case WorkResult::BigCatch:
            GainFood(game, 55);
            if (v.selected) QueueHint(kHintCrab);
            break;
        case WorkResult::Research: {
            Injure(*this, slot, 10, false, "%s was injured while researching. Remaining health: %i");
            const int science = game.technologyLevels[Technology::Science].level;
            // Higher science makes the same skill yield more: a skill of 60 gives 8 points by the
            // default divisor, 12 at level 2 and 20 at level 3. A skill below the divisor gives
            // nothing.
            const int divisor = science == 2 ? 5 : science == 3 ? 3 : 7;
            const int32_t points = v.researchSkill / divisor;
            game.techPoints += static_cast<uint32_t>(points);
            log.WriteLine("Research successful. Tech points generated: %i", points);
            game.statistics.pointsEarned += points;
            break;
        }
        case WorkResult::StrangePatch:
            if (v.selected) QueueHint(kHintBetterWater);
            break;
        case WorkResult::School:
            // The school takes two results: the first marks it as begun, the next completes it.
            if (progress->progress == 0)
                progress->progress = 1;
            else
                Complete(game, project, kPuzzleSchool);
            RebuildProps();
            break;
        case WorkResult::Well:
            progress->progress += 1;
            // The second result completes the well. The lesson on clean water has its own pending
            // flag and may have been shown already, in which case only the puzzle message comes.
            if (progress->progress >= 2) {
                Complete(game, project, kPuzzleWell);
                QueuePendingMessage(game, kLessonCleanWater);
            }
            RebuildProps();
            break;
        case WorkResult::RareRose:
        case WorkResult::MedicalCactus:
        case WorkResult::StrangeLily:
        case WorkResult::StrangePlant:
            // Each plant counts once; studying it again brings neither hint nor message.
            if (!progress->done) {
                progress->done = 1;
                QueueHint(kHintHerbUnderstood);
                // Tested after this plant has been marked, so the fourth one studied, in whatever
                // order, sees all four done and completes HerbMastery, a project separate from the
                // plants.
                const bool allStudied =
                    game.projects[ProjectId::RareRose].done && game.projects[ProjectId::MedicalCactus].done &&
                    game.projects[ProjectId::StrangeLily].done && game.projects[ProjectId::StrangePlant].done;
                if (allStudied) Complete(game, ProjectId::HerbMastery, kPuzzleHerbMastery);
            }
            break;
        case WorkResult::Butterflies:
            Complete(game, project, kPuzzleButterflies);
            break;
        case WorkResult::MagicFish:
            // Without this test a second result would overwrite the hours of the first completion.
            if (!progress->done) Complete(game, project, kPuzzleMagicFish);
            break;
        case WorkResult::Mushroom:
            GainFood(game, 8);
            game.statistics.mushroomsFound += 1;
            break;
        case WorkResult::GoldenMushroom:
            GainFood(game, 45);
            game.statistics.mushroomsFound += 1;
            break;
        case WorkResult::GiftBerries:
            // The gift fills the bushes, not the store, so it enters the food statistics only as
            // it is gathered. The gift of crops works the same way.
            game.berries += 400;
            QueueHint(kHintGiftBerries);
            break;
        case WorkResult::GiftCrops:
            game.crops += 400;
            QueueHint(kHintGiftCrops);
            break;
        case WorkResult::GiftFood:
            // This gift goes straight into the store and so counts as gathered at once.
            game.food += 150;
            game.statistics.foodGathered += 150;
            QueueHint(kHintGiftFood);
            break;
        case WorkResult::Eating:
            // Nothing is eaten at full health or from an empty store. Otherwise the meal costs one
            // food whether or not it helps, and about half of the meals restore one point of
            // health.
            if (v.health < 100 && game.food > 0) {
                if (Random(100) < 50) {
                    v.health += 1;
                    QueueHint(kHintFeelsBetter);
                }
                game.food -= 1;
            }
            break;
        case WorkResult::MushroomPicked:
            game.mushroomExpiry = 1;  // the mushroom goes at the next tick
            RebuildProps();
            break;
        default:  // the other ids book nothing
            break;
    }
}
