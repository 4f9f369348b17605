// MessageDialog.cpp: the box sized to its text and buttons, and the choice.
#include "screens/MessageDialog.h"

#include "core/TextTable.h"
#include "framework/ArialBoldFont.h"
#include "framework/Button.h"
#include "framework/FrameGridImage.h"
#include "framework/InputEvents.h"
#include "framework/NineSliceFrame.h"
#include "framework/TextAlign.h"
#include "framework/TextField.h"
#include "screens/DialogStyle.h"
#include "screens/DialogWidgets.h"

namespace {

// Builds a box around a text and one or two buttons, then reports which was chosen. Both
// constructors go through Build, which measures the label and OK button before it can size the
// frame, and places them only afterwards. Keys are turned into button clicks, so OnMessage alone
// sets the result.
constexpr TextId kOkText = 384;
constexpr TextId kCancelText = 385;
constexpr int kMargin = 60;     // room around the text and the buttons
constexpr int kTextTop = 20;    // the text's distance below the centred content
constexpr int kButtonGap = 20;  // the buttons' distance from the bottom

}  // namespace

MessageDialog::MessageDialog(TextId textId, int style, bool twoButtons) : PopupDialog(true) {
    Build(TextTable::Instance()->GetText(textId), style, twoButtons);
}

MessageDialog::MessageDialog(const char* text, int style, bool twoButtons) : PopupDialog(true) {
    Build(text ? text : "", style, twoButtons);
}

MessageDialog::~MessageDialog() {
    // The frame keeps a pointer to the tiles; it goes first.
    delete frame;
    frame = nullptr;
    delete frameImage;
}

void MessageDialog::Build(const char* text, int style, bool twoButtons) {
    frameImage = DialogStyle::LoadTiles(style);
    // The position is provisional; the label must exist before its size can be read.
    label = new TextField(this, 400, 300, text, TextAlign::Center, TextTable::Instance()->uiFont);
    const int labelWidth = label->GetWidth();
    const int labelHeight = label->GetHeight();

    okButton = MakeDialogButton(kOkId, TextTable::Instance()->GetText(kOkText), this);
    const int bw = okButton->GetWidth();
    const int bh = okButton->GetHeight();

    // Two buttons with half a button's width between them: for bw 100 that is 250, with Cancel
    // starting 150 after OK. OK's width counts for both.
    const int buttonsWidth = twoButtons ? bw * 5 / 2 : bw;
    const int askedWidth = labelWidth + kMargin > buttonsWidth + kMargin ? labelWidth + kMargin : buttonsWidth + kMargin;
    const int askedHeight = labelHeight + bh + kMargin;
    SetFrame(frameImage, askedWidth, askedHeight);
    // Read back from the frame, so the layout follows its real size even where that differs from
    // the size asked for.
    const int width = rect.GetWidth();
    const int height = rect.GetHeight();

    label->SetPosition((width - labelWidth) / 2, (height - askedHeight) / 2 + kTextTop);
    const int bx = (width - buttonsWidth) / 2;
    // With a label 40 high and buttons 30 high the box asks for 130: the text takes 20 to 60, the
    // buttons 80 to 110.
    const int by = height - bh - kButtonGap;
    okButton->SetPosition(bx, by);
    AddChild(label);
    AddChild(okButton);
    if (twoButtons) {
        cancelButton = MakeDialogButton(kCancelId, TextTable::Instance()->GetText(kCancelText), this);
        cancelButton->SetPosition(bw * 3 / 2 + bx, by);
        AddChild(cancelButton);
    }
}

bool MessageDialog::OnKey(int type, int code, int) {
    // While closing, keys are left unhandled, whereas a click is still swallowed by OnMessage.
    const int button = closing ? 0 : ButtonOfKey(type, code, kCancelId, kOkId);
    return button != 0 && OnMessage(MessageId::ButtonClicked, button);
}

bool MessageDialog::OnMessage(int id, int param) {
    if (id != MessageId::ButtonClicked) return false;
    // The first choice stands through the fade-out.
    if (closing) return true;
    closing = true;
    // Any button id other than kOkId counts as Cancel.
    result = param == kOkId ? kOk : kCancel;
    Close();
    return true;
}
