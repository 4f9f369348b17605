// SoundBackend.cpp: the process-wide sound backend slot.
#include "platform/SoundBackend.h"

namespace kit {

namespace {
NullSoundBackend g_nullSoundBackend;
SoundBackend* g_soundBackend = &g_nullSoundBackend;
}  // namespace

SoundBackend& GetSoundBackend() { return *g_soundBackend; }

void SetSoundBackend(SoundBackend* backend) { g_soundBackend = backend ? backend : &g_nullSoundBackend; }

}  // namespace kit
