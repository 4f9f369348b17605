// DialogWidgets.h: what the menus' dialogs and pages share: the wide button
// ("main_wide_button2.png", a black caption that turns grey under the pointer, the ping on a
// click) and their keys.
#pragma once

class Button;
class Screen;

// The button a key-down of Escape or Enter stands for (escapeId, enterId); 0 for other keys.
int ButtonOfKey(int type, int code, int escapeId, int enterId);

// F3 (key-down) flips the screen's own custom-cursor switch and hands it to the display.
void FlipCustomCursorOnF3(int type, int code, bool& customCursor);

// A button at (0, 0) with that id and caption; without clickSound it is silent.
Button* MakeDialogButton(int id, const char* caption, Screen* parent, bool clickSound = true);
// A silent button at (x, y), for a page that plays its buttons' sounds itself.
Button* MakeSilentDialogButton(int id, const char* caption, int x, int y, Screen* parent);
