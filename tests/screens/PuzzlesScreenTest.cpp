// PuzzlesScreenTest.cpp: the board's press rectangles and the box each press opens, the
// drawing order of pictures, frame and covers, the keys, the statistics button and the
// screen's tutorial texts.
#include <gtest/gtest.h>

#include <string>

#include "core/TextTable.h"
#include "framework/InputDispatcher.h"
#include "framework/InputEvents.h"
#include "screens/PuzzlesScreen.h"
#include "tests/screens/InfoScreenFixture.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/PictureFixtures.h"

namespace {

using Cells = PuzzlesScreen;

class PuzzlesScreenTest : public InfoScreenTest {
protected:
    PuzzlesScreenTest() { InputDispatcher::Instance()->AddListener(&older, ListenerChannel::All, false); }
    ~PuzzlesScreenTest() override { InputDispatcher::Instance()->RemoveListener(&older); }
    void Solve(int cell, int hours) {
        const ProjectId p = Cells::kCellTable[cell].project;
        game->projects[p].done = 1;
        game->statistics.completionHours[p] = hours;
    }
    std::string SolvedText(int cell, int hours) const {
        return std::string(TextTable::Instance()->GetText(Cells::kCellTable[cell].textId)) +
               "\n\nCompleted in " + std::to_string(hours) + " hours.";
    }
    EventRecorder older;  // registered before the screen: hears what it lets through
};

// A press in each cell opens the solved box with the puzzle's text and hours, or the
// tutorial box for an unsolved one. The temple's cell stops at 356, above its row's end.
TEST_F(PuzzlesScreenTest, APressOpensTheBoxOfItsCell) {
    for (int cell = 0; cell < Cells::kCells; cell += 2) Solve(cell, 3 + cell);
    Watched<PuzzlesScreen> screen;
    screen.SetActive(true);
    struct Press {
        int x, y;
        int cell;  // -1: no box
    };
    const int columnX[4] = {160, 320, 480, 645};
    const int rowY[4] = {100, 225, 340, 460};
    std::vector<Press> presses;
    for (int cell = 0; cell < Cells::kCells; ++cell)
        presses.push_back({columnX[cell % 4], rowY[cell / 4], cell});
    const Press edges[] = {
        {120, 75, 0},   {200, 134, 0},  {119, 75, -1},  {200, 135, -1}, {500, 350, 10}, {500, 356, 10},
        {500, 357, -1}, {500, 360, -1}, {160, 360, 8},  {320, 360, 9},  {645, 360, 11}, {160, 365, 8},
        {160, 366, -1}, {240, 100, -1}, {690, 492, 15}, {691, 492, -1}, {50, 50, -1},
    };
    presses.insert(presses.end(), std::begin(edges), std::end(edges));
    for (const Press& p : presses) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(screen.CellAt(p.x, p.y), p.cell);
        screen.watcher.seen.clear();
        older.heard.clear();
        InputDispatcher::Instance()->RouteMouse(InputEventType::MouseDown, p.x, p.y);
        EXPECT_EQ(older.heard.size(), 1u);  // never taken
        if (p.cell < 0) {
            EXPECT_TRUE(screen.watcher.seen.empty());
            continue;
        }
        ASSERT_EQ(screen.watcher.seen.size(), 1u);
        const SeenBox& box = screen.watcher.seen[0];
        if (p.cell % 2 == 0) {
            EXPECT_EQ(box.kind, "message");
            EXPECT_EQ(box.text, SolvedText(p.cell, 3 + p.cell));
        } else {
            EXPECT_EQ(box.kind, "tip");
            EXPECT_EQ(box.tipText, 65);
        }
    }
    // Moves and releases open nothing.
    screen.watcher.seen.clear();
    InputDispatcher::Instance()->RouteMouse(InputEventType::MouseMove, 160, 100);
    InputDispatcher::Instance()->RouteMouse(InputEventType::MouseUp, 160, 100);
    EXPECT_TRUE(screen.watcher.seen.empty());
    EXPECT_EQ(Plays("tap.ogg"), 0);  // the tutorial box of a cover has no sound of the screen's
    screen.SetActive(false);
}

