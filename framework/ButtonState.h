// ButtonState.h: the look of a button, which is also its frame in the picture strip and
// the index of its caption colour.
#pragma once

struct ButtonState {
    enum Value : int {
        Normal = 0,
        Hover = 1,
        Pressed = 2,
    };
};
