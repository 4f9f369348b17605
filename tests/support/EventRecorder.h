// EventRecorder.h: a listener that writes down every event it is offered and takes none.
#pragma once
#include <string>
#include <vector>

#include "framework/EventListener.h"

class EventRecorder : public EventListener {
public:
    bool OnMouse(int type, int x, int y) override { return Note("mouse", type, x, y); }
    bool OnKey(int type, int code, int ch) override { return Note("key", type, code, ch); }
    bool OnMessage(int id, int param) override { return Note("msg", id, param, 0); }
    std::vector<std::string> heard;

private:
    bool Note(const char* slot, int a, int b, int c) {
        heard.push_back(std::string(slot) + " " + std::to_string(a) + "," + std::to_string(b) + "," +
                        std::to_string(c));
        return false;
    }
};
