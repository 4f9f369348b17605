// ButtonImpl.cpp: the button's mouse handling, placement, caption and drawing.
#include "framework/ButtonImpl.h"

#include <cstring>

#include "framework/BitmapFont.h"
#include "framework/ButtonState.h"
#include "framework/Display.h"
#include "framework/FrameStripImage.h"
#include "framework/InputDispatcher.h"
#include "framework/Screen.h"
#include "framework/SoundEffect.h"

// Turns mouse events into the normal, hover and pressed states and reports a finished click to the
// parent. SetEnabled registers the object with the dispatcher, which then calls OnMouse; that
// updates state and pressLatch, and Button::Draw later passes the state to DrawState. The
// rectangle is kept relative to the parent, so both hit testing and drawing add or subtract the
// parent's origin. Without a picture, SetText sizes the rectangle from the caption.
ButtonImpl::ButtonImpl(int buttonId, FrameStripImage* strip, bool ownsStrip, int atX, int atY,
                       Screen* parentScreen)
    : id(buttonId),
      x(atX),
      y(atY),
      parent(parentScreen),
      state(ButtonState::Normal),
      ownsImage(ownsStrip),
      image(strip),
      colors{kColorBlack, kColorBlack, kColorBlack} {
    SetPosition(atX, atY);
}

ButtonImpl::~ButtonImpl() {
    // The dispatcher must not keep a pointer to a deleted listener; it may itself be gone already,
    // hence the Exists test.
    if (enabled && InputDispatcher::Exists()) InputDispatcher::Instance()->RemoveListener(this);
    if (ownsImage) delete image;
    delete[] text;
}

void ButtonImpl::SetPosition(int px, int py) {
    // Reading frame 0 again discards the earlier offset, so with a picture repeated calls do not
    // add up.
    if (image) {
        image->GetFrameRect(0, rect);
    }
    rect.left += px;
    rect.right += px;
    rect.top += py;
    rect.bottom += py;
}

void ButtonImpl::SetEnabled(bool on) {
    if (on)
        InputDispatcher::Instance()->AddListener(this, ListenerChannel::Mouse, false);
    else if (InputDispatcher::Exists())
        InputDispatcher::Instance()->RemoveListener(this);
    // Starting from Normal with no latch keeps a press begun before the switch from completing as
    // a click afterwards.
    state = ButtonState::Normal;
    pressLatch = 0;
    enabled = on;
}

BitmapFont* ButtonImpl::ResolveFont() const {
    if (font) return font;
    Display* display = Display::Get();
    return display ? display->GetDefaultFont() : nullptr;
}

void ButtonImpl::SetText(const char* caption, BitmapFont* captionFont) {
    font = captionFont;
    delete[] text;
    text = nullptr;
    if (caption) {
        const size_t length = std::strlen(caption);
        text = new char[length + 1];
        std::memcpy(text, caption, length + 1);
    }
    // A picture fixes the button's size, so only a button without one is measured from its
    // caption.
    if (image) return;
    BitmapFont* measure = ResolveFont();
    if (!measure) return;
    // A null text gives the height of a single line, so line breaks in the caption do not make the
    // button taller.
    rect = Rect(x, y, x + measure->GetTextWidth(text), y + measure->GetTextHeight(nullptr));
    rect.Deflate(-2);
}

bool ButtonImpl::OnMouse(int type, int mouseX, int mouseY) {
    // The mouse position is brought into parent coordinates: with the parent at left 100, a mouse
    // x of 125 is tested as 25.
    Rect origin;
    if (parent) parent->GetRect(origin);
    const bool inside = rect.Contains(mouseX - origin.left, mouseY - origin.top);
    if (!inside) {
        state = ButtonState::Normal;
        // Only a release outside drops the latch. A press that slides off and comes back can
        // therefore still end in a click.
        if (pressLatch && type == InputEventType::MouseUp) pressLatch = 0;
        return false;
    }
    bool taken = true;
    switch (type) {
        case InputEventType::MouseMove:
            taken = false;  // a hovered button lets the move go on
            break;
        case InputEventType::MouseDown:
            pressLatch = 1;
            break;
        case InputEventType::MouseUp:
            if (pressLatch) {
                pressLatch = 0;
                if (parent) {
                    if (clickSound) clickSound->Play(false);
                    state = ButtonState::Hover;
                    // The parent may delete or disable this button while it handles the
                    // click, so nothing of it is touched afterwards.
                    parent->OnMessage(MessageId::ButtonClicked, id);
                    return true;
                }
            }
            break;
        default:
            break;
    }
    const int before = state;
    state = pressLatch ? ButtonState::Pressed : ButtonState::Hover;
    // The sound marks entry from outside only: going from Pressed to Hover is silent, and so is
    // returning with the button still held, which gives Pressed.
    if (hoverSound && before == ButtonState::Normal && state == ButtonState::Hover) hoverSound->Play(false);
    return taken;
}

void ButtonImpl::DrawState(int drawnState) {
    if (!enabled) return;
    Display* display = Display::Get();
    if (!display) return;
    Rect r = rect;
    if (parent) {
        Rect origin;
        parent->GetRect(origin);
        r.left += origin.left;
        r.right += origin.left;
        r.top += origin.top;
        r.bottom += origin.top;
    }
    if (image) display->DrawStripFrame(image, r.left, r.top, drawnState);
    BitmapFont* captionFont = ResolveFont();
    if (!text || !captionFont) return;
    const int w = captionFont->GetTextWidth(text);
    const int h = captionFont->GetTextHeight(nullptr);
    // Centres the caption: one 60 wide in a button 100 wide starts 20 pixels in.
    int tx = r.left + (r.GetWidth() - w) / 2;
    int ty = r.top + (r.GetHeight() - h) / 2;
    if (drawnState == ButtonState::Pressed) {
        tx += 2;
        ty += 2;
    }
    display->DrawString(text, tx, ty, colors[drawnState], captionFont);
}
