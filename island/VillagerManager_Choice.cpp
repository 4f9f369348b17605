// VillagerManager_Choice.cpp: the idle decision. Who the villager is, what the village
// needs, its skills and the job the player gave it pick one of the activity starters; the
// job choice also serves the catch-up after an absence, where scripts run at once.
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "core/GameState.h"
#include "framework/ApplicationBase.h"
#include "island/VillagerManager.h"

namespace {

constexpr int32_t kLessonNursing = 128;

constexpr int32_t kFoodShort = 400;     // below: the village works for food first
constexpr int32_t kFoodPlenty = 2000;   // below: no time for recreation
constexpr int kTechnologyMaximum = 18;  // six technologies at level 3
constexpr int kHoursToOpenTheCave = 36;

// Speeds go to PushStep as the param of moving steps. They are in hundredths of a pixel, so 150
// gives a velocity whose |vx| + |vy| is 1.5 pixels.
constexpr int kWalkSpeed = 100;
constexpr int kBriskSpeed = 150;
constexpr int kRunSpeed = 300;

bool Done(const GameState& game, ProjectId project) { return game.projects[project].done != 0; }
int32_t Progress(const GameState& game, ProjectId project) { return game.projects[project].progress; }
// True only before the first bit of work: a project with progress 1 is neither untouched nor done.
// The choosers use this for activities that make sense while nobody has started on the place.
bool Untouched(const GameState& game, ProjectId project) {
    return !Done(game, project) && Progress(game, project) == 0;
}
int Level(const GameState& game, Technology technology) { return game.technologyLevels[technology].level; }

// The text is cut to fit the status field and is always terminated. Passing it through "%s" keeps
// a percent sign in it from being read as a format.
void SetStatus(Villager& v, const char* text) {
    std::snprintf(v.statusText, sizeof v.statusText, "%s", text);
}

// The same person in two slots: family and name index both equal.
bool SamePerson(const Villager& a, const Villager& b) {
    return a.familyId == b.familyId && a.nameIndex == b.nameIndex;
}

// One option of a chooser: false in allowed makes the chooser answer false; a null
// starter takes the decision without starting anything.
struct ChoiceOption {
    using Starter = void (*)(VillagerManager&, int);
    // Worked out for every option before the roll, so it must be a plain condition without side
    // effects.
    bool allowed;
    // A plain function pointer, so a starter lambda cannot capture; the tribe and slot are handed
    // in instead.
    Starter start;
};

// An option that always takes the decision, and starts its activity only when possible.
ChoiceOption Taken(bool possible, ChoiceOption::Starter start) {
    // With possible false the option still answers true, which stops the caller from trying its
    // next chooser. Use a bare allowed condition instead when the caller should go on looking.
    return ChoiceOption{true, possible ? start : nullptr};
}

// A chooser: held back when Random(100) is at most gate, else one of the options by
// Random(N).
template <size_t N>
bool Choose(VillagerManager& tribe, int slot, int gate, const ChoiceOption (&options)[N]) {
    // Random(100) gives 0..99, so a gate of 35 holds back 36 rolls in 100 and lets 64 through; a
    // gate of 30 lets 69 through.
    if (Random(100) <= gate) return false;
    const ChoiceOption& option = options[Random(static_cast<int>(N))];
    // A forbidden pick is not rolled again. Each forbidden option therefore lowers the chooser's
    // chance of taking the decision rather than raising the chance of the others.
    if (!option.allowed) return false;
    if (option.start) option.start(tribe, slot);
    return true;
}

}  // namespace

