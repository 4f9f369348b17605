// PlayerDialogsTest.cpp: the change-player and new-player dialogs run as real modal loops
// on scripted clicks, typing and keys, in a temporary program folder: which slot is
// current, which are players, their names, which village is loaded and which files exist,
// also after reading everything back from disk.
#include "screens/ChangePlayerDialog.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/GameState.h"
#include "core/SoundManager.h"
#include "core/TextTable.h"
#include "framework/Button.h"
#include "framework/ButtonImpl.h"
#include "framework/Display.h"
#include "framework/TextField.h"
#include "screens/DialogStyle.h"
#include "screens/MessageDialog.h"
#include "platform/System.h"
#include "screens/NewPlayerDialog.h"
#include "tests/screens/DialogFixture.h"
#include "tests/screens/PlayerDialogProbes.h"

namespace {

class NewProbe : public NewPlayerDialog {
public:
    using NewPlayerDialog::NewPlayerDialog;
    Rect Ok() const { return OnDisplay(okButton, rect); }
    Rect Cancel() const { return OnDisplay(cancelButton, rect); }
};

// One scripted user action.
struct Act {
    enum Kind { ClickRow, Type, Enter, Escape, EscapeThenEnter, ClickOk, ClickDelete, AnswerOk, AnswerCancel, Quit, FailWrites };
    Act(Kind k, int r = 0, std::string t = {}) : kind(k), row(r), text(std::move(t)) {}
    Kind kind;
    int row;
    std::string text;
};
Act Row(int r) { return {Act::ClickRow, r, ""}; }
Act Typed(const char* t) { return {Act::Type, 0, t}; }
Act Del(int r) { return {Act::ClickDelete, r, ""}; }

class PlayerDialogsTest : public DialogTest {
protected:
    // Players in the given slots, named P<slot> unless named otherwise, each village
    // marked by its start time (1000 x slot) and effects volume (0.1 x slot); the current
    // slot's village is loaded.
    void MakePlayers(std::vector<int> slots, int current, const char* nameOfThree = nullptr) {
        for (int slot : slots) {
            game->NewGame();
            char name[33];
            std::snprintf(name, sizeof name, "P%d", slot);
            if (slot == 3 && nameOfThree) std::snprintf(name, sizeof name, "%s", nameOfThree);
            std::snprintf(game->playerName, sizeof game->playerName, "%s", name);
            std::snprintf(game->playerNames[slot - 1], sizeof game->playerNames[0], "%s", name);
            game->slotUsed[slot - 1] = 1;
            game->currentSlot = slot;
            game->statistics.gameStartTime = 1000 * slot;
            game->effectsVolume = 0.1f * slot;
            ASSERT_TRUE(game->SaveAll());
        }
        game->currentSlot = current;
        game->previousSlot = current;
        if (current) {
            ASSERT_TRUE(game->Load(current));
        }
        game->Save(0);
        SoundManager::Instance()->SetEffectsVolume(game->effectsVolume);
    }
    // No save files, no players, and a window that was not asked to quit.
    void StartOver() {
        for (int slot : {0, 1, 2, 3, 4, 5, 21, 22, 23, 24, 25}) std::remove(folder.File(SaveFile(slot)).c_str());
        game->SetDefaultSettings();
        game->SetDefaultOptions();
        if (display->IsQuitRequested()) ReopenWindow();
    }
    std::string SaveFile(int slot) const { return "Ondara" + std::to_string(slot) + ".brc"; }
    std::string Files() const {
        std::string files;
        for (int slot : {1, 2, 3, 4, 5, 21, 22, 23, 24, 25})
            if (folder.Exists(SaveFile(slot))) files += std::to_string(slot) + " ";
        return files;
    }
    std::string Used() const {
        std::string used;
        for (int r = 0; r < 5; ++r) used += game->slotUsed[r] ? '1' : '0';
        return used;
    }
    // Runs the change-player dialog on the script; the first action in frame 12, each one
    // 15 frames after the one before (room for a question to fade in).
    void RunChange(ChangeProbe& dialog, const std::vector<Act>& acts) {
        QuestionProbe question;
        std::vector<std::function<void()>> steps;
        const Rect answerOk = question.Ok();
        const Rect answerCancel = question.Cancel();
        for (const Act& a : acts) {
            steps.push_back([this, &dialog, a, answerOk, answerCancel] {
                switch (a.kind) {
                    case Act::ClickRow: ClickCenterOf(dialog.Field(a.row)); break;
                    case Act::Type: Type(a.text); break;
                    case Act::Enter: PressKey(kEnterKey, 13); break;
                    case Act::Escape: PressKey(kEscapeKey, 27); break;
                    case Act::ClickOk: ClickCenterOf(dialog.Ok()); break;
                    case Act::ClickDelete: ClickCenterOf(dialog.Delete(a.row)); break;
                    case Act::AnswerOk: ClickCenterOf(answerOk); break;
                    case Act::AnswerCancel: ClickCenterOf(answerCancel); break;
                    case Act::Quit: RequestQuit(); break;
                    case Act::FailWrites: kit::SetFileFault(writeFault); break;
                    case Act::EscapeThenEnter: break;  // the new-player dialog's case only
                }
            });
        }
        back.Script(steps);
        EXPECT_EQ(dialog.DoModal(&back, false), 0);
    }
    const char* NewPlayer() const { return TextTable::Instance()->GetText(383); }
    // How many lines of the log tell that the save file of the slot failed for that reason.
    int FailureLines(int slot, int code) const {
        const std::string log = folder.ReadText("brcLog.txt");
        const std::string line = "Could not save " + folder.File(SaveFile(slot)) + ": " + std::strerror(code);
        int count = 0;
        for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
        return count;
    }
    // Every save file there is, with its bytes.
    std::map<std::string, std::vector<uint8_t>> SaveFiles() const {
        std::map<std::string, std::vector<uint8_t>> files;
        for (int slot : {0, 1, 2, 3, 4, 5, 21, 22, 23, 24, 25})
            if (folder.Exists(SaveFile(slot))) files[SaveFile(slot)] = folder.ReadBytes(SaveFile(slot));
        return files;
    }
    kit::FileFault writeFault;  // what Act::FailWrites makes the file writes meet
};

// The rows: a Delete button only beside a player, the player's name or "NEW PLAYER", the
// current row green; the controls placed as the layout says. Worked out by hand: 455 x 400
// asked is 15 x 13 tiles of 32, 480 x 416, so the content starts 8 below the top and the row
// base is 8 + 15 = 23; the fixture's button is 127 x 32, the interface font's line 20 high
// and 26 blanks 26 x 6 + 25 = 181 wide.
TEST_F(PlayerDialogsTest, TheRowsShowThePlayersAndTheCurrentOneIsGreen) {
    MakePlayers({1, 3}, 3);
    ChangeProbe dialog(DialogStyle::Green);
    const Rect r = dialog.Placed();
    EXPECT_EQ(r, Rect(160, 92, 640, 508));
    auto local = [&](const Rect& onDisplay) {
        return Rect(onDisplay.left - r.left, onDisplay.top - r.top, onDisplay.right - r.left, onDisplay.bottom - r.top);
    };
    EXPECT_EQ(local(dialog.Ok()), Rect(176, 368, 303, 400));  // ((480 - 127) / 2, 416 - 16 - 32)
    // Delete at 480 - (25 + 127), 23 + 75 + 50 x row - ((32 - 20) / 2 + 9); the name
    // field centred on 240 at 23 + 66 + 50 x row.
    const struct {
        Rect deleteButton;
        Rect field;
    } rows[5] = {
        {Rect(328, 83, 455, 115), Rect(150, 89, 331, 109)},   {Rect(328, 133, 455, 165), Rect(150, 139, 331, 159)},
        {Rect(328, 183, 455, 215), Rect(150, 189, 331, 209)}, {Rect(328, 233, 455, 265), Rect(150, 239, 331, 259)},
        {Rect(328, 283, 455, 315), Rect(150, 289, 331, 309)},
    };
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(dialog.DeleteShown(row), row == 0 || row == 2);
        EXPECT_EQ(dialog.Text(row), row == 0 ? "P1" : row == 2 ? "P3" : NewPlayer());
        EXPECT_EQ(local(dialog.Delete(row)), rows[row].deleteButton);
        EXPECT_EQ(local(dialog.Field(row)), rows[row].field);
    }
    EXPECT_EQ(dialog.Highlighted(), 2);
    EXPECT_EQ(dialog.RowBase(), 23 + 30 - 9);  // moved on by 3 x 20 / 2 - 9

