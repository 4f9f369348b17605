// SaveFailureTest.cpp: a village in progress played through the real program entry while
// the save files cannot be written (a full disk, a read-only folder): the periodic save says
// why in the village view's hint line and is tried again at the next period; the player's
// quit asks whether to quit anyway; a quit from outside asks nothing; the exit status tells
// a failed last save; and the earlier files are never touched.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/ScreenId.h"
#include "framework/InputDispatcher.h"
#include "framework/TextField.h"
#include "platform/System.h"
#include "platform/VideoBackend.h"
#include "screens/MessageDialog.h"
#include "tests/app/PlayedGame.h"
#include "tests/support/VillageInProgress.h"
#include "view/MainGameScreen.h"

namespace {

using kit::VirtualKey;

bool On(ScreenId id) {
    return GameState::Exists() && GameState::Instance()->currentScreen == static_cast<int>(id);
}

// The listener of that class the dispatcher holds (the active village view, an open
// question), or null.
template <typename T>
T* Listening() {
    if (!InputDispatcher::Exists()) return nullptr;
    for (ListenerNode* n = InputDispatcher::Instance()->Impl()->head; n; n = n->next)
        if (T* found = dynamic_cast<T*>(n->listener)) return found;
    return nullptr;
}

// The village view's hint line, read through the view's own member.
struct HintReader : MainGameScreen {
    static std::string Of(MainGameScreen& view) {
        TextField* MainGameScreen::*line = &HintReader::hintLine;
        char text[256] = {};
        (view.*line)->GetText(text, sizeof text);
        return text;
    }
};

std::string Hint() {
    MainGameScreen* view = Listening<MainGameScreen>();
    return view ? HintReader::Of(*view) : std::string("(no village view)");
}

class SaveFailureTest : public GameTestBase {
protected:
    SaveFailureTest() { WriteQuietVillageInProgress(); }
    ~SaveFailureTest() override { kit::SetFileFault(nullptr); }

    // From the first frame into the village view.
    void ToTheVillage() {
        game.Start();
        for (int i = 0; i < 30 && !On(ScreenId::Loading); ++i) game.Click(400, 300, 6);
        ASSERT_TRUE(game.Until([] { return On(ScreenId::MainGame) && Listening<MainGameScreen>(); }, 400))
            << "screen " << (GameState::Exists() ? GameState::Instance()->currentScreen : -1) << " running "
            << game.Running();
        game.Frames(10);
    }
    // Every save file write fails as a full disk or a read-only folder makes it.
    static void FailWrites(int code) {
        const char* call = code == ENOSPC ? "write" : "open";
        kit::SetFileFault([code, call](const char* at, const std::string&) {
            return std::strcmp(at, call) == 0 ? code : 0;
        });
    }
    std::map<std::string, std::vector<uint8_t>> SaveFiles() const {
        std::map<std::string, std::vector<uint8_t>> files;
        for (const char* name : {"Ondara0.brc", "Ondara1.brc", "Ondara21.brc", "Ondara1.brc.tmp", "Ondara0.brc.tmp"})
            if (folder.Exists(name)) files[name] = folder.ReadBytes(name);
        return files;
    }
    // The log holds the failure of that file with the system's reason.
    bool Logged(const std::string& file, int code) const {
        const std::string line = "Could not save " + folder.File(file) + ": " + std::strerror(code);
        return folder.ReadText("brcLog.txt").find(line) != std::string::npos;
    }
    // Asks the window to close and runs until the quit's question is up; false when the
    // game ended (or went on) without asking.
    bool CloseAndSeeTheQuestion() {
        game.Push(kit::VideoEvent{kit::VideoEventType::CloseRequest});
        return game.Until([] { return Listening<MessageDialog>() != nullptr; }, 30) && game.Running();
    }

