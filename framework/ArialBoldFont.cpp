// ArialBoldFont.cpp: loads the interface font picture.
#include "framework/ArialBoldFont.h"

ArialBoldFont::ArialBoldFont() { Load("brcarialbold", ArialBoldGlyphs, 1); }
