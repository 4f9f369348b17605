// ProgramEntry.h: the game's start and end, in order.
#pragma once

// Game state, single-instance check, controller Init/Run/Shutdown, teardown. Returns 0.
int ProgramEntry();
