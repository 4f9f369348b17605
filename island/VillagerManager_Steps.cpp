// VillagerManager_Steps.cpp: the step script: queueing, ending and beginning steps, and the
// begin actions of the steps that are not movement (poses, waiting, going indoors, mating
// and healing).
#include <algorithm>
#include <cstring>

#include "core/GameState.h"
#include "core/SoundManager.h"
#include "island/AmbientSounds.h"
#include "island/VillagerManager.h"

namespace {

constexpr int32_t kKissSound = 25;
constexpr int32_t kLessonFirstBaby = 111;
constexpr int32_t kLessonBreedingFailed = 127;
constexpr int32_t kLessonHealed = 113;
constexpr int32_t kLessonNotSick = 129;

constexpr int32_t kHintPartnerDead = 40;
constexpr int32_t kHintSameGender = 26;
constexpr int32_t kHintSick = 23;
constexpr int32_t kHintNursing = 25;
constexpr int32_t kHintTooYoung = 30;
constexpr int32_t kHintNoRoom = 28;
constexpr int32_t kHintNoFood = 22;
constexpr int32_t kHintNotInTheMood = 27;

constexpr int32_t kFoodForBabies = 400;
constexpr int kPopulationLimit = 90;
constexpr int32_t kPatientSitSeconds = 15;

uint32_t Now() { return static_cast<uint32_t>(GameState::Instance()->ElapsedSeconds()); }

// Queues a tutorial text for the village view the first time it comes up.
void QueueLessonOnce(GameState& game, int32_t textId) {
    if (!game.messagePending[textId]) return;
    game.messagePending[textId] = 0;
    game.QueueMessage(textId, ScreenId::MainGame);
}

void Stop(Villager& v) { v.velocityX = v.velocityY = 0; }

// Begin of Stand and NodPose: stand still in a pose.
void BeginPose(Villager& v, uint32_t now) {
    Stop(v);
    v.animFrame = 1;
    VillagerStep& step = v.steps[0];
    step.endTime += now;
    switch (step.param) {
        case 0:
            v.animFrame = 2;
            break;
        case 1:
            v.animMode = AnimMode::WorkPose;
            v.facing = v.headColumn = 3;
            break;
        case 2:
            v.animMode = AnimMode::Pose;
            v.facing = v.headColumn = 1;
            break;
        case 5:
            v.animMode = AnimMode::StandPose;
            v.facing = v.headColumn = 3;
            break;
        case 6:
            v.animMode = AnimMode::GoldenPoseA;
            break;
        case 7:
            v.animMode = AnimMode::GoldenPoseB;
            break;
        default:
            break;
    }
}

void BeginMating(VillagerManager& tribe, int slot) {
    Villager* villagers = tribe.villagers;
    Villager& v = villagers[slot];
    GameState& game = *GameState::Instance();
    v.animTick = 0;
    v.animFrame = 0;
    const int partnerSlot = tribe.WaitingVillagerAt(slot, v.x - game.cameraX, v.y - game.cameraY);
    if (!VillagerManager::IsSlot(partnerSlot)) {
        tribe.PopStep(slot);
        return;
    }
    Villager& partner = villagers[partnerSlot];

    const bool tooYoung = v.age < kMatingAge || partner.age < kMatingAge;
    const bool sameGender = v.gender == partner.gender;
    const bool dead = v.health <= 0 || partner.health <= 0;
    const bool nursing = v.nursingSince != 0 || partner.nursingSince != 0;
    const bool sick = v.sick != 0 || partner.sick != 0;
    // The conditions are tried in this order and stop at the first that holds: the food
    // test draws a random number only when food is short, and the skill is only practised
    // (and trained) when nothing else stood in the way.
    bool refused = tooYoung || sameGender || dead || nursing || sick;
    if (!refused && game.food < kFoodForBabies) {
        int roll = Random(100);
        refused = roll > 25 && !game.messagePending[kLessonFirstBaby];
    }
    if (!refused) refused = !tribe.PracticeSkill(slot, SkillType::Breeding);

    if (!refused) {
        SoundManager::Instance()->PlayEffect(kKissSound);
        tribe.ClearSteps(partnerSlot);
        tribe.StartGoingIndoors(partnerSlot);
        tribe.BeginStep(partnerSlot);
        tribe.StartGoingIndoors(slot);  // queued behind the running mating step

        bool conceived = game.messagePending[kLessonFirstBaby] != 0;
        if (!conceived) {
            int fertility = game.technologyLevels[Technology::Fertility].level;
            int roll = Random(300);
            conceived = roll - 50 * (fertility - 1) <= v.breedingSkill;
        }
        if (conceived) {
            QueueLessonOnce(game, kLessonFirstBaby);
            SkillType ownBest = SkillType::None;
            SkillType partnerBest = SkillType::None;
            tribe.BestSkill(slot, &ownBest);
            tribe.BestSkill(partnerSlot, &partnerBest);
            int value = 5 + Random(3);
            const bool ownIsMother = v.gender == Gender::Female;
            const int mother = ownIsMother ? slot : partnerSlot;
            const int fatherFamily = ownIsMother ? partner.familyId : v.familyId;
            int pick = Random(100);
            SkillType type = pick < 50 ? partnerBest : ownBest;
            tribe.StartNursing(mother, fatherFamily, type, value);
        }
    } else {
        QueueLessonOnce(game, kLessonBreedingFailed);
        if (v.selected) {
            if (partner.health <= 0) tribe.QueueHint(kHintPartnerDead);
            if (sameGender) {
                tribe.QueueHint(kHintSameGender);
            } else if (sick) {
                tribe.QueueHint(kHintSick);
            } else if (nursing) {
                tribe.QueueHint(kHintNursing);
            } else if (tooYoung) {
                tribe.QueueHint(kHintTooYoung);
            } else if (game.Population() < kPopulationLimit) {
                if (!tribe.HasRoomForBaby())
                    tribe.QueueHint(kHintNoRoom);
                else if (game.food < kFoodForBabies)
                    tribe.QueueHint(kHintNoFood);
                else
                    tribe.QueueHint(kHintNotInTheMood);
            }
        }
        tribe.ClearSteps(partnerSlot);
        tribe.StartRunningAway(partnerSlot);
        tribe.ClearSteps(slot);
    }

    Stop(v);
    v.animMode = AnimMode::Walk;
    v.facing = 0;
    int look = Random(100);
    v.headColumn = look <= 49 ? 0 : 3;
}

void BeginHealing(VillagerManager& tribe, int slot) {
    Villager* villagers = tribe.villagers;
    Villager& v = villagers[slot];
    GameState& game = *GameState::Instance();
    const int patientSlot = tribe.WaitingVillagerAt(slot, v.x - game.cameraX, v.y - game.cameraY);
    if (!VillagerManager::IsSlot(patientSlot)) {
        tribe.ClearSteps(slot);
        return;
    }
    Villager& patient = villagers[patientSlot];
    if (patient.sick == 0) {
        QueueLessonOnce(game, kLessonNotSick);
        tribe.ClearSteps(patientSlot);
        tribe.ClearSteps(slot);
        return;
    }
    QueueLessonOnce(game, kLessonHealed);
    tribe.ClearSteps(patientSlot);
    tribe.StartSitting(patientSlot, kPatientSitSeconds);
    game.statistics.peopleCured += 1;
    patient.sick = 0;
    if (game.projects[ProjectId::HerbMastery].done) {
        int gain = 10 + Random(20);
        patient.health = std::min(100, patient.health + gain);
    }
    tribe.PopStep(slot);
}

}  // namespace

