// EffectManager.cpp: the effect table: adding, moving, drawing and stepping the effects.
#include "island/EffectManager.h"

#include "core/GameState.h"
#include "framework/Display.h"
#include "framework/FrameGridImage.h"

namespace {
// Runs a fixed table of effects whose animation moves on only because layers are drawn. Add fills
// a free slot; DrawLayer paints one layer and counts its calls, and when the count is full
// StepLayer advances that layer's frames, lets Move shift them and frees finished slots. The
// manager owns the strip pictures and the slots merely point at them, so the strips must outlive
// every use of the effects.
EffectManager* g_effectManager = nullptr;

// Fade steps of a CarriedItemFade lower its opacity by a tenth each.
constexpr float kFadePerStep = 0.1f;
constexpr int32_t kMovePixels = 2;
}  // namespace

EffectManager* EffectManager::Instance() {
    if (!g_effectManager) g_effectManager = new EffectManager();
    return g_effectManager;
}

void EffectManager::DestroyInstance() {
    delete g_effectManager;
    g_effectManager = nullptr;
}

bool EffectManager::Exists() { return g_effectManager != nullptr; }

EffectManager::EffectManager() {
    display = Display::Get();
    state = GameState::Instance();
    for (int i = 0; i < kStripCount; ++i) {
        // The strip's column count comes from the kind that uses it.
        int32_t columns = 1;
        // Takes stripFrames rather than lastFrame, because the two can differ: the carried item
        // strip has 15 columns although its fade ends at step 10.
        for (const EffectKindInfo& info : kKinds)
            if (info.stripIndex == i) columns = info.stripFrames;
        strips[i] = new FrameGridImage(kStripFiles[i], columns, 1);
    }
}

EffectManager::~EffectManager() {
    for (FrameGridImage*& strip : strips) {
        delete strip;
        strip = nullptr;
    }
}

bool EffectManager::Add(EffectKind kind, int32_t x, int32_t y, int32_t delay, bool loop, int32_t motionOrFrame,
                        EffectLayer layer) {
    const EffectKindInfo* info = FindKind(kind);
    if (!info) return false;
    // A freed slot keeps its old values, so every field is set again here. Slot order is also
    // drawing order within a layer, so an effect that reuses a low slot lies under those in higher
    // ones.
    for (Effect& e : effects) {
        if (e.used) continue;
        e.kind = kind;
        e.x = x;
        e.y = y;
        e.delay = delay;
        e.loop = loop;
        e.layer = static_cast<int32_t>(layer);
        e.frame = 0;
        e.delayCounter = 0;
        e.yOffset = 0;
        e.used = true;
        e.strip = strips[info->stripIndex];
        e.lastFrame = info->lastFrame;
        if (kind == EffectKind::CarriedItemFade) {
            e.fixedFrame = motionOrFrame;
            e.motion = static_cast<int32_t>(EffectMotion::Still);
        } else {
            e.motion = motionOrFrame;
            e.fixedFrame = -1;
        }
        return true;
    }
    return false;
}

bool EffectManager::AddSimple(EffectKind kind, int32_t x, int32_t y, int32_t delay) {
    return Add(kind, x, y, delay, false, static_cast<int32_t>(EffectMotion::Still), EffectLayer::OverVillagers);
}

bool EffectManager::AddFull(EffectKind kind, int32_t x, int32_t y, int32_t delay, bool loop, int32_t motionOrFrame,
                            EffectLayer layer) {
    return Add(kind, x, y, delay, loop, motionOrFrame, layer);
}

// Changes only the offset and leaves y alone, which lets StepLayer send a looping effect back to
// its start by zeroing yOffset.
void EffectManager::Move(int slot) {
    if (slot < 0 || slot >= kEffectCount) return;
    Effect& e = effects[slot];
    if (e.motion == static_cast<int32_t>(EffectMotion::Rise))
        e.yOffset -= kMovePixels;
    else if (e.motion == static_cast<int32_t>(EffectMotion::Sink))
        e.yOffset += kMovePixels;
}

void EffectManager::DrawLayer(EffectLayer layerId) {
    const int32_t layer = static_cast<int32_t>(layerId);
    // The display may come after the manager (or be replaced); ask for it at every draw.
    display = Display::Get();
    if (display) {
        const int32_t cameraX = state->cameraX, cameraY = state->cameraY;
        for (const Effect& e : effects) {
            if (!e.used || e.layer != layer) continue;
            // World layers subtract the camera. For a fade, frame sets the opacity instead of the
            // picture: step 3 draws at 0.7 and step 10 at about 0.
            if (layerId == EffectLayer::Screen)
                display->DrawGridFrameIndex(e.strip, e.x, e.y + e.yOffset, e.frame);
            else if (e.fixedFrame == -1)
                display->DrawGridFrameIndex(e.strip, e.x - cameraX, e.y + e.yOffset - cameraY, e.frame);
            else
                display->DrawGridFrameIndexAlpha(e.strip, e.x - cameraX, e.y + e.yOffset - cameraY, e.fixedFrame,
                                                 1.0f - kFadePerStep * static_cast<float>(e.frame));
        }
    }
    // The count runs even without a display. With three layers drawn in turn, calls 7, 14 and 21
    // fall on a different layer each, so every layer steps once in 21 calls.
    if (stepCounter < kCallsPerStep - 1) {
        ++stepCounter;
        return;
    }
    StepLayer(layer);
    stepCounter = 0;
}

void EffectManager::StepLayer(int32_t layer) {
    for (int slot = 0; slot < kEffectCount; ++slot) {
        Effect& e = effects[slot];
        if (!e.used || e.layer != layer) continue;
        ++e.delayCounter;
        // With a delay of 3, the counter skips at 1 and 2 and advances the frame at 3.
        if (e.delayCounter < e.delay) continue;
        e.delayCounter = 0;
        // The last frame also stays for its full delay before the effect ends. A rising effect
        // with lastFrame 9 moves nine times, reaching an offset of -18.
        if (e.frame < e.lastFrame) {
            ++e.frame;
            if (e.motion != static_cast<int32_t>(EffectMotion::Still)) Move(slot);
        } else {
            e.frame = 0;
            e.yOffset = 0;
            if (!e.loop) e.used = false;
        }
    }
}
