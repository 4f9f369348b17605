// EffectManager.h: short animated sprites over the island (sparkles, dust, bubbles, a
// rainbow, ripples), each with a kind, a position, a speed, a motion and a layer.
#pragma once
#include <cstdint>

enum class EffectKind : int32_t {
    Waves = 2,
    YellowSparkle = 3,
    SparkleA = 4,
    SparkleB = 5,
    Dust = 6,
    Blink = 10,
    Rainbow = 11,
    Bubble = 12,
    CarriedItemFade = 13,
};

// How an effect moves as its frames advance.
enum class EffectMotion : int32_t {
    Rise = 0,
    Sink = 1,
    Still = 3,
};

class EffectManager {
public:
    static EffectManager* Instance();
    static void DestroyInstance();

    // Adds an effect on a layer (0 over the villagers, 1 under them, 2 screen coordinates);
    // false when nothing was added.
    bool AddFull(EffectKind kind, int32_t x, int32_t y, int32_t delay, bool loop, int32_t motionOrFrame,
                 int32_t layer);

private:
    EffectManager() = default;
    ~EffectManager() = default;
    EffectManager(const EffectManager&) = delete;
    EffectManager& operator=(const EffectManager&) = delete;
};
