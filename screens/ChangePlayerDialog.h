// ChangePlayerDialog.h: stand-in until the player dialogs land: ends at once, no change.
#pragma once
#include "framework/ModalDialog.h"

class ChangePlayerDialog : public ModalDialog {
public:
    explicit ChangePlayerDialog(int) {}
    void OnDraw() override {}
    bool IsDone() override { return true; }
    int Result() override { return 0; }
    bool PlayerChanged() const { return false; }
};
