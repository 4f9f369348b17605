// GameState_Messages.cpp: the queue of tutorial texts waiting for their screen, the tip box
// that shows one of them, and the chain of lessons.
#include "core/GameState.h"
#include "core/TipDialog.h"

namespace {

// Where a tip points and how the village view is turned towards it first. Target points are
// display coordinates.
struct TipPlacement {
    TextId text;
    TipArrow arrow;
    int targetX;
    int targetY;
    bool movesCamera;
    int cameraX;
    int cameraY;
};

constexpr TipPlacement kTipPlacements[] = {
    {94, TipArrow::Left, 460, 395, false, 0, 0},    // drag the map
    {100, TipArrow::Up, 700, 300, true, 100, 100},  // the berry bush
    {102, TipArrow::Up, 650, 300, true, 0, 750},    // the research table
    {104, TipArrow::Left, 140, 525, false, 0, 0},   // the Tech button
    {106, TipArrow::Up, 700, 250, true, 366, 280},  // the well
    {108, TipArrow::Down, 110, 420, false, 0, 0},   // the Puzzles button
    {114, TipArrow::Down, 740, 510, false, 0, 0},   // the Detail button
    {116, TipArrow::Up, 700, 250, true, 196, 810},  // a hut being built
    {118, TipArrow::Up, 740, 230, true, 0, 0},      // the mushroom
    {120, TipArrow::Left, 470, 427, false, 0, 0},   // welcome
    {97, TipArrow::Left, 420, 500, false, 0, 0},   {115, TipArrow::Right, 770, 320, false, 0, 0},
};

// The done texts of the lesson chain, each right after its instruction. The healing lesson
// (112/113) is not part of the chain.
constexpr TextId kChainDoneTexts[] = {95, 97, 99, 101, 103, 105, 107, 109, 111, 115, 117, 119};
constexpr TextId kChainSearchFirst = 94;
constexpr TextId kChainSearchLast = 137;

bool IsChainDoneText(TextId text) {
    for (TextId done : kChainDoneTexts)
        if (done == text) return true;
    return false;
}

// The lesson chain, run before a done text is shown: its instruction is no longer due, and
// the first lesson whose done text is still pending gets its instruction queued for the
// village view. An instruction already shown (the player has not done it yet) is not shown
// again: every text comes at most once per village.
void QueueNextLesson(GameState& game, TextId doneText) {
    if (!IsChainDoneText(doneText)) return;
    game.messagePending[doneText - 1] = 0;
    for (TextId text = kChainSearchFirst; text <= kChainSearchLast; ++text) {
        if (!IsChainDoneText(text) || !game.messagePending[text]) continue;
        if (game.messagePending[text - 1]) game.QueueMessage(text - 1, ScreenId::MainGame);
        game.messagePending[text - 1] = 0;
        return;
    }
}

}  // namespace

bool GameState::QueueMessage(int32_t textId, ScreenId screen) {
    for (QueuedMessage& entry : messageQueue) {
        if (entry.screenId != 0) continue;
        entry.textId = textId;
        entry.screenId = static_cast<int32_t>(screen);
        return true;
    }
    return false;
}

void GameState::ShowMessage(TextId textId, Screen* background) {
    TipArrow arrow = TipArrow::None;
    int targetX = 0;
    int targetY = 0;
    for (const TipPlacement& placement : kTipPlacements) {
        if (placement.text != textId) continue;
        arrow = placement.arrow;
        targetX = placement.targetX;
        targetY = placement.targetY;
        if (placement.movesCamera) {
            cameraX = placement.cameraX;
            cameraY = placement.cameraY;
        }
        break;
    }
    QueueNextLesson(*this, textId);

    TipDialog dialog(textId, arrow, targetX, targetY);
    dialog.DoModal(background, false);
}