// Works as a ladder: each rung either takes the decision and returns or lets the next one try.
// Sickness, childhood and nursing come before work, so none of these villagers reaches the burial
// or job choices below. The order of the rungs is the order of priority.
void VillagerManager::ChooseActivity(int slot) {
    if (!IsSlot(slot)) return;
    Villager& v = villagers[slot];
    GameState& game = *GameState::Instance();
    // Reset on every idle decision, including those that end with nothing to do.
    v.detourCount = 0;
    // Set before any return, so the villager reads "Nothing" unless a later choice writes its own
    // text.
    SetStatus(v, "Nothing");

    // 66 of 100 decisions end here; the remaining 34 go on to look for an activity.
    if (Random(100) <= 65) return;
    if (v.sick != 0) {
        // A chance of 100 is never below a roll of 0..99, so the sick chooser cannot decline here.
        ChooseSickActivity(slot, 100);
        return;
    }
    if (v.IsChild()) {
        ChooseChildActivity(slot);
        return;
    }
    if (v.nursingSince != 0) {
        // Set again on each decision that gets this far, whatever the villager carried before.
        v.carriedItem = CarriedItem::Baby;
        if (game.messagePending[kLessonNursing]) {
            // The pending flag is cleared together with queuing the lesson, so later decisions do
            // not queue it again.
            game.messagePending[kLessonNursing] = 0;
            game.QueueMessage(kLessonNursing, ScreenId::MainGame);
        }
        // One decision in five starts something; in the others she stays idle. Both ways return,
        // which keeps a nursing villager out of the jobs.
        if (Random(100) < 20) StartCaringOrWorrying(slot);
        return;
    }
    if (Done(game, ProjectId::Cemetery)) {
        const int corpse = FindCorpse();
        // FindCorpse answers -1 when nobody lies unburied, and the slot check turns that into
        // going on with the ladder.
        if (IsSlot(corpse)) {
            ClearSteps(slot);
            StartBuryingDead(slot, corpse);
            return;
        }
    }
    // In a food shortage the assigned task comes right after the first job attempt, ahead of
    // chores. If both decline, the job choice below rolls afresh, so a hungry village gives a
    // villager two tries at a job.
    if (game.food < kFoodShort) {
        if (StartJob(slot, ChooseJobType(slot))) return;
        if (ContinueAssignedTask(slot, 60)) return;
    }
    if (StartJob(slot, ChooseJobType(slot))) return;
    // Beginners stop here and never reach chores or recreation. Skills of 40 and 20 (best 40, sum
    // 60) qualify; 40 and 30 do not, since the sum is 70. With a leisure chance of 100, a villager
    // without a task it can do gets one of the leisure walks.
    if (BestSkill(slot) < 50 && SkillSum(slot) < 70) {
        ContinueAssignedTask(slot, 100);
        return;
    }
    if (ChooseChore(slot)) return;
    if (ChooseCuriosity(slot)) return;
    // Chores and curiosity above are open at any food level; what follows needs at least 2000
    // food.
    if (game.food < kFoodPlenty) return;
    if (ChooseRecreation(slot)) return;
    // A higher culture score makes this likelier: a score of 30 passes for rolls 0..30, 31 in 100.
    // The culture chooser can still decline, which leads to the last resort below.
    if (Random(100) <= game.CultureScore() && ChooseCultureActivity(slot)) return;
    // The last resort ignores the answers: whether or not something was started, the decision ends
    // here.
    if (Random(2) == 0)
        ChooseChore(slot);
    else
        MaybeRainDance(slot);
}

bool VillagerManager::ChooseSickActivity(int slot, int chance) {
    if (!IsSlot(slot)) return false;
    // Passes for rolls 0..chance, so a chance of 40 lets 41 rolls in 100 through.
    if (chance < Random(100)) return false;
    switch (Random(3)) {
        case 0:
            StartFeelingUnwell(slot);
            break;
        case 1:
            StartDrinkingWellWater(slot);
            break;
        // One roll in three takes the decision and leaves the villager as it is.
        default:
            break;
    }
    return true;
}

