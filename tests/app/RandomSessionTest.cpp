// RandomSessionTest.cpp: the real program fed seeded random input (presses, drags,
// releases, keys, characters, focus changes, minimising, the close box) across every
// screen and dialog it reaches, with the clock jumping ahead now and then. The game is
// started again whenever it ends; each time every save must load, and the current
// player's village must hold what the game held when it ended.
//   KORUBI_SEED=n repeats a run; KORUBI_LONG=1 runs a million frames.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "platform/RandomGenerator.h"
#include "platform/System.h"
#include "platform/VideoBackend.h"
#include "tests/app/PlayedGame.h"
#include "tests/support/GameSingletons.h"

namespace {

using kit::VideoEventType;
using kit::VirtualKey;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
constexpr int64_t kFrames = 3000;
#else
constexpr int64_t kFrames = 20000;
#endif
constexpr int64_t kLongFrames = 1000000;

// Points worth pressing more often than chance would: the menu, the village panel, the
// information screens' Done and Statistics, the dialogs' usual OK and Cancel places.
constexpr int kHotSpots[][2] = {
    {211, 205}, {211, 255}, {211, 305}, {211, 355}, {211, 405}, {560, 65},  {120, 418},
    {75, 465},  {110, 505}, {110, 570}, {735, 500}, {65, 578},  {190, 578}, {400, 363},
    {400, 334}, {400, 442}, {400, 371}, {303, 329}, {470, 572}, {270, 572}, {400, 475},
    {400, 495}, {355, 157}, {160, 105}, {400, 300}, {644, 403}, {400, 240}, {550, 190},
};
constexpr int kKeys[] = {VirtualKey::Escape, VirtualKey::Return, VirtualKey::Space, VirtualKey::Back,
                         VirtualKey::Tab,    VirtualKey::Left,   VirtualKey::Right, VirtualKey::Up,
                         VirtualKey::Down,   VirtualKey::F1,     'D',               'M',
                         'P',                'T',                'A'};

// What the game held when it ended, to be found again in its files.
struct Held {
    int slot = 0;
    std::string name;
    int32_t food = 0;
    uint32_t techPoints = 0;
    int population = 0;
    bool used = false;    // the slot holds a player
    bool loaded = false;  // the villages have been loaded (after the splash)
};

class RandomSessionTest : public GameTestBase {
protected:
    PlayedGame game{folder, time.clock};
    std::mt19937 rng;

    int Roll(int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); }

    void PushMouse(VideoEventType type, int x, int y) { game.window.PushMouse(type, x, y); }
    void PushKey(int key) {
        game.window.PushKey(VideoEventType::KeyDown, key);
        if (key == VirtualKey::Back || key == VirtualKey::Tab || key == VirtualKey::Return ||
            key == VirtualKey::Escape)
            game.window.PushChar(key);
        if (key == VirtualKey::Space) game.window.PushChar(' ');
        if (key >= 'A' && key <= 'Z') game.window.PushChar(key + 'a' - 'A');
        game.window.PushKey(VideoEventType::KeyUp, key);
    }

    // Queues the input of one frame.
    void RandomInput(int& dragFrames, int& minimisedFrames) {
        if (minimisedFrames > 0) {
            if (--minimisedFrames == 0) game.window.Push(VideoEventType::Restored);
            return;
        }
        if (dragFrames > 0) {
            const int x = Roll(820) - 10, y = Roll(620) - 10;
            PushMouse(VideoEventType::MouseMove, x, y);
            if (--dragFrames == 0) PushMouse(VideoEventType::MouseUp, x, y);
            return;
        }
        const int pick = Roll(100);
        if (pick < 30) return;  // a frame without input
        if (pick < 50) {
            const auto& spot = kHotSpots[Roll(static_cast<int>(std::size(kHotSpots)))];
            const int x = spot[0] + Roll(9) - 4, y = spot[1] + Roll(9) - 4;
            PushMouse(VideoEventType::MouseMove, x, y);
            PushMouse(VideoEventType::MouseDown, x, y);
            PushMouse(VideoEventType::MouseUp, x, y);
        } else if (pick < 62) {
            const int x = Roll(800), y = Roll(600);
            PushMouse(VideoEventType::MouseMove, x, y);
            PushMouse(VideoEventType::MouseDown, x, y);
            if (Roll(2)) PushMouse(VideoEventType::MouseUp, x, y);
        } else if (pick < 70) {
            const int x = Roll(800), y = Roll(600);
            PushMouse(VideoEventType::MouseMove, x, y);
            PushMouse(VideoEventType::MouseDown, x, y);
            dragFrames = 1 + Roll(30);
        } else if (pick < 80) {
            PushMouse(VideoEventType::MouseMove, Roll(820) - 10, Roll(620) - 10);
        } else if (pick < 88) {
            PushKey(kKeys[Roll(static_cast<int>(std::size(kKeys)))]);
        } else if (pick < 94) {
            game.window.PushChar(32 + Roll(224));
        } else if (pick < 96) {
            game.window.Push(Roll(2) ? VideoEventType::FocusLost : VideoEventType::FocusGained);
        } else if (pick < 97) {
            game.window.Push(VideoEventType::Minimized);
            minimisedFrames = 1 + Roll(20);
        } else if (pick < 99) {
            PushMouse(VideoEventType::MouseUp, Roll(800), Roll(600));
        } else {
            // Now and then the clock jumps ahead, up to a day.
            time.clock.Advance(Roll(86400));
        }
    }

