// ButtonImpl.h: the state of a button and the listener the dispatcher talks to while the
// button is enabled.
#pragma once
#include <cstdint>

#include "framework/Color.h"
#include "framework/EventListener.h"
#include "framework/Rect.h"

class BitmapFont;
class FrameStripImage;
class Screen;
class SoundEffect;

class ButtonImpl : public EventListener {
public:
    ButtonImpl(int buttonId, FrameStripImage* strip, bool ownsStrip, int atX, int atY, Screen* parentScreen);
    // Unregisters itself when enabled; deletes the picture when it owns it; frees the caption.
    ~ButtonImpl() override;
    ButtonImpl(const ButtonImpl&) = delete;
    ButtonImpl& operator=(const ButtonImpl&) = delete;

    // Hover, press and the click: a press and a release both on the button send
    // MessageId::ButtonClicked with the id to the parent.
    bool OnMouse(int type, int mouseX, int mouseY) override;

    // With a picture: its frame-0 rectangle moved by (px, py); without: rect moved by it.
    void SetPosition(int px, int py);
    void SetEnabled(bool on);
    void SetText(const char* caption, BitmapFont* captionFont);
    // Draws the state's frame and the caption; nothing while disabled.
    void DrawState(int drawnState);
    // The button's own font, else the display's default (null when neither exists).
    BitmapFont* ResolveFont() const;

    int32_t id;
    int32_t x, y;
    Rect rect;  // parent coordinates
    Screen* parent;
    bool enabled = false;
    int32_t state;
    int32_t pressLatch = 0;
    bool ownsImage;
    FrameStripImage* image;
    char* text = nullptr;
    BitmapFont* font = nullptr;
    Color colors[3];
    SoundEffect* clickSound = nullptr;
    SoundEffect* hoverSound = nullptr;
};
