// BackBufferSearch.cpp: the colour search over the back buffer.
#include "tests/support/BackBufferSearch.h"

#include <algorithm>

#include "framework/Display.h"
#include "framework/DisplayImpl.h"
#include "platform/Surface16.h"

// Grows a single box over the matching pixels, so two separate patches of the colour come back as
// one box spanning both.
Box FindColor(uint16_t color, Rect area) {
    kit::Surface16* buffer = Display::Get()->GetImpl()->backBuffer;
    Box box;
    bool found = false;
    for (int y = std::max(area.top, 0); y < std::min(area.bottom, 600); ++y)
        for (int x = std::max(area.left, 0); x < std::min(area.right, 800); ++x) {
            if (buffer->At(x, y) != color) continue;
            // The first match replaces the zero box, whose 0, 0 corner would otherwise stay the
            // minimum. Matches at (5, 7) and (9, 8) give 5, 7, 10, 9.
            if (!found) box = Box{x, y, x + 1, y + 1};
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
            found = true;
        }
    return box;
}
