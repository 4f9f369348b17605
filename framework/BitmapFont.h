// BitmapFont.h: text drawn from a picture of white glyphs with per-pixel alpha and a
// compiled-in table of glyph boxes.
#pragma once
#include "framework/GlyphRecord.h"

class BitmapFontImpl;

class BitmapFont {
public:
    BitmapFont();
    virtual ~BitmapFont();
    BitmapFont(const BitmapFont&) = delete;
    BitmapFont& operator=(const BitmapFont&) = delete;

    // The extra pixels between two glyphs that the font class wants.
    virtual int Spacing() { return 0; }

    // Loads imageName (".png" appended when the name has no '.') from the images folder and
    // lays the table out against it; true when the picture has a size.
    bool Load(const char* imageName, const GlyphRecord* table, int spacing);
    // The width of the widest line.
    int GetTextWidth(const char* text);
    int GetNumberWidth(int n);
    // One line height per line; the line height for a null text.
    int GetTextHeight(const char* text);
    void SetSpacing(int spacing);

    BitmapFontImpl* GetImpl() { return impl_; }

private:
    BitmapFontImpl* impl_;
};
