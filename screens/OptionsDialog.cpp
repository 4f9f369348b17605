// OptionsDialog.cpp: the options' layout, presses and handle drags.
#include "screens/OptionsDialog.h"

#include <algorithm>

#include "core/GameState.h"
#include "core/GameTypes.h"
#include "core/SoundEffectId.h"
#include "core/SoundManager.h"
#include "core/TextTable.h"
#include "framework/ApplicationBase.h"
#include "framework/Button.h"
#include "framework/Color.h"
#include "framework/Display.h"
#include "framework/FrameGridImage.h"
#include "framework/Image.h"
#include "framework/InputEvents.h"
#include "framework/NineSliceFrame.h"
#include "framework/Rect.h"
#include "island/TribeSimulation.h"
#include "screens/DialogStyle.h"
#include "screens/DialogWidgets.h"

namespace {

// Texts of the rows.
constexpr TextId kTitleText = 437;
constexpr TextId kSoundsText = 438;
constexpr TextId kMusicText = 439;
constexpr TextId kFullScreenText = 440;
constexpr TextId kOnText = 441;
constexpr TextId kOffText = 442;
constexpr TextId kDifficultyText = 443;
constexpr TextId kEasyText = 444;
constexpr TextId kNormalDifficultyText = 445;
constexpr TextId kHardText = 446;
constexpr TextId kSpeedText = 447;
constexpr TextId kPausedText = 448;
constexpr TextId kHalfSpeedText = 449;
constexpr TextId kNormalSpeedText = 450;
constexpr TextId kDoubleSpeedText = 451;

// Rows and columns, from the content area's origin.
constexpr int kLabelX = 50;
constexpr int kTrackX = 200;
constexpr int kSoundsY = 60;
constexpr int kMusicY = 120;
constexpr int kFullScreenY = 180;
constexpr int kDifficultyY = 245;
constexpr int kSpeedY = 310;
constexpr int kCaptionBelow = 30;  // a radio's caption below its top
// Shared by three rows: full screen uses the first two columns, difficulty the first three and
// speed all four. Drawing and pressing both read them, so a radio moves together with its press
// area.
constexpr int kColumns[4] = {200, 316, 432, 548};
constexpr int kRadioSize = 32;

// The handle: drawn 4 pixels into the track, 22 pixels wide, held 10 pixels right of its
// left edge; it travels 240 pixels.
constexpr int kHandleInset = 204;
constexpr int kHandleWidth = 22;
constexpr int kHandleHeight = 32;
// The inset of 204 plus the 10 pixels of grip; a change to the inset has to be made here too.
constexpr int kHandleGrip = 214;
constexpr int kHandleTravel = 240;
// Volume per pixel: 1/236 as a single-precision constant, so the far end gives a little
// more than full volume (240/236) as it always has.
constexpr float kVolumePerPixel = 0.0042372881f;
// The inverse of kVolumePerPixel, turning a volume back into a handle position: 0.5 gives 118. The
// two must change together.
constexpr float kPixelsPerVolume = 236.0f;

constexpr int kDoneBottom = 15;

}  // namespace

// Takes the current settings from the game state and works out the layout. Positions come from
// rect after SetFrame, not from the size asked for.
OptionsDialog::OptionsDialog(const char* buttonCaption, int style)
    : PopupDialog(true), soundManager(SoundManager::Instance()), game(GameState::Instance()) {
    radioBlank = new Image("radioblank.png");
    radioSelected = new Image("radioselected.png");
    sliderTrack = new Image("WideSlider2.png");
    sliderHandle = new Image("sliderhandle.png");
    frameImage = DialogStyle::LoadTiles(style);
    SetFrame(frameImage, kContentWidth, kContentHeight);
    // The row appears only when both settings read 0, since a forced mode leaves nothing to
    // choose.
    showFullScreenRow = ReadIniInt("ForceFullScreen", 0, "brc.ini") == 0 && ReadIniInt("ForceWindowed", 0, "brc.ini") == 0;
    const int width = rect.GetWidth();
    const int height = rect.GetHeight();
    // Centres the content area in the box and adds the box's place on the display. With a rect 660
    // wide at 70, left is 10 + 70 = 80.
    left = (width - kContentWidth) / 2 + rect.left;
    centerX = width / 2 + rect.left;
    top = (height - kContentHeight) / 2 + rect.top;
    shown = Display::Get();
    fullScreen = game->fullScreen != 0;
    effectsVolume = game->effectsVolume;
    musicVolume = game->musicVolume;
    // The handles start where the stored volumes put them; the cast drops any fraction of a pixel.
    soundHandleX = static_cast<int32_t>(effectsVolume * kPixelsPerVolume);
    musicHandleX = static_cast<int32_t>(musicVolume * kPixelsPerVolume);

    doneButton = MakeDialogButton(doneId, buttonCaption, this, false);
    // Placed within the box, so rect.left and rect.top are not added here, unlike in left and top
    // above.
    doneButton->SetPosition(width / 2 - doneButton->GetWidth() / 2, height - doneButton->GetHeight() - kDoneBottom);
    AddChild(doneButton);
}

