// MessageDialog.cpp: stand-in box: the text over an OK button; OK, Enter or Escape close it.
#include "screens/MessageDialog.h"

#include "framework/Button.h"
#include "framework/FrameGridImage.h"
#include "framework/InputEvents.h"
#include "framework/TextAlign.h"
#include "framework/TextField.h"

MessageDialog::MessageDialog(const char* text, int, bool) : PopupDialog(false) {
    frameImage = new FrameGridImage("GreenDlgTileGrid.png", 9, 1);
    SetFrame(frameImage, 400, 200);
    AddChild(new TextField(this, rect.GetWidth() / 2, 20, text, TextAlign::Center, nullptr));
    Button* ok = new Button(kOkId, "main_wide_button2.png", 20, rect.GetHeight() - 52, this);
    ok->SetText("OK", nullptr);
    AddChild(ok);
}

MessageDialog::~MessageDialog() { delete frameImage; }

bool MessageDialog::OnKey(int type, int code, int) {
    if (type != InputEventType::KeyDown || (code != KeyCode::Escape && code != KeyCode::Enter)) return false;
    Close();
    return true;
}

bool MessageDialog::OnMessage(int id, int) {
    if (id != MessageId::ButtonClicked) return false;
    Close();
    return true;
}
