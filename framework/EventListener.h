// EventListener.h: the root of everything that receives input: screens, dialogs, the
// implementation objects of buttons and text fields, music tracks and the controller.
#pragma once
#include "framework/InputEvents.h"

class EventListener {
public:
    virtual ~EventListener() = default;
    // type: an InputEventType mouse value; x, y: display pixels. True: taken.
    virtual bool OnMouse(int type, int x, int y);
    // Char events: code 0 and ch the character; KeyDown and KeyUp: a KeyCode and ch 0.
    virtual bool OnKey(int type, int code, int ch);
    virtual bool OnMessage(int id, int param);
};
