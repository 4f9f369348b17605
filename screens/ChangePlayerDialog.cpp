// ChangePlayerDialog.cpp: the rows of the five profile slots and what a click on them does.
#include "screens/ChangePlayerDialog.h"

#include <cstdio>

#include "core/GameState.h"
#include "core/TextTable.h"
#include "framework/ArialBoldFont.h"
#include "framework/Button.h"
#include "framework/Color.h"
#include "framework/Display.h"
#include "framework/FrameGridImage.h"
#include "framework/InputEvents.h"
#include "framework/NineSliceFrame.h"
#include "framework/TextAlign.h"
#include "framework/TextField.h"
#include "screens/DialogSounds.h"
#include "screens/DialogStyle.h"
#include "screens/DialogWidgets.h"
#include "screens/MessageDialog.h"
#include "screens/PlayerNames.h"

namespace {

// Switches between, creates and deletes the players of five slots. Clicks and keys arrive in
// OnMessage, which sorts them by control id into DeletePlayer, RowFocused and RowDone. Focusing a
// free row only moves currentSlot there and leaves the loaded village in memory; RowDone then
// starts a new village or, without a name, calls AbandonRow. typingRow is the free row being typed
// in, or -1, and ignoreDone mutes the message caused by the dialog's own unfocusing. Rows count
// from 0, slots from 1.
constexpr TextId kTitleText = 382;
constexpr TextId kNewPlayerText = 383;
constexpr TextId kOkText = 384;
constexpr TextId kDeleteText = 386;
constexpr TextId kDeleteQuestion = 388;
constexpr int kAskedWidth = 455;
constexpr int kAskedHeight = 400;
constexpr int kRowHeight = 50;
constexpr int kSeparators = 6;
constexpr int kSeparatorInset = 20;
// The name fields are as wide as 26 blanks of the interface font.
constexpr const char* kFieldSizeText = "                          ";
constexpr Color kHighlightColor = kColorGreen;

}  // namespace

ChangePlayerDialog::ChangePlayerDialog(int dialogStyle)
    : PopupDialog(true), game(GameState::Instance()), style(dialogStyle) {
    game->SaveAll();
    openingStartTime = game->statistics.gameStartTime;

    TextTable* texts = TextTable::Instance();
    ArialBoldFont* font = texts->uiFont;
    const int lineHeight = font ? font->GetTextHeight(nullptr) : 0;
    frameImage = DialogStyle::LoadTiles(style);
    SetFrame(frameImage, kAskedWidth, kAskedHeight);
    const int width = rect.GetWidth();
    const int height = rect.GetHeight();
    // The frame's height can differ from the one asked for; b is half the difference and keeps the
    // rows centred: a height of 420 gives 10.
    const int b = (height - kAskedHeight) / 2;

    okButton = MakeDialogButton(kOkId, texts->GetText(kOkText), this);
    const int bw = okButton->GetWidth();
    const int bh = okButton->GetHeight();
    okButton->SetPosition((width - bw) / 2, height - bh / 2 - bh);
    AddChild(okButton);
    AddChild(new TextField(this, width / 2, b + 20, texts->GetText(kTitleText), TextAlign::Center, font));

    rowBase = b + 15;
    for (int r = 0; r < kRows; ++r) {
        deleteButtons[r] = MakeDialogButton(kFirstDeleteId + r, texts->GetText(kDeleteText), this);
        deleteButtons[r]->SetPosition(width - (bw / 5 + bw),
                                      rowBase + 75 + kRowHeight * r - ((bh - lineHeight) / 2 + 9));
        // All five buttons exist from the start, but only a used row's is a child and so shown.
        if (game->slotUsed[r]) AddChild(deleteButtons[r]);
    }
    for (int r = 0; r < kRows; ++r) {
        TextField* field = new TextField(this, kFirstNameId + r, width / 2, rowBase + 66 + kRowHeight * r,
                                         kFieldSizeText, font, TextAlign::Center, true);
        field->SetText(game->slotUsed[r] ? game->playerNames[r] : texts->GetText(kNewPlayerText));
        // Used rows are editable too, because a click on them is noticed through TextFieldFocused.
        field->SetEditable(true, kPlayerNameLength);
        nameFields[r] = field;
        AddChild(field);
    }
    // From here on rowBase serves the separators, not the widgets. With b = 0 and a line height of
    // 20 it goes from 15 to 36, so the lines lie at 61, 111 and so on, around the first name at
    // 81.
    rowBase += 3 * lineHeight / 2 - 9;
    HighlightCurrentPlayer();
}

