// PuzzlesScreen.cpp: the board's table and geometry, its drawing, and the boxes a press opens.
#include "screens/PuzzlesScreen.h"

#include <cstdio>

#include "core/GameState.h"
#include "core/SoundEffectId.h"
#include "core/SoundManager.h"
#include "core/TextTable.h"
#include "framework/Button.h"
#include "framework/Color.h"
#include "framework/Display.h"
#include "framework/FrameGridImage.h"
#include "framework/Image.h"
#include "framework/InputEvents.h"
#include "framework/TextAlign.h"
#include "framework/TextField.h"
#include "screens/DialogStyle.h"
#include "screens/DialogWidgets.h"
#include "screens/MessageDialog.h"
#include "screens/StatisticsDialog.h"
#include "screens/TutorialMessages.h"

namespace {

// Shows sixteen projects on a four by four board and lets the player open the finished ones. One
// cell number, counted row by row from 0, ties everything together: it picks the project and text
// in the table, the frame in both picture sheets and the press rectangle. Whether a cell is solved
// is read from the game state at each draw and press, so nothing has to be refreshed when a
// project is completed.
constexpr Color kBrown = kColorBrown;
constexpr Color kCaptionColor = kColorBlack;
constexpr Color kCaptionActiveColor = kColorDarkGrey;

constexpr TextId kNotCompletedText = 65;
constexpr TextId kWelcomeText = 109;

// Press rectangles by column and row (edges included); the board's pictures are wider than
// what a press may hit.
constexpr int kColumnLeft[4] = {120, 282, 440, 600};
constexpr int kColumnRight[4] = {200, 365, 525, 690};
constexpr int kRowTop[4] = {75, 195, 313, 430};
constexpr int kRowBottom[4] = {134, 255, 365, 492};
// Column 2 of row 2, since 10 % 4 and 10 / 4 are both 2.
constexpr int kTempleCell = 10;
constexpr int kTempleBottom = 356;  // the temple's cell stops short of its row

// Cell 10 is drawn at x 80 + 160 * 2 = 400 and y 50 + 118 * 2 = 286, while its press area starts
// further in, at 440 and 313.
int PictureX(int cell) { return 80 + 160 * (cell % 4); }
int PictureY(int cell) { return 50 + 118 * (cell / 4); }

}  // namespace

// Indexed by cell, each entry holding a project and the text shown once it is done. The order must
// match the frames of both sheets, or a picture would open another puzzle's text.
const PuzzlesScreen::Cell PuzzlesScreen::kCellTable[kCells] = {
    {ProjectId::Well, 165},        {ProjectId::RightHut, 160},    {ProjectId::Beach, 154},
    {ProjectId::School, 163},      {ProjectId::Lagoon, 153},      {ProjectId::MagicFish, 151},
    {ProjectId::Cemetery, 161},    {ProjectId::HerbMastery, 158}, {ProjectId::Garden, 155},
    {ProjectId::PlantOfLife, 152}, {ProjectId::Temple, 159},      {ProjectId::Idol, 157},
    {ProjectId::GoldenChild, 162}, {ProjectId::Butterflies, 164}, {ProjectId::Treasure, 156},
    {ProjectId::Cave, 150},
};

PuzzlesScreen::PuzzlesScreen()
    : gameState(GameState::Instance()),
      display(Display::Get()),
      soundManager(SoundManager::Instance()),
      frameImage(new Image("puzzles_bg.png")),
      coversSheet(new FrameGridImage("puzzle_covers.jpg", 4, 4)),
      solvedSheet(new FrameGridImage("puzzle_solved.jpg", 4, 4)) {
    for (int cell = 0; cell < kCells; ++cell) {
        const int column = cell % 4;
        const int row = cell / 4;
        pressRects[cell] = Rect(kColumnLeft[column], kRowTop[row], kColumnRight[column],
                                cell == kTempleCell ? kTempleBottom : kRowBottom[row]);
    }
    title = new TextField(this, 400, 6, "Puzzles and Milestones", TextAlign::Center, nullptr);
    title->SetColors(kBrown, kColorTransparent);
    AddChild(title);
    doneButton = new Button(kDoneId, "main_wide_button2.png", 5, 563, this);
    doneButton->SetTextAndColors("Done", kCaptionColor, kCaptionActiveColor, kCaptionActiveColor, nullptr);
    AddChild(doneButton);
    statisticsButton = new Button(kStatisticsId, "main_wide_button2.png", 138, 563, this);
    statisticsButton->SetTextAndColors("Statistics", kCaptionColor, kCaptionActiveColor, kCaptionActiveColor,
                                       nullptr);
    AddChild(statisticsButton);
}

