// TextField.h: one control for two uses: a label (static text placed by an anchor point and
// an alignment, optionally on a coloured background) and an editable one-line entry field
// with focus, a blinking caret and an optional numeric mode. A field that gains focus tells
// the others by a broadcast; one that loses it sends MessageId::TextFieldDone to its parent.
#pragma once
#include "framework/Color.h"
#include "framework/Control.h"
#include "framework/Rect.h"
#include "framework/TextAlign.h"

class BitmapFont;
class Screen;
class TextFieldImpl;

class TextField : public Control {
public:
    // An entry field; editable false makes it a label with an id. The rect is sized to the
    // text, anchored at (x, y) by the alignment.
    TextField(Screen* parent, int id, int x, int y, const char* text, BitmapFont* font, int align,
              bool editable);
    // A label: control id -1, never editable.
    TextField(Screen* parent, int x, int y, const char* text, int align, BitmapFont* font);
    ~TextField() override;
    TextField(const TextField&) = delete;
    TextField& operator=(const TextField&) = delete;

    void SetPosition(int x, int y) override;
    int GetWidth() override;
    int GetHeight() override;
    void SetEnabled(bool enabled) override;
    void Draw() override;

    void SetRect(Rect rect);
    void GetRect(Rect& rect) const;
    // maxLength is capped at 1000.
    void SetEditable(bool editable, int maxLength);
    // At most 1000 characters; null empties the field. The rect stays as it is.
    void SetText(const char* text);
    // Copies at most size - 1 characters and always terminates (when size > 0).
    void GetText(char* buffer, int size) const;
    int GetLength() const;
    // text alpha 0: the default text colour; background alpha 0: no background.
    void SetColors(Color text, Color background);
    void SetCaretColor(Color color);
    void SetFont(BitmapFont* font);
    void SetAlign(int align);
    // A character drawn as the caret instead of a line (0: the line).
    void SetCaretText(char ch);
    // Numeric mode takes only digits; turning it on keeps the text's leading number.
    void SetNumeric(bool numeric);
    // The text's leading number in numeric mode (clamped to the int range), else 0.
    int GetNumber() const;
    void Focus();
    void Unfocus();
    void SizeToText(int x, int y, int padX, int padY);

    TextFieldImpl* GetImpl() { return impl_; }

private:
    TextFieldImpl* impl_;
};
