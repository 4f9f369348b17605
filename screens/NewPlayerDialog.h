// NewPlayerDialog.h: stand-in until the player dialogs land: ends at once, cancelled.
#pragma once
#include "framework/ModalDialog.h"

class NewPlayerDialog : public ModalDialog {
public:
    explicit NewPlayerDialog(int) {}
    void OnDraw() override {}
    bool IsDone() override { return true; }
    int Result() override { return -1; }
};