bool VillagerManager::ChooseChildActivity(int slot) {
    if (!IsSlot(slot)) return false;
    Villager& v = villagers[slot];
    GameState& game = *GameState::Instance();
    // 84 of 100 calls go on; the others leave the child idle.
    if (Random(100) <= 15) return false;
    if (v.IsGoldenChild()) {
        // The Golden Child rolls for a miracle before anything else, with 21 chances in 100.
        // Missing that, it opens the cave once due, and otherwise shares the children's choices
        // below.
        if (Random(100) <= 20) {
            StartMiracle(slot);
            return true;
        }
        // Unsigned subtraction wraps instead of overflowing, so the difference stays right modulo
        // 2^32.
        const uint32_t since = static_cast<uint32_t>(game.ElapsedSeconds()) -
                               static_cast<uint32_t>(game.statistics.gameStartTime);
        const int64_t hours = since / 3600;
        // Added in 64 bits, so the sum cannot overflow. With completionHours at 10 the cave is due
        // at hour 46, that is from 165600 elapsed seconds on.
        const int64_t due = static_cast<int64_t>(game.statistics.completionHours[ProjectId::GoldenChild]) +
                            kHoursToOpenTheCave;
        if (hours >= due && !Done(game, ProjectId::Cave)) {
            // The queue is emptied first because the starter appends its script; leftover steps
            // would otherwise run ahead of it.
            ClearSteps(slot);
            StartUnblockingCave(slot);
            return true;
        }
    }
    // Nine equally likely choices; the default case is the ninth. Choices tied to a project answer
    // false when its state rules them out, without another roll.
    switch (Random(9)) {
        case 0: {
            int seconds = 5 + Random(15);
            PushStep(slot, StepOp::Wander, 0, 0, static_cast<uint32_t>(seconds), 0, kWalkSpeed);
            BeginStep(slot);
            return true;
        }
        case 1: {
            int seconds = 5 + Random(15);
            // Both rolls go into locals before the call: C++ leaves the evaluation order of
            // arguments open, and this fixes the order in which random numbers are drawn. For a
            // Stand step the last argument is the pose.
            int pose = Random(3);
            PushStep(slot, StepOp::Stand, 0, 0, static_cast<uint32_t>(seconds), 0, pose);
            BeginStep(slot);
            return true;
        }
        case 2: {
            SetStatus(v, "Going to village center");
            // Steps of 3 pixels spread the targets over x 786..1023 and y 600..837.
            int x = 786 + 3 * Random(80);
            int y = 600 + 3 * Random(80);
            PushStep(slot, StepOp::WalkTo, x, y, 0, 0, kWalkSpeed);
            BeginStep(slot);
            return true;
        }
        case 3:
            if (v.IsGoldenChild()) {
                SetStatus(v, "Meditating");
                int seconds = 25 + Random(10);
                PushStep(slot, StepOp::Stand, 0, 0, static_cast<uint32_t>(seconds), 0, 2);
            } else {
                SetStatus(v, "Nature is calling!");
                // Three steps are queued in the order they run: a walk to a fixed waypoint, a run
                // to a random spot in x 1389..1506 and y 837..954, then 15 to 24 seconds standing
                // there. BeginStep after the branch starts the first.
                PushStep(slot, StepOp::WalkTo, 1231, 741, 0, 0, kWalkSpeed);
                int x = 1389 + 3 * Random(40);
                int y = 837 + 3 * Random(40);
                PushStep(slot, StepOp::WalkTo, x, y, 0, 0, kRunSpeed);
                int seconds = 15 + Random(10);
                PushStep(slot, StepOp::Stand, 0, 0, static_cast<uint32_t>(seconds), 0, 2);
            }
            BeginStep(slot);
            return true;
        case 4:
            StartDancing(slot);
            return true;
        case 5:
            if (Done(game, ProjectId::Idol)) return false;
            StartCuriousAboutRock(slot);
            return true;
        case 6:
            if (Done(game, ProjectId::Temple)) return false;
            StartCuriousAboutRuins(slot);
            return true;
        case 7:
            // For the Golden Child this choice takes the decision but starts nothing.
            if (!v.IsGoldenChild()) StartCuriousAboutCactus(slot);
            return true;
        default:
            if (!Done(game, ProjectId::Butterflies)) return false;
            StartChasingButterflies(slot);
            return true;
    }
}

