// ModalDialog.cpp: the modal frame loop, the veil and centring.
#include "framework/ModalDialog.h"

#include "framework/Display.h"
#include "framework/InputDispatcher.h"

namespace {

// The display size when no display exists.
constexpr int kDisplayWidth = 800;
constexpr int kDisplayHeight = 600;

}  // namespace

ModalDialog::ModalDialog() = default;

ModalDialog::~ModalDialog() { DeleteChildren(); }

int ModalDialog::DoModal(Screen* behind, bool updateBehind) {
    background = behind;
    updateBackground = updateBehind;
    SetActive(true);
    InputDispatcher::Instance()->SetBarrier(this);
    display = Display::Get();
    // The tests come after the flip, so one frame always runs. A dialog opened from an
    // input handler runs this loop inside the outer frame's pump, which it re-enters.
    do {
        Update();
        Draw();
        display->Flip();
    } while (!IsDone() && !display->IsQuitRequested());
    SetActive(false);
    return Result();
}

void ModalDialog::CenterOnDisplay(int width, int height) {
    Display* shown = Display::Get();
    const int displayWidth = shown ? shown->GetWidth() : kDisplayWidth;
    const int displayHeight = shown ? shown->GetHeight() : kDisplayHeight;
    const int left = (displayWidth - width) / 2;
    const int top = (displayHeight - height) / 2;
    SetRect(left, top, left + width, top + height);
}

void ModalDialog::Update() {
    if (background && updateBackground) background->Update();
    Screen::Update();
}

void ModalDialog::Draw() {
    Display* target = Display::Get();
    if (target) {
        if (background) background->Draw();
        // Over a background a dark veil; without one, opaque black.
        const float veil = background ? 0.25f : 1.0f;
        target->FillRect(Rect(0, 0, target->GetWidth(), target->GetHeight()), 0.0f, 0.0f, 0.0f, veil);
    }
    Screen::Draw();
}
