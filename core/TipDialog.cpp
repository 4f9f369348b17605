// TipDialog.cpp: the layout of the tip box, its arrow and the OK button.
#include "core/TipDialog.h"

#include <cmath>

#include "core/GameState.h"
#include "core/SoundManager.h"
#include "core/TextTable.h"
#include "framework/ArialBoldFont.h"
#include "framework/Button.h"
#include "framework/Color.h"
#include "framework/Display.h"
#include "framework/FrameGridImage.h"
#include "framework/Image.h"
#include "framework/InputEvents.h"
#include "framework/NineSliceFrame.h"

namespace {

// Sizes a tip box around one measured text, places an OK button in it and, when asked, an arrow
// picture beside a point of the display. The constructor does the whole layout once; drawing
// reuses the stored positions and only moves bobAngle on. A click on OK comes back through
// OnMessage, which closes the dialog. Text and button are placed relative to the dialog, the arrow
// relative to the display.
constexpr const char* kButtonImage = "main_wide_button2.png";
constexpr const char* kTileImage = "GreenDlgTileGrid.png";
constexpr int kTileColumns = 9;

// Room around the text: 36 pixels on each side and above it, and the button below.
constexpr int kSidePadding = 72;
constexpr int kTopPadding = 36;

constexpr Color kCaptionColor = kColorBlack;
constexpr Color kCaptionActiveColor = kColorDarkGrey;

constexpr double kBobStep = 5.0;
constexpr double kLateBobStep = 8.0;  // a late display moves the arrow as far in fewer frames
constexpr double kPi = 3.14159;

// Null means no arrow: the constructor then loads no picture and OnDrawContent stops after the
// text.
const char* ArrowImageName(TipArrow arrow) {
    switch (arrow) {
        case TipArrow::Up:
            return "arrowglow.png";
        case TipArrow::Down:
            return "arrowglowdown.png";
        case TipArrow::Left:
            return "arrowleftglow.png";
        case TipArrow::Right:
            return "arrowrightglow.png";
        default:
            return nullptr;
    }
}

}  // namespace

TipDialog::TipDialog(TextId id, TipArrow arrow, int targetX, int targetY)
    : PopupDialog(true),
      textId(id),
      soundManager(SoundManager::Instance()),
      gameState(GameState::Instance()),
      textTable(TextTable::Instance()),
      arrowKind(arrow) {
    display = Display::Get();

    const char* text = textTable->GetText(textId);
    BitmapFont* font = textTable->uiFont;
    // Without a font the text counts as 0 by 0, so the box shrinks to its padding and the button,
    // and no text is drawn.
    textWidth = font ? font->GetTextWidth(text) : 0;
    const int textHeight = font ? font->GetTextHeight(text) : 0;

    // Created at 0, 0 because its height is needed to size the frame; its real place follows once
    // the frame's size is known.
    okButton = new Button(okButtonId, kButtonImage, 0, 0, this);
    okButton->SetSounds(soundManager->GetEffect(SoundEffectId::Ping), nullptr);
    const int buttonWidth = okButton->GetWidth();
    const int buttonHeight = okButton->GetHeight();

    tiles = new FrameGridImage(kTileImage, kTileColumns, 1);
    const int contentHeight = textHeight + 2 * buttonHeight + kTopPadding;
    SetFrame(tiles, textWidth + kSidePadding, contentHeight);
    const int width = rect.GetWidth();
    const int height = rect.GetHeight();
    // Height beyond contentHeight is split evenly above and below. With a text of 60, a button of
    // 40 and no extra height, contentHeight is 176 and the text runs from 36 to 96.
    textTop = (height - contentHeight) / 2 + kTopPadding;

    // Leaves half a button height under the button: with height 176 and a button of 40 it sits at
    // 116 to 156, 20 below the text and 20 above the bottom edge.
    okButton->SetPosition((width - buttonWidth) / 2, height - buttonHeight / 2 - buttonHeight);
    okButton->SetTextAndColors("OK", kCaptionColor, kCaptionActiveColor, kCaptionActiveColor, nullptr);
    AddChild(okButton);

    if (const char* name = ArrowImageName(arrowKind)) {
        arrowImage = new Image(name);
        const int arrowWidth = arrowImage->GetWidth();
        const int arrowHeight = arrowImage->GetHeight();
        // The picture's pointing edge lies on the target, centred on the other axis. A 40 by 80
        // picture for target 300, 200 goes to 280, 200 for Up and to 280, 120 for Down. The
        // amplitude is a quarter of its size along the direction it moves, here 20.
        switch (arrowKind) {
            case TipArrow::Up:
                arrowX = targetX - arrowWidth / 2;
                arrowY = targetY;
                bobAmplitude = arrowHeight / 4;
                break;
            case TipArrow::Down:
                arrowX = targetX - arrowWidth / 2;
                arrowY = targetY - arrowHeight;
                bobAmplitude = arrowHeight / 4;
                break;
            case TipArrow::Left:
                arrowX = targetX;
                arrowY = targetY - arrowHeight / 2;
                bobAmplitude = arrowWidth / 4;
                break;
            default:  // Right
                arrowX = targetX - arrowWidth;
                arrowY = targetY - arrowHeight / 2;
                bobAmplitude = arrowWidth / 4;
                break;
        }
    }

    bobStep = display && display->IsFrameLate() ? kLateBobStep : kBobStep;
}

TipDialog::~TipDialog() {
    // The frame keeps a pointer to the tiles; it goes first.
    delete frame;
    frame = nullptr;
    delete tiles;
    delete arrowImage;
}

bool TipDialog::OnMessage(int id, int param) {
    if (id != MessageId::ButtonClicked || param != okButtonId) return false;
    Close();
    return true;
}

void TipDialog::OnDrawContent() {
    if (!display) return;
    if (BitmapFont* font = textTable->uiFont) {
        display->DrawString(textTable->GetText(textId), rect.left + (rect.GetWidth() - textWidth) / 2,
                            rect.top + textTop, kColorTransparent, font);
    }
    if (!arrowImage) return;
    // The cosine of a sine: the offset swings between 0.54 and 1.0 of the amplitude, so the
    // arrow bobs away from its target and back without ever touching it.
    const int offset = static_cast<int>(bobAmplitude * std::cos(std::sin(bobAngle * kPi / 180.0)));
    // One step per draw, so the speed follows the frame rate. The offset repeats every 180
    // degrees: 36 frames at 5 degrees, 22.5 at 8.
    bobAngle += bobStep;
    // Offsets go on copies; added to arrowX and arrowY themselves they would pile up and the arrow
    // would drift away.
    int x = arrowX;
    int y = arrowY;
    switch (arrowKind) {
        case TipArrow::Up:
            y += offset;
            break;
        case TipArrow::Down:
            y -= offset;
            break;
        case TipArrow::Left:
            x += offset;
            break;
        default:
            x -= offset;
            break;
    }
    display->DrawImage(arrowImage, x, y);
}
