// VillagerManager_Update.cpp: the per-frame update of the tribe: corpses, held villagers,
// steps ending by the clock, and the per-frame action of every other step.
#include <cstring>

#include "core/GameState.h"
#include "framework/LogFile.h"
#include "island/AmbientSounds.h"
#include "island/EffectManager.h"
#include "island/VillagerManager.h"

namespace {

constexpr int kSortEvery = 10;  // the draw order is sorted on every 11th frame
// The number of grave records a burial searches for a free one.
constexpr int32_t kGraveCount = 50;

// These three are the values of a SpawnEffects step's param; any other value spawns nothing.
constexpr int32_t kSparkles = 7;
constexpr int32_t kBubbles = 8;
constexpr int32_t kRainbow = 9;

constexpr int32_t kDelayOne = 1;

// The place where a corpse lies: a grid of 30-pixel steps picked by its name and family.
void LayOut(Villager& v) {
    // Name index 13 and family 10 give remainders 5 and 2, so the corpse lies at 933, 663.
    // Villagers whose remainders agree share one place.
    v.x = 783 + 30 * (v.nameIndex % 8);
    v.y = 603 + 30 * (v.familyId % 8);
    // statusText must hold at least 12 bytes for this word and its terminator.
    std::strcpy(v.statusText, "Decomposing");
}

// A held villager only looks about in the hand.
void FidgetInHand(VillagerManager& tribe, int slot) {
    // About two frames in a hundred bring a change: three times in ten a new facing, otherwise a
    // new body frame from 0 to 6.
    Villager& v = tribe.villagers[slot];
    tribe.RandomFace(slot, 4);
    if (Random(1000) < 20) {
        if (Random(100) < 30)
            v.facing = Random(4);
        else
            v.animFrame = Random(7);
    }
}

// Idling has two phases told apart by idleUntil. At 0 no wait is running, so the pose is set and a
// wait until the next second starts; once that time has come, the villager chooses what to do.
void IdleFrame(VillagerManager& tribe, int slot, uint32_t now) {
    Villager& v = tribe.villagers[slot];
    if (v.idleUntil != 0 && v.idleUntil <= now) {
        // Cleared before the choice, so that a later idle step starts a new wait instead of
        // finding this one over.
        v.idleUntil = 0;
        tribe.ChooseActivity(slot);
    } else if (v.idleUntil == 0) {
        v.animFrame = 2;
        v.idleUntil = now + 1;
    }
}

void NodFrame(Villager& v) {
    v.facing = 1;
    // A head column left by another pose is brought to the middle of the nodding range 4 to 6,
    // with the first move going down.
    if (v.headColumn < 4 || v.headColumn > 6) {
        v.headColumn = 5;
        v.animStep = -1;
    }
    v.animTick += 1;
    if (v.animTick >= 7) {
        v.animTick = 0;
        // Every seventh frame the head moves one column, and the direction turns at both ends: 5,
        // 4, 5, 6, 5, 4.
        v.headColumn += v.animStep;
        if (v.headColumn != 5) v.animStep = -v.animStep;
    }
}

// Work poses swing through frames 0, 1, 2, 3, 2, 1, 0 ..., each held 14 frames. The Golden
// Child's own poses run forward once and end.
void SwingFrame(Villager& v) {
    VillagerStep& step = v.steps[0];
    v.animTick += 1;
    if (v.animTick < 14) return;
    v.animTick = 0;
    v.animFrame += v.animStep;
    // The Golden Child's run ends after frame 3 when param is 6 and after frame 7 otherwise. The
    // return keeps the turning rule below from sending the frames back.
    if (step.op == StepOp::SecondWorkPose && v.IsGoldenChild()) {
        const int32_t last = step.param == 6 ? 3 : 7;
        if (v.animFrame > last) {
            // An end time of 1 is not 0 and lies in the past once the clock is beyond it, so
            // Update pops the step on its next pass. Other one-shot steps end the same way.
            step.endTime = 1;
            v.animFrame = 0;
        }
        return;
    }
    // The direction turns on reaching either end: frame 2 goes to 3, the step becomes -1, and the
    // next change gives 2 again.
    if (v.animFrame <= 0 || v.animFrame >= 3) v.animStep = -v.animStep;
}

void WaitFrame(VillagerManager& tribe, int slot) {
    Villager& v = tribe.villagers[slot];
    tribe.RandomFace(slot, 5);
    // About two frames in a hundred raise a puff of dust near the feet, 10 pixels left to 24 right
    // of x and 40 to 54 below y.
    if (Random(1000) < 20) {
        int dx = Random(35);
        int dy = Random(15);
        const EffectLayer layer = static_cast<EffectLayer>(Random(2));  // over or under the villagers
        EffectManager::Instance()->AddFull(EffectKind::Dust, v.x - 10 + dx, v.y + 40 + dy, kDelayOne, false,
                                           static_cast<int32_t>(EffectMotion::Rise), layer);
    }
    // Every eighth frame the body takes a random frame, and about three times in ten the villager
    // also turns.
    v.animTick += 1;
    if (v.animTick > 7) {
        v.animTick = 0;
        if (Random(100) <= 30) v.facing = Random(4);
        v.animFrame = Random(7);
    }
}

// Counts frames, not seconds: the pose changes at the 16th and the step is popped at the 31st. The
// tick goes back to 0 before the pop, so the next step does not start with a used-up count.
void MateFrame(VillagerManager& tribe, int slot) {
    Villager& v = tribe.villagers[slot];
    v.animTick += 1;
    if (v.animTick >= 16) v.animMode = AnimMode::SecondWorkPose;
    if (v.animTick >= 31) {
        v.animTick = 0;
        tribe.PopStep(slot);
    }
}

// Spawns the whole set in one call, so the step that asks for it must run once only; RunStep ends
// that step at once.
void SpawnEffects(const Villager& v, int32_t set) {
    EffectManager* effects = EffectManager::Instance();
    const int32_t still = static_cast<int32_t>(EffectMotion::Still);
    if (set == kSparkles) {
        static constexpr EffectKind kOrder[12] = {
            EffectKind::SparkleA, EffectKind::SparkleA, EffectKind::SparkleB, EffectKind::SparkleB,
            EffectKind::SparkleA, EffectKind::SparkleA, EffectKind::SparkleA, EffectKind::SparkleA,
            EffectKind::SparkleB, EffectKind::SparkleB, EffectKind::SparkleA, EffectKind::SparkleA,
        };
        for (EffectKind kind : kOrder) {
            // The two draws stand in statements of their own because C++ leaves the order of
            // evaluating arguments open.
            int dx = Random(60);
            int dy = Random(30);
            effects->AddFull(kind, v.x - 15 + dx, v.y + dy, kDelayOne, false,
                             static_cast<int32_t>(EffectMotion::Sink), EffectLayer::OverVillagers);
        }
    } else if (set == kBubbles) {
        for (int i = 0; i < 12; ++i) {
            int dx = Random(60);
            int dy = Random(30);
            effects->AddFull(EffectKind::Bubble, v.x - 15 + dx, v.y + dy, kDelayOne, false,
                             static_cast<int32_t>(EffectMotion::Rise), EffectLayer::OverVillagers);
        }
    } else if (set == kRainbow) {
        effects->AddFull(EffectKind::Rainbow, v.x, v.y, 2, false, still, EffectLayer::OverVillagers);
    }
}

void RemoveSounds(int slot) {
    AmbientSounds* sounds = AmbientSounds::Instance();
    // Emitters are keyed by the villager's slot; the loop goes on until a call reports that it
    // removed nothing.
    while (sounds->RemoveEmitterByKey(slot)) {
    }
}

// Burial of the corpse in the step's param. False when the corpse was gone already: the
// buryer gives up and the pass over the tribe ends for this frame.
bool BuryFrame(VillagerManager& tribe, int slot) {
    Villager& v = tribe.villagers[slot];
    const int corpseSlot = v.steps[0].param;
    const bool isSlot = VillagerManager::IsSlot(corpseSlot);
    Villager* corpse = isSlot ? &tribe.villagers[corpseSlot] : nullptr;
    LogFile::Instance()->WriteLine(
        "%s is attempting to bury %s. Corpse exists is %i, corpse idx is %i and corpse health is %i.", v.name,
        corpse ? corpse->name : "", corpse && corpse->exists ? 1 : 0, corpseSlot,
        corpse ? corpse->health : 0);
    // The slot was noted when the step was queued. By now the corpse may have been buried by
    // someone else, or the slot may hold a living villager, whom the health test spares.
    if (!corpse || !corpse->exists || corpse->health > 0) {
        tribe.ClearSteps(slot);
        return false;
    }
    // The selection is dropped before the slot is given up, so that it does not point at a buried
    // villager.
    if (corpse->selected) tribe.ClearSelection();
    // This frees the slot but leaves its fields alone, so age, skills and name can still be read
    // for the grave below.
    corpse->exists = false;
    GameState& game = *GameState::Instance();
    for (int i = 0; i < kGraveCount; ++i) {
        GraveRecord& grave = game.graves[i];
        // An age of 0 marks a free record. When all fifty are taken the loop ends without writing,
        // and the burial still counts as done.
        if (grave.ageAtDeath != 0) continue;
        SkillType best = SkillType::None;
        grave.ageAtDeath = static_cast<uint32_t>(corpse->age);
        grave.bestSkill = tribe.BestSkill(corpseSlot, &best);
        grave.bestSkillType = static_cast<int32_t>(best);
        // Copies as many bytes as the grave's field has, so the corpse's name field must be no
        // shorter. The last byte is then set to zero to end a name that fills the field.
        std::memcpy(grave.name, corpse->name, sizeof grave.name);
        grave.name[sizeof grave.name - 1] = '\0';
        break;
    }
    v.steps[0].endTime = 1;
    return true;
}

// The per-frame action of the current step. False ends the pass over the tribe.
bool RunStep(VillagerManager& tribe, int slot, uint32_t now) {
    Villager& v = tribe.villagers[slot];
    // This refers to the first entry of the script, not to a copy: when a call below replaces the
    // script, step shows the new first step.
    VillagerStep& step = v.steps[0];
    switch (step.op) {
        case StepOp::Idle:
            IdleFrame(tribe, slot, now);
            break;
        case StepOp::Wander:
            tribe.WanderFrame(slot);
            break;
        case StepOp::WalkTo:
            tribe.WalkToFrame(slot);
            break;
        case StepOp::Swim:
            tribe.SwimFrame(slot);
            break;
        case StepOp::Stand:
            // The work and stand poses keep their face; in other modes a standing villager looks
            // about.
            if (v.animMode != AnimMode::WorkPose && v.animMode != AnimMode::StandPose)
                tribe.RandomFace(slot, 5);
            break;
        case StepOp::NodPose:
            NodFrame(v);
            break;
        case StepOp::Wait:
            WaitFrame(tribe, slot);
            break;
        case StepOp::WorkPose:
        case StepOp::SecondWorkPose:
            SwingFrame(v);
            break;
        case StepOp::Mate:
            MateFrame(tribe, slot);
            break;
        case StepOp::PracticeSkill: {
            const int32_t param = step.param;
            tribe.PracticeSkill(slot, static_cast<SkillType>(param));
            // A failed attempt replaces the script; the new first step must run, not end.
            if (step.op == StepOp::PracticeSkill && step.param == param) step.endTime = 1;
            break;
        }
        case StepOp::WorkResult: {
            // Kept before the call, because the script may be different afterwards. Only if op and
            // param are still the same is this step ended.
            const int32_t param = step.param;
            tribe.ApplyWorkResult(slot, param);
            if (step.op == StepOp::WorkResult && step.param == param) step.endTime = 1;
            break;
        }
        case StepOp::SetCarriedItem:
            v.carriedItem = static_cast<CarriedItem>(step.param);
            step.endTime = 1;
            break;
        case StepOp::DropCarriedItem:
            v.carriedItem = CarriedItem::None;
            step.endTime = 1;
            break;
        case StepOp::SetFacing:
            // This step carries no place: its x is the facing and its y the head column.
            v.facing = step.x;
            v.headColumn = step.y;
            step.endTime = 1;
            break;
        case StepOp::StartSound: {
            // One sound per villager: a new one replaces the one still waiting.
            RemoveSounds(slot);
            AmbientSounds::Instance()->AddEmitter(step.param, slot, EmitterType::OnceInView, v.x, v.y, 0);
            step.endTime = 1;
            break;
        }
        case StepOp::StopSound:
            RemoveSounds(slot);
            step.endTime = 1;
            break;
        case StepOp::Bury:
            return BuryFrame(tribe, slot);
        case StepOp::SpawnEffects:
            SpawnEffects(v, step.param);
            step.endTime = 1;
            break;
        case StepOp::QueueHint:
            // Hints are shown for the selected villager only, but the step ends in either case.
            if (v.selected) tribe.QueueHint(step.param);
            step.endTime = 1;
            break;
        default:  // GoIndoors, Heal, Nothing and unknown ops do nothing per frame
            break;
    }
    return true;
}

}  // namespace

