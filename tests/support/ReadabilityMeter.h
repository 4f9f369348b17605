// ReadabilityMeter.h: a text observer that measures, for every text drawn while it is
// armed, the contrast between the text and what lies under its glyphs just before the
// draw (WCAG 2's ratio of relative luminances), and keeps the lowest text of each stage
// and every text that falls under its font's ratio: 3 for the title font, 4.5 for the
// interface font.
//
// A glyph's ratio is a low percentile of the ratios over its pixels (those it covers at
// half or more), so one stray pixel does not decide it; a text's ratio is its weakest
// glyph's, so a text that loses one letter falls short.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/TextObserver.h"

class ReadabilityMeter : public TextObserver {
public:
    static constexpr double kTitleRatio = 3.0;
    static constexpr double kInterfaceRatio = 4.5;
    static constexpr double kPercentile = 0.10;

    struct Reading {
        std::string stage;
        std::string text;
        int x = 0, y = 0;  // the first glyph's top-left corner
        double ratio = 0.0;
        double needed = 0.0;
        bool titleFont = false;
        Color color;
    };
    struct Stage {
        Reading lowest;  // the text nearest its ratio (lowest ratio / needed)
        int64_t texts = 0;
    };

    // Installs itself as the display's text observer; the destructor takes it out.
    ReadabilityMeter();
    ~ReadabilityMeter() override;
    ReadabilityMeter(const ReadabilityMeter&) = delete;
    ReadabilityMeter& operator=(const ReadabilityMeter&) = delete;

    // Texts are measured only while armed, and counted under the stage named last.
    // Arming starts a frame.
    void Arm(const std::string& stage);
    void Disarm() { armed_ = false; }
    // A new frame begins. Within a frame, a text drawn again over itself (the same text
    // and colour at the same place) is not measured again: the first draw was.
    void NextFrame() { frame_.clear(); }

    const std::map<std::string, Stage>& Stages() const { return stages_; }
    // Every text under its ratio (at most one per stage, text and place).
    const std::vector<Reading>& Failures() const { return failures_; }
    // The lowest reading of one text in a stage; null when it was not measured there.
    const Reading* Lowest(const std::string& stage, const std::string& text) const;
    // One line per stage: the stage, its lowest text, its ratio and the ratio needed.
    std::string Table() const;

    // WCAG 2's relative luminance of an RGB565 pixel, and the ratio of two luminances.
    static double Luminance(uint16_t rgb565);
    static double Ratio(double luminanceA, double luminanceB);

    void BeginText(const char* text, Color color, BitmapFont* font, const kit::Surface16& under) override;
    void Glyph(const kit::AlphaSurface& glyphs, const Rect& source, int x, int y) override;
    void EndText() override;

private:
    bool armed_ = false;
    std::string stage_;
    std::map<std::string, Stage> stages_;
    std::map<std::pair<std::string, std::string>, Reading> texts_;  // by stage and text
    std::vector<Reading> failures_;
    std::vector<Reading> frame_;  // the texts measured in this frame

    // The text being measured.
    bool measuring_ = false;
    Reading current_;
    int opacity_ = 255;
    const kit::Surface16* under_ = nullptr;
    double weakest_ = 0.0;
    bool anyGlyph_ = false;
    std::vector<double> pixelRatios_;
};
