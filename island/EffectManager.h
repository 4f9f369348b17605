// EffectManager.h: short animated sprites over the island (sparkles, dust, bubbles, a
// rainbow, ripples, the cave's twinkle, a fading carried item), each with a kind, a
// position, a speed, a loop flag, a motion and a layer. Drawing a layer also advances the
// animations.
#pragma once
#include <cstdint>

class Display;
class FrameGridImage;
class GameState;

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

// How an effect moves as its frames advance; any other value stays still as well.
enum class EffectMotion : int32_t {
    Rise = 0,
    Sink = 1,
    Still = 3,
};

// Where in the village view's frame an effect is drawn.
enum class EffectLayer : int32_t {
    OverVillagers = 0,   // after the villagers, world coordinates
    UnderVillagers = 1,  // after the island props, before the villagers, world coordinates
    Screen = 2,          // last, after the side panel, screen coordinates
};

// One effect slot.
struct Effect {
    EffectKind kind = EffectKind::Waves;
    int32_t motion = static_cast<int32_t>(EffectMotion::Still);
    int32_t x = 0, y = 0;
    int32_t frame = 0;      // strip frame, or the fade step of a CarriedItemFade
    int32_t lastFrame = 0;  // the last value of frame before the effect loops or ends
    int32_t delay = 0;      // layer steps per frame advance (0 and 1: every step)
    int32_t delayCounter = 0;
    int32_t yOffset = 0;     // displacement added by the motion
    int32_t fixedFrame = -1;  // -1, or the strip frame drawn while frame counts the fade
    bool loop = false;
    bool used = false;
    int32_t layer = 0;  // EffectLayer
    FrameGridImage* strip = nullptr;  // not owned
};

// One row of the kind table: the strip picture of a kind and its frames.
struct EffectKindInfo {
    EffectKind kind;
    int32_t stripFrames;
    int32_t lastFrame;
    int32_t stripIndex;  // into EffectManager::strips, which load in a fixed order
};

class EffectManager {
public:
    static constexpr int kEffectCount = 256;
    static constexpr int kStripCount = 9;
    // Calls of DrawLayer, across all layers, between two steps.
    static constexpr int kCallsPerStep = 7;

    static EffectManager* Instance();
    static void DestroyInstance();
    static bool Exists();

    // The kind's row of the table, null for a number that is not one of the nine kinds.
    static const EffectKindInfo* FindKind(EffectKind kind);
    // The strip files in their load order (index = EffectKindInfo::stripIndex).
    static const char* const kStripFiles[kStripCount];
    static const EffectKindInfo kKinds[kStripCount];

    // Takes the first free slot; false when all are used or the kind is unknown. A
    // CarriedItemFade takes motionOrFrame as the item frame it fades and stays still.
    bool Add(EffectKind kind, int32_t x, int32_t y, int32_t delay, bool loop, int32_t motionOrFrame,
             EffectLayer layer);
    // A still, non-looping effect over the villagers.
    bool AddSimple(EffectKind kind, int32_t x, int32_t y, int32_t delay);
    // Add with every argument given.
    bool AddFull(EffectKind kind, int32_t x, int32_t y, int32_t delay, bool loop, int32_t motionOrFrame,
                 EffectLayer layer);
    bool AddFull(EffectKind kind, int32_t x, int32_t y, int32_t delay, bool loop, int32_t motionOrFrame,
                 int32_t layer) {
        return AddFull(kind, x, y, delay, loop, motionOrFrame, static_cast<EffectLayer>(layer));
    }
    // One frame advance's movement of the slot's effect (rise or sink 2 pixels).
    void Move(int slot);
    // Draws the layer's effects; every seventh call, counted over all layers, steps the
    // effects of the layer being drawn.
    void DrawLayer(EffectLayer layer);
    void DrawLayer(int32_t layer) { DrawLayer(static_cast<EffectLayer>(layer)); }

    int32_t stepCounter = 0;
    Effect effects[kEffectCount];
    Display* display = nullptr;
    GameState* state = nullptr;
    FrameGridImage* strips[kStripCount] = {};

private:
    EffectManager();
    ~EffectManager();
    EffectManager(const EffectManager&) = delete;
    EffectManager& operator=(const EffectManager&) = delete;

    void StepLayer(int32_t layer);
};
