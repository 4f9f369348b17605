// InputEvents.cpp: the key table, from virtual keys to the game's key codes.
#include "framework/InputEvents.h"

#include "platform/VideoBackend.h"

namespace {

struct KeyMapping {
    int virtualKey;
    int code;
};

// The complete table. The keyboard reports the generic Shift and Control keys, which have
// no code, so the four side-specific codes never come from the keyboard.
const KeyMapping kKeyTable[] = {
    {kit::VirtualKey::Escape, KeyCode::Escape},
    {kit::VirtualKey::Back, KeyCode::Backspace},
    {kit::VirtualKey::Tab, KeyCode::Tab},
    {kit::VirtualKey::Return, KeyCode::Enter},
    {kit::VirtualKey::Left, KeyCode::Left},
    {kit::VirtualKey::Right, KeyCode::Right},
    {kit::VirtualKey::Up, KeyCode::Up},
    {kit::VirtualKey::Down, KeyCode::Down},
    {kit::VirtualKey::Prior, KeyCode::PageUp},
    {kit::VirtualKey::Next, KeyCode::PageDown},
    {kit::VirtualKey::Home, KeyCode::Home},
    {kit::VirtualKey::End, KeyCode::End},
    {kit::VirtualKey::Insert, KeyCode::Insert},
    {kit::VirtualKey::Delete, KeyCode::Delete},
    {kit::VirtualKey::LeftShift, KeyCode::LeftShift},
    {kit::VirtualKey::RightShift, KeyCode::RightShift},
    {kit::VirtualKey::LeftControl, KeyCode::LeftControl},
    {kit::VirtualKey::RightControl, KeyCode::RightControl},
};

}  // namespace

int KeyCodeForVirtualKey(int virtualKey) {
    for (const KeyMapping& m : kKeyTable)
        if (m.virtualKey == virtualKey) return m.code;
    if (virtualKey >= kit::VirtualKey::F1 && virtualKey <= kit::VirtualKey::F10)
        return KeyCode::F1 + (virtualKey - kit::VirtualKey::F1);
    return 0;
}
