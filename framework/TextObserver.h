// TextObserver.h: a seam in the text draw for tests and tools. While one is installed
// (Display::SetTextObserver) it is told of every text just before its glyphs are drawn,
// with the back buffer as it stands under them; with none installed the draw only tests
// the pointer once per text.
#pragma once
#include "framework/Color.h"
#include "framework/Rect.h"

class BitmapFont;
namespace kit {
struct AlphaSurface;
struct Surface16;
}  // namespace kit

class TextObserver {
public:
    virtual ~TextObserver() = default;
    // A text about to be drawn: its colour (alpha 0 already made the default white), its
    // font (the default font already resolved) and the back buffer nothing of it is in yet.
    virtual void BeginText(const char* text, Color color, BitmapFont* font, const kit::Surface16& under) = 0;
    // Each glyph that will be drawn, clipped as the draw clips it: its box in the tinted
    // font picture and the back-buffer point its top-left corner lands on.
    virtual void Glyph(const kit::AlphaSurface& glyphs, const Rect& source, int x, int y) = 0;
    // The text's last glyph has been reported; its draw follows.
    virtual void EndText() = 0;
};