    // Drawn: the name of row 3 in green, the others white, six white separators.
    Box green, sep;
    int separators = 0;
    back.inspect = [&](int frame) {
        if (frame != 13) return;
        green = FindColor(kit::Rgb565(0, 255, 0), r);
        for (int i = 0; i < 6; ++i) {
            const int y = r.top + dialog.RowBase() + 50 * i + 25;
            const Box line = FindColor(kit::Rgb565(255, 255, 255), Rect(r.left, y, r.right, y + 1));
            if (line.left == r.left + 20 && line.right == r.right - 19) ++separators;
        }
    };
    back.Script({[] {}, [&] { PressKey(kEscapeKey); }}, 12, 3);
    EXPECT_EQ(dialog.DoModal(&back, false), 0);
    back.inspect = nullptr;
    ASSERT_FALSE(green.Empty());
    EXPECT_GE(green.top, dialog.Field(2).top);
    EXPECT_LE(green.bottom, dialog.Field(2).bottom);
    EXPECT_EQ(separators, 6);
}

// The state machine over the rows: free or used row, a name or none, and how the typing
// ends (Enter, OK, another row, a quit).
TEST_F(PlayerDialogsTest, ClicksAndNamesDecideTheCurrentPlayer) {
    struct Case {
        const char* what;
        const char* nameOfThree;
        std::vector<Act> acts;
        int current, previous;
        const char* used;
        std::vector<std::string> names;  // rows 1 to 5 afterwards
        const char* files;
        int loadedStart;  // the village in memory: its start time (0 for a new village)
    };
    const std::string np = NewPlayer();
    const Case cases[] = {
        {"a name and Enter", nullptr, {Row(1), Typed("Mia"), {Act::Enter}}, 2, 1, "11100",
         {"P1", "Mia", "P3", np, np}, "1 2 3 21 22 23 ", 0},
        {"a name and OK", nullptr, {Row(1), Typed("Mia"), {Act::ClickOk}}, 2, 1, "11100",
         {"P1", "Mia", "P3", np, np}, "1 2 3 21 22 23 ", 0},
        {"a name, then another free row left empty", nullptr,
         {Row(1), Typed("Mia"), Row(3), {Act::ClickOk}}, 2, 2, "11100", {"P1", "Mia", "P3", np, np},
         "1 2 3 21 22 23 ", 0},
        {"a name, then a player's row", nullptr, {Row(1), Typed("Mia"), Row(2), {Act::ClickOk}}, 3, 2, "11100",
         {"P1", "Mia", "P3", np, np}, "1 2 3 21 22 23 ", 3000},
        {"a name, then a quit", nullptr, {Row(1), Typed("Mia"), {Act::Quit}}, 1, 1, "10100",
         {"P1", np, "P3", np, np}, "1 3 21 23 ", 1000},
        {"no name and Enter", nullptr, {Row(1), {Act::Enter}}, 1, 1, "10100", {"P1", np, "P3", np, np},
         "1 3 21 23 ", 1000},
        {"no name, then a player's row", nullptr, {Row(1), Row(2), {Act::ClickOk}}, 3, 1, "10100",
         {"P1", np, "P3", np, np}, "1 3 21 23 ", 3000},
        {"no name, then a quit", nullptr, {Row(4), {Act::Quit}}, 1, 1, "10100", {"P1", np, "P3", np, np},
         "1 3 21 23 ", 1000},
        {"another player's row", nullptr, {Row(2), {Act::Escape}}, 3, 1, "10100", {"P1", np, "P3", np, np},
         "1 3 21 23 ", 3000},
        {"the current player's row", nullptr, {Row(0), {Act::ClickOk}}, 1, 1, "10100",
         {"P1", np, "P3", np, np}, "1 3 21 23 ", 1000},
        {"a player called NEW PLAYER", "NEW PLAYER", {Row(2), {Act::ClickOk}}, 3, 1, "10100",
         {"P1", np, np, np, np}, "1 3 21 23 ", 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartOver();
        MakePlayers({1, 3}, 1, c.nameOfThree);
        {
            ChangeProbe dialog(DialogStyle::Green);
            RunChange(dialog, c.acts);
            for (int r = 0; r < 5; ++r) EXPECT_EQ(dialog.Text(r), c.names[r]) << "row " << r;
            EXPECT_EQ(dialog.Highlighted(), c.current - 1);
            EXPECT_EQ(dialog.PlayerChanged(), c.loadedStart != 1000);
        }
        EXPECT_EQ(game->currentSlot, c.current);
        EXPECT_EQ(game->previousSlot, c.previous);
        EXPECT_EQ(Used(), c.used);
        for (int r = 0; r < 5; ++r)
            if (game->slotUsed[r]) {
                EXPECT_EQ(game->playerNames[r], c.names[r]) << "row " << r;
            }
        EXPECT_EQ(Files(), c.files);
        EXPECT_EQ(game->statistics.gameStartTime, c.loadedStart);
        if (c.loadedStart) {
            EXPECT_FLOAT_EQ(SoundManager::Instance()->effectsVolume, 0.1f * (c.loadedStart / 1000));
        }
    }
}

// Delete asks first; only a confirmed question deletes. The slot is freed on disk before
// its file goes, so reading everything back never revives the player from its backup.
TEST_F(PlayerDialogsTest, DeleteRemovesAPlayerForGood) {
    struct Case {
        const char* what;
        std::vector<int> players;
        int current;
        std::vector<Act> acts;
        int currentAfter;
        const char* used;
        const char* files;
        int loadedStart;
    };
    const Case cases[] = {
        {"the current player, confirmed", {1, 2, 3}, 2, {Del(1), {Act::AnswerOk}, {Act::ClickOk}}, 1, "10100",
         "1 3 21 22 23 ", 1000},
        {"another player, confirmed with Enter", {1, 2, 3}, 2, {Del(2), {Act::Enter}, {Act::ClickOk}}, 2, "11000",
         "1 2 21 22 23 ", 2000},
        {"cancelled", {1, 2, 3}, 2, {Del(1), {Act::AnswerCancel}, {Act::ClickOk}}, 2, "11100",
         "1 2 3 21 22 23 ", 2000},
        {"escaped", {1, 2, 3}, 2, {Del(1), {Act::Escape}, {Act::ClickOk}}, 2, "11100", "1 2 3 21 22 23 ", 2000},
        {"the window closed during the question", {1, 2, 3}, 2, {Del(1), {Act::Quit}}, 2, "11100",
         "1 2 3 21 22 23 ", 2000},
        {"the last player", {1}, 1, {Del(0), {Act::AnswerOk}, {Act::ClickOk}}, 0, "00000", "21 ", 0},
        {"the loaded player while a free row is typed into, left empty", {1, 3}, 1,
         {Row(1), Del(0), {Act::AnswerOk}, {Act::ClickOk}}, 3, "00100", "3 21 23 ", 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartOver();
        MakePlayers(c.players, c.current);
        {
            ChangeProbe dialog(DialogStyle::Green);
            RunChange(dialog, c.acts);
            for (int r = 0; r < 5; ++r) {
                EXPECT_EQ(dialog.DeleteShown(r), c.used[r] == '1') << "row " << r;
                if (c.used[r] == '0') {
                    EXPECT_EQ(dialog.Text(r), NewPlayer()) << "row " << r;
                }
            }
        }
        EXPECT_EQ(game->currentSlot, c.currentAfter);
        EXPECT_EQ(Used(), c.used);
        EXPECT_EQ(Files(), c.files);
        EXPECT_EQ(game->statistics.gameStartTime, c.loadedStart);
        EXPECT_EQ(game->noPlayer, c.currentAfter == 0 ? 1 : 0);
        if (c.loadedStart) {
            EXPECT_FLOAT_EQ(SoundManager::Instance()->effectsVolume, 0.1f * (c.loadedStart / 1000));
        }

        // Everything read back from disk, as at the next start.
        game->currentSlot = -1;
        game->RefreshPlayers();
        EXPECT_EQ(Used(), c.used) << "after reading back";
        EXPECT_EQ(game->currentSlot, c.currentAfter) << "after reading back";
        EXPECT_EQ(game->statistics.gameStartTime, c.loadedStart) << "after reading back";
    }
}

// The first player's dialog: a nickname and OK or Enter make player 1 with a new village
// (stopped time runs again at normal speed); without a name OK does nothing; Cancel,
// Escape and a quit make nobody.
TEST_F(PlayerDialogsTest, TheFirstPlayerIsMadeOnlyByOkWithAName) {
    struct Case {
        const char* what;
        std::vector<Act> acts;
        int speedBefore;
        int result;
        int speedAfter;
    };
    const Case cases[] = {
        {"a name and Enter", {Typed("Ann"), {Act::Enter}}, 6, 0, 6},
        {"a name and OK", {Typed("Ann"), {Act::ClickOk}}, 3, 0, 3},
        {"a name and OK while time is stopped", {Typed("Ann"), {Act::ClickOk}}, 999 + 10, 0, 6},
        {"OK without a name, then Escape", {{Act::ClickOk}, {Act::Escape}}, 6, -1, 6},
        {"a name and Cancel", {Typed("Ann"), {Act::AnswerCancel}}, 999 + 6, -1, 999 + 6},
        {"a name and a quit", {Typed("Ann"), {Act::Quit}}, 6, -1, 6},
        {"a name, Escape, then Enter in the fade-out", {Typed("Ann"), {Act::EscapeThenEnter}}, 6, -1, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartOver();
        game->NewGame();
        game->gameSpeed = c.speedBefore;
        NewProbe dialog(DialogStyle::Green);
        std::vector<std::function<void()>> steps;
        for (const Act& a : c.acts) {
            steps.push_back([this, &dialog, a] {
                switch (a.kind) {
                    case Act::Type: Type(a.text); break;
                    case Act::Enter: PressKey(kEnterKey, 13); break;
                    case Act::Escape: PressKey(kEscapeKey, 27); break;
                    case Act::EscapeThenEnter:
                        PressKey(kEscapeKey, 27);
                        PressKey(kEnterKey, 13);
                        break;
                    case Act::ClickOk: ClickCenterOf(dialog.Ok()); break;
                    case Act::AnswerCancel: ClickCenterOf(dialog.Cancel()); break;
                    case Act::Quit: RequestQuit(); break;
                    default: break;
                }
            });
        }
        back.Script(steps);
        EXPECT_EQ(dialog.DoModal(&back, false), c.result);
        EXPECT_EQ(game->gameSpeed, c.speedAfter);
        if (c.result == 0) {
            EXPECT_EQ(Used(), "10000");
            EXPECT_EQ(game->currentSlot, 1);
            EXPECT_STREQ(game->playerName, "Ann");
            EXPECT_STREQ(game->playerNames[0], "Ann");
            EXPECT_EQ(Files(), "1 21 ");
        } else {
            EXPECT_EQ(Used(), "00000");
            EXPECT_EQ(game->currentSlot, 0);
            EXPECT_EQ(Files(), "");
        }
        // OK without a name kept the dialog open until the Escape 15 frames later.
        if (c.acts.size() == 2 && c.acts[0].kind == Act::ClickOk) {
            EXPECT_GE(back.frames, 12 + 15);
        }
    }
}

// Each save of the player dialogs that meets a full disk or a read-only folder (a player
// switch, a new player, a deletion) logs the file with the system's reason, and every file
// written before stays byte for byte as it was; a new player's file never appears.
TEST_F(PlayerDialogsTest, AFailedSaveIsLoggedAndLeavesTheEarlierFiles) {
    struct Fault {
        int code;
        const char* call;
    };
    const Fault faults[] = {{ENOSPC, "write"}, {ENOSPC, "fsync"}, {EACCES, "open"}, {EROFS, "open"}};
    struct Path {
        const char* what;
        std::vector<Act> acts;
        std::vector<int> failed;  // the slots whose saves fail (once each at least)
        int deleted;              // the slot whose file the path deletes, 0 none
    };
    const Path paths[] = {
        {"a player switch", {{Act::FailWrites}, Row(2), {Act::ClickOk}}, {0, 1}, 0},
        {"a new player", {{Act::FailWrites}, Row(1), Typed("Mia"), {Act::Enter}, {Act::ClickOk}}, {0, 1, 2}, 0},
        {"a deletion", {{Act::FailWrites}, Del(2), {Act::AnswerOk}, {Act::ClickOk}}, {0}, 3},
    };
    for (const Fault& f : faults) {
        for (const Path& p : paths) {
            SCOPED_TRACE(std::string(p.what) + ", " + f.call + ": " + std::strerror(f.code));
            StartOver();
            MakePlayers({1, 3}, 1);
            auto expected = SaveFiles();
            if (p.deleted) expected.erase(SaveFile(p.deleted));
            int before[26] = {};
            for (int slot : p.failed) before[slot] = FailureLines(slot, f.code);
            writeFault = [f](const char* call, const std::string&) { return std::strcmp(call, f.call) == 0 ? f.code : 0; };
            {
                ChangeProbe dialog(DialogStyle::Green);
                RunChange(dialog, p.acts);
            }
            kit::SetFileFault(nullptr);
            for (int slot : p.failed) EXPECT_GT(FailureLines(slot, f.code), before[slot]) << "slot " << slot;
            EXPECT_EQ(SaveFiles(), expected);
            for (int slot : {0, 1, 2, 3})
                EXPECT_FALSE(folder.Exists(SaveFile(slot) + ".tmp")) << "slot " << slot;
        }
    }
}

}  // namespace