OptionsDialog::~OptionsDialog() {
    delete frame;  // it keeps a pointer to the tiles
    // The base class destructor still runs after this one and must not find a pointer to the
    // deleted frame.
    frame = nullptr;
    delete frameImage;
    delete radioBlank;
    delete radioSelected;
    delete sliderTrack;
    delete sliderHandle;
}

// Compares with the doneId member, the same id the button was made with, rather than with the
// constant. Other messages are left untaken.
bool OptionsDialog::OnMessage(int id, int param) {
    if (id != MessageId::ButtonClicked || param != doneId) return false;
    if (closing) return true;
    // Set before Close, so a second click during the fade-out is swallowed without closing or
    // sounding again.
    closing = true;
    Close();
    soundManager->PlayEffect(SoundEffectId::Pulm);
    return true;
}

// Runs a drag in three steps: Press sets a dragging flag, moves change the volume while it is set,
// and the release clears it. A move with no flag set does nothing.
bool OptionsDialog::OnMouse(int type, int x, int y) {
    switch (type) {
        case InputEventType::MouseMove:
            if (draggingSounds) {
                // Drag writes the new position into soundHandleX and returns its volume. The
                // volume goes to the sound manager, to be heard during the drag, and to the game
                // state.
                effectsVolume = Drag(x, soundHandleX);
                soundManager->SetEffectsVolume(effectsVolume);
                game->effectsVolume = effectsVolume;
                // The position is worked out again from the volume, the same way as in the
                // constructor, so the handle is drawn where a reopened dialog would put it.
                soundHandleX = static_cast<int32_t>(effectsVolume * kPixelsPerVolume);
            } else if (draggingMusic) {
                musicVolume = Drag(x, musicHandleX);
                soundManager->SetMusicVolume(musicVolume);
                game->musicVolume = musicVolume;
                musicHandleX = static_cast<int32_t>(musicVolume * kPixelsPerVolume);
            }
            break;
        case InputEventType::MouseDown:
            Press(x, y);
            break;
        case InputEventType::MouseUp:
            if (draggingSounds) {
                draggingSounds = false;
                soundManager->PlayEffect(SoundEffectId::Boing);  // a sample at the new volume
            }
            // Cleared on every release, wherever the pointer is, so a drag cannot outlive the
            // button press.
            draggingMusic = false;
            break;
        default:
            break;
    }
    return false;
}

// Only x counts, so the pointer may leave the row during a drag. With left 80 and x 412, the
// handle goes to 412 - 80 - 214 = 118, which is volume 0.5. Positions past either end are clamped
// to 0 or 240.
float OptionsDialog::Drag(int x, int32_t& handleX) {
    handleX = std::clamp(x - left - kHandleGrip, 0, kHandleTravel);
    return static_cast<float>(handleX) * kVolumePerPixel;
}

// Tests the press against the same offsets OnDrawContent draws with, so a change to one must be
// made in the other. A press that hits nothing changes nothing.
void OptionsDialog::Press(int x, int y) {
    auto radio = [&](int column, int row) {
        const int rx = left + column;
        const int ry = top + row;
        return Rect(rx, ry, rx + kRadioSize, ry + kRadioSize).Contains(x, y);
    };
    // The hit area follows the handle's current position; a press on the bare track does not move
    // it.
    auto handle = [&](int handleX, int row) {
        const int hx = left + kHandleInset + handleX;
        return Rect(hx, top + row, hx + kHandleWidth, top + row + kHandleHeight).Contains(x, y);
    };

    // A hidden row must not react either, so its radios are tested only when they are drawn.
    if (showFullScreenRow) {
        if (radio(kColumns[0], kFullScreenY)) {
            fullScreen = true;
            game->fullScreen = 1;
            // The mode is switched only when the display is in the other one; pressing the radio
            // already chosen leaves the display alone.
            if (shown && shown->IsWindowed()) shown->SetFullscreen();
        } else if (radio(kColumns[1], kFullScreenY)) {
            fullScreen = false;
            game->fullScreen = 0;
            if (shown && !shown->IsWindowed()) shown->SetWindowed();
        }
    }

    if (handle(musicHandleX, kMusicY)) {
        draggingMusic = true;
    } else if (handle(soundHandleX, kSoundsY)) {
        draggingSounds = true;
    } else if (radio(kColumns[0], kSpeedY)) {
        // Stopping adds kGameSpeedStopped to the running speed instead of replacing it, so the old
        // speed stays contained in the value. The test keeps a second press from adding it twice.
        if (game->gameSpeed < kGameSpeedStopped) {
            // The simulation is told the plain stopped value, not the sum that is stored below.
            TribeSimulation::Instance()->OnSpeedChanged(game->gameSpeed, kGameSpeedStopped);
            game->gameSpeed += kGameSpeedStopped;
        }
    } else if (radio(kColumns[1], kSpeedY)) {
        ChangeSpeed(static_cast<int32_t>(GameSpeed::Half));
    } else if (radio(kColumns[2], kSpeedY)) {
        ChangeSpeed(static_cast<int32_t>(GameSpeed::Normal));
    } else if (radio(kColumns[3], kSpeedY)) {
        ChangeSpeed(static_cast<int32_t>(GameSpeed::Double));
    } else if (radio(kColumns[0], kDifficultyY)) {
        game->difficulty = static_cast<int32_t>(Difficulty::Easy);
    } else if (radio(kColumns[1], kDifficultyY)) {
        game->difficulty = static_cast<int32_t>(Difficulty::Normal);
    } else if (radio(kColumns[2], kDifficultyY)) {
        game->difficulty = static_cast<int32_t>(Difficulty::Hard);
    }
}

