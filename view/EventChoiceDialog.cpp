// EventChoiceDialog.cpp: the layout, the drawing and the answers of the story event and the
// encounter.
#include "view/EventChoiceDialog.h"

#include "core/GameState.h"
#include "core/SoundEffectId.h"
#include "core/SoundManager.h"
#include "core/TextTable.h"
#include "framework/ArialBoldFont.h"
#include "framework/Button.h"
#include "framework/Color.h"
#include "framework/Display.h"
#include "framework/FrameGridImage.h"
#include "framework/InputEvents.h"
#include "framework/NineSliceFrame.h"
#include "island/VillagerManager.h"
#include "view/EventTextLayout.h"

namespace {

constexpr const char* kTileImage = "OrangeDlgTileGrid.png";
constexpr int kTileColumns = 9;
constexpr const char* kChoiceImage = "ultra_wide_button.png";
constexpr const char* kOkImage = "main_wide_button2.png";
constexpr int kContentMargin = 35;  // above the text, and below the buttons
constexpr int kPortraitX = 365;

constexpr Color kCaptionColor = kColorBlack;
constexpr Color kCaptionActiveColor = kColorDarkGrey;

// The button starts at 0, 0 because its place depends on its own size, known only once it exists.
// The dialog keeps ownership and makes it a child later, when it is to be offered.
Button* MakeButton(int id, const char* image, const char* caption, Screen* parent) {
    Button* button = new Button(id, image, 0, 0, parent);
    button->SetTextAndColors(caption, kCaptionColor, kCaptionActiveColor, kCaptionActiveColor, nullptr);
    return button;
}

}  // namespace

// Only gathers the shared objects. The derived constructor must fill the texts, villager and
// frameWidth and then call BuildLayout, which reads them all.
EventChoiceDialog::EventChoiceDialog(int initialFrameWidth)
    : PopupDialog(true),
      frameWidth(initialFrameWidth),
      soundManager(SoundManager::Instance()),
      gameState(GameState::Instance()),
      villagerManager(VillagerManager::Instance()),
      textTable(TextTable::Instance()) {
    // An inherited member, so it cannot stand in the initializer list.
    display = Display::Get();
}

// The choices leave the child list before they are deleted, so that the base class is not left
// with pointers to dead buttons.
EventChoiceDialog::~EventChoiceDialog() {
    RemoveChild(choiceAButton);
    RemoveChild(choiceBButton);
    delete choiceAButton;
    delete choiceBButton;
    // Once a choice was made OK is a child and goes with the children; before, it is ours.
    if (okButton && !FindChild(okId)) delete okButton;
    // The frame keeps a pointer to the tiles; it goes first.
    delete frame;
    // The base destructor runs after this one and must not find the deleted frame.
    frame = nullptr;
    delete frameTiles;
}

void EventChoiceDialog::BuildLayout() {
    frameTiles = new FrameGridImage(kTileImage, kTileColumns, 1);
    choiceAButton = MakeButton(choiceAId, kChoiceImage, choiceAText, this);
    const int w = choiceAButton->GetWidth();
    const int h = choiceAButton->GetHeight();
    BitmapFont* font = textTable->uiFont;
    // With a story 200 high and buttons 32 high this asks for 200 + 128 + 35 = 363. Without a font
    // the story counts as 0.
    const int height = (font ? font->GetTextHeight(storyText) : 0) + 4 * h + kContentMargin;

    SetFrame(frameTiles, frameWidth, height);
    const int frameW = rect.GetWidth();
    const int frameH = rect.GetHeight();
    // The frame may come out larger than asked; half the surplus goes above the text. For 384 made
    // from 363 that is 10.
    textTop = rect.top + (frameH - height) / 2;
    // Measured from the frame's bottom edge. With a frame of 384 and buttons of 32 the first
    // choice is at 272 and the second at 320, half a button apart.
    choiceAButton->SetPosition(frameW / 2 - w / 2, frameH - 3 * h - h / 2);

    choiceBButton = MakeButton(choiceBId, kChoiceImage, choiceBText, this);
    choiceBButton->SetPosition(frameW / 2 - w / 2, frameH - 2 * h);

    okButton = MakeButton(okId, kOkImage, "OK", this);
    okButton->SetPosition(frameW / 2 - okButton->GetWidth() / 2, frameH - okButton->GetHeight() - 20);

    // Without a villager the buttons exist but are not offered; the destructor still frees them.
    if (villager >= 0) {
        AddChild(choiceAButton);
        AddChild(choiceBButton);
    }
    portraitY = textTop + 3 * (font ? font->GetTextHeight(nullptr) : 0) + kContentMargin;
}

void EventChoiceDialog::OnUpdate() {
    // Skips the base update as well, so the dialog ends on its first update with no input handled.
    if (villager < 0) {
        done = true;
        return;
    }
    PopupDialog::OnUpdate();
}

bool EventChoiceDialog::OnMessage(int id, int param) {
    if (id != MessageId::ButtonClicked) return false;
    if (param == choiceAId || param == choiceBId) {
        // Only the first click of a dialog with a villager has an outcome.
        if (resolved || villager < 0) return true;
        soundManager->PlayEffect(SoundEffectId::Ping);
        RemoveChild(choiceAButton);
        RemoveChild(choiceBButton);
        AddChild(okButton);
        // Set before ApplyOutcome, which reads it to tell the two answers apart. resolved follows
        // last, once outcomeText is filled, because drawing switches to that text on it.
        choice = param == choiceAId ? 1 : 2;
        ApplyOutcome();
        resolved = true;
        return true;
    }
    if (param == okId) {
        Close();
        return true;
    }
    return false;
}

void EventChoiceDialog::OnDrawContent() {
    if (!display) return;
    // The same place shows the story until a choice is made and the outcome afterwards.
    const char* text = resolved ? outcomeText : storyText;
    EventTextLayout::DrawTitled(display, textTable->uiFont, text, rect.left + rect.GetWidth() / 2,
                                textTop + kContentMargin);
    if (villager >= 0) villagerManager->DrawPortrait(villager, kPortraitX, portraitY);
}
