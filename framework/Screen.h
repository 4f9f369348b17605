// Screen.h: one full page of the game and the base of every dialog: an event listener
// with an active flag, a rectangle and a list of child controls.
#pragma once
#include "framework/EventListener.h"
#include "framework/Rect.h"

class Control;
class Display;

struct ChildNode {
    Control* control = nullptr;  // not owned by the node
    ChildNode* next = nullptr;
};

struct ScreenImpl {
    bool active = false;
    Rect rect;
    Display* display = nullptr;
    ChildNode* children = nullptr;  // newest first
};

class Screen : public EventListener {
public:
    Screen();
    ~Screen() override;

    bool OnMouse(int type, int x, int y) override;
    bool OnKey(int type, int code, int ch) override;
    bool OnMessage(int id, int param) override;
    virtual void Update();
    virtual void Draw();
    virtual void OnDraw() = 0;
    virtual void OnDrawOverlay();
    virtual void OnUpdate();
    virtual void OnActivate(bool active);

    void SetActive(bool active);
    bool IsActive() const;
    void GetRect(Rect& out) const;
    void SetRect(int left, int top, int right, int bottom);

    void AddChild(Control* control);
    Control* FindChild(int id) const;
    void RemoveChild(Control* control);
    void EnableChildren(bool enabled);
    void DrawChildren();
    void DeleteChildren();

protected:
    ScreenImpl* impl_;
};