// Solved pictures lie under the frame, covers over it; frame i of a sheet is cell i.
TEST_F(PuzzlesScreenTest, SolvedPicturesLieUnderTheFrameAndCoversOverIt) {
    std::vector<Rgb> solved, covers;
    for (int i = 0; i < 16; ++i) {
        solved.push_back({static_cast<uint8_t>(8 + 8 * i), 252, 0});
        covers.push_back({0, static_cast<uint8_t>(4 + 4 * i), 248});
    }
    WriteSheet("puzzle_solved.jpg", 160, 118, 4, 4, solved);
    WriteSheet("puzzle_covers.jpg", 160, 118, 4, 4, covers);
    // The frame is opaque over the left half of the display, clear over the right half.
    const Rgb frame{120, 60, 0};
    std::vector<uint8_t> rgba = SolidRgba(800, 600, frame.r, frame.g, frame.b, 255);
    for (int y = 0; y < 600; ++y)
        for (int x = 400; x < 800; ++x) rgba[(static_cast<size_t>(y) * 800 + x) * 4 + 3] = 0;
    WriteImage(folder, "puzzles_bg.png", MakeRgbaPng(800, 600, rgba));

    for (int cell = 0; cell < 16; cell += 3) Solve(cell, 1);
    PuzzlesScreen screen;
    screen.SetActive(true);
    Clear();
    screen.Draw();
    for (int cell = 0; cell < 16; ++cell) {
        SCOPED_TRACE(cell);
        const int x = 80 + 160 * (cell % 4) + 10;
        const int y = 50 + 118 * (cell / 4) + 10;
        const bool isSolved = cell % 3 == 0;
        const bool underFrame = x < 400;
        const uint16_t expected =
            !isSolved ? covers[cell].Packed() : (underFrame ? frame.Packed() : solved[cell].Packed());
        EXPECT_EQ(Pixel(x, y), expected);
    }
    screen.SetActive(false);
}

TEST_F(PuzzlesScreenTest, EscapeIsDoneAndF1LeavesSilently) {
    ExpectKeyLeaves<PuzzlesScreen>(ScreenId::Puzzles, KeyCode::Escape, "sock.ogg", 1, false);
    ExpectKeyLeaves<PuzzlesScreen>(ScreenId::Puzzles, KeyCode::F1, "sock.ogg", 0, true);
}

TEST_F(PuzzlesScreenTest, F3FlipsTheCustomCursor) {
    PuzzlesScreen screen;
    screen.SetActive(true);
    for (bool expected : {true, false, true}) {
        older.heard.clear();
        InputDispatcher::Instance()->RouteKey(InputEventType::KeyDown, KeyCode::F3, 0);
        EXPECT_EQ(screen.CustomCursor(), expected);
        EXPECT_EQ(display->GetImpl()->customCursor, expected);
        EXPECT_EQ(older.heard.size(), 1u);
    }
    InputDispatcher::Instance()->RouteKey(InputEventType::KeyUp, KeyCode::F3, 0);
    EXPECT_TRUE(screen.CustomCursor());
    screen.SetActive(false);
}

TEST_F(PuzzlesScreenTest, StatisticsOpensTheStatisticsDialog) {
    Watched<PuzzlesScreen> screen;
    screen.SetActive(true);
    screen.OnMessage(MessageId::ButtonClicked, PuzzlesScreen::kStatisticsId);
    ASSERT_EQ(screen.watcher.seen.size(), 1u);
    EXPECT_EQ(screen.watcher.seen[0].kind, "statistics");
    EXPECT_EQ(Plays("sock.ogg"), 1);
    EXPECT_TRUE(screen.IsActive());
    screen.SetActive(false);
}

// The welcome lesson is queued and shown in the same update, with the other texts for the
// screen, in queue order.
TEST_F(PuzzlesScreenTest, QueuedTextsAreShownInOneUpdate) {
    game->messagePending[109] = 1;
    game->QueueMessage(151, ScreenId::Puzzles);
    game->QueueMessage(152, ScreenId::Puzzles);
    Watched<PuzzlesScreen> screen;
    screen.SetActive(true);
    screen.Update();
    ASSERT_EQ(screen.watcher.seen.size(), 3u);
    EXPECT_EQ(screen.watcher.seen[0].tipText, 151);
    EXPECT_EQ(screen.watcher.seen[1].tipText, 152);
    EXPECT_EQ(screen.watcher.seen[2].tipText, 109);
    EXPECT_EQ(Plays("tap.ogg"), 3);
    EXPECT_EQ(game->messagePending[109], 0);
    screen.Update();
    EXPECT_EQ(screen.watcher.seen.size(), 3u);
    screen.SetActive(false);
}

}  // namespace
