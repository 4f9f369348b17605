// ModalDialog.h: a screen that runs its own frame loop over the screen that opened it,
// which is drawn underneath behind a dark veil. While the loop runs the dialog is a
// barrier: nothing registered before it hears the mouse or keys.
#pragma once
#include "framework/Screen.h"

class Display;

class ModalDialog : public Screen {
public:
    ModalDialog();
    // Deletes the child controls: a dialog owns them.
    ~ModalDialog() override;

    void Update() override;
    void Draw() override;
    virtual bool IsDone() = 0;
    virtual int Result() = 0;

    // Activates the dialog and repeats update, draw and flip until it is done or quitting
    // was requested (at least one frame); then deactivates it and returns its result.
    int DoModal(Screen* background, bool updateBackground);
    // Places the dialog's rectangle of that size in the middle of the display.
    void CenterOnDisplay(int width, int height);

protected:
    Screen* background = nullptr;  // not owned; may be null
    bool updateBackground = false;
    Display* display = nullptr;  // set when the loop starts
};
