// TextFieldImpl.cpp: focus, editing keys, the length and numeric rules, sizing and drawing.
#include "framework/TextFieldImpl.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "framework/BitmapFont.h"
#include "framework/Display.h"
#include "framework/InputDispatcher.h"
#include "framework/Screen.h"
#include "framework/SystemTime.h"

namespace {

// Implements a one-line text field that listens to the input dispatcher only while it is both
// enabled and editable. A click toggles the focus, and typed characters then edit the text buffer
// in place. Focus broadcasts the field's id so that other fields let go, and Unfocus reports to
// the parent. Draw places the text by alignment, trims what an editable field cannot show and
// advances the caret's blinking.
constexpr uint32_t kCaretBlinkMs = 250;
constexpr int kBackspace = 8;
constexpr int kEnter = 13;

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The leading integer of a text as atoi reads it (blanks, a sign, digits), but clamped to
// the int range instead of overflowing on a long run of digits.
int LeadingNumber(const char* text) {
    const char* p = text;
    while (IsSpace(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        // Stops one above INT_MAX, so that "-2147483648" survives the negation below.
        // "99999999999" is held at 2147483648 and then lowered to 2147483647.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    return static_cast<int>(value);
}

}  // namespace

TextFieldImpl::TextFieldImpl(Screen* parentScreen, int fieldId, bool isEditable)
    : id(fieldId), parent(parentScreen), editable(isEditable) {}

TextFieldImpl::~TextFieldImpl() {
    // The same condition under which the field was registered.
    if (enabled && editable && InputDispatcher::Exists()) InputDispatcher::Instance()->RemoveListener(this);
}

void TextFieldImpl::Register(bool on) {
    if (on)
        InputDispatcher::Instance()->AddListener(this, ListenerChannel::All, false);
    else if (InputDispatcher::Exists())
        InputDispatcher::Instance()->RemoveListener(this);
}

void TextFieldImpl::SetEnabled(bool on) {
    enabled = on;
    if (editable) Register(on);
}

void TextFieldImpl::SetEditable(bool isEditable, int limit) {
    if (isEditable && enabled) Register(true);
    // Needs the old value of editable, so the assignment comes after it.
    if (!isEditable && editable && enabled) Register(false);
    editable = isEditable;
    // Limits typing only: a longer text already present stays, and SetText goes by kMaxLength
    // instead. A limit of 0 or less blocks typing.
    maxLength = limit > kMaxLength ? kMaxLength : limit;
}

int TextFieldImpl::Length() const { return static_cast<int>(std::strlen(text)); }

void TextFieldImpl::SetText(const char* newText) {
    if (!newText) newText = "";
    size_t length = std::strlen(newText);
    if (length > static_cast<size_t>(kMaxLength)) length = kMaxLength;
    // memmove, since newText may point into this very buffer.
    std::memmove(text, newText, length);
    text[length] = '\0';
}

void TextFieldImpl::SetNumeric(bool on) {
    numeric = on;
    if (!on) return;
    char number[16];
    // "12ab" becomes "12" and a text without a leading number becomes "0". The longest result,
    // "-2147483648", needs 12 of the 16 bytes.
    std::snprintf(number, sizeof number, "%d", LeadingNumber(text));
    SetText(number);
}

int TextFieldImpl::GetNumber() const { return numeric ? LeadingNumber(text) : 0; }

void TextFieldImpl::Focus() {
    if (!editable || focused) return;
    focused = true;
    caretShown = true;
    caretDeadline = NowMs() + kCaretBlinkMs;
    // The broadcast also reaches this field, which ignores its own id in OnMessage. Fields that
    // should release each other therefore need different ids.
    InputDispatcher::Instance()->Broadcast(MessageId::TextFieldFocused, id);
}

void TextFieldImpl::Unfocus() {
    if (!focused) return;
    // Cleared before the parent is told, so an Unfocus called from its handler returns at once.
    focused = false;
    caretShown = false;
    if (parent) parent->OnMessage(MessageId::TextFieldDone, id);
}

BitmapFont* TextFieldImpl::ResolveFont() const {
    if (font) return font;
    Display* display = Display::Get();
    return display ? display->GetDefaultFont() : nullptr;
}

void TextFieldImpl::SizeToText(int x, int y, int padLeftRight, int padTopBottom) {
    // Without text or a font, the rectangle and the padding keep their old values.
    if (text[0] == '\0') return;
    BitmapFont* measure = ResolveFont();
    if (!measure) return;
    padX = padLeftRight;
    padY = padTopBottom;
    const int w = measure->GetTextWidth(text) + 2 * padX;
    rect.top = y;
    rect.bottom = y + measure->GetTextHeight(text) + 2 * padY;
    switch (align) {
        case TextAlign::Center:
            // The padding counts as part of w: x 400 and w 101 give left 350 and right 451.
            rect.left = x - w / 2;
            break;
        case TextAlign::Right:
            rect.left = x - w;
            break;
        default:
            rect.left = x;
            break;
    }
    rect.right = rect.left + w;
}

bool TextFieldImpl::OnMouse(int type, int x, int y) {
    if (!editable) return false;
    Rect origin;
    if (parent) parent->GetRect(origin);
    // The rectangle is relative to the parent, so the parent's corner is subtracted from the mouse
    // position.
    if (!rect.Contains(x - origin.left, y - origin.top)) {
        // A press that is released outside is forgotten, so dragging off the field cancels the
        // click.
        if (type == InputEventType::MouseUp) pressed = false;
        return false;
    }
    switch (type) {
        case InputEventType::MouseMove:
            return false;
        case InputEventType::MouseDown:
            pressed = true;
            return true;
        case InputEventType::MouseUp:
            if (pressed) {
                pressed = false;
                if (focused)
                    Unfocus();
                else
                    Focus();
            }
            return true;
        default:
            return true;
    }
}

bool TextFieldImpl::OnKey(int type, int, int ch) {
    if (!focused || type != InputEventType::Char) return false;
    if (ch == kBackspace) {
        const int length = Length();
        if (length > 0) text[length - 1] = '\0';
    } else if (ch == kEnter) {
        Unfocus();
    } else {
        const int length = Length();
        // Numeric mode takes digits only, so a minus sign cannot be typed, though SetText may
        // bring one in.
        const bool allowed = numeric ? (ch >= '0' && ch <= '9') : (ch >= 32 && ch <= 255);
        if (allowed && length < maxLength) {
            text[length] = static_cast<char>(ch);
            text[length + 1] = '\0';
        }
    }
    return true;  // every character reaching a focused field is taken
}

bool TextFieldImpl::OnMessage(int messageId, int param) {
    if (messageId == MessageId::TextFieldFocused && param != id) Unfocus();
    return false;  // every field hears the broadcast
}

void TextFieldImpl::Draw() {
    if (!enabled) return;
    Display* display = Display::Get();
    if (!display) return;
    Rect origin;
    if (parent) parent->GetRect(origin);
    if (backgroundColor.a != 0) {
        const Rect shown(rect.left + origin.left, rect.top + origin.top, rect.right + origin.left,
                         rect.bottom + origin.top);
        display->FillRectColor(shown, backgroundColor);
    }
    BitmapFont* drawFont = ResolveFont();
    if (!drawFont) return;
    // Saved because the field's font becomes the display's default while it draws; the last line
    // puts it back.
    BitmapFont* previousDefault = display->GetDefaultFont();
    display->SetDefaultFont(drawFont);

    const int h = drawFont->GetTextHeight(nullptr);
    int ty = rect.top + padY;
    int w = 0, tx = 0;
    // An editable field gives up the characters that do not fit; a label is never cut.
    for (;;) {
        w = text[0] ? drawFont->GetTextWidth(text) : 0;
        switch (align) {
            case TextAlign::Center:
                tx = rect.left + (rect.GetWidth() - w) / 2;
                break;
            case TextAlign::Right:
                tx = rect.right - w - padX;
                break;
            default:
                tx = rect.left + padX;
                break;
        }
        // Right-aligned text ends at rect.right - padX and so passes with any padding of 0 or
        // more. In practice left-aligned and centred text gets trimmed.
        if (!editable || text[0] == '\0' || tx + w <= rect.right) break;
        // Shortens the stored text itself, so GetText no longer returns the dropped characters.
        // Each pass removes one and measures again, because the width and a centred start both
        // change.
        text[Length() - 1] = '\0';
    }
    tx += origin.left;
    ty += origin.top;
    if (text[0]) display->DrawString(text, tx, ty, textColor, drawFont);
    if (focused) {
        if (caretShown) {
            const int cx = tx + w + 2;
            if (caretText[0])
                display->DrawString(caretText, cx, ty, textColor, drawFont);
            else
                display->DrawLine(cx, ty, cx, ty + h, caretColor);
        }
        const uint32_t now = NowMs();
        if (now > caretDeadline) {
            // Counts from now rather than from the old deadline, so a long gap between draws costs
            // one toggle, not a burst. With a deadline of 1000, a draw at 1010 toggles and sets
            // 1260.
            caretDeadline = now + kCaretBlinkMs;
            caretShown = !caretShown;
        }
    }
    display->SetDefaultFont(previousDefault);
}
