// AmbientSounds.cpp: the emitter table and its playing as the village view comes near
// the emitters.
#include "island/AmbientSounds.h"

#include "core/GameState.h"
#include "core/SoundManager.h"

namespace {
// Keeps a fixed table of sound emitters and decides at intervals which of them are heard. Adding
// claims the first unused slot and Free gives it back, which Update itself does for a OnceInView
// emitter once it has sounded. Update moves the view into island coordinates, measures each
// emitter against it with two boxes and then follows the rule of the emitter's type. One shared
// instance is made at first use and lasts until DestroyInstance.
AmbientSounds* g_ambientSounds = nullptr;

constexpr int32_t kNoSound = 75;
// Update works on the call after this many skipped ones.
constexpr int32_t kSkippedCalls = 11;
constexpr int32_t kNearRange = 200;
constexpr int32_t kFartherRange = 300;
// The village view's part of the island: the viewport at screen (205, 5) to (795, 480).
constexpr int32_t kViewLeft = 205, kViewTop = 5, kViewRight = 795, kViewBottom = 480;
}  // namespace

AmbientSounds* AmbientSounds::Instance() {
    if (!g_ambientSounds) g_ambientSounds = new AmbientSounds();
    return g_ambientSounds;
}

void AmbientSounds::DestroyInstance() {
    delete g_ambientSounds;
    g_ambientSounds = nullptr;
}

bool AmbientSounds::Exists() { return g_ambientSounds != nullptr; }

AmbientSounds::AmbientSounds() {
    sounds = SoundManager::Instance();
    state = GameState::Instance();
}

int32_t AmbientSounds::AddEmitter(int32_t sound, int32_t key, EmitterType type, int32_t x, int32_t y,
                                  int32_t periodOrChance) {
    return Add(sound, key, type, x, y, periodOrChance, 1.0f);
}

int32_t AmbientSounds::AddEmitter(int32_t sound, int32_t key, EmitterType type, int32_t x, int32_t y,
                                  int32_t periodOrChance, float volume) {
    if (volume > 1.0f) volume = 1.0f;
    if (volume <= 0.0f) volume = 0.1f;
    return Add(sound, key, type, x, y, periodOrChance, volume);
}

// The type is checked before the search, so a refused call claims no slot.
int32_t AmbientSounds::Add(int32_t sound, int32_t key, EmitterType type, int32_t x, int32_t y,
                           int32_t periodOrChance, float volume) {
    if (type != EmitterType::Periodic && type != EmitterType::RandomChance && type != EmitterType::OnceInView)
        return -1;
    for (int32_t i = 0; i < kEmitterCount; ++i) {
        AmbientEmitter& e = emitters[i];
        if (e.used) continue;
        e.used = true;
        e.active = false;
        e.sound = sound;
        e.type = type;
        e.x = x;
        e.y = y;
        e.volume = volume;
        if (type == EmitterType::Periodic) {
            // The caller's key and period are not used for this type: it repeats on a 5 second
            // period, and RemoveEmitterByKey cannot find it under the key that was passed.
            e.key = -1;
            e.period = 5;
            e.lastStart = 0;
        } else {
            e.key = key;
            e.period = periodOrChance;
            if (type == EmitterType::RandomChance) e.lastStart = 0;
        }
        return i;
    }
    return -1;
}

// Clearing used is what frees the slot; the position, period and lastStart keep their old values
// until the next add.
void AmbientSounds::Free(AmbientEmitter& e, float volume) {
    e.type = EmitterType::OnceInView;
    e.used = false;
    e.key = -1;
    e.active = false;
    e.sound = kNoSound;
    e.volume = volume;
}

bool AmbientSounds::RemoveEmitterByKey(int32_t key) {
    for (AmbientEmitter& e : emitters) {
        // Keys may repeat: with two emitters under key 7, one call frees the lower slot and the
        // other emitter stays.
        if (!e.used || e.key != key) continue;
        Free(e, 10.0f);  // until the next add sets it
        return true;
    }
    return false;
}

Rect AmbientSounds::RangeBox(const AmbientEmitter& emitter, int32_t r) {
    return Rect(emitter.x - r, emitter.y - r, emitter.x + r, emitter.y + r);
}

bool AmbientSounds::BoxTouchesView(const Rect& box, const Rect& view) {
    return view.Contains(box.left, box.top) || view.Contains(box.right, box.top) ||
           view.Contains(box.left, box.bottom) || view.Contains(box.right, box.bottom);
}

void AmbientSounds::Update() {
    if (tick < kSkippedCalls) {
        ++tick;
        return;
    }
    tick = 0;
    // Emitters are stored in island coordinates, so the screen bounds are shifted by the camera: a
    // cameraX of 1000 gives a view from 1205 to 1795.
    const Rect view(state->cameraX + kViewLeft, state->cameraY + kViewTop, state->cameraX + kViewRight,
                    state->cameraY + kViewBottom);
    const uint32_t now = static_cast<uint32_t>(state->ElapsedSeconds());
    for (AmbientEmitter& e : emitters) {
        if (!e.used) continue;
        // This box is 400 pixels on a side, smaller than the 590 by 475 view, so when the two
        // overlap at least one corner lies inside.
        const bool near = BoxTouchesView(RangeBox(e, kNearRange), view);
        const bool farther = !near && BoxTouchesView(RangeBox(e, kFartherRange), view);
        switch (e.type) {
            case EmitterType::OnceInView:
                if (near || farther) {
                    sounds->PlayEffectScaled(e.sound, near ? e.volume : e.volume / 2);
                    // Until it comes into range the emitter keeps its slot and waits.
                    Free(e, 1.0f);
                }
                break;
            case EmitterType::RandomChance:
                e.active = true;
                // The roll comes before the range test, so distant emitters roll too; a larger
                // period makes the sound more likely.
                if (Random(1000) < e.period && (near || farther))
                    sounds->PlayEffectLoopedScaled(e.sound, false, near ? e.volume : e.volume / 2);
                break;
            case EmitterType::Periodic:
                // An active emitter started at second 100 with period 5 stays silent through 105
                // and may start at 106. An inactive one skips the wait, so it sounds at the first
                // working update that finds it in range.
                if (now <= e.lastStart + static_cast<uint32_t>(e.period) && e.active) break;
                e.lastStart = now;
                e.active = true;
                if (near)
                    sounds->PlayEffectLoopedScaled(e.sound, false, e.volume);
                else if (farther)
                    sounds->PlayEffectScaled(e.sound, e.volume / 2);
                else
                    e.active = false;  // tried again at the next update
                break;
        }
    }
}

void AmbientSounds::StopAll() {
    for (AmbientEmitter& e : emitters) {
        if (!e.used) continue;
        sounds->Stop(e.sound);
        // An inactive periodic emitter does not wait out its period, so it can start again at the
        // next working update.
        e.active = false;
    }
}