// Keeps a running best in value while going through the five skills, each taking part in 84 of 100
// calls. The random absences let weaker skills win now and then, so the answer differs between
// calls for the same villager.
SkillType VillagerManager::ChooseJobType(int slot) {
    if (!IsSlot(slot)) return SkillType::None;
    const Villager& v = villagers[slot];
    if (Random(100) < 15) return SkillType::None;
    if (Dislikes(slot, TasteWord::Work) && Random(100) < 70) return SkillType::None;

    SkillType best = SkillType::None;
    int value = 0;
    // Each skill is considered only on its own roll; farming, tried first against
    // nothing, needs only the roll.
    if (Random(100) > 15) {
        // Farming becomes the candidate even with skill 0; the final test on value then turns it
        // down unless another skill or the preferred job replaces it.
        best = SkillType::Farming;
        value = v.farmingSkill;
    }
    if (Random(100) > 15 && v.breedingSkill > value) {
        best = SkillType::Breeding;
        // Breeding competes with its full skill but is then recorded 15 lower, so later skills
        // beat it more easily. With farming 50 and breeding 60 it leads with 45, and a building
        // skill of 46 takes over.
        value = v.breedingSkill - 15;
    }
    if (Random(100) > 15 && v.buildingSkill > value) {
        best = SkillType::Building;
        value = v.buildingSkill;
    }
    if (Random(100) > 15) {
        bool skip = false;
        // Disliking medicine removes healing from half of the calls that consider it.
        if (Dislikes(slot, TasteWord::Medicine)) skip = Random(100) < 50;
        if (!skip && v.healingSkill > value) {
            best = SkillType::Healing;
            value = v.healingSkill;
        }
    }
    if (Random(100) > 15 && v.researchSkill > value) {
        best = SkillType::Research;
        value = v.researchSkill;
    }

    const int32_t* preferred = v.Skill(v.preferredJob);
    // The preferred job replaces even a stronger candidate in 86 of 100 calls. It brings its own
    // full skill value, so a weak preferred skill can still fail the last test. When it is already
    // the best, value stays as it is, including breeding's deduction.
    if (preferred && v.preferredJob != best && Random(100) <= 85) {
        best = v.preferredJob;
        value = *preferred;
    }

    // Skill raises the odds: a value of 2 passes in 42 of 100 calls, 50 in 90, and from 60 on it
    // is certain. Values of 0, 1 or below give no job.
    if (value > 1 && Random(100) < value + 40) return best;
    return SkillType::None;
}

// The slot is checked here; the farming, breeding, building and healing helpers index the table
// without checking again.
bool VillagerManager::StartJob(int slot, SkillType skillType, bool offline) {
    if (!IsSlot(slot)) return false;
    switch (skillType) {
        case SkillType::Farming:
            return StartFarmingJob(slot);
        case SkillType::Breeding:
            return StartBreedingJob(slot);
        case SkillType::Research:
            // Research has nothing left to give once the technology levels add up to 18, so the
            // caller may look for something else.
            if (GameState::Instance()->TechnologyTotal() >= kTechnologyMaximum) return false;
            StartResearching(slot, true);
            return true;
        case SkillType::Building:
            // Counts as taken even when no building project fits and nothing was started.
            StartBuildingJob(slot);
            return true;
        case SkillType::Healing:
            return StartHealingJob(slot, offline);
        default:
            return false;
    }
}

