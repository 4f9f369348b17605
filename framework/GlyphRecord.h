// GlyphRecord.h: one character's box in a font picture (right and bottom exclusive);
// a record whose code has a low byte of 0 ends a table.
#pragma once
#include <cstdint>

struct GlyphRecord {
    int32_t code;
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};
