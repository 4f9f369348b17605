// PlayerDialogProbes.h: the change-player dialog and its delete question opened only to read
// where their rows and buttons lie on the display, for the tests that click them.
#pragma once
#include <string>

#include "core/TextId.h"
#include "framework/TextField.h"
#include "screens/ChangePlayerDialog.h"
#include "screens/DialogStyle.h"
#include "screens/MessageDialog.h"
#include "tests/screens/DialogFixture.h"

class ChangeProbe : public ChangePlayerDialog {
public:
    using ChangePlayerDialog::ChangePlayerDialog;
    Rect Field(int row) const { return OnDisplay(nameFields[row], rect); }
    Rect Delete(int row) const { return OnDisplay(deleteButtons[row], rect); }
    Rect Ok() const { return OnDisplay(okButton, rect); }
    Rect Placed() const { return rect; }
    bool DeleteShown(int row) const { return FindChild(kFirstDeleteId + row) != nullptr; }
    std::string Text(int row) const {
        char text[64];
        nameFields[row]->GetText(text, sizeof text);
        return text;
    }
    int Highlighted() const { return highlightedRow; }
    int RowBase() const { return rowBase; }
};

// Where the delete question's buttons lie.
class QuestionProbe : public MessageDialog {
public:
    QuestionProbe() : MessageDialog(static_cast<TextId>(388), DialogStyle::Green, true) {}
    Rect Ok() const { return OnDisplay(okButton, rect); }
    Rect Cancel() const { return OnDisplay(cancelButton, rect); }
};
