// StatisticsDialog.cpp: stand-in: an empty frame with an OK button; OK, Enter or Escape
// close it.
#include "screens/StatisticsDialog.h"

#include "framework/Button.h"
#include "framework/FrameGridImage.h"
#include "framework/InputEvents.h"

StatisticsDialog::StatisticsDialog(int) : PopupDialog(false) {
    frameImage = new FrameGridImage("GreenDlgTileGrid.png", 9, 1);
    SetFrame(frameImage, 490, 350);
    Button* ok = new Button(1, "main_wide_button2.png", 20, rect.GetHeight() - 52, this);
    ok->SetText("OK", nullptr);
    AddChild(ok);
}

StatisticsDialog::~StatisticsDialog() { delete frameImage; }

bool StatisticsDialog::OnKey(int type, int code, int) {
    if (type != InputEventType::KeyDown || (code != KeyCode::Escape && code != KeyCode::Enter)) return false;
    Close();
    return true;
}

bool StatisticsDialog::OnMessage(int id, int) {
    if (id != MessageId::ButtonClicked) return false;
    Close();
    return true;
}