// The order of the tests matters. A corpse is laid out and loses its script before anything else
// can move it; a villager in the hand neither runs nor ends steps, unless it is in the stand pose;
// an expired step is popped before it could act again.
void VillagerManager::Update() {
    frameCounter += 1;
    if (frameCounter > kSortEvery) {
        frameCounter = 0;
        SortDrawOrder();
    }
    // Read once, so that all villagers in this pass are measured against the same time.
    const uint32_t now = static_cast<uint32_t>(GameState::Instance()->ElapsedSeconds());
    for (int slot = 0; slot < kVillagerSlots; ++slot) {
        Villager& v = villagers[slot];
        if (!v.exists) continue;
        if (v.health <= 0) {
            LayOut(v);
            ClearSteps(slot);
            continue;
        }
        if (v.held && v.animMode != AnimMode::StandPose) {
            FidgetInHand(*this, slot);
            continue;
        }
        const VillagerStep& step = v.steps[0];
        // An end time of 0 means that the clock does not end the step. Otherwise the second must
        // be over: a step ending at 100 is popped at 101.
        if (step.endTime != 0 && step.endTime < now) {
            PopStep(slot);
            if (v.steps[0].op == StepOp::Idle) std::strcpy(v.statusText, "Nothing");
            // The step that moved up acts from the next frame on, not in the frame of the pop.
            continue;
        }
        // False comes from a burial that found no corpse; villagers in higher slots then wait for
        // the next frame.
        if (!RunStep(*this, slot, now)) return;
    }
}
