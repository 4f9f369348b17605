// VillagerManager_CatchUp.cpp: running a step script at once, for the catch-up after an
// absence. Walks, poses and sounds take no time and have no effect; skill practice,
// mating, healing and work results are carried out.
#include "core/GameState.h"
#include "framework/ApplicationBase.h"
#include "framework/LogFile.h"
#include "island/VillagerManager.h"

namespace {

constexpr int32_t kLessonFirstSickness = 112;
constexpr int32_t kFoodForBabies = 400;
// A script holds at most 30 steps; a work result may start further scripts. This bounds
// the run even if results kept starting new work.
constexpr int kMostStepsAtOnce = 2000;

bool SamePerson(const Villager& a, const Villager& b) {
    return a.familyId == b.familyId && a.nameIndex == b.nameIndex;
}

// A patient the healer may cure: a sick living adult other than the healer.
bool CanCure(const Villager& healer, const Villager& patient) {
    return patient.IsAlive() && patient.sick != 0 && patient.age >= kChildAge && !SamePerson(healer, patient);
}

}  // namespace

void VillagerManager::ResolveStepsNow(int slot) {
    if (!IsSlot(slot)) return;
    Villager& v = villagers[slot];
    GameState& game = *GameState::Instance();
    LogFile& log = *LogFile::Instance();

    // The healer practises on every slot in use until the practice cures someone. With
    // stopAtFirst the search ends at the first cure. Answers how many were cured.
    auto healSearch = [&](bool stopAtFirst) {
        int cured = 0;
        for (int other = 0; other < kVillagerSlots; ++other) {
            Villager& patient = villagers[other];
            if (!patient.exists || game.messagePending[kLessonFirstSickness]) continue;
            if (!PracticeSkill(slot, SkillType::Healing) || !CanCure(v, patient)) continue;
            patient.sick = 0;
            game.statistics.peopleCured += 1;
            log.WriteLine("%s healed %s.", v.name, patient.name);
            ++cured;
            if (stopAtFirst) break;
        }
        return cured;
    };

    auto mate = [&]() {
        const int fertility = game.technologyLevels[Technology::Fertility].level;
        // Room for a baby changes only with a conception. The count walks the whole tribe:
        // it is made when first needed and again after each conception.
        int room = -1;  // unknown
        for (int pass = 0; pass < 2; ++pass) {
            for (int other = kVillagerSlots - 1; other >= 0; --other) {
                const Villager& p = villagers[other];
                if (!p.exists || v.age < kMatingAge || p.age < kMatingAge) continue;
                if (!v.IsAlive() || !p.IsAlive() || v.gender == p.gender) continue;
                if (v.nursingSince != 0 || p.nursingSince != 0 || v.sick != 0 || p.sick != 0) continue;
                if (game.food < kFoodForBabies && Random(100) > 25) continue;
                if (pass == 1) {
                    if (room < 0) room = HasRoomForBaby() ? 1 : 0;
                    if (room == 0) continue;
                }
                if (!PracticeSkill(slot, SkillType::Breeding)) continue;
                int roll = Random(300);
                if (roll - 50 * (fertility - 1) > v.breedingSkill) continue;
                SkillType ownBest = SkillType::None;
                SkillType partnerBest = SkillType::None;
                BestSkill(slot, &ownBest);
                BestSkill(other, &partnerBest);
                int value = 10 + Random(10);
                log.WriteLine("%s mated with %s", v.name, p.name);
                int pick = Random(100);
                const SkillType type = pick < 50 ? ownBest : partnerBest;
                const bool ownIsMother = v.gender == Gender::Female;
                // Without room the conception comes to nothing: StartNursing would look and return.
                if (room < 0) room = HasRoomForBaby() ? 1 : 0;
                if (room == 0) continue;
                StartNursing(ownIsMother ? slot : other, ownIsMother ? p.familyId : v.familyId, type, value);
                room = -1;
            }
        }
    };

    for (int done = 0; done < kMostStepsAtOnce && v.steps[0].op != StepOp::Idle; ++done) {
        const VillagerStep step = v.steps[0];
        switch (step.op) {
            case StepOp::PracticeSkill:
                if (step.param == static_cast<int32_t>(SkillType::Healing)) {
                    int roll = Random(1500);
                    if (roll < v.healingSkill) {
                        log.WriteLine("%s wants to heal someone.", v.name);
                        log.WriteLine("%s is searching for a heal target.", v.name);
                        healSearch(true);
                    }
                } else if (step.param != static_cast<int32_t>(SkillType::Breeding)) {
                    // Breeding is practised by the mating itself.
                    PracticeSkill(slot, static_cast<SkillType>(step.param));
                }
                break;
            case StepOp::Mate:
                mate();
                break;
            case StepOp::WorkResult:
                ApplyWorkResult(slot, step.param);
                break;
            case StepOp::Heal:
                log.WriteLine("%s is searching for a heal xxx target.", v.name);
                if (healSearch(false) == 0) log.WriteLine("%s could not find someone to heal.", v.name);
                break;
            default:
                break;
        }
        PopStep(slot);
    }
    ClearSteps(slot);
}
