// DetailMeters.h: the skill and health bars of the villager detail screen, drawn slice by
// slice from three small pictures.
#pragma once

class Display;
class GameState;
class Image;

// Which bar DrawMeter draws: the five skill rows, then the health bar.
struct MeterType {
    enum Value : int {
        Farming = 3,
        Building = 4,
        Research = 5,
        Healing = 6,
        Breeding = 7,
        Health = 8,
    };
};

class DetailMeters {
public:
    static DetailMeters* Instance();
    static void DestroyInstance();

    // One bar: value is limited to 0..100 and drawn as up to 16 slices of 16 pixels; the
    // health bar starts with its bulb. Unknown types draw nothing.
    void DrawMeter(int type, int value);

private:
    DetailMeters();
    ~DetailMeters();
    DetailMeters(const DetailMeters&) = delete;
    DetailMeters& operator=(const DetailMeters&) = delete;

    Display* display_;
    GameState* gameState_;
    Image* skillSlice_;   // owned
    Image* healthSlice_;  // owned
    Image* healthBulb_;   // owned
};
