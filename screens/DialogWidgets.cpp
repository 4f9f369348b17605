// DialogWidgets.cpp: the dialogs' wide button.
#include "screens/DialogWidgets.h"

#include "core/SoundEffectId.h"
#include "core/SoundManager.h"
#include "framework/Button.h"
#include "framework/Color.h"
#include "framework/InputEvents.h"

namespace {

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

int ButtonOfKey(int type, int code, int escapeId, int enterId) {
    if (type != InputEventType::KeyDown) return 0;
    if (code == KeyCode::Escape) return escapeId;
    if (code == KeyCode::Enter) return enterId;
    return 0;
}
