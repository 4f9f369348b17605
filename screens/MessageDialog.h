// MessageDialog.h: the framed information box with an OK button.
// Stand-in until the dialogs branch lands; that branch's file replaces this one.
#pragma once
#include "framework/PopupDialog.h"

class FrameGridImage;

class MessageDialog : public PopupDialog {
public:
    static constexpr int kOkId = 1;

    MessageDialog(const char* text, int style, bool twoButtons);
    ~MessageDialog() override;
    MessageDialog(const MessageDialog&) = delete;
    MessageDialog& operator=(const MessageDialog&) = delete;

    bool OnKey(int type, int code, int ch) override;
    bool OnMessage(int id, int param) override;
    int Result() override { return 0; }
    void OnDrawContent() override {}

private:
    FrameGridImage* frameImage = nullptr;  // owned
};