// The farming level decides which food sources are open. Up to level 2 the answer is true whatever
// happens; from level 3 on it can be false, which lets the caller try something else.
bool VillagerManager::StartFarmingJob(int slot) {
    const GameState& game = *GameState::Instance();
    const AssignedTask task = villagers[slot].assignedTask;
    const int level = Level(game, Technology::Farming);
    auto farmOrWater = [&]() {
        if (game.crops > 0)
            StartFarmingCrops(slot);
        else
            StartWateringCrops(slot);
    };
    if (level <= 1) {
        // At this level berries are the one source; with none left the decision is still taken.
        if (game.berries > 0) StartForaging(slot);
        return true;
    }
    if (level == 2) {
        // Leaving the berries to recover below 100 and having crops standing are both needed for
        // foraging here. An assigned forager then skips the coin toss, and a villager assigned to
        // crops never forages.
        if (game.berries >= 100 && task != AssignedTask::FarmCrops && game.crops > 0 &&
            (Random(100) < 50 || task == AssignedTask::Forage)) {
            StartForaging(slot);
        } else {
            farmOrWater();
        }
        return true;
    }
    // From here on the level is 3 or more. With the beach done, at least 100 berries and no food
    // task, fishing takes 50 in 100 calls, foraging about 17, crops about 17, and the rest answer
    // false.
    if (Done(game, ProjectId::Beach) && (Random(100) < 50 || task == AssignedTask::Fish)) {
        StartFishing(slot);
        return true;
    }
    if (game.berries >= 100 && task != AssignedTask::FarmCrops &&
        (Random(100) < 33 || task == AssignedTask::Forage)) {
        StartForaging(slot);
        return true;
    }
    // Reached by an assigned fisher only while the beach is not done; it does not turn to crops
    // instead.
    if (task == AssignedTask::Fish) return false;
    if (Random(100) < 50 || task == AssignedTask::FarmCrops) {
        farmOrWater();
        return true;
    }
    return false;
}

// Takes the first suitable partner in slot order. Both must be healthy, alive, old enough, of
// different gender and not nursing.
bool VillagerManager::StartBreedingJob(int slot) {
    const Villager& v = villagers[slot];
    for (int other = 0; other < kVillagerSlots; ++other) {
        const Villager& p = villagers[other];
        if (!p.exists || p.sick != 0 || SamePerson(v, p) || p.gender == v.gender) continue;
        if (v.age < kMatingAge || p.age < kMatingAge || !v.IsAlive() || !p.IsAlive()) continue;
        if (v.nursingSince != 0 || p.nursingSince != 0) continue;
        // The partner drops what it was doing and waits, so the position read for the walk below
        // stays valid. The villager's own script is emptied next, so that the walk is its first
        // step.
        ClearSteps(other);
        StartWaiting(other);
        ClearSteps(slot);
        // PushStep only queues; StartEmbracing appends its steps behind the walk and begins the
        // script. A partner at (500, 300) gives the target (520, 370).
        PushStep(slot, StepOp::WalkTo, p.x + 20, p.y + 70, 0, 0, kBriskSpeed);
        StartEmbracing(slot);
        return true;
    }
    return false;
}

