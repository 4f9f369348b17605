// FullestVillage.h: a village before any project starts, with every pile, bush, crop and
// grave that can show: the 144 props of the fullest list; and a finished village, every
// project done (shared by the props test, its pictures and the benchmark).
#pragma once
#include "core/GameState.h"

inline void MakeFullestVillage(GameState& g) {
    g.Village() = PlayerVillage{};
    g.projects[ProjectId::RightHut].progress = 126;
    g.projects[ProjectId::TopLeftHut].progress = 201;
    g.projects[ProjectId::BottomLeftHut].progress = 301;
    g.food = 2001;
    g.berries = 1301;
    g.mushroomExpiry = 99999;
    g.technologyLevels[Technology::Science].level = 3;
    g.technologyLevels[Technology::Farming].level = 2;
    g.crops = 401;
    g.projects[ProjectId::Lagoon].progress = 176;
    g.projects[ProjectId::Idol].progress = 676;
    g.projects[ProjectId::Temple].progress = 875;
    for (ProjectId p : {ProjectId::Garden, ProjectId::School, ProjectId::Cemetery, ProjectId::PlantOfLife})
        g.projects[p].done = 1;
    for (GraveRecord& grave : g.graves) grave.ageAtDeath = 100;
    g.projects[ProjectId::Treasure].progress = 401;
}

// Every project done, every store full, every technology at its top, every grave used.
inline void MakeFinishedVillage(GameState& g) {
    g.Village() = PlayerVillage{};
    for (ProjectProgress& p : g.projects) {
        p.done = 1;
        p.progress = 1000;
    }
    g.food = 3000;
    g.berries = 1500;
    g.crops = 900;
    for (TechnologyLevel& t : g.technologyLevels) t.level = 3;
    for (GraveRecord& grave : g.graves) grave.ageAtDeath = 777;
}
