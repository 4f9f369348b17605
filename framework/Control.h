// Control.h: the abstract child of a screen: buttons, text fields and labels.
#pragma once
#include <cstdint>

class Control {
public:
    explicit Control(int controlId) : id(controlId) {}
    virtual ~Control() = default;
    virtual void SetPosition(int x, int y) = 0;
    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
    // An enabled control draws and, when it takes input, is registered with the
    // dispatcher; a disabled one draws nothing and is unregistered.
    virtual void SetEnabled(bool enabled) = 0;
    virtual void Draw() = 0;

    int32_t id;
};
