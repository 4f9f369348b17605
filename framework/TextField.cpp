// TextField.cpp: the text field control, forwarding to its TextFieldImpl.
#include "framework/TextField.h"

#include <cstring>

#include "framework/TextFieldImpl.h"

// Wraps a TextFieldImpl, which holds the text, rectangle, colours and focus, while this class fits
// it to the Control interface. Both constructors set font, alignment and text before SizeToText,
// because the measuring uses all three. Later setters change one value and do not size the
// rectangle again, so a caller who wants a new fit calls SizeToText.
TextField::TextField(Screen* parent, int fieldId, int x, int y, const char* text, BitmapFont* font, int align,
                     bool editable)
    : Control(fieldId), impl_(new TextFieldImpl(parent, fieldId, editable)) {
    impl_->font = font;
    impl_->align = align;
    impl_->SetText(text);
    impl_->SizeToText(x, y, 0, 0);
}

// The control's id is -1 while the impl gets 0; as a label it neither listens for input nor takes
// focus.
TextField::TextField(Screen* parent, int x, int y, const char* text, int align, BitmapFont* font)
    : Control(-1), impl_(new TextFieldImpl(parent, 0, false)) {
    impl_->font = font;
    impl_->align = align;
    impl_->SetText(text);
    impl_->SizeToText(x, y, 0, 0);
}

TextField::~TextField() { delete impl_; }

// Moves the top left corner to (x, y) and keeps the size; the alignment plays no part here, unlike
// in SizeToText.
void TextField::SetPosition(int x, int y) {
    Rect& r = impl_->rect;
    r = Rect(x, y, x + r.GetWidth(), y + r.GetHeight());
}

int TextField::GetWidth() { return impl_->rect.GetWidth(); }
int TextField::GetHeight() { return impl_->rect.GetHeight(); }
void TextField::SetEnabled(bool enabled) { impl_->SetEnabled(enabled); }
void TextField::Draw() { impl_->Draw(); }

void TextField::SetRect(Rect rect) { impl_->rect = rect; }
void TextField::GetRect(Rect& rect) const { rect = impl_->rect; }
void TextField::SetEditable(bool editable, int maxLength) { impl_->SetEditable(editable, maxLength); }
void TextField::SetText(const char* text) { impl_->SetText(text); }

void TextField::GetText(char* buffer, int size) const {
    if (!buffer || size <= 0) return;
    size_t length = std::strlen(impl_->text);
    // Leaves room for the terminator: with size 4, "hello" is copied as "hel".
    if (length > static_cast<size_t>(size - 1)) length = static_cast<size_t>(size - 1);
    std::memcpy(buffer, impl_->text, length);
    buffer[length] = '\0';
}

int TextField::GetLength() const { return impl_->Length(); }

void TextField::SetColors(Color text, Color background) {
    impl_->textColor = text;
    impl_->backgroundColor = background;
}

void TextField::SetCaretColor(Color color) { impl_->caretColor = color; }
void TextField::SetFont(BitmapFont* font) { impl_->font = font; }
void TextField::SetAlign(int align) { impl_->align = align; }

void TextField::SetCaretText(char ch) {
    impl_->caretText[0] = ch;
    // Keeps the caret a terminated string, as Draw passes it to DrawString; a ch of 0 makes it
    // empty and brings back the line.
    impl_->caretText[1] = '\0';
}

void TextField::SetNumeric(bool numeric) { impl_->SetNumeric(numeric); }
int TextField::GetNumber() const { return impl_->GetNumber(); }
void TextField::Focus() { impl_->Focus(); }
void TextField::Unfocus() { impl_->Unfocus(); }
void TextField::SizeToText(int x, int y, int padX, int padY) { impl_->SizeToText(x, y, padX, padY); }
