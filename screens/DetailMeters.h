// DetailMeters.h: the meters of the villager detail screen.
#pragma once

class DetailMeters {
public:
    static DetailMeters* Instance();
    static void DestroyInstance();
    void DrawMeter(int kind, int x, int y, int value);
};
