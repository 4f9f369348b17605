// VillagerManager_Placeholders.cpp: the least bodies of step-script and decision
// operations whose real bodies live in their own concern's file. Each is weak, so the
// real definition wins at link time wherever it exists; delete an entry here once its
// real body is in.
#include "island/VillagerManager.h"

#define KORUBI_PLACEHOLDER __attribute__((weak))