PuzzlesScreen::~PuzzlesScreen() {
    DeleteChildren();
    delete frameImage;
    delete coversSheet;
    delete solvedSheet;
}

// The projects are indexed by project id, not by cell, so the table has to translate first.
bool PuzzlesScreen::Solved(int cell) const { return gameState->projects[kCellTable[cell].project].done != 0; }

// Returns -1 for a press between the cells, such as x 240, which lies between columns ending at
// 200 and starting at 282.
int PuzzlesScreen::CellAt(int x, int y) const {
    for (int cell = 0; cell < kCells; ++cell)
        if (pressRects[cell].Contains(x, y)) return cell;
    return -1;
}

// The order makes the layers: solved pictures lie under the board's picture and show only where it
// lets them through, while covers go on top of it.
void PuzzlesScreen::OnDraw() {
    display = Display::Get();
    if (!display) return;
    for (int cell = 0; cell < kCells; ++cell)
        if (Solved(cell)) display->DrawGridFrameIndex(solvedSheet, PictureX(cell), PictureY(cell), cell);
    display->DrawImage(frameImage, 0, 0);
    for (int cell = 0; cell < kCells; ++cell)
        if (!Solved(cell)) display->DrawGridFrameIndex(coversSheet, PictureX(cell), PictureY(cell), cell);
}

// A press on an unsolved cell gives the not-completed message, one on a solved cell its text and
// hours. It returns false in every case, even after opening a box.
bool PuzzlesScreen::OnMouse(int type, int x, int y) {
    if (type != InputEventType::MouseDown) return false;
    const int cell = CellAt(x, y);
    if (cell < 0) return false;
    if (!Solved(cell)) {
        gameState->ShowMessage(kNotCompletedText, this);
        return false;
    }
    const Cell& c = kCellTable[cell];
    // A longer text is cut off by snprintf, which still ends it with a zero.
    char text[1024];
    // The puzzle's text goes in as an argument, never as the format.
    std::snprintf(text, sizeof text, "%s\n\nCompleted in %i hours.", TextTable::Instance()->GetText(c.textId),
                  gameState->statistics.completionHours[c.project]);
    MessageDialog box(text, DialogStyle::Green, false);
    box.DoModal(this, false);
    return false;
}

// Escape takes the same way out as the Done button, sound included. F1 leaves for the main game
// without the sound, and only Escape is reported as taken.
bool PuzzlesScreen::OnKey(int type, int code, int) {
    if (type != InputEventType::KeyDown) return false;
    switch (code) {
        case KeyCode::Escape:
            OnMessage(MessageId::ButtonClicked, kDoneId);
            return true;
        case KeyCode::F1:
            SetActive(false);
            gameState->SetCurrentScreen(ScreenId::MainGame);
            return false;
        case KeyCode::F3:
            FlipCustomCursorOnF3(type, code, customCursor);
            return false;
        default:
            return false;
    }
}

// Leaving deactivates this screen before the main game is made current. The statistics open as a
// modal dialog on top, and the screen stays current beneath it.
bool PuzzlesScreen::OnMessage(int id, int param) {
    if (id != MessageId::ButtonClicked) return false;
    if (param == kDoneId) {
        soundManager->PlayEffect(SoundEffectId::Sock);
        SetActive(false);
        gameState->SetCurrentScreen(ScreenId::MainGame);
    } else if (param == kStatisticsId) {
        soundManager->PlayEffect(SoundEffectId::Sock);
        StatisticsDialog statistics(DialogStyle::Green);
        statistics.DoModal(this, false);
    }
    return false;
}

void PuzzlesScreen::OnUpdate() {
    // The welcome text is queued ahead of the ShowQueued call, which gets ShowQueuedMessage as its
    // callback for showing a text over this screen.
    TutorialMessages::QueueOnce(*gameState, kWelcomeText, ScreenId::Puzzles);
    TutorialMessages::ShowQueued(*gameState, ScreenId::Puzzles, [this](TextId id) { ShowQueuedMessage(id); });
}

void PuzzlesScreen::ShowQueuedMessage(int32_t textId) { TutorialMessages::ShowWithTap(textId, this); }
