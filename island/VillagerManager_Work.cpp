// VillagerManager_Work.cpp: skill practice, work results and the small skill queries.
// Practice and the work results are still to come here: until then every attempt at one of
// the five skills succeeds without training it, and a work result books nothing.
#include "core/GameState.h"
#include "island/VillagerManager.h"

bool VillagerManager::PracticeSkill(int slot, SkillType type) {
    if (!IsSlot(slot)) return false;
    return villagers[slot].Skill(type) != nullptr;
}

void VillagerManager::ApplyWorkResult(int, int) {}

int VillagerManager::QueueHint(int32_t textId) {
    int32_t* queue = GameState::Instance()->hintQueue;
    for (int i = 0; i < 10; ++i) {
        if (queue[i] == 0) {
            queue[i] = textId;
            return i;
        }
    }
    return 10;
}

bool VillagerManager::HasRoomForBaby() const {
    const GameState& game = *GameState::Instance();
    const int population = game.Population();
    auto done = [&game](ProjectId hut) { return game.projects[hut].done != 0; };
    if (population < 7) return true;
    if (population < 15) return done(ProjectId::RightHut);
    if (population < 30) return done(ProjectId::TopLeftHut);
    if (population < 90) return done(ProjectId::BottomLeftHut);
    return false;
}

int VillagerManager::BestSkill(int slot, SkillType* type) const {
    if (!IsSlot(slot)) {
        if (type) *type = SkillType::None;
        return 0;
    }
    const Villager& v = villagers[slot];
    static constexpr SkillType kOrder[5] = {SkillType::Breeding, SkillType::Building, SkillType::Healing,
                                            SkillType::Farming, SkillType::Research};
    int best = *v.Skill(kOrder[0]);
    SkillType bestType = kOrder[0];
    for (int i = 1; i < 5; ++i) {
        const int value = *v.Skill(kOrder[i]);
        if (value > best) {
            best = value;
            bestType = kOrder[i];
        }
    }
    if (type) *type = best == 0 ? SkillType::None : bestType;
    return best;
}
