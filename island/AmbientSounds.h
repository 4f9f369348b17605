// AmbientSounds.h: positional background sound: emitters at world points that play when
// the village view comes near them. Villagers at work add one-off emitters keyed by their
// slot number.
#pragma once
#include <cstdint>

#include "framework/Rect.h"

class GameState;
class SoundManager;

enum class EmitterType : int32_t {
    Periodic = 0,
    RandomChance = 1,
    OnceInView = 2,
};

struct AmbientEmitter {
    EmitterType type = EmitterType::OnceInView;
    int32_t sound = 75;  // SoundEffectId; 75 none
    int32_t x = 0;
    int32_t y = 0;
    int32_t period = 100;    // seconds between starts, or chance per 1000
    uint32_t lastStart = 0;  // game-clock second of the last start
    bool used = false;
    bool active = false;
    float volume = 1.0f;
    int32_t key = -1;  // owner's key for removal, -1 none
};

class AmbientSounds {
public:
    static constexpr int kEmitterCount = 100;

    static AmbientSounds* Instance();
    static void DestroyInstance();
    static bool Exists();

    // Takes the first free emitter; -1 when all are used or the type is unknown.
    int32_t AddEmitter(int32_t sound, int32_t key, EmitterType type, int32_t x, int32_t y,
                       int32_t periodOrChance);
    // The same with a volume, limited to 1.0; 0 or less becomes 0.1.
    int32_t AddEmitter(int32_t sound, int32_t key, EmitterType type, int32_t x, int32_t y,
                       int32_t periodOrChance, float volume);
    // Frees the first emitter holding the key; false when none holds it. A sound already
    // playing goes on.
    bool RemoveEmitterByKey(int32_t key);
    // Once a frame: every twelfth call plays the emitters near the village view's part of
    // the island, at half volume those a little farther away.
    void Update();
    // Stops every emitter's sound; the emitters stay.
    void StopAll();

    // The box reaching r pixels around the emitter.
    static Rect RangeBox(const AmbientEmitter& emitter, int32_t r);
    // Whether one of the box's four corners lies in the view, edges included.
    static bool BoxTouchesView(const Rect& box, const Rect& view);

    int32_t tick = 0;
    AmbientEmitter emitters[kEmitterCount] = {};
    SoundManager* sounds = nullptr;
    GameState* state = nullptr;

private:
    AmbientSounds();
    ~AmbientSounds() = default;
    AmbientSounds(const AmbientSounds&) = delete;
    AmbientSounds& operator=(const AmbientSounds&) = delete;

    // Frees the emitter; the volume it keeps until the next add differs by who frees it.
    static void Free(AmbientEmitter& e, float volume);
    int32_t Add(int32_t sound, int32_t key, EmitterType type, int32_t x, int32_t y, int32_t periodOrChance,
                float volume);
};
