// TipArrow.h: the glowing arrow a tutorial tip may show beside the thing it talks about.
#pragma once
#include <cstdint>

enum class TipArrow : int32_t {
    None = 0,
    Up = 1,     // "arrowglow.png", below the target, pointing up at it
    Down = 2,   // "arrowglowdown.png", above the target
    Left = 3,   // "arrowleftglow.png", right of the target
    Right = 4,  // "arrowrightglow.png", left of the target
};
