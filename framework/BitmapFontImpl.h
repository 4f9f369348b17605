// BitmapFontImpl.h: a font's picture, its glyph boxes and its tinted copies.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/Color.h"
#include "framework/GlyphRecord.h"
#include "framework/Rect.h"
#include "platform/AlphaSurface.h"

// One tinted copy of the font picture; red, green and blue are compared, alpha is not.
struct ColorCacheNode {
    Color color;
    std::unique_ptr<kit::AlphaSurface> surface;
    std::unique_ptr<ColorCacheNode> next;
};

class BitmapFontImpl {
public:
    BitmapFontImpl() = default;
    ~BitmapFontImpl();
    BitmapFontImpl(const BitmapFontImpl&) = delete;
    BitmapFontImpl& operator=(const BitmapFontImpl&) = delete;

    // The glyph box of c; left and right are 0 for a character without a glyph, and top
    // and bottom then stay as the caller set them.
    void GetGlyphRect(char c, Rect& rect) const;
    // The picture tinted in that colour: the picture itself for white, else a copy made
    // once per colour and kept.
    kit::AlphaSurface* GetColoredSurface(Color color);

    std::unique_ptr<kit::AlphaSurface> surface;
    int32_t spacing = 0;
    int32_t lineHeight = 0;
    int32_t imageWidth = 0;
    int32_t imageHeight = 0;
    // The font's own copy of its glyph table, laid out against the loaded picture. The
    // compiled-in tables are never rewritten, so a second font of the same kind starts from
    // the same boxes.
    std::vector<GlyphRecord> table;
    std::unique_ptr<ColorCacheNode> cache;
};
