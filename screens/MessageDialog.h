// MessageDialog.h: the framed question or information box: a centred text over an OK
// button and, for a question, a Cancel button. Enter chooses OK, Escape Cancel (also
// without a Cancel button). Until OK is chosen the answer is Cancel, so a box ended by a
// quit request never confirms anything.
#pragma once
#include <cstdint>

#include "core/TextId.h"
#include "framework/PopupDialog.h"

class Button;
class FrameGridImage;
class TextField;

class MessageDialog : public PopupDialog {
public:
    static constexpr int kOkId = 1;
    static constexpr int kCancelId = 2;
    static constexpr int kOk = 0;       // the result of OK
    static constexpr int kCancel = -1;  // the result of Cancel, Escape and an ended loop

    // The text of the text table's id.
    MessageDialog(TextId textId, int style, bool twoButtons);
    // The text itself (copied by the label).
    MessageDialog(const char* text, int style, bool twoButtons);
    ~MessageDialog() override;
    MessageDialog(const MessageDialog&) = delete;
    MessageDialog& operator=(const MessageDialog&) = delete;

    // Key-down Enter is OK, Escape Cancel; nothing once the box is closing.
    bool OnKey(int type, int code, int ch) override;
    // A button's click chooses and starts the fade-out; later clicks change nothing.
    bool OnMessage(int id, int param) override;
    int Result() override { return result; }
    // The label and the buttons draw themselves.
    void OnDrawContent() override {}

protected:
    FrameGridImage* frameImage = nullptr;  // owned
    int32_t result = kCancel;
    TextField* label = nullptr;      // a child
    Button* okButton = nullptr;      // a child
    Button* cancelButton = nullptr;  // a child; none with one button
    bool closing = false;            // a choice was made: the box is fading out

private:
    void Build(const char* text, int style, bool twoButtons);
};
