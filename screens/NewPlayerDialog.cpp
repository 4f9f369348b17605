// NewPlayerDialog.cpp: the nickname field and making the first player.
#include "screens/NewPlayerDialog.h"


#include "core/GameState.h"
#include "core/TextTable.h"
#include "framework/ArialBoldFont.h"
#include "framework/BitmapFont.h"
#include "framework/Button.h"
#include "framework/Display.h"
#include "framework/FrameGridImage.h"
#include "framework/InputEvents.h"
#include "framework/NineSliceFrame.h"
#include "framework/TextAlign.h"
#include "framework/TextField.h"
#include "screens/DialogStyle.h"
#include "screens/DialogWidgets.h"
#include "screens/PlayerNames.h"

namespace {

// Builds a small modal form for a nickname and turns its answer into the first player. Keys and
// button clicks meet in OnMessage, where OK reads the field and hands a non-empty name to
// MakePlayer. The result is set before the box starts to close, and the closing flag shuts out
// input during the fade-out.
constexpr TextId kPromptText = 381;
constexpr TextId kOkText = 384;
constexpr TextId kCancelText = 385;
constexpr int kAskedWidth = 360;
constexpr int kAskedHeight = 200;
constexpr int kCaptionY = 50;
constexpr int kFieldY = 100;

}  // namespace

NewPlayerDialog::NewPlayerDialog(int style) : PopupDialog(true) {
    TextTable* texts = TextTable::Instance();
    frameImage = DialogStyle::LoadTiles(style);
    SetFrame(frameImage, kAskedWidth, kAskedHeight);
    const int width = rect.GetWidth();
    const int height = rect.GetHeight();

    okButton = MakeDialogButton(kOkId, texts->GetText(kOkText), this);
    const int bw = okButton->GetWidth();
    const int bh = okButton->GetHeight();
    // The row is two buttons plus a gap of half a button, 2.5 widths in all. With width 360 and bw
    // 100, x is 55 and Cancel starts at 205, leaving 55 on both sides.
    const int x = (width - 5 * bw / 2) / 2;
    const int y = height - bh / 2 - bh;
    okButton->SetPosition(x, y);
    cancelButton = MakeDialogButton(kCancelId, texts->GetText(kCancelText), this);
    cancelButton->SetPosition(x + 3 * bw / 2, y);

    caption = new TextField(this, width / 2, kCaptionY, texts->GetText(kPromptText), TextAlign::Center, texts->uiFont);

    // The name is typed in the title font, the display's default.
    Display* shown = Display::Get();
    BitmapFont* titleFont = shown ? shown->GetDefaultFont() : nullptr;
    // Without a display there is no font to measure, and the field gets a height of 0.
    const int lineHeight = titleFont ? titleFont->GetTextHeight(nullptr) : 0;
    nameField = new TextField(this, kNameId, 0, kFieldY, "", nullptr, TextAlign::Center, true);
    nameField->SetRect(Rect(0, kFieldY, width, kFieldY + lineHeight));
    nameField->SetEditable(true, kPlayerNameLength);

    AddChild(okButton);
    AddChild(cancelButton);
    AddChild(caption);
    AddChild(nameField);
    nameField->Focus();
}

NewPlayerDialog::~NewPlayerDialog() {
    // The frame keeps a pointer to the tiles; it goes first.
    delete frame;
    frame = nullptr;
    delete frameImage;
}

bool NewPlayerDialog::OnKey(int type, int code, int) {
    // While closing, 0 stands for no button, so the key is reported as not taken.
    const int button = closing ? 0 : ButtonOfKey(type, code, kCancelId, kOkId);
    return button != 0 && OnMessage(MessageId::ButtonClicked, button);
}

bool NewPlayerDialog::OnMessage(int id, int param) {
    if (id != MessageId::ButtonClicked) return false;
    if (closing) return true;  // the first choice stands through the fade-out
    if (param == kOkId) {
        char name[kPlayerNameLength + 1];
        nameField->GetText(name, sizeof name);
        // An empty name counts as handled, but the dialog stays open for another try.
        if (name[0] == '\0') return true;
        MakePlayer(name);
        result = 0;
    } else if (param == kCancelId) {
        result = -1;
    } else {
        return false;
    }
    closing = true;
    Close();
    return true;
}

// Fills slot 1, whose used flag sits at index 0. SaveAll comes last so that the village, name and
// slot are all set when it runs.
void NewPlayerDialog::MakePlayer(const char* name) {
    GameState* game = GameState::Instance();
    StartNewVillage(*game);
    StorePlayerName(*game, 1, name);
    game->slotUsed[0] = 1;
    game->currentSlot = 1;
    game->SaveAll();
}
