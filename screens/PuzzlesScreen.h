// PuzzlesScreen.h: the sixteen puzzles and milestones as a 4 x 4 board: a solved puzzle
// shows its picture, an unsolved one a cover. Pressing a picture tells its story and the
// hours it took; the Statistics button opens the statistics dialog.
#pragma once
#include <cstdint>

#include "core/GameTypes.h"
#include "framework/Rect.h"
#include "framework/Screen.h"

class Button;
class Display;
class FrameGridImage;
class GameState;
class Image;
class SoundManager;
class TextField;

class PuzzlesScreen : public Screen {
public:
    static constexpr int kDoneId = 1;
    static constexpr int kStatisticsId = 2;
    static constexpr int kCells = 16;

    // One cell of the board: the puzzle's project and the text that tells it.
    struct Cell {
        ProjectId project;
        int32_t textId;
    };
    static const Cell kCellTable[kCells];

    PuzzlesScreen();
    ~PuzzlesScreen() override;
    PuzzlesScreen(const PuzzlesScreen&) = delete;
    PuzzlesScreen& operator=(const PuzzlesScreen&) = delete;

    // A press on a picture opens its box; never taken.
    bool OnMouse(int type, int x, int y) override;
    // Escape is Done; F1 returns to the village silently; F3 switches the custom cursor.
    bool OnKey(int type, int code, int ch) override;
    // Done and Statistics; never taken.
    bool OnMessage(int id, int param) override;
    // Solved pictures, the frame over them, then the covers over the frame.
    void OnDraw() override;
    // The first visit's lesson, then this screen's tutorial texts.
    void OnUpdate() override;
    // Tap for the lessons and milestones (93..166), then the tip box over this screen.
    void ShowQueuedMessage(int32_t textId);

    // The cell whose press rectangle holds the point (the first in cell order), or -1.
    int CellAt(int x, int y) const;
    bool CustomCursor() const { return customCursor; }

private:
    bool Solved(int cell) const;

    GameState* gameState;
    Display* display;
    SoundManager* soundManager;
    Rect pressRects[kCells];
    Image* frameImage;            // owned
    FrameGridImage* coversSheet;  // owned
    FrameGridImage* solvedSheet;  // owned
    TextField* title;             // a child
    Button* doneButton;           // a child
    Button* statisticsButton;     // a child
    bool customCursor = false;
};
