// VillagerManager_Nursing.cpp: conception, shared by the mating step and the catch-up.
#include "core/GameState.h"
#include "framework/ApplicationBase.h"
#include "island/VillagerManager.h"

// Marks the mother as nursing from her current processedAge and stores what the child will take
// from its parents, then draws for twins or triplets. BeginMating calls it once a couple has
// conceived. An invalid slot or a lack of room ends it before anything is written or counted.
void VillagerManager::StartNursing(int mother, int fatherFamilyId, SkillType skillType, int skillValue) {
    if (!IsSlot(mother) || !HasRoomForBaby()) return;
    GameState& game = *GameState::Instance();
    Villager& v = villagers[mother];
    v.nursingSince = v.processedAge;
    v.fatherFamilyId = fatherFamilyId;
    v.childSkillType = skillType == SkillType::Breeding ? SkillType::Farming : skillType;
    v.childSkillValue = skillType == SkillType::Breeding ? 0 : skillValue;
    game.statistics.babiesMade += 1;
    const int fertility = game.technologyLevels[Technology::Fertility].level;
    const bool magicFish = game.projects[ProjectId::MagicFish].done != 0;
    if (fertility == 3 || magicFish) {
        // Two draws in a row: 7 in 100 gives twins, and a quarter of those become triplets when
        // both conditions hold.
        if (Random(100) < 7) {
            v.multipleBirth = 2;
            game.statistics.babiesMade += 1;
            if (fertility == 3 && magicFish && Random(100) < 25) {
                v.multipleBirth = 3;
                game.statistics.babiesMade += 1;
                game.statistics.tripletsBorn += 1;
            } else {
                game.statistics.twinsBorn += 1;
            }
        }
    }
}
