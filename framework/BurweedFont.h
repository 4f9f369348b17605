// BurweedFont.h: the title font ("brcBurweed27.png", 27-pixel lines), the display's
// default font.
#pragma once
#include "framework/BitmapFont.h"

extern const GlyphRecord BurweedGlyphs[74];

class BurweedFont : public BitmapFont {
public:
    BurweedFont();
};
