// EffectManager_Kinds.cpp: the nine effect kinds, their strip pictures and frames.
#include "island/EffectManager.h"

// The order the strips load in.
const char* const EffectManager::kStripFiles[kStripCount] = {
    "waves_proto.png",   "yellow_sparkle.png", "dust2.png",  "carrying.png", "blink.png",
    "sparklestrip2.png", "sparklestrip.png",   "bubble.png", "rainbow.png",
};

const EffectKindInfo EffectManager::kKinds[kStripCount] = {
    // kind                        frames lastFrame strip
    {EffectKind::Waves,            10,    9,        0},  // waves_proto.png
    {EffectKind::YellowSparkle,    10,    9,        1},  // yellow_sparkle.png
    {EffectKind::SparkleA,         10,    9,        5},  // sparklestrip2.png
    {EffectKind::SparkleB,         10,    9,        6},  // sparklestrip.png
    {EffectKind::Dust,             9,     8,        2},  // dust2.png
    {EffectKind::Blink,            10,    9,        4},  // blink.png
    {EffectKind::Rainbow,          10,    9,        8},  // rainbow.png
    {EffectKind::Bubble,           10,    9,        7},  // bubble.png
    {EffectKind::CarriedItemFade,  15,    10,       3},  // carrying.png
};

const EffectKindInfo* EffectManager::FindKind(EffectKind kind) {
    for (const EffectKindInfo& info : kKinds)
        if (info.kind == kind) return &info;
    return nullptr;
}