ChangePlayerDialog::~ChangePlayerDialog() {
    // A shown Delete button is also a child: it leaves the list before it is deleted, so
    // the children's deletion cannot reach it again.
    for (Button*& button : deleteButtons) {
        RemoveChild(button);
        delete button;
        button = nullptr;
    }
    delete frame;  // it keeps a pointer to the tiles
    frame = nullptr;
    delete frameImage;
}

// Compares villages by start time, not by slot number, so a new village in the same slot can count
// as a change.
bool ChangePlayerDialog::PlayerChanged() const { return game->statistics.gameStartTime != openingStartTime; }

void ChangePlayerDialog::SetHighlight(bool on) {
    if (highlightedRow < 0 || highlightedRow >= kRows) return;
    nameFields[highlightedRow]->SetColors(on ? kHighlightColor : kColorWhite, kColorTransparent);
}

void ChangePlayerDialog::HighlightCurrentPlayer() {
    // The old row must turn white before highlightedRow moves on. A slot outside 1..5 gives -1,
    // which SetHighlight ignores.
    SetHighlight(false);
    highlightedRow = game->currentSlot >= 1 && game->currentSlot <= kRows ? game->currentSlot - 1 : -1;
    SetHighlight(true);
}

void ChangePlayerDialog::OnDrawContent() {
    Display* target = Display::Get();
    if (!target) return;
    const int width = rect.GetWidth();
    for (int i = 0; i < kSeparators; ++i) {
        const int y = rect.top + rowBase + kRowHeight * i + 25;
        target->DrawLine(rect.left + kSeparatorInset, y, rect.left + width - kSeparatorInset, y, kColorWhite);
    }
}

bool ChangePlayerDialog::OnKey(int type, int code, int) {
    const int button = closing ? 0 : ButtonOfKey(type, code, kOkId, kOkId);
    return button != 0 && OnMessage(MessageId::ButtonClicked, button);
}

bool ChangePlayerDialog::OnMessage(int id, int param) {
    switch (id) {
        case MessageId::ButtonClicked:
            if (closing) return true;
            if (param == kOkId) {
                // OK accepts a name still being typed: Unfocus sends TextFieldDone, and RowDone
                // makes the player and clears typingRow before the dialog closes.
                if (typingRow >= 0) nameFields[typingRow]->Unfocus();
                result = 0;
                closing = true;
                Close();
                return true;
            }
            if (param >= kFirstDeleteId && param < kFirstDeleteId + kRows) {
                DeletePlayer(param - kFirstDeleteId);
                return true;
            }
            return false;
        case MessageId::TextFieldFocused:
            if (param >= kFirstNameId && param < kFirstNameId + kRows) RowFocused(param - kFirstNameId);
            return false;
        case MessageId::TextFieldDone:
            if (!ignoreDone && param >= kFirstNameId && param < kFirstNameId + kRows) RowDone(param - kFirstNameId);
            return false;
        default:
            return false;
    }
}

void ChangePlayerDialog::OnActivate(bool active) {
    PopupDialog::OnActivate(active);
    // The window was closed while a name was typed: nothing is made of it.
    if (!active && typingRow >= 0) {
        const int row = typingRow;
        // Cleared before unfocusing, so RowDone would also turn away a late TextFieldDone for this
        // row.
        typingRow = -1;
        UnfocusQuietly(row);
        AbandonRow(row);
        game->Save(0);
    }
}

