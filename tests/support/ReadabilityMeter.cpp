// ReadabilityMeter.cpp: contrast under every glyph of the texts drawn while armed.
#include "tests/support/ReadabilityMeter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "framework/ArialBoldFont.h"
#include "framework/Display.h"
#include "platform/AlphaSurface.h"
#include "platform/Surface16.h"

namespace {

// sRGB channel (0-255) to linear light.
double Linear(int channel) {
    // Channels 0 to 10 fall on the straight segment (10 / 255 = 0.0392), 11 and up on the power
    // curve.
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The 565 channels widened as the window shows them (bit replication).
void Channels(uint16_t v, int& r, int& g, int& b) {
    // Repeating the top bits in the low ones makes full scale reach 255: r5 = 31 gives 248 | 7. A
    // bare shift would stop at 248 and white would fall short of luminance 1.
    const int r5 = (v >> 11) & 0x1f, g6 = (v >> 5) & 0x3f, b5 = v & 0x1f;
    r = (r5 << 3) | (r5 >> 2);
    g = (g6 << 2) | (g6 >> 4);
    b = (b5 << 3) | (b5 >> 2);
}

struct LuminanceTable {
    double entries[65536];
    LuminanceTable() {
        // The counter is an int because a uint16_t would wrap at 65535 and never end the loop.
        for (int v = 0; v < 65536; ++v) {
            int r, g, b;
            Channels(static_cast<uint16_t>(v), r, g, b);
            entries[v] = 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b);
        }
    }
};

// Built on the first call and then kept, so the per-pixel lookups in Glyph need no pow.
const LuminanceTable& Luminances() {
    static const LuminanceTable table;
    return table;
}

// The drawn colour of a text pixel of colour text at opacity over under (565 both).
uint16_t Blend(uint16_t text, uint16_t under, int opacity) {
    if (opacity >= 255) return text;
    int tr, tg, tb, ur, ug, ub;
    Channels(text, tr, tg, tb);
    Channels(under, ur, ug, ub);
    // Signed arithmetic, since the text may be darker than what lies under it: t = 0, u = 255 at
    // opacity 128 gives 255 - 128 = 127.
    const auto mix = [opacity](int t, int u) { return u + (t - u) * opacity / 255; };
    return kit::Rgb565(static_cast<uint8_t>(mix(tr, ur)), static_cast<uint8_t>(mix(tg, ug)),
                       static_cast<uint8_t>(mix(tb, ub)));
}

}  // namespace

ReadabilityMeter::ReadabilityMeter() { Display::SetTextObserver(this); }

// Sets null rather than an earlier observer, so the lifetimes of two meters must not overlap.
ReadabilityMeter::~ReadabilityMeter() { Display::SetTextObserver(nullptr); }

void ReadabilityMeter::Arm(const std::string& stage) {
    // EndText compares no stage when it looks for repeats, so a text left from the previous stage
    // would otherwise go unmeasured in this one.
    NextFrame();
    stage_ = stage;
    armed_ = true;
}

double ReadabilityMeter::Luminance(uint16_t rgb565) { return Luminances().entries[rgb565]; }

double ReadabilityMeter::Ratio(double a, double b) {
    // The lighter one goes on top, so argument order is free and the result is at least 1; black
    // against white gives 1.05 / 0.05 = 21.
    return a > b ? (a + 0.05) / (b + 0.05) : (b + 0.05) / (a + 0.05);
}

void ReadabilityMeter::BeginText(const char* text, Color color, BitmapFont* font, const kit::Surface16& under) {
    // Latched for the whole text: arming halfway through one does not start measuring it.
    measuring_ = armed_;
    if (!measuring_) return;
    current_ = Reading{};
    current_.stage = stage_;
    current_.text = text;
    // Any font other than ArialBoldFont, null included, is held to the title ratio.
    current_.titleFont = dynamic_cast<ArialBoldFont*>(font) == nullptr;
    current_.needed = current_.titleFont ? kTitleRatio : kInterfaceRatio;
    current_.color = color;
    opacity_ = color.a;
    // Borrowed, not copied: the surface must outlive the Glyph calls of this text.
    under_ = &under;
    anyGlyph_ = false;
    weakest_ = 0.0;
}

