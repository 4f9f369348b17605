// TextFieldImpl.h: the state of a text field or label, and the listener the dispatcher talks
// to while an editable field is enabled.
#pragma once
#include <cstdint>

#include "framework/Color.h"
#include "framework/EventListener.h"
#include "framework/Rect.h"
#include "framework/TextAlign.h"

class BitmapFont;
class Screen;

class TextFieldImpl : public EventListener {
public:
    static constexpr int kMaxLength = 1000;

    TextFieldImpl(Screen* parentScreen, int fieldId, bool isEditable);
    // Unregisters itself when it is enabled and editable.
    ~TextFieldImpl() override;
    TextFieldImpl(const TextFieldImpl&) = delete;
    TextFieldImpl& operator=(const TextFieldImpl&) = delete;

    // A press and a release inside toggle the focus.
    bool OnMouse(int type, int x, int y) override;
    // Typed characters while focused: Backspace, Enter (done) and the characters allowed.
    bool OnKey(int type, int code, int ch) override;
    // Another field gaining focus takes it from this one.
    bool OnMessage(int messageId, int param) override;

    void SetEnabled(bool on);
    void SetEditable(bool isEditable, int limit);
    void SetText(const char* newText);
    void SetNumeric(bool on);
    int GetNumber() const;
    void Focus();
    void Unfocus();
    void SizeToText(int x, int y, int padLeftRight, int padTopBottom);
    void Draw();
    // The field's own font, else the display's default (null when neither exists).
    BitmapFont* ResolveFont() const;
    int Length() const;

    int32_t id;
    Rect rect;  // parent coordinates
    Screen* parent;
    uint32_t caretDeadline = 0;
    bool editable;
    bool focused = false;
    bool caretShown = false;
    int32_t maxLength = kMaxLength;
    bool enabled = false;
    bool numeric = false;
    bool pressed = false;
    char text[kMaxLength + 1] = {};
    char caretText[2] = {};
    BitmapFont* font = nullptr;
    int32_t align = TextAlign::Left;
    int32_t padX = 0;
    int32_t padY = 0;
    Color textColor = kColorTransparent;
    Color backgroundColor = kColorTransparent;
    Color caretColor = kColorWhite;

private:
    void Register(bool on);
};
