// ChangePlayerDialog.h: the five profile slots in rows: a click on a player's name switches
// to that village, a click on a free row opens it for a new player's name, and a player's
// Delete button removes the player after a question. Every change is saved at once.
#pragma once
#include <cstdint>

#include "framework/PopupDialog.h"

class Button;
class FrameGridImage;
class GameState;
class TextField;

class ChangePlayerDialog : public PopupDialog {
public:
    static constexpr int kOkId = 1;
    static constexpr int kFirstNameId = 100;    // row r: 100 + r
    static constexpr int kFirstDeleteId = 300;  // row r: 300 + r
    static constexpr int kRows = 5;

    explicit ChangePlayerDialog(int style);
    ~ChangePlayerDialog() override;
    ChangePlayerDialog(const ChangePlayerDialog&) = delete;
    ChangePlayerDialog& operator=(const ChangePlayerDialog&) = delete;

    // Key-down Escape and Enter both act as OK; nothing once the dialog is closing.
    bool OnKey(int type, int code, int ch) override;
    bool OnMessage(int id, int param) override;
    int Result() override { return result; }
    // The six separators between the rows.
    void OnDrawContent() override;
    // A loop that ends (OK, or a quit) while a name is typed abandons that row.
    void OnActivate(bool active) override;

    // Whether another village is loaded than at opening.
    bool PlayerChanged() const;
    // The current slot's row is drawn green, every other row white.
    void HighlightCurrentPlayer();
    void SetHighlight(bool on);

protected:
    GameState* game = nullptr;
    FrameGridImage* frameImage = nullptr;       // owned
    Button* deleteButtons[kRows] = {};          // owned, shown or not
    int32_t highlightedRow = -1;
    int32_t typingRow = -1;
    bool ignoreDone = false;  // the next TextFieldDone is the dialog's own unfocus
    int32_t result = 0;
    int32_t style = 0;
    int32_t rowBase = 0;  // pixels from the dialog's top
    int32_t openingStartTime = 0;
    TextField* nameFields[kRows] = {};  // children
    Button* okButton = nullptr;         // a child
    bool closing = false;

private:
    void DeletePlayer(int row);
    void RowFocused(int row);
    void RowDone(int row);
    // Ends the row's typing without the TextFieldDone that Unfocus sends making a player.
    void UnfocusQuietly(int row);
    // The row of a typed name goes back to "NEW PLAYER"; the current slot becomes the
    // previous one while that is a player, else the game state chooses.
    void AbandonRow(int row);
    void ShowDeleteButton(int row);
    void ShowFreeRow(int row);
};
