// ArialBoldFont.h: the interface font ("brcarialbold.png", 20-pixel lines, one pixel
// between glyphs), owned by the text table.
#pragma once
#include "framework/BitmapFont.h"

extern const GlyphRecord ArialBoldGlyphs[74];

class ArialBoldFont : public BitmapFont {
public:
    ArialBoldFont();
    int Spacing() override { return 1; }
};
