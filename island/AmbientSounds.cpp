// AmbientSounds.cpp: the emitter table. Playing the emitters as the view comes near them
// (Update, StopAll) belongs here as well and is still to come.
#include "island/AmbientSounds.h"

namespace {
AmbientSounds* g_ambientSounds = nullptr;
}

AmbientSounds* AmbientSounds::Instance() {
    if (!g_ambientSounds) g_ambientSounds = new AmbientSounds();
    return g_ambientSounds;
}

void AmbientSounds::DestroyInstance() {
    delete g_ambientSounds;
    g_ambientSounds = nullptr;
}

bool AmbientSounds::Exists() { return g_ambientSounds != nullptr; }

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

bool AmbientSounds::RemoveEmitterByKey(int32_t key) {
    for (AmbientEmitter& e : emitters) {
        if (!e.used || e.key != key) continue;
        e.type = EmitterType::OnceInView;
        e.used = false;
        e.key = -1;
        e.active = false;
        e.sound = 75;
        e.volume = 10.0f;  // until the next add sets it
        return true;
    }
    return false;
}
