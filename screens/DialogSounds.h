// DialogSounds.h: after a dialog has loaded another village or the default options, the
// sound manager takes that village's two volumes.
#pragma once

// The game state's effects and music volumes become the sound manager's.
void ApplyVillageVolumes();
