// NewPlayerDialog.h: the first player's dialog: a nickname typed into one field makes the
// player of profile slot 1 with a new village. Enter is OK, Escape Cancel. Until a player
// is made the answer is Cancel, so a dialog ended by a quit made nobody.
#pragma once
#include <cstdint>

#include "framework/PopupDialog.h"

class Button;
class FrameGridImage;
class TextField;

class NewPlayerDialog : public PopupDialog {
public:
    static constexpr int kOkId = 1;
    static constexpr int kCancelId = 2;
    static constexpr int kNameId = 3;

    explicit NewPlayerDialog(int style);
    ~NewPlayerDialog() override;
    NewPlayerDialog(const NewPlayerDialog&) = delete;
    NewPlayerDialog& operator=(const NewPlayerDialog&) = delete;

    // Key-down Escape is Cancel, Enter OK; nothing once the dialog is closing.
    bool OnKey(int type, int code, int ch) override;
    // OK with a name makes the player and closes; OK without one does nothing; Cancel closes.
    bool OnMessage(int id, int param) override;
    // 0 after a player was made, -1 otherwise.
    int Result() override { return result; }
    void OnDrawContent() override {}

protected:
    FrameGridImage* frameImage = nullptr;  // owned
    Button* okButton = nullptr;            // the children: deleted with the dialog
    Button* cancelButton = nullptr;
    TextField* caption = nullptr;
    TextField* nameField = nullptr;
    int32_t result = -1;
    bool closing = false;

private:
    void MakePlayer(const char* name);
};
