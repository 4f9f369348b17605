// DialogWidgets.h: the wide button every dialog of the menus shares: "main_wide_button2.png",
// a black caption that turns grey under the pointer, and the ping on a click.
#pragma once

class Button;
class Screen;

// A button at (0, 0) with that id and caption; without clickSound it is silent.
Button* MakeDialogButton(int id, const char* caption, Screen* parent, bool clickSound = true);
