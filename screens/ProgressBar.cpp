// ProgressBar.cpp: a coloured fill under the frame, or a row of 8-pixel pieces.
#include "screens/ProgressBar.h"

#include "core/GameState.h"
#include "framework/Display.h"
#include "framework/Image.h"
#include "framework/Rect.h"

namespace {
// Draws a meter at a given percentage, either as one tinted fill or as a row of small pictures.
// The single instance is made on first use and owns both pictures until DestroyInstance.
ProgressBar* g_bar = nullptr;
}

ProgressBar* ProgressBar::Instance() {
    if (!g_bar) g_bar = new ProgressBar();
    return g_bar;
}

void ProgressBar::DestroyInstance() {
    delete g_bar;
    g_bar = nullptr;
}

ProgressBar::ProgressBar()
    : display_(Display::Get()),
      gameState_(GameState::Instance()),
      frame_(new Image("BambooMeterFrame1.png")),
      piece_(new Image("LoadColor.png")) {}

ProgressBar::~ProgressBar() {
    delete frame_;
    delete piece_;
}

void ProgressBar::Draw(int32_t kind, int32_t x, int32_t y, int32_t percent) {
    // Fetched on each draw, as the bar may have been made before the display.
    display_ = Display::Get();
    if (!display_) return;
    if (percent > 100) percent = 100;
    if (percent <= 0) percent = 1;
    struct Tint {
        float r, g, b;
    };
    static const Tint kTints[3] = {{0.9f, 0.5f, 0.5f}, {0.5f, 0.9f, 0.5f}, {0.5f, 0.5f, 0.9f}};
    switch (static_cast<ProgressBarKind>(kind)) {
        case ProgressBarKind::Red:
        case ProgressBarKind::Green:
        case ProgressBarKind::Blue: {
            const Tint& t = kTints[kind];
            // A full bar is 151 pixels wide; 50 percent gives 75, the division dropping the rest.
            // The frame is drawn afterwards, over the fill.
            display_->FillRect(Rect(x + 7, y + 5, x + 7 + percent * 151 / 100, y + 28), t.r, t.g, t.b, 0.9f);
            display_->DrawImage(frame_, x, y);
            break;
        }
        case ProgressBarKind::Pieces: {
            // At 50 percent, 160 pixels make 20 pieces; at 100 percent there are 40.
            int n = (percent * 320 / 100) / 8;
            for (int i = 0; i < n; ++i) {
                display_->DrawImage(piece_, x + 8 * i, y);
                display_->DrawImage(frame_, x, y);
            }
            break;
        }
    }
}