    PlayedGame game{folder, time.clock};
};

// The ten-minute save meets a full disk, then a read-only folder: each time the village view
// shows the reason, and the next period, with room again, saves.
TEST_F(SaveFailureTest, APeriodicSaveThatFailsSaysWhyAndIsTriedAgain) {
    ToTheVillage();
    if (HasFatalFailure()) return;
    for (int code : {ENOSPC, EROFS}) {
        SCOPED_TRACE(std::strerror(code));
        const auto before = SaveFiles();
        FailWrites(code);
        time.clock.Advance(601);
        game.Frames(3);
        EXPECT_EQ(Hint(), std::string("The village could not be saved: ") + std::strerror(code));
        EXPECT_TRUE(Logged("Ondara1.brc", code));
        EXPECT_TRUE(Logged("Ondara0.brc", code));
        EXPECT_EQ(SaveFiles(), before);
        game.Shot(std::string("periodic-save-failed-") + (code == ENOSPC ? "full" : "read-only"));
        // Like every status text it goes after five seconds.
        for (int i = 0; i < 7; ++i) {
            time.clock.Advance(1);
            game.Frames(1);
        }
        EXPECT_EQ(Hint(), "");
    }
    kit::SetFileFault(nullptr);
    const int32_t playedBefore = SavedPlaySeconds(folder);
    time.clock.Advance(601);
    game.Frames(3);
    EXPECT_EQ(Hint(), "");
    EXPECT_GT(SavedPlaySeconds(folder), playedBefore);
    ASSERT_TRUE(game.Quit());
    EXPECT_EQ(game.ExitStatus(), 0);
}

// The player's quit with a save that fails asks; Cancel goes back to the village view with
// nothing lost and the earlier files as they were, so the player can make room and quit
// again, which then saves and ends with status 0.
TEST_F(SaveFailureTest, CancelAtTheQuitsQuestionGoesBackToTheVillage) {
    ToTheVillage();
    if (HasFatalFailure()) return;
    const auto before = SaveFiles();
    const int population = GameState::Instance()->Population();
    FailWrites(ENOSPC);
    ASSERT_TRUE(CloseAndSeeTheQuestion());
    game.Frames(20);
    game.Shot("quit-question");
    EXPECT_TRUE(Logged("Ondara1.brc", ENOSPC));
    game.Key(VirtualKey::Escape, 20);
    ASSERT_TRUE(game.Running());
    EXPECT_TRUE(On(ScreenId::MainGame));
    EXPECT_EQ(Listening<MessageDialog>(), nullptr);
    EXPECT_EQ(GameState::Instance()->Population(), population);
    EXPECT_EQ(SaveFiles(), before);
    // Room again: the next quit saves and asks nothing.
    kit::SetFileFault(nullptr);
    for (int i = 0; i < 3; ++i) {
        time.clock.Advance(1);
        game.Frames(10);
    }
    ASSERT_TRUE(game.Quit());
    EXPECT_EQ(game.ExitStatus(), 0);
    EXPECT_GT(SavedPlaySeconds(folder), 0);
}

// Every other way out of the question ends the program, with status 1, the earlier files
// untouched: OK (Enter), a second close request, a signal while it asks; a quit by a signal
// (the window's quit event) never asks at all.
struct QuitCase {
    const char* what;
    bool closeFirst;  // the window's close box first, which asks
    kit::VideoEventType then;
    int key;
};
const QuitCase kQuitCases[] = {
    {"OK", true, kit::VideoEventType::None, VirtualKey::Return},
    {"a second close request", true, kit::VideoEventType::CloseRequest, 0},
    {"a signal while it asks", true, kit::VideoEventType::Quit, 0},
    {"a signal", false, kit::VideoEventType::Quit, 0},
};

class QuitWithAFailedSaveTest : public SaveFailureTest, public ::testing::WithParamInterface<int> {};

TEST_P(QuitWithAFailedSaveTest, EndsWithStatusOne) {
    const QuitCase& c = kQuitCases[GetParam()];
    SCOPED_TRACE(c.what);
    ToTheVillage();
    if (HasFatalFailure()) return;
    const auto before = SaveFiles();
    FailWrites(EACCES);
    if (c.closeFirst) {
        ASSERT_TRUE(CloseAndSeeTheQuestion());
        game.Frames(20);
    }
    if (c.key != 0) game.Key(c.key, 1);
    if (c.then != kit::VideoEventType::None) game.Push(kit::VideoEvent{c.then});
    bool asked = false;
    ASSERT_TRUE(game.Until(
        [&] {
            if (!c.closeFirst && Listening<MessageDialog>()) asked = true;
            return !game.Running();
        },
        100));
    EXPECT_FALSE(asked);
    EXPECT_EQ(game.ExitStatus(), 1);
    EXPECT_TRUE(Logged("Ondara1.brc", EACCES));
    EXPECT_EQ(SaveFiles(), before);
}

INSTANTIATE_TEST_SUITE_P(Ways, QuitWithAFailedSaveTest, ::testing::Range(0, 4));

}  // namespace