// Also ends stopped time, because the new speed replaces the whole stored value. The simulation is
// told first, while game->gameSpeed still holds the old speed.
void OptionsDialog::ChangeSpeed(int32_t newSpeed) {
    TribeSimulation::Instance()->OnSpeedChanged(game->gameSpeed, newSpeed);
    game->gameSpeed = newSpeed;
}

// Uses shown without a test; OnDrawContent has already returned if there is no display.
void OptionsDialog::DrawRadio(int x, int y, bool selected) {
    shown->DrawImage(selected ? radioSelected : radioBlank, left + x, top + y);
}

// Draws from the current state on every call, so presses and drags need no redraw request here.
void OptionsDialog::OnDrawContent() {
    if (!shown) return;
    TextTable* texts = TextTable::Instance();
    auto label = [&](TextId id, int x, int y) {
        shown->DrawString(texts->GetText(id), left + x, top + y, kColorTransparent, nullptr);
    };
    shown->DrawStringCentered(texts->GetText(kTitleText), centerX, top + 20, kColorTransparent, nullptr);

    label(kSoundsText, kLabelX, kSoundsY);
    shown->DrawImage(sliderTrack, left + kTrackX, top + kSoundsY);
    // Drawn after the track so that the handle lies on top of it.
    shown->DrawImage(sliderHandle, left + kHandleInset + soundHandleX, top + kSoundsY);
    label(kMusicText, kLabelX, kMusicY);
    shown->DrawImage(sliderTrack, left + kTrackX, top + kMusicY);
    shown->DrawImage(sliderHandle, left + kHandleInset + musicHandleX, top + kMusicY);

    if (showFullScreenRow) {
        label(kFullScreenText, kLabelX, kFullScreenY);
        DrawRadio(kColumns[0], kFullScreenY, fullScreen);
        DrawRadio(kColumns[1], kFullScreenY, !fullScreen);
        label(kOnText, kColumns[0], kFullScreenY + kCaptionBelow);
        label(kOffText, kColumns[1], kFullScreenY + kCaptionBelow);
    }

    label(kDifficultyText, kLabelX, kDifficultyY);
    // The column number is compared with the stored difficulty, so Easy, Normal and Hard must keep
    // the values 0, 1 and 2 for the lit radio to match the press.
    for (int i = 0; i < 3; ++i) DrawRadio(kColumns[i], kDifficultyY, game->difficulty == i);
    // These captions have their own x positions instead of kColumns: 303, for example, starts 13
    // pixels left of its radio at 316.
    label(kEasyText, 197, kDifficultyY + kCaptionBelow);
    label(kNormalDifficultyText, 303, kDifficultyY + kCaptionBelow);
    label(kHardText, 429, kDifficultyY + kCaptionBelow);

    label(kSpeedText, kLabelX, kSpeedY);
    const int32_t speed = game->gameSpeed;
    // A stopped game stores the sum made in Press, so anything from kGameSpeedStopped upwards
    // lights the first radio and none of the others.
    const bool stopped = speed >= kGameSpeedStopped;
    DrawRadio(kColumns[0], kSpeedY, stopped);
    DrawRadio(kColumns[1], kSpeedY, !stopped && speed == static_cast<int32_t>(GameSpeed::Half));
    DrawRadio(kColumns[2], kSpeedY, !stopped && speed == static_cast<int32_t>(GameSpeed::Normal));
    DrawRadio(kColumns[3], kSpeedY, !stopped && speed == static_cast<int32_t>(GameSpeed::Double));
    label(kPausedText, 187, kSpeedY + kCaptionBelow);
    label(kHalfSpeedText, 291, kSpeedY + kCaptionBelow);
    label(kNormalSpeedText, 419, kSpeedY + kCaptionBelow);
    label(kDoubleSpeedText, 522, kSpeedY + kCaptionBelow);
}
