// Button.h: a push button on a screen or dialog: a three-frame picture (normal, hover,
// pressed), an optional centred caption in a colour per state, and optional click and hover
// sounds. A completed click reaches the parent screen as MessageId::ButtonClicked with the
// button's id.
#pragma once
#include <cstddef>

#include "framework/Color.h"
#include "framework/Control.h"

class BitmapFont;
class ButtonImpl;
class FrameStripImage;
class Screen;
class SoundEffect;

class Button : public Control {
public:
    // Loads and owns the strip of three frames when imageName is not null; without a
    // picture the button is as large as its caption (SetText).
    Button(int id, const char* imageName, int x, int y, Screen* parent);
    // A button without a picture (the literal null picks neither of the others).
    Button(int id, std::nullptr_t, int x, int y, Screen* parent);
    // Uses a ready strip without owning it.
    Button(int id, FrameStripImage* image, int x, int y, Screen* parent);
    ~Button() override;
    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;

    void SetPosition(int x, int y) override;
    int GetWidth() override;
    int GetHeight() override;
    void SetEnabled(bool enabled) override;
    void Draw() override;
    virtual void DrawNormal();
    virtual void DrawHover();
    virtual void DrawPressed();

    // font null: the display's default font.
    void SetText(const char* text, BitmapFont* font);
    void SetTextAndColors(const char* text, Color normal, Color hover, Color pressed, BitmapFont* font);
    // Not owned; null for none.
    void SetSounds(SoundEffect* click, SoundEffect* hover);

    ButtonImpl* GetImpl() { return impl_; }

private:
    ButtonImpl* impl_;
};
