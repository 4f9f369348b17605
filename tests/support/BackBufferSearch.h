// BackBufferSearch.h: finds where a colour was drawn in the display's back buffer.
#pragma once
#include <cstdint>

#include "framework/Rect.h"

// The box of the pixels of one colour, right and bottom exclusive; empty when there are none.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return right <= left; }
};

// The box of the pixels of that 565 colour inside area (clipped to 800 x 600).
Box FindColor(uint16_t color, Rect area = Rect(0, 0, 800, 600));
