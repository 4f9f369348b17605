// DialogWidgets.cpp: the dialogs' wide button and keys.
#include "screens/DialogWidgets.h"

#include "core/SoundEffectId.h"
#include "core/SoundManager.h"
#include "framework/Button.h"
#include "framework/Color.h"
#include "framework/Display.h"
#include "framework/InputEvents.h"

namespace {

// Builds the dialogs' buttons with one common look and turns key presses into button ids or a
// cursor switch. MakeSilentDialogButton goes through MakeDialogButton, so a change of look there
// reaches both kinds.
constexpr const char* kButtonImage = "main_wide_button2.png";
constexpr Color kCaptionColor = kColorBlack;
constexpr Color kCaptionActiveColor = kColorDarkGrey;  // hovered and pressed

}  // namespace

Button* MakeDialogButton(int id, const char* caption, Screen* parent, bool clickSound) {
    Button* button = new Button(id, kButtonImage, 0, 0, parent);
    button->SetTextAndColors(caption, kCaptionColor, kCaptionActiveColor, kCaptionActiveColor, nullptr);
    if (clickSound) button->SetSounds(SoundManager::Instance()->GetEffect(SoundEffectId::Ping), nullptr);
    return button;
}

Button* MakeSilentDialogButton(int id, const char* caption, int x, int y, Screen* parent) {
    Button* button = MakeDialogButton(id, caption, parent, false);
    button->SetPosition(x, y);
    return button;
}

void FlipCustomCursorOnF3(int type, int code, bool& customCursor) {
    if (type != InputEventType::KeyDown || code != KeyCode::F3) return;
    // The caller's switch flips even when there is no display; only handing it over is skipped.
    customCursor = !customCursor;
    if (Display* display = Display::Get()) display->SetCustomCursor(customCursor);
}

// 0 means no button, so a real button id must not be 0. Passing the same id twice makes both keys
// act alike.
int ButtonOfKey(int type, int code, int escapeId, int enterId) {
    if (type != InputEventType::KeyDown) return 0;
    if (code == KeyCode::Escape) return escapeId;
    if (code == KeyCode::Enter) return enterId;
    return 0;
}