// Tries huts or the beach first, then the projects opened by the construction level, and stops at
// the first one started. Apart from the huts, a project must already have some progress: this job
// does not open an untouched one.
void VillagerManager::StartBuildingJob(int slot) {
    const GameState& game = *GameState::Instance();
    const AssignedTask task = villagers[slot].assignedTask;
    auto is = [task](AssignedTask t) { return task == t; };
    auto inProgress = [&game](ProjectId p) { return !Done(game, p) && Progress(game, p) > 0; };

    // True for 79 rolls in 100, and without fail for a villager assigned to any hut. The
    // assignment does not choose the hut: the order below does.
    const bool forHut = Random(100) > 20 || is(AssignedTask::BuildRightHut) ||
                        is(AssignedTask::BuildTopLeftHut) || is(AssignedTask::BuildBottomLeftHut);
    const bool otherTask = is(AssignedTask::ClearLagoon) || is(AssignedTask::WaterField) ||
                           is(AssignedTask::CleanBeach) || is(AssignedTask::RestoreRuins) ||
                           is(AssignedTask::CarveIdol);
    // An assignment to another project keeps the villager off the huts and sends it to the else
    // branch. When huts are wanted but none is due, control goes past both branches to the
    // construction projects.
    if (forHut && !otherTask) {
        if (!Done(game, ProjectId::RightHut)) {
            StartBuildingHut(slot, static_cast<int>(ProjectId::RightHut), true);
            return;
        }
        // The count walks the whole tribe: only done when a hut still waits for it.
        const bool hutsLeft = !Done(game, ProjectId::TopLeftHut) || !Done(game, ProjectId::BottomLeftHut);
        const int population = hutsLeft ? game.Population() : 0;
        // The second hut waits for a population of 13 and the third for 26.
        if (population > 12 && !Done(game, ProjectId::TopLeftHut)) {
            StartBuildingHut(slot, static_cast<int>(ProjectId::TopLeftHut), true);
            return;
        }
        if (population > 25 && !Done(game, ProjectId::BottomLeftHut)) {
            StartBuildingHut(slot, static_cast<int>(ProjectId::BottomLeftHut), true);
            return;
        }
    } else if (inProgress(ProjectId::Beach)) {
        StartCleaningBeach(slot);
        return;
    }

    const int construction = Level(game, Technology::Construction);
    if (construction >= 2) {
        // An assigned villager skips the 79 in 100 roll for its own project but still meets the
        // projects tested before it. The idol carver is kept off the lagoon, though not off the
        // garden or the ruins.
        if ((Random(100) > 20 || is(AssignedTask::ClearLagoon)) && !is(AssignedTask::CarveIdol) &&
            inProgress(ProjectId::Lagoon)) {
            StartClearingBlockage(slot);
            return;
        }
        if ((Random(100) > 20 || is(AssignedTask::WaterField)) && inProgress(ProjectId::Garden)) {
            StartWateringField(slot);
            return;
        }
    }
    if (construction >= 3) {
        if ((Random(100) > 20 || is(AssignedTask::RestoreRuins)) && inProgress(ProjectId::Temple)) {
            StartRestoringRuins(slot);
            return;
        }
        if ((Random(100) > 20 || is(AssignedTask::CarveIdol)) && inProgress(ProjectId::Idol)) {
            StartChiseling(slot, true);
            return;
        }
        if (Random(100) > 20 && inProgress(ProjectId::Treasure)) {
            StartDigging(slot);
            return;
        }
        if (Random(100) > 20) {
            // Relies on the three huts having consecutive project ids. An unfinished pick starts
            // nothing and is not rolled again.
            const int hut = static_cast<int>(ProjectId::RightHut) + Random(3);
            if (game.projects[hut].done) StartExaminingHut(slot, hut);
        }
    }
}

// Goes for the first sick, living villager in slot order; the healer's own sickness does not
// count. Studying the cactus is the fallback for an assigned healer with no patient.
bool VillagerManager::StartHealingJob(int slot, bool offline) {
    const Villager& v = villagers[slot];
    for (int other = 0; other < kVillagerSlots; ++other) {
        const Villager& p = villagers[other];
        if (p.sick == 0 || !p.IsAlive() || SamePerson(v, p)) continue;  // most are well: asked first
        if (offline) {
            // Carried out by the catch-up, which runs the script at once.
            PushStep(slot, StepOp::Heal, 0, 0, 0, 2, 0);
            return true;
        }
        // The patient is stopped before its position is read, so the healer walks to where it
        // waits. StartHealing then appends the cure behind the walk and begins the script.
        ClearSteps(other);
        StartWaiting(other);
        ClearSteps(slot);
        PushStep(slot, StepOp::WalkTo, p.x + 20, p.y + 70, 0, 2, kBriskSpeed);
        StartHealing(slot);
        return true;
    }
    if (v.assignedTask == AssignedTask::StudyMedicalCactus) {
        StartStudyingMedicalCactus(slot);
        return true;
    }
    return false;
}

