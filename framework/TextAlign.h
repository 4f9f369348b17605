// TextAlign.h: where a text sits against its anchor or inside its rectangle.
#pragma once

struct TextAlign {
    enum Value : int {
        Left = 0,
        Center = 1,
        Right = 2,
    };
};
