// BitmapFont.cpp: loading, row layout and measuring.
#include "framework/BitmapFont.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "framework/BitmapFontImpl.h"
#include "framework/ImageImpl.h"
#include "platform/PictureDecoder.h"

namespace {

// Loads a glyph picture, fits a table of glyph boxes to it and measures text with the result. Load
// fills the shared BitmapFontImpl with spacing, table, picture and line height, and the measuring
// methods read them from there, so widths are 0 until Load has run. The tables describe glyphs as
// one long row; Load folds that row to the picture's width, for at most this many records.
constexpr int kMaxLaidOutRecords = 128;

}  // namespace

BitmapFont::BitmapFont() : impl_(new BitmapFontImpl()) {}

BitmapFont::~BitmapFont() { delete impl_; }

bool BitmapFont::Load(const char* imageName, const GlyphRecord* table, int spacing) {
    impl_->spacing = spacing;
    std::string name = imageName ? imageName : "";
    if (name.find('.') == std::string::npos) name += ".png";
    impl_->table.clear();
    if (table) {
        for (const GlyphRecord* record = table;; ++record) {
            impl_->table.push_back(*record);
            // The record with code 0 is copied too: glyph lookup stops at it, and it keeps front()
            // valid below even for a table without glyphs.
            if ((record->code & 0xff) == 0) break;
        }
    } else {
        impl_->table.push_back(GlyphRecord{0, 0, 0, 0, 0});
    }
    // Tinted copies were made from the previous picture, so they must go before a new one is
    // loaded.
    impl_->cache.reset();
    impl_->surface = std::make_unique<kit::AlphaSurface>();
    kit::LoadAlphaSurfaceFile(ImageImpl::ImagePath(name.c_str()), *impl_->surface);
    impl_->imageWidth = impl_->surface->width;
    impl_->imageHeight = impl_->surface->height;
    const GlyphRecord& first = impl_->table.front();
    impl_->lineHeight = first.bottom - first.top;

    // Glyphs that do not fit the picture's width start a new row below the last one.
    int xShift = 0, yShift = 0;
    const int lineHeight = impl_->lineHeight;
    for (size_t i = 0; i < impl_->table.size() && i < kMaxLaidOutRecords; ++i) {
        GlyphRecord& record = impl_->table[i];
        if ((record.code & 0xff) == 0) break;
        record.left -= xShift;
        record.right -= xShift;
        record.top += yShift;
        record.bottom += yShift;
        // With a picture 100 wide and lines of 20, a box 90..110 becomes 0..20 and moves down 21;
        // xShift is then 90, so a following box 111..125 lands at 21..35. Adding the already
        // shifted left keeps xShift the total over all rows.
        if (record.right > impl_->imageWidth) {
            xShift += record.left;
            yShift += lineHeight + 1;
            record.right -= record.left;
            record.left = 0;
            record.top += lineHeight + 1;
            record.bottom += lineHeight + 1;
        }
    }
    return impl_->imageWidth != 0 && impl_->imageHeight != 0;
}

int BitmapFont::GetTextWidth(const char* text) {
    if (!impl_->surface || !text) return 0;
    int lineWidth = 0, widest = 0;
    for (const char* p = text; *p; ++p) {
        if (*p == '\n') {
            if (lineWidth != 0 && lineWidth > widest) widest = lineWidth;
            lineWidth = 0;
            continue;
        }
        Rect box;
        impl_->GetGlyphRect(*p, box);
        lineWidth += box.right - box.left + impl_->spacing;
    }
    if (lineWidth > widest) widest = lineWidth;
    // Each glyph added spacing after itself, so the last one is taken off: glyphs of 10 and 12
    // with spacing 1 sum to 24 and measure 23.
    return widest != 0 ? widest - impl_->spacing : 0;
}

int BitmapFont::GetNumberWidth(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    return GetTextWidth(text);
}

int BitmapFont::GetTextHeight(const char* text) {
    if (!text || !impl_->surface) return impl_->lineHeight;
    int lines = 1;
    for (const char* p = text; *p; ++p)
        if (*p == '\n') ++lines;
    return impl_->lineHeight * lines;
}

void BitmapFont::SetSpacing(int spacing) { impl_->spacing = spacing; }