// The script is kept packed: every entry after the first empty one is all zero, for the
// entries are only ever filled at the first empty one or pushed in at the front, and only
// steps that are not empty are queued. So the work of a push, a pop or a clear ends at
// the first empty entry, with the very result of doing it over all 30.
namespace {
// Counts the script's entries before the first empty one.
[[gnu::noinline]] int CountScript(const VillagerStep* steps) {
    int length = 0;
    while (length < kStepCount && steps[length].op != StepOp::Idle) ++length;
    return length;
}
}  // namespace

int VillagerManager::ScriptLength(int slot) {
    const VillagerStep* steps = villagers[slot].steps;
    // Packed, the empty entries are the script's tail: the kept length is right when the
    // entry there is empty and the one before it is not.
    const int kept = scriptLengths_[slot];
    const bool endsThere = kept == kStepCount || steps[kept].op == StepOp::Idle;
    if (endsThere && (kept == 0 || steps[kept - 1].op != StepOp::Idle)) [[likely]]
        return kept;
    return CountScript(steps);
}

void VillagerManager::PushStep(int slot, StepOp op, int x, int y, uint32_t seconds, int mode, int param) {
    if (!IsSlot(slot)) return;
    VillagerStep* steps = villagers[slot].steps;
    const VillagerStep step{op, x, y, seconds, 0, param};
    const int length = ScriptLength(slot);
    if (mode == 0) {
        // The last entry is only ever filled from the front.
        if (length < kStepCount - 1) {
            steps[length] = step;
            scriptLengths_[slot] = static_cast<uint8_t>(length + 1);
        }
    } else if (mode == 2) {
        // A begun timed step holds an absolute end; it is cut short when it comes back.
        if (HasBegunClock(steps[0])) steps[0].endTime = 1;
        // The first empty entry moves back too (it may hold values); the last entry falls off.
        const int moved = std::min(length + 1, kStepCount - 1);
        std::memmove(steps + 1, steps, sizeof(VillagerStep) * static_cast<size_t>(moved));
        steps[0] = step;
        scriptLengths_[slot] = static_cast<uint8_t>(std::min(length + 1, kStepCount));
    }
}

