// OptionsDialog.h: stand-in until the options dialog lands: ends at once.
#pragma once
#include "framework/ModalDialog.h"

class OptionsDialog : public ModalDialog {
public:
    OptionsDialog(const char*, int) {}
    void OnDraw() override {}
    bool IsDone() override { return true; }
    int Result() override { return 0; }
};
