// BurweedFont.cpp: loads the title font picture.
#include "framework/BurweedFont.h"

BurweedFont::BurweedFont() { Load("brcBurweed27", BurweedGlyphs, 0); }