void VillagerManager::PopStep(int slot) {
    if (!IsSlot(slot)) return;
    Villager& v = villagers[slot];
    v.animMode = AnimMode::Walk;
    // Entries 1 up to the first empty one move forward; the first empty one's place empties.
    const int length = ScriptLength(slot);
    const int moved = std::min(length, kStepCount - 1);
    std::memmove(v.steps, v.steps + 1, sizeof(VillagerStep) * static_cast<size_t>(moved));
    v.steps[moved] = VillagerStep{};
    scriptLengths_[slot] = static_cast<uint8_t>(std::max(length - 1, 0));
    BeginStep(slot);
}

void VillagerManager::ClearSteps(int slot) {
    if (!IsSlot(slot)) return;
    Villager& v = villagers[slot];
    const int length = ScriptLength(slot);
    std::fill(v.steps, v.steps + std::min(length + 1, kStepCount), VillagerStep{});
    scriptLengths_[slot] = 0;
    v.animMode = AnimMode::Walk;
    if (v.nursingSince == 0) v.carriedItem = CarriedItem::None;
    // A sound the script started must not outlive it.
    if (AmbientSounds::Exists()) {
        AmbientSounds* sounds = AmbientSounds::Instance();
        while (sounds->RemoveEmitterByKey(slot)) {
        }
    }
}

void VillagerManager::RandomFace(int slot, int chance) {
    if (!IsSlot(slot)) return;
    Villager& v = villagers[slot];
    if (Random(100) >= chance) return;
    if (v.facing == 1 || v.facing == 2) {
        v.headColumn = Random(7);
    } else if (v.facing == 0) {
        int column = Random(4);
        v.headColumn = column == 2 ? 1 : column;
    } else if (v.facing == 3) {
        int column = Random(4);
        v.headColumn = column == 1 ? 2 : column;
    }
}

void VillagerManager::BeginStep(int slot) {
    if (!IsSlot(slot)) return;
    Villager& v = villagers[slot];
    VillagerStep& step = v.steps[0];
    switch (step.op) {
        case StepOp::Idle:
            Stop(v);
            v.animFrame = 1;
            std::strcpy(v.statusText, "Nothing");
            break;
        case StepOp::Wander:
            BeginWander(slot);
            break;
        case StepOp::WalkTo:
            BeginWalkTo(slot);
            break;
        case StepOp::Swim:
            BeginSwim(slot);
            break;
        case StepOp::Stand:
        case StepOp::NodPose:
            BeginPose(v, Now());
            break;
        case StepOp::Wait:
            Stop(v);
            if (v.nursingSince == 0) v.carriedItem = CarriedItem::None;
            v.headColumn = Random(7);
            step.endTime += Now();
            break;
        case StepOp::WorkPose:
            step.endTime += Now();
            v.animFrame = 0;
            v.animStep = 1;
            v.animMode = AnimMode::WorkPose;
            v.facing = v.headColumn = 3;
            Stop(v);
            break;
        case StepOp::SecondWorkPose: {
            step.endTime += Now();
            Stop(v);
            v.animMode = AnimMode::SecondWorkPose;
            v.animTick = 0;
            v.animFrame = 0;
            v.animStep = 1;
            int look = Random(100);
            v.headColumn = look > 49 ? 3 : 0;
            if (step.param == 6) v.headColumn = 3;
            if (step.param == 7) {
                v.headColumn = 5;
                v.animFrame = 4;
            }
            break;
        }
        case StepOp::Mate:
            BeginMating(*this, slot);
            break;
        case StepOp::GoIndoors:
            Stop(v);
            v.remainderX = v.remainderY = 0;
            v.animMode = AnimMode::Indoors;
            step.endTime += Now();
            break;
        case StepOp::Heal:
            BeginHealing(*this, slot);
            break;
        default:
            break;
    }
}
