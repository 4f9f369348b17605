// BitmapFontImpl.cpp: glyph lookup and the tinted copies of the font picture.
#include "framework/BitmapFontImpl.h"

BitmapFontImpl::~BitmapFontImpl() {
    // Unlink the cache node by node so a long list never recurses deeply.
    while (cache) cache = std::move(cache->next);
}

void BitmapFontImpl::GetGlyphRect(char c, Rect& rect) const {
    rect.left = rect.right = 0;
    for (const GlyphRecord& record : table) {
        const auto code = static_cast<signed char>(record.code & 0xff);
        if (code == 0) break;
        if (code == static_cast<signed char>(c)) {
            rect = Rect(record.left, record.top, record.right, record.bottom);
            return;
        }
    }
}

kit::AlphaSurface* BitmapFontImpl::GetColoredSurface(Color color) {
    if (!surface) return nullptr;
    if (color.r == 255 && color.g == 255 && color.b == 255) return surface.get();
    for (ColorCacheNode* node = cache.get(); node; node = node->next.get())
        if (node->color.r == color.r && node->color.g == color.g && node->color.b == color.b)
            return node->surface.get();
    auto node = std::make_unique<ColorCacheNode>();
    node->color = color;
    node->surface = std::make_unique<kit::AlphaSurface>(surface->width, surface->height);
    // The colour reduced to 565 in the high half, the picture's own alpha in the low byte.
    const uint32_t tint = ((static_cast<uint32_t>(color.r) & 0xF8) << 24) |
                          ((static_cast<uint32_t>(color.g) & 0xFC) << 19) |
                          ((static_cast<uint32_t>(color.b) & 0xF8) << 13);
    const std::vector<uint32_t>& from = surface->pixels;
    std::vector<uint32_t>& to = node->surface->pixels;
    for (size_t i = 0; i < from.size(); ++i) to[i] = (from[i] & 0xFF) | tint;
    node->next = std::move(cache);
    cache = std::move(node);
    return cache->surface.get();
}
