// TipDialog.h: the tutorial tip box: one text of the text table in a green frame with an OK
// button, and optionally a glowing arrow that bobs beside a point of the screen behind. It
// fades in and out; OK is the only way out (Enter and Escape do nothing).
#pragma once
#include <cstdint>

#include "core/TextId.h"
#include "core/TipArrow.h"
#include "framework/PopupDialog.h"

class Button;
class FrameGridImage;
class GameState;
class Image;
class SoundManager;
class TextTable;

class TipDialog : public PopupDialog {
public:
    static constexpr int kOkButtonId = 2;

    // target is the screen point the arrow shows; it is not used without an arrow.
    TipDialog(TextId textId, TipArrow arrow, int targetX, int targetY);
    ~TipDialog() override;
    TipDialog(const TipDialog&) = delete;
    TipDialog& operator=(const TipDialog&) = delete;

    // The OK button's click starts the fade-out; nothing else is taken.
    bool OnMessage(int id, int param) override;
    int Result() override { return result; }
    // The text, centred in the frame, and the arrow, one bob step further each frame.
    void OnDrawContent() override;

protected:
    TextId textId;
    int32_t textWidth = 0;
    int32_t textTop = 0;  // from the dialog's top
    int32_t okButtonId = kOkButtonId;
    SoundManager* soundManager = nullptr;
    GameState* gameState = nullptr;
    TextTable* textTable = nullptr;
    Button* okButton = nullptr;       // a child: deleted with the children
    FrameGridImage* tiles = nullptr;  // owned
    TipArrow arrowKind;
    int32_t arrowX = 0;  // the arrow picture's top-left on the display before bobbing
    int32_t arrowY = 0;
    int32_t bobAmplitude = 0;     // pixels
    double bobAngle = -360.0;     // degrees
    double bobStep = 5.0;         // degrees per frame
    Image* arrowImage = nullptr;  // owned; none without an arrow
    int result = 0;
};
