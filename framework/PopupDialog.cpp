// PopupDialog.cpp: the frame, the fades and the content drawn at full opacity.
#include "framework/PopupDialog.h"

#include "framework/Display.h"
#include "framework/NineSliceFrame.h"

namespace {

// Runs a dialog's fade as a small state machine. SetFrame arms the fade-in, OnUpdate moves alpha
// one step per call, and Close arms the fade-out, whose end sets done. OnDraw reads the same
// alpha, so the content appears only when it is exactly 1.0.
constexpr float kFadeStep = 0.1f;
constexpr float kLateFadeStep = 0.2f;  // a late frame fades twice as far

}  // namespace

PopupDialog::PopupDialog(bool fading) : fades(fading) {}

PopupDialog::~PopupDialog() {
    delete frame;
    frame = nullptr;
}

void PopupDialog::SetFrame(FrameGridImage* tiles, int width, int height) {
    delete frame;
    frame = new NineSliceFrame(tiles, width, height);
    // Centres on the frame's own size, which may exceed the one asked for: width 100 with 32-pixel
    // tiles gives 4 tiles, 128 pixels.
    CenterOnDisplay(frame->GetWidth(), frame->GetHeight());
    GetRect(rect);
    if (fades) {
        fadingIn = true;
        fadingOut = false;
        alpha = 0.0f;
    }
}

void PopupDialog::Close() {
    if (fades)
        fadingOut = true;
    else
        done = true;
}

bool PopupDialog::IsDone() { return done; }

void PopupDialog::OnUpdate() {
    Display* shown = Display::Get();
    const float step = shown && shown->IsFrameLate() ? kLateFadeStep : kFadeStep;
    // Tested first, so a Close during the fade-in takes effect once alpha has reached 1.0.
    if (fadingIn) {
        alpha += step;
        if (alpha >= 1.0f) {
            alpha = 1.0f;
            EnableChildren(true);
            fadingIn = false;
        }
    } else if (fadingOut) {
        // True only on the first fade-out step, so the controls are disabled once.
        if (alpha == 1.0f) EnableChildren(false);
        alpha -= step;
        if (alpha <= 0.0f) {
            alpha = 0.0f;
            done = true;
        }
    }
}

void PopupDialog::OnActivate(bool active) {
    // The fade-in enables the controls once it is complete.
    if (active && fades) EnableChildren(false);
}

void PopupDialog::OnDraw() {
    if (frame) frame->Draw(rect.left, rect.top, alpha);
    if (alpha == 1.0f) OnDrawContent();
}