// Answers true once a task or a leisure walk has taken the decision. A villager lacking the skill
// for its task breaks out of the switch and gets the leisure roll instead.
bool VillagerManager::ContinueAssignedTask(int slot, int leisureChance) {
    if (!IsSlot(slot)) return false;
    Villager& v = villagers[slot];
    const GameState& game = *GameState::Instance();
    const bool easy = game.difficulty == static_cast<int32_t>(Difficulty::Easy);
    // On easy difficulty no skill is needed; otherwise a single point is enough. Skill is
    // dereferenced unchecked, so type must be one of the five real skills.
    auto able = [&](SkillType type) { return easy || *v.Skill(type) >= 1; };
    // A task whose project is finished is dropped instead of continued.
    auto unlessDone = [&](ProjectId project, auto start) {
        // Dropping the task uses up this decision; from the next one on the villager falls through
        // to the leisure roll.
        if (Done(game, project))
            v.assignedTask = AssignedTask::None;
        else
            start();
        return true;
    };

    switch (v.assignedTask) {
        case AssignedTask::ClearLagoon:
            if (!able(SkillType::Building)) break;
            StartClearingBlockage(slot);
            return true;
        case AssignedTask::WaterField:
            StartWateringField(slot);
            return true;
        case AssignedTask::Forage:
            if (!able(SkillType::Farming)) break;
            StartForaging(slot);
            return true;
        case AssignedTask::Research:
            if (!able(SkillType::Research)) break;
            StartResearching(slot, true);
            return true;
        case AssignedTask::FarmCrops:
            if (!able(SkillType::Farming)) break;
            StartFarmingCrops(slot);
            return true;
        case AssignedTask::Fish:
            if (!able(SkillType::Farming)) break;
            StartFishing(slot);
            return true;
        case AssignedTask::CleanBeach:
            if (!able(SkillType::Building)) break;
            return unlessDone(ProjectId::Beach, [&] { StartCleaningBeach(slot); });
        case AssignedTask::RestoreRuins:
            if (!able(SkillType::Building)) break;
            return unlessDone(ProjectId::Temple, [&] { StartRestoringRuins(slot); });
        case AssignedTask::StudyMedicalCactus:
            if (!able(SkillType::Healing)) break;
            StartStudyingMedicalCactus(slot);
            return true;
        case AssignedTask::Breed:
            if (!able(SkillType::Breeding)) break;
            // The answer is ignored: without a partner the decision is taken and nothing starts.
            StartJob(slot, SkillType::Breeding);
            return true;
        case AssignedTask::BuildRightHut:
        case AssignedTask::BuildTopLeftHut:
        case AssignedTask::BuildBottomLeftHut: {
            if (!able(SkillType::Building)) break;
            // Maps the task to its hut by offset, so both enums must list the three huts in the
            // same order. BuildTopLeftHut, one past BuildRightHut, gives the project one past
            // RightHut.
            const int hut = static_cast<int>(ProjectId::RightHut) + static_cast<int>(v.assignedTask) -
                            static_cast<int>(AssignedTask::BuildRightHut);
            return unlessDone(static_cast<ProjectId>(hut), [&] { StartBuildingHut(slot, hut, true); });
        }
        case AssignedTask::CarveIdol:
            if (!able(SkillType::Building)) break;
            return unlessDone(ProjectId::Idol, [&] { StartChiseling(slot, true); });
        default:
            break;
    }

    // A chance of 60 passes for rolls 0..60, 61 in 100; 100 always passes.
    if (leisureChance < Random(100)) return false;
    switch (Random(4)) {
        case 0: {
            SetStatus(v, "Strolling");
            int seconds = 5 + Random(15);
            PushStep(slot, StepOp::Wander, 0, 0, static_cast<uint32_t>(seconds), 0, kWalkSpeed);
            BeginStep(slot);
            break;
        }
        case 1:
            StartBoredWalk(slot);
            break;
        case 2:
            StartCaringOrWorrying(slot);
            break;
        default:
            StartThinkingWalk(slot);
            break;
    }
    return true;
}

bool VillagerManager::ChooseChore(int slot) {
    if (!IsSlot(slot)) return false;
    const GameState& game = *GameState::Instance();
    // The well is open in every state of the village, so this chooser takes at least 64/6, about
    // 11, of 100 decisions.
    const ChoiceOption options[] = {
        {villagers[slot].buildingSkill >= 50, [](VillagerManager& t, int s) { t.StartFixingHuts(s); }},
        {Untouched(game, ProjectId::Cave), [](VillagerManager& t, int s) { t.StartPushingBoulder(s); }},
        {Done(game, ProjectId::Lagoon) && !Dislikes(slot, TasteWord::Laundry),
         [](VillagerManager& t, int s) { t.StartLaundry(s); }},
        {true, [](VillagerManager& t, int s) { t.StartDrinkingWellWater(s); }},
        {Untouched(game, ProjectId::Lagoon),
         [](VillagerManager& t, int s) { t.StartWateringStrangePatch(s); }},
        {game.food > 0, [](VillagerManager& t, int s) { t.StartEating(s); }},
    };
    return Choose(*this, slot, 35, options);
}