void ChangePlayerDialog::DeletePlayer(int row) {
    if (!game->slotUsed[row]) return;
    MessageDialog question(kDeleteQuestion, style, true);
    if (question.DoModal(this, false) != MessageDialog::kOk) return;

    // Only taken off the dialog, not deleted: ShowDeleteButton adds the same button again when the
    // row gets a new player.
    RemoveChild(deleteButtons[row]);
    ShowFreeRow(row);
    // The slot is free on disk before its file goes: no later load, and no crash between
    // the two, can bring the player back from the backup, which stays.
    game->slotUsed[row] = 0;
    std::snprintf(game->playerNames[row], sizeof game->playerNames[0], "%s",
                  TextTable::Instance()->GetText(kNewPlayerText));
    game->Save(0);
    game->DeletePlayerFile(row + 1);
    // Deleting the current player leaves no valid current village, so another is chosen and its
    // volumes applied; deleting any other slot leaves the loaded village alone.
    if (row + 1 == game->currentSlot) {
        game->ChoosePlayer();
        ApplyVillageVolumes();
    }
    // Saved again because ChoosePlayer may have changed the current slot since the first save.
    game->Save(0);
    HighlightCurrentPlayer();
}

void ChangePlayerDialog::RowFocused(int row) {
    // Finishes the other row first: its RowDone may start a village and change currentSlot, which
    // the lines below save and remember as previousSlot.
    if (typingRow >= 0 && typingRow != row) nameFields[typingRow]->Unfocus();
    // Has to come before currentSlot changes, while that number still belongs to the village in
    // memory.
    game->SaveAll();
    game->previousSlot = game->currentSlot;
    game->currentSlot = row + 1;
    if (game->slotUsed[row]) {
        // A player's name is not edited: a click on it switches to that village.
        UnfocusQuietly(row);
        if (game->currentSlot != game->previousSlot) {
            game->ChoosePlayer();
            ApplyVillageVolumes();
        }
        HighlightCurrentPlayer();
    } else {
        // Emptied so that the "new player" caption does not become part of the name. No village is
        // loaded or started until RowDone.
        nameFields[row]->SetText("");
        typingRow = row;
    }
}

void ChangePlayerDialog::RowDone(int row) {
    if (row != typingRow) return;  // only a free row's typing ends in a name
    typingRow = -1;
    char name[kPlayerNameLength + 1];
    nameFields[row]->GetText(name, sizeof name);
    if (name[0] != '\0') {
        ShowDeleteButton(row);
        // Slot, used flag and name are set after the new village is started, so they hold whatever
        // that call resets, and SaveAll comes last to include them.
        StartNewVillage(*game);
        game->currentSlot = row + 1;
        game->slotUsed[row] = 1;
        StorePlayerName(*game, row + 1, name);
        game->SaveAll();
    } else {
        AbandonRow(row);
    }
    HighlightCurrentPlayer();
}

void ChangePlayerDialog::UnfocusQuietly(int row) {
    // Works because Unfocus sends TextFieldDone before it returns, while the flag is still set.
    ignoreDone = true;
    nameFields[row]->Unfocus();
    ignoreDone = false;
}

void ChangePlayerDialog::AbandonRow(int row) {
    ShowFreeRow(row);
    const int previous = game->previousSlot;
    if (previous >= 1 && previous <= kRows && game->slotUsed[previous - 1]) {
        // Going back needs no loading, as typing changed only the number. From slot 2, a click on
        // free row 3 sets currentSlot to 4 and previousSlot to 2; leaving the name empty restores
        // 2.
        game->currentSlot = previous;
    } else {
        // The previous player was deleted meanwhile, or there was none.
        game->ChoosePlayer();
        ApplyVillageVolumes();
    }
}

void ChangePlayerDialog::ShowDeleteButton(int row) {
    if (!FindChild(kFirstDeleteId + row)) AddChild(deleteButtons[row]);
}

void ChangePlayerDialog::ShowFreeRow(int row) {
    nameFields[row]->SetText(TextTable::Instance()->GetText(kNewPlayerText));
    nameFields[row]->SetEditable(true, kPlayerNameLength);
}
