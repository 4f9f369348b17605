// ControllerBase.h: the base of the game's controller: makes the display from what the
// application object says, runs the one frame loop, and tears the framework down.
#pragma once
#include "framework/EventListener.h"

class ControllerBase : public EventListener {
public:
    ControllerBase();
    // Destroys the display, the input dispatcher and the log, in this order.
    ~ControllerBase() override;

    bool OnMouse(int type, int x, int y) override;
    bool OnKey(int type, int code, int ch) override;
    bool OnMessage(int id, int param) override;

    virtual bool Init() = 0;
    virtual void Shutdown() = 0;
    // Update, Draw, Flip until the display reports that quitting was requested; false at
    // once when there is no display.
    virtual bool Run();
    virtual void Update() = 0;
    virtual void Draw() = 0;
};
