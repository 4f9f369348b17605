// ButterflyFlock.h: the butterflies over the menu and the island.
#pragma once

class ButterflyFlock {
public:
    static ButterflyFlock* Instance();
    static void DestroyInstance();

    // Every butterfly back at (0, 0), still: the flock counts as not placed.
    void Reset();
    // Scatters the flock over the island (true) or the menu (false).
    void Place(bool onIsland);
    void UpdateOnIsland();
    void UpdateOnScreen(int pointerX, int pointerY);
    void SetAllStates(int state, bool regroup);
    void Draw();

    bool placed = false;
    bool onIsland = false;
};
