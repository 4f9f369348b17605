// ProgramEntry.h: the game's start and end, in order.
#pragma once

// Game state, single-instance check, controller Init/Run/Shutdown, teardown. Returns the
// exit status: 1 when the last save failed, else 0 (also for a second copy).
int ProgramEntry();