bool VillagerManager::ChooseRecreation(int slot) {
    if (!IsSlot(slot)) return false;
    const GameState& game = *GameState::Instance();
    // Disliking dancing or resting uses up the decision with nothing started, while disliking
    // swimming, the ocean or flowers answers false and lets the caller go on.
    const ChoiceOption options[] = {
        {Done(game, ProjectId::Beach) && !Dislikes(slot, TasteWord::Swimming) &&
             !Dislikes(slot, TasteWord::TheOcean),
         [](VillagerManager& t, int s) { t.StartSwimming(s, true); }},
        Taken(!Dislikes(slot, TasteWord::Dancing), [](VillagerManager& t, int s) { t.StartDancing(s); }),
        {true, [](VillagerManager& t, int s) { t.StartConversation(s); }},
        {Done(game, ProjectId::Garden) && !Dislikes(slot, TasteWord::Flowers),
         [](VillagerManager& t, int s) { t.StartEnjoyingGarden(s); }},
        Taken(!Dislikes(slot, TasteWord::Resting), [](VillagerManager& t, int s) { t.StartRelaxing(s); }),
        {true, [](VillagerManager& t, int s) { t.StartExercising(s); }},
    };
    return Choose(*this, slot, 30, options);
}

bool VillagerManager::ChooseCuriosity(int slot) {
    if (!IsSlot(slot)) return false;
    const GameState& game = *GameState::Instance();
    // The options fall away as projects get their first progress. Once all five are under way the
    // cactus alone remains, at about 11 or 12 of 100 calls.
    const ChoiceOption options[] = {
        {Untouched(game, ProjectId::Idol), [](VillagerManager& t, int s) { t.StartCuriousAboutRock(s); }},
        {Untouched(game, ProjectId::Cave), [](VillagerManager& t, int s) { t.StartPushingBoulder(s); }},
        {Untouched(game, ProjectId::Temple), [](VillagerManager& t, int s) { t.StartCuriousAboutRuins(s); }},
        {true, [](VillagerManager& t, int s) { t.StartCuriousAboutCactus(s); }},
        {Untouched(game, ProjectId::Garden), [](VillagerManager& t, int s) { t.StartCuriousAboutField(s); }},
        {Untouched(game, ProjectId::Lagoon), [](VillagerManager& t, int s) { t.StartCuriousAboutCreek(s); }},
    };
    return Choose(*this, slot, 30, options);
}

bool VillagerManager::ChooseCultureActivity(int slot) {
    if (!IsSlot(slot)) return false;
    const GameState& game = *GameState::Instance();
    // The decision is taken whether or not the picked activity can be done.
    const ChoiceOption options[] = {
        Taken(Done(game, ProjectId::Cemetery), [](VillagerManager& t, int s) { t.StartHonoringDead(s); }),
        Taken(Done(game, ProjectId::Idol), [](VillagerManager& t, int s) { t.StartHonoringIdol(s); }),
        Taken(Done(game, ProjectId::Temple), [](VillagerManager& t, int s) { t.StartHonoringTemple(s); }),
        Taken(Done(game, ProjectId::Idol) && Level(game, Technology::Fertility) >= 3,
              [](VillagerManager& t, int s) { t.StartSeeingSomethingUnusual(s); }),
        Taken(!Dislikes(slot, TasteWord::Dancing), [](VillagerManager& t, int s) { t.StartRainDancing(s); }),
    };
    // The gate lets 49 in 100 through; past it the answer is true for every option, since all of
    // them are built with Taken.
    return Choose(*this, slot, 50, options);
}

bool VillagerManager::MaybeRainDance(int slot) {
    if (!IsSlot(slot)) return false;
    // Goes on for rolls 51..99, 49 in 100.
    if (Random(100) <= 50) return false;
    StartRainDancing(slot);
    return true;
}
