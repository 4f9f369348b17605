// Button.cpp: the button control, forwarding to its ButtonImpl.
#include "framework/Button.h"

#include "framework/ButtonImpl.h"
#include "framework/ButtonState.h"
#include "framework/FrameStripImage.h"

namespace {

// Presents a button as a Control and leaves its state, placement and caption to a ButtonImpl it
// owns. Mouse events change the state in the impl; Draw reads it and calls one of three virtual
// methods, so a subclass can replace the look of a single state. A picture strip is cut into this
// many frames, one for each ButtonState value.
constexpr int kButtonFrames = 3;

}  // namespace

Button::Button(int buttonId, const char* imageName, int x, int y, Screen* parent)
    : Control(buttonId),
      impl_(new ButtonImpl(buttonId, imageName ? new FrameStripImage(imageName, kButtonFrames) : nullptr,
                           imageName != nullptr, x, y, parent)) {}

// The cast picks the image-name constructor, which then loads no strip and passes false for
// ownership.
Button::Button(int buttonId, std::nullptr_t, int x, int y, Screen* parent)
    : Button(buttonId, static_cast<const char*>(nullptr), x, y, parent) {}

// Ownership is passed as false, so the strip must outlive its use by this button.
Button::Button(int buttonId, FrameStripImage* image, int x, int y, Screen* parent)
    : Control(buttonId), impl_(new ButtonImpl(buttonId, image, false, x, y, parent)) {}

Button::~Button() { delete impl_; }

void Button::SetPosition(int x, int y) { impl_->SetPosition(x, y); }

int Button::GetWidth() {
    if (!impl_->image) return impl_->rect.GetWidth();
    // The right edge of frame 0 serves as the width, which relies on that frame starting at x 0;
    // GetHeight does the same with the bottom edge.
    Rect frame;
    impl_->image->GetFrameRect(0, frame);
    return frame.right;
}

int Button::GetHeight() {
    if (!impl_->image) return impl_->rect.GetHeight();
    Rect frame;
    impl_->image->GetFrameRect(0, frame);
    return frame.bottom;
}

void Button::SetEnabled(bool enabled) { impl_->SetEnabled(enabled); }

void Button::Draw() {
    switch (impl_->state) {
        case ButtonState::Hover:
            DrawHover();
            break;
        case ButtonState::Pressed:
            DrawPressed();
            break;
        default:
            DrawNormal();
            break;
    }
}

void Button::DrawNormal() { impl_->DrawState(ButtonState::Normal); }
void Button::DrawHover() { impl_->DrawState(ButtonState::Hover); }
void Button::DrawPressed() { impl_->DrawState(ButtonState::Pressed); }

void Button::SetText(const char* text, BitmapFont* font) { impl_->SetText(text, font); }

void Button::SetTextAndColors(const char* text, Color normal, Color hover, Color pressed, BitmapFont* font) {
    // The state value is the index here and again in DrawState, so the array order must follow
    // ButtonState. A later plain SetText keeps these colours.
    impl_->colors[ButtonState::Normal] = normal;
    impl_->colors[ButtonState::Hover] = hover;
    impl_->colors[ButtonState::Pressed] = pressed;
    impl_->SetText(text, font);
}

void Button::SetSounds(SoundEffect* click, SoundEffect* hover) {
    impl_->clickSound = click;
    impl_->hoverSound = hover;
}