    Held Hold() const {
        Held held;
        if (!GameState::Exists()) return held;
        GameState* gs = GameState::Instance();
        held.slot = gs->currentSlot;
        held.name = gs->playerName;
        held.food = gs->food;
        held.techPoints = gs->techPoints;
        held.population = gs->villagerManager ? gs->Population() : 0;
        held.used = held.slot >= 1 && held.slot <= 5 && gs->slotUsed[held.slot - 1];
        held.loaded = gs->villagerManager != nullptr;
        return held;
    }

    // Every save file loads; the current player's holds what the game held; the files
    // are the same when written again from what was loaded.
    void CheckSaves(const Held& held) {
        GameState* gs = GameState::Create();
        EXPECT_TRUE(gs->Load(0));
        for (int slot : {1, 2, 3, 4, 5, 21, 22, 23, 24, 25}) {
            const std::string name = "Ondara" + std::to_string(slot) + ".brc";
            if (!folder.Exists(name)) continue;
            SCOPED_TRACE(name);
            const std::vector<uint8_t> bytes = folder.ReadBytes(name);
            ASSERT_TRUE(gs->Load(slot));
            // Ended during the splash or the loading, or while a new name was being typed,
            // the game writes no village: the file holds an earlier state.
            if (slot == held.slot && held.loaded && held.used) {
                EXPECT_EQ(gs->playerName, held.name);
                EXPECT_EQ(gs->food, held.food);
                EXPECT_EQ(gs->techPoints, held.techPoints);
                EXPECT_EQ(gs->Population(), held.population);
            }
            // A deleted player's backup stays on disk, but is no longer written.
            const int profile = slot > 20 ? slot - 20 : slot;
            if (!gs->slotUsed[profile - 1]) continue;
            kit::RemoveFile(folder.File(name));
            ASSERT_TRUE(gs->Save(slot));
            const std::vector<uint8_t> again = folder.ReadBytes(name);
            size_t at = 0;
            while (at < again.size() && at < bytes.size() && again[at] == bytes[at]) ++at;
            EXPECT_EQ(again.size(), bytes.size());
            EXPECT_EQ(at, bytes.size()) << "first difference at byte " << at;
        }
        // Loading a village builds the island's singletons: they go with the game state,
        // as at the game's own shutdown, so the next start makes them afresh.
        DestroyGameSingletons();
    }
};

TEST_F(RandomSessionTest, SeededRandomInputAcrossTheWholeGame) {
    const char* seedText = std::getenv("KORUBI_SEED");
    const char* longRun = std::getenv("KORUBI_LONG");
    const bool isLong = longRun && std::strcmp(longRun, "1") == 0;
    const uint32_t seed = seedText ? static_cast<uint32_t>(std::strtoul(seedText, nullptr, 10))
                                   : isLong ? std::random_device{}() : 20261219u;
    const int64_t frames = isLong ? kLongFrames : kFrames;
    std::printf("random session: seed %u, %lld frames (KORUBI_SEED=%u repeats it)\n", seed,
                static_cast<long long>(frames), seed);
    SCOPED_TRACE("KORUBI_SEED=" + std::to_string(seed));
    rng.seed(seed);
    kit::RandomGenerator::Seed(seed);

    int dragFrames = 0, minimisedFrames = 0, starts = 0;
    std::map<int, int64_t> framesOnScreen;
    Held held;
    for (int64_t frame = 0; frame < frames; ++frame) {
        if (!game.Running()) {
            if (starts > 0) {
                CheckSaves(held);
                if (HasFatalFailure()) return;
            }
            game.window.events.clear();
            dragFrames = minimisedFrames = 0;
            game.Start();
            ++starts;
        }
        // A rare close box, on a frame of its own, ends the game; it starts again next frame.
        if (Roll(4000) == 0)
            game.window.Push(VideoEventType::CloseRequest);
        else
            RandomInput(dragFrames, minimisedFrames);
        if (frame % 30 == 0) time.clock.Advance(1);
        held = Hold();
        if (GameState::Exists()) ++framesOnScreen[GameState::Instance()->currentScreen];
        game.Frames(1);
        if (HasFatalFailure()) return;
    }
    held = Hold();
    ASSERT_TRUE(game.Quit());
    CheckSaves(held);
    std::printf("random session: %d starts; frames by screen:", starts);
    for (const auto& [screen, count] : framesOnScreen) std::printf(" %d:%lld", screen, static_cast<long long>(count));
    std::printf("\n");

    // With the default seed the input gets past the menu into the village and the screens
    // behind it, in both builds; another seed may wander elsewhere.
    if (seedText || isLong) return;
    const ScreenId reached[] = {ScreenId::MainGame,     ScreenId::MainMenu, ScreenId::OverviewMap,
                                ScreenId::Technologies, ScreenId::Puzzles,  ScreenId::Help,
                                ScreenId::Intro,        ScreenId::IntroQuestion};
    for (ScreenId screen : reached)
        EXPECT_GT(framesOnScreen[static_cast<int>(screen)], 0) << "screen " << static_cast<int>(screen) << " never shown";
}

}  // namespace