void ReadabilityMeter::Glyph(const kit::AlphaSurface& glyphs, const Rect& source, int x, int y) {
    if (!measuring_) return;
    pixelRatios_.clear();
    for (int row = source.top; row < source.bottom; ++row)
        for (int column = source.left; column < source.right; ++column) {
            const uint32_t glyph = glyphs.At(column, row);
            if (kit::AlphaPixelAlpha(glyph) < 128) continue;
            const uint16_t under = under_->At(x + column - source.left, y + row - source.top);
            // The colour comes from the glyph's own pixel and the opacity from the text's alpha;
            // the pixel's partial coverage is not blended in.
            const uint16_t drawn = Blend(kit::AlphaPixelColor(glyph), under, opacity_);
            pixelRatios_.push_back(Ratio(Luminance(drawn), Luminance(under)));
        }
    if (pixelRatios_.empty()) return;  // the space, or a glyph cut to its faint edge
    // Rounded down: 200 pixels give k = 19, so the 19 lowest ratios are passed over; up to 10
    // pixels give k = 0, the minimum.
    const size_t k = static_cast<size_t>(kPercentile * static_cast<double>(pixelRatios_.size() - 1));
    std::nth_element(pixelRatios_.begin(), pixelRatios_.begin() + static_cast<long>(k), pixelRatios_.end());
    const double ratio = pixelRatios_[k];
    if (!anyGlyph_) {
        current_.x = x;
        current_.y = y;
    }
    if (!anyGlyph_ || ratio < weakest_) weakest_ = ratio;
    anyGlyph_ = true;
}

void ReadabilityMeter::EndText() {
    if (!measuring_ || !anyGlyph_) return;
    measuring_ = false;
    current_.ratio = weakest_;
    // A repeat would be measured against its own pixels from the first draw and read as almost no
    // contrast.
    for (const Reading& drawn : frame_)
        if (drawn.text == current_.text && drawn.x == current_.x && drawn.y == current_.y &&
            drawn.color == current_.color)
            return;
    frame_.push_back(current_);
    Stage& stage = stages_[current_.stage];
    // Compared relative to the need: an interface text at 4.6 (1.02 times its 4.5) ranks below a
    // title at 3.3 (1.10 times its 3). The count test comes first because a new Stage has needed =
    // 0.
    if (stage.texts == 0 || current_.ratio / current_.needed < stage.lowest.ratio / stage.lowest.needed)
        stage.lowest = current_;
    ++stage.texts;
    const auto [known, added] = texts_.try_emplace({current_.stage, current_.text}, current_);
    if (!added && current_.ratio < known->second.ratio) known->second = current_;
    if (current_.ratio >= current_.needed) return;
    // The same text failing again in later frames lowers the stored ratio instead of adding an
    // entry.
    for (Reading& failure : failures_)
        if (failure.stage == current_.stage && failure.text == current_.text && failure.x == current_.x &&
            failure.y == current_.y) {
            failure.ratio = std::min(failure.ratio, current_.ratio);
            return;
        }
    failures_.push_back(current_);
}

const ReadabilityMeter::Reading* ReadabilityMeter::Lowest(const std::string& stage, const std::string& text) const {
    const auto found = texts_.find({stage, text});
    // The pointer survives later insertions into the map, but EndText may overwrite the reading
    // with a lower one.
    return found == texts_.end() ? nullptr : &found->second;
}

std::string ReadabilityMeter::Table() const {
    std::string out;
    char line[512];
    for (const auto& [name, stage] : stages_) {
        // Stages come out sorted by name, not in arming order. Only the text's first line is
        // shown; without a newline, find returns npos and substr takes it all.
        std::snprintf(line, sizeof line, "%-28s %6.2f (needs %.1f, %s) \"%s\" at (%d, %d); %lld texts\n",
                      name.c_str(), stage.lowest.ratio, stage.lowest.needed,
                      stage.lowest.titleFont ? "title" : "interface",
                      stage.lowest.text.substr(0, stage.lowest.text.find('\n')).c_str(), stage.lowest.x,
                      stage.lowest.y, static_cast<long long>(stage.texts));
        out += line;
    }
    return out;
}
