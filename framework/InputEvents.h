// InputEvents.h: the numbers carried by framework events: event types, key codes,
// message ids and the listener channels of a registration.
#pragma once

// Mouse and key events share one numbering.
struct InputEventType {
    enum Value : int {
        MouseMove = 1,
        MouseDown = 2,   // left button pressed
        MouseUp = 3,     // left button released (also made by the dispatcher's button repair)
        MouseClick = 4,  // never generated
        Char = 5,        // a character was typed
        KeyDown = 6,
        KeyUp = 7,
    };
};

// Codes of key-down and key-up events. A key without a code makes no key event.
struct KeyCode {
    enum Value : int {
        Escape = 1000,
        Backspace = 1001,
        Tab = 1002,
        Enter = 1003,
        Left = 1004,
        Right = 1005,
        Up = 1006,
        Down = 1007,
        PageUp = 1008,
        PageDown = 1009,
        Home = 1010,
        End = 1011,
        Insert = 1012,
        Delete = 1013,
        LeftShift = 1014,
        RightShift = 1015,
        LeftControl = 1016,
        RightControl = 1017,
        F1 = 1018,
        F2 = 1019,
        F3 = 1020,
        F4 = 1021,
        F5 = 1022,
        F6 = 1023,
        F7 = 1024,
        F8 = 1025,
        F9 = 1026,
        F10 = 1027,
    };
};

// The key code of a virtual key (kit::VirtualKey numbering), 0 for a key without one.
int KeyCodeForVirtualKey(int virtualKey);

struct MessageId {
    enum Value : int {
        ButtonClicked = 8,      // param: button id; straight to the parent screen
        TextFieldFocused = 9,   // param: field id; broadcast
        TextFieldDone = 10,     // param: field id; straight to the parent screen
        BroadcastBit = 0x8000,  // an id with this bit passes barriers
        Activation = 0x8001,    // param: 0 suspended, 1 resumed
        MusicPause = 0x8002,    // param: 1 pause, 0 resume
    };
};

// Bits of a registration's channel mask.
struct ListenerChannel {
    enum Value : int {
        Mouse = 1,
        Keys = 2,
        Messages = 4,
        All = 15,
    };
};
