// Screen.cpp: activation, the child list and its order rules.
#include "framework/Screen.h"

#include "framework/Control.h"
#include "framework/Display.h"
#include "framework/InputDispatcher.h"

namespace {
// The display size when no display exists (tests of screen logic alone).
constexpr int kDisplayWidth = 800;
constexpr int kDisplayHeight = 600;
}  // namespace

// Every screen starts inactive and covers the whole display, or 800 x 600 without one.
Screen::Screen() : impl_(new ScreenImpl) {
    impl_->display = Display::Get();
    if (impl_->display)
        impl_->rect = Rect(0, 0, impl_->display->GetWidth(), impl_->display->GetHeight());
    else
        impl_->rect = Rect(0, 0, kDisplayWidth, kDisplayHeight);
}

Screen::~Screen() {
    if (impl_->active && InputDispatcher::Exists()) InputDispatcher::Instance()->RemoveListener(this);
    // Frees the list nodes only; the controls stay alive unless DeleteChildren ran before.
    while (ChildNode* node = impl_->children) {
        impl_->children = node->next;
        delete node;
    }
    delete impl_;
}

bool Screen::OnMouse(int, int, int) { return false; }
bool Screen::OnKey(int, int, int) { return false; }
bool Screen::OnMessage(int, int) { return false; }

void Screen::Update() {
    if (impl_->active) OnUpdate();
}

void Screen::Draw() {
    if (!impl_->active) return;
    OnDraw();
    DrawChildren();
    OnDrawOverlay();
}

void Screen::OnDrawOverlay() {}
void Screen::OnUpdate() {}
void Screen::OnActivate(bool) {}

// Registers for input first, then switches the children, then calls OnActivate. That hook comes
// last so that an override can undo the enabling, as PopupDialog does while it fades in.
void Screen::SetActive(bool active) {
    impl_->active = active;
    if (active)
        InputDispatcher::Instance()->AddListener(this, ListenerChannel::All, false);
    else
        InputDispatcher::Instance()->RemoveListener(this);
    EnableChildren(active);
    OnActivate(active);
}

bool Screen::IsActive() const { return impl_->active; }

void Screen::GetRect(Rect& out) const { out = impl_->rect; }

void Screen::SetRect(int left, int top, int right, int bottom) {
    impl_->rect = Rect(left, top, right, bottom);
}

// Puts the control at the head of the list and gives it the screen's current state, so one added
// before activation stays disabled until SetActive(true).
void Screen::AddChild(Control* control) {
    ChildNode* node = new ChildNode;
    node->control = control;
    node->next = impl_->children;
    impl_->children = node;
    control->SetEnabled(IsActive());
}

// With duplicate ids the control added last is found, since the list runs newest first.
Control* Screen::FindChild(int id) const {
    for (ChildNode* n = impl_->children; n; n = n->next)
        if (n->control->id == id) return n->control;
    return nullptr;
}

// Walks the links rather than the nodes, so the head needs no special case. The control is
// disabled even if it was not in the list, and is not deleted.
void Screen::RemoveChild(Control* control) {
    for (ChildNode** link = &impl_->children; *link; link = &(*link)->next) {
        if ((*link)->control == control) {
            ChildNode* node = *link;
            *link = node->next;
            delete node;
            break;
        }
    }
    if (control) control->SetEnabled(false);
}

void Screen::EnableChildren(bool enabled) {
    for (ChildNode* n = impl_->children; n; n = n->next) n->control->SetEnabled(enabled);
}

// Newest first, so where controls overlap the one added earliest ends up on top.
void Screen::DrawChildren() {
    for (ChildNode* n = impl_->children; n; n = n->next) n->control->Draw();
}

void Screen::DeleteChildren() {
    while (ChildNode* node = impl_->children) {
        // Unlinks the node before deleting its control, so the list never holds a deleted one.
        impl_->children = node->next;
        delete node->control;
        delete node;
    }
}
