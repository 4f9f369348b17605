// PopupDialog.h: the base of every game dialog: a nine-slice frame centred on the display
// that may fade in when shown and out when closed. While it fades only the frame is drawn
// and the controls are disabled.
#pragma once
#include "framework/ModalDialog.h"
#include "framework/Rect.h"

class FrameGridImage;
class NineSliceFrame;

class PopupDialog : public ModalDialog {
public:
    explicit PopupDialog(bool fades);
    ~PopupDialog() override;

    void OnDraw() override;
    void OnUpdate() override;
    void OnActivate(bool active) override;
    bool IsDone() override;
    // The dialog's own drawing inside the frame, drawn only at full opacity.
    virtual void OnDrawContent() = 0;

    // Builds the frame (whole tiles, at least width x height), centres the dialog on it and,
    // for a fading dialog, starts the fade-in.
    void SetFrame(FrameGridImage* tiles, int width, int height);
    // Starts the fade-out, or ends the dialog after this frame when it does not fade.
    void Close();

protected:
    Rect rect;                        // the dialog's rectangle as SetFrame centred it
    NineSliceFrame* frame = nullptr;  // owned
    bool fades = false;
    bool fadingIn = false;
    bool fadingOut = false;
    float alpha = 1.0f;  // single precision: ten steps of 0.1 reach 1.0 exactly as designed
    bool done = false;
};
