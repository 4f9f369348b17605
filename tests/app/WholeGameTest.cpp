// WholeGameTest.cpp: the whole game played through the real program entry with input
// events only, stage by stage, checking the state and the files after each stage and
// taking a picture of it ($KORUBI_TEST_SHOTS keeps them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/GameState.h"
#include "core/ScreenId.h"
#include "framework/InputDispatcher.h"
#include "island/VillagerManager.h"
#include "platform/VideoBackend.h"
#include "screens/MainMenuScreen.h"
#include "tests/app/PlayedGame.h"
#include "tests/support/BackBufferSearch.h"
#include "tests/support/ReadabilityMeter.h"
#include "view/GraveDialog.h"

namespace {

using kit::VirtualKey;

int Current() { return GameState::Instance()->currentScreen; }
bool On(ScreenId id) { return GameState::Exists() && Current() == static_cast<int>(id); }

constexpr uint16_t kLabelGreen = 0x07E0;  // the menu's player label, (0, 255, 0)
constexpr uint16_t kBoxGreen = 0x1a24;    // inside a green tip or message box

class WholeGameTest : public GameTestBase {
protected:
    PlayedGame game{folder, time.clock};

    // Clicks at a point until the screen id is current (a page that fades in takes its
    // click only once it stands).
    bool ClickUntil(int x, int y, ScreenId id, int tries = 20) {
        for (int i = 0; i < tries && !On(id); ++i) game.Click(x, y, 6);
        return On(id);
    }
    bool Reach(ScreenId id, int frames = 300) {
        return game.Until([id] { return On(id); }, frames);
    }
    // Lets the wall clock run on by seconds, a frame at a time.
    void Seconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            time.clock.Advance(1);
            game.Frames(1);
        }
    }

    // The cave's work done, the camera and villager 0 beside it: the villager carried in
    // (a picture of the moment before when named), the ending watched and pictured, and
    // from the village it leads back to, Escape to the menu.
    void PlayTheEndingToTheMenu(const char* shotBefore, const char* shotOfTheEnding) {
        GameState* gs = GameState::Instance();
        gs->projects[ProjectId::Cave].done = 1;
        gs->cameraX = 800;
        gs->cameraY = 0;
        gs->villagerManager->At(0).x = 1050;
        gs->villagerManager->At(0).y = 280;
        game.Frames(2);
        if (shotBefore) game.Shot(shotBefore);
        DragVillager(0, 1080, 120);
        ASSERT_TRUE(Reach(ScreenId::GameWon, 30));
        game.Frames(60);
        game.Shot(shotOfTheEnding);
        ASSERT_TRUE(ClickUntil(400, 300, ScreenId::MainGame, 40));
        game.Frames(20);
        game.Key(VirtualKey::Escape, 10);
        ASSERT_TRUE(Reach(ScreenId::MainMenu, 10));
    }

    // Carries the villager in slot from its sprite's middle to a point of the island
    // (island pixels), following the camera while it scrolls.
    void DragVillager(int slot, int worldX, int worldY, int steps = 8) {
        GameState* gs = GameState::Instance();
        const Villager& v = gs->villagerManager->At(slot);
        const int fromX = v.x - gs->cameraX + 20, fromY = v.y - gs->cameraY + 30;
        game.Press(fromX, fromY);
        for (int i = 1; i <= steps; ++i) {
            const int toX = worldX - gs->cameraX, toY = worldY - gs->cameraY;
            game.Move(fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
        }
        game.Release(worldX - gs->cameraX, worldY - gs->cameraY);
        game.Frames(2);
    }

    // From the first frame to the main menu: the splash pictures clicked away, loading.
    void ToTheMenu() {
        game.Start();
        Seconds(3);  // a player looks at the first picture for a while
        ASSERT_TRUE(ClickUntil(400, 300, ScreenId::Loading));
        const bool menu = Reach(ScreenId::MainMenu);
        if (!menu) game.Shot("no-menu");
        ASSERT_TRUE(menu) << "screen " << Current();
        game.Frames(20);
    }

    // Play, a nickname, both story pages, No: the village view with its welcome box
    // answered.
    void NewVillage(const std::string& name, const std::string& shots = "") {
        game.Click(211, 205, 10);
        game.Shot(shots + "02-nickname");
        game.Type(name);
        game.Key(VirtualKey::Return, 10);
        ASSERT_TRUE(Reach(ScreenId::Intro, 100));
        Seconds(2);
        game.Frames(60);
        game.Shot(shots + "03-story-1");
        ASSERT_TRUE(ClickUntil(400, 300, ScreenId::IntroQuestion));
        game.Frames(60);
        game.Shot(shots + "04-story-2");
        ASSERT_TRUE(ClickUntil(470, 572, ScreenId::MainGame));
        game.Frames(60);
        game.Shot(shots + "05-welcome");
        ASSERT_TRUE(AnswerBox());  // the welcome box
    }

    // Clicks the OK of the green box shown in the middle of the window: its button sits
    // just above the bottom of the box's inside, the longest run of the box's green down
    // the column at x 300. False when no box is shown.
    bool AnswerBox() {
        const kit::Surface16& buffer = game.window.backBuffer;
        int best = 0, bestBottom = 0, run = 0;
        for (int y = 100; y < 560; ++y) {
            run = buffer.At(300, y) == kBoxGreen ? run + 1 : 0;
            if (run > best) {
                best = run;
                bestBottom = y + 1;
            }
        }
        if (best < 60) return false;
        game.Click(400, bestBottom - 21, 10);
        return true;
    }

    int Alive() const {
        const VillagerManager& vm = *GameState::Instance()->villagerManager;
        int count = 0;
        for (int s = 0; s < kVillagerSlots; ++s)
            if (vm.At(s).exists && vm.At(s).health > 0) ++count;
        return count;
    }
};

TEST_F(WholeGameTest, AVillageFromTheFirstStartToASecondDay) {
    ToTheMenu();
    if (HasFatalFailure()) return;
    game.Shot("01-menu");
    EXPECT_TRUE(folder.Exists("Ondara0.brc"));
    EXPECT_TRUE(GameState::Instance()->noPlayer);
    EXPECT_NE(game.sound.PlayingMusic(), "");  // the generated music under the menu

    NewVillage("Ayla");
    if (HasFatalFailure()) return;
    GameState* gs = GameState::Instance();
    EXPECT_STREQ(gs->playerName, "Ayla");
    EXPECT_EQ(gs->currentSlot, 1);
    ASSERT_EQ(Alive(), 6);
    VillagerManager& vm = *gs->villagerManager;

    // The map dragged on open ground: the camera follows the pointer back.
    const int cameraX = gs->cameraX, cameraY = gs->cameraY;
    game.Drag(700, 250, 750, 450);
    EXPECT_EQ(gs->cameraX, cameraX - 50);
    EXPECT_EQ(gs->cameraY, cameraY - 200);
    game.Shot("06-map-dragged");

    // One villager onto the berry bushes, another onto a third.
    DragVillager(0, 700, 400);
    EXPECT_STREQ(vm.At(0).statusText, "Foraging");
    game.Shot("07-foraging");
    DragVillager(1, vm.At(2).x + 30, vm.At(2).y + 5);
    EXPECT_TRUE(std::strcmp(vm.At(1).statusText, "Embracing") == 0 ||
                std::strcmp(vm.At(1).statusText, "Healing") == 0)
        << vm.At(1).statusText;
    game.Shot("08-courting");

    // Space pauses and resumes.
    const int32_t speed = gs->gameSpeed;
    game.Type(" ");
    EXPECT_GE(gs->gameSpeed, 999);
    game.Shot("09-paused");
    game.Type(" ");
    EXPECT_EQ(gs->gameSpeed, speed);

    // Technologies: the points allow Farming's second level.
    gs->techPoints = 6500;  // a village that has earned them
    game.Type("t");
    ASSERT_TRUE(Reach(ScreenId::Technologies, 10));
    game.Frames(40);
    const int farming = gs->technologyLevels[Technology::Farming].level;
    game.Click(355, 157, 10);
    EXPECT_EQ(gs->technologyLevels[Technology::Farming].level, farming + 1);
    EXPECT_EQ(gs->techPoints, 500u);
    game.Shot("10-technologies");
    game.Key(VirtualKey::Escape, 10);
    ASSERT_TRUE(On(ScreenId::MainGame));

    // Puzzles: a solved cell shows its story, an unsolved one says so; the statistics.
    game.Type("p");
    ASSERT_TRUE(Reach(ScreenId::Puzzles, 10));
    game.Frames(40);
    game.Shot("11-puzzles");
    game.Click(160, 105, 10);
    game.Shot("12-puzzle-unsolved");
    EXPECT_TRUE(AnswerBox());
    EXPECT_FALSE(AnswerBox());
    game.Click(190, 578, 20);
    game.Shot("13-statistics");
    game.Key(VirtualKey::Return, 10);
    EXPECT_TRUE(On(ScreenId::Puzzles));
    game.Key(VirtualKey::Escape, 10);
    ASSERT_TRUE(On(ScreenId::MainGame));

    // Detail: the selected villager renamed.
    const Villager& pick = vm.At(3);
    game.Click(pick.x - gs->cameraX + 20, pick.y - gs->cameraY + 30, 4);
    const int selected = gs->selectedVillager;
    ASSERT_GE(selected, 0);
    game.Type("d");
    ASSERT_TRUE(Reach(ScreenId::VillagerDetail, 10));
    game.Frames(40);
    for (int i = 0; i < 12; ++i) game.Key(VirtualKey::Back, 0);
    game.Type("Kiri");
    game.Shot("14-detail-renamed");
    game.Key(VirtualKey::Escape, 10);
    ASSERT_TRUE(On(ScreenId::MainGame));
    EXPECT_STREQ(vm.At(selected).name, "Kiri");
    game.Frames(10);
    game.Shot("15-view-renamed");

    // The overview map: a click zooms back into the view there.
    game.Type("m");
    ASSERT_TRUE(Reach(ScreenId::OverviewMap, 10));
    game.Frames(40);
    game.Shot("16-overview");
    const int beforeX = gs->cameraX;
    game.Click(400, 300, 60);
    EXPECT_TRUE(On(ScreenId::MainGame));
    EXPECT_NE(gs->cameraX, beforeX);
    game.Shot("17-zoomed-in");

    // The menu and its options: double speed.
    game.Key(VirtualKey::Escape, 10);
    ASSERT_TRUE(Reach(ScreenId::MainMenu, 10));
    game.Frames(20);
    game.Click(211, 305, 20);
    game.Click(644, 403, 4);  // 2X Speed
    game.Shot("18-options");
    game.Click(400, 495, 20);  // Done
    EXPECT_EQ(gs->gameSpeed, static_cast<int32_t>(GameSpeed::Double));
    EXPECT_TRUE(On(ScreenId::MainMenu));

    // Back in the village ten minutes go by: the autosave writes the village and its
    // backup; Quit from the menu writes the settings and the village again.
    game.Click(211, 205, 10);
    ASSERT_TRUE(Reach(ScreenId::MainGame, 30));
    Seconds(610);
    game.Shot("19-ten-minutes");
    EXPECT_TRUE(folder.Exists("Ondara21.brc"));
    game.Key(VirtualKey::Escape, 10);
    ASSERT_TRUE(Reach(ScreenId::MainMenu, 10));
    gs->food = 5000;  // the stores a working village has laid in
    const int32_t food = gs->food;
    int32_t ages[kVillagerSlots] = {};
    for (int s = 0; s < kVillagerSlots; ++s) ages[s] = vm.At(s).age;
    game.Click(211, 405, 10);
    ASSERT_TRUE(game.Until([&] { return !game.Running(); }, 100));
    for (const char* file : {"Ondara0.brc", "Ondara1.brc", "Ondara21.brc"}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(folder.Exists(file));
    }
    EXPECT_EQ(folder.ReadBytes("Ondara1.brc").size(), 43840u);
    EXPECT_FALSE(folder.Exists("Ondara2.brc"));
    EXPECT_FALSE(GameState::Exists());

    // Ten hours later the game starts again, catches the village up and goes on in it.
    time.clock.Advance(10 * 3600);
    game.Start();
    Seconds(3);
    ASSERT_TRUE(ClickUntil(400, 300, ScreenId::Loading));
    ASSERT_TRUE(Reach(ScreenId::MainGame));
    game.Frames(30);
    game.Shot("20-second-start");
    gs = GameState::Instance();
    // The island event that has come meanwhile: its first answer.
    game.Click(400, 371, 30);
    game.Shot("21-event-answered");
    game.Click(400, 442, 30);
    EXPECT_GE(gs->statistics.eventsSeen, 1);
    game.Shot("21b-after-the-event");
    int boxes = 0;
    while (boxes < 6 && AnswerBox()) ++boxes;
    EXPECT_GE(boxes, 1);  // the news of the hut built meanwhile
    EXPECT_LT(boxes, 6);
    game.Key(VirtualKey::Escape, 10);
    ASSERT_TRUE(Reach(ScreenId::MainMenu, 10));
    game.Frames(20);
    game.Shot("22-menu-player");
    EXPECT_STREQ(gs->playerName, "Ayla");
    EXPECT_FALSE(FindColor(kLabelGreen, Rect(400, 0, 700, 40)).Empty());  // "Player: Ayla"
    EXPECT_NE(gs->food, food);
    EXPECT_GT(Alive(), 0);
    const std::string log = folder.ReadText("brcLog.txt");
    EXPECT_NE(log.find("crops grew!"), std::string::npos);
    EXPECT_NE(log.find("Current food available to eat"), std::string::npos);
    int grown = 0;
    for (int s = 0; s < kVillagerSlots; ++s)
        if (gs->villagerManager->At(s).exists && gs->villagerManager->At(s).age > ages[s]) ++grown;
    EXPECT_GT(grown, 0);

    // Change Player: a second player made, the first chosen again, the second deleted.
    game.Click(560, 65, 20);
    game.Shot("23-change-player");
    game.Click(400, 240, 4);
    game.Type("Bo");
    game.Move(700, 560);  // the hand off the typed name
    game.Shot("24-second-player");
    // A click on the first row ends the typing (the new player is made and saved) and
    // switches back to the first player.
    game.Click(400, 190, 4);
    EXPECT_TRUE(gs->slotUsed[1]);
    EXPECT_STREQ(gs->playerNames[1], "Bo");
    EXPECT_TRUE(folder.Exists("Ondara2.brc"));
    EXPECT_EQ(gs->currentSlot, 1);
    EXPECT_STREQ(gs->playerName, "Ayla");
    game.Click(550, 240, 10);
    game.Shot("25-delete-question");
    game.Click(303, 329, 10);  // OK
    EXPECT_FALSE(gs->slotUsed[1]);
    EXPECT_FALSE(folder.Exists("Ondara2.brc"));
    EXPECT_EQ(gs->currentSlot, 1);
    game.Shot("26-second-deleted");
    game.Click(400, 475, 10);
    EXPECT_TRUE(On(ScreenId::MainMenu));
    EXPECT_STREQ(gs->playerName, "Ayla");
    game.Shot("27-menu");
}

// A village whose cave has been opened: a villager carried to the cave ends the game; the
// ending leads back to the village, and from there the menu is one key away.
TEST_F(WholeGameTest, TheOpenedCaveEndsTheGame) {
    ToTheMenu();
    if (HasFatalFailure()) return;
    NewVillage("Ayla", "cave-");
    if (HasFatalFailure()) return;
    PlayTheEndingToTheMenu("30-before-the-cave", "31-ending");
    if (HasFatalFailure()) return;
    game.Frames(20);
    game.Shot("32-menu-after-the-ending");
    game.Click(211, 405, 10);
    ASSERT_TRUE(game.Until([&] { return !game.Running(); }, 100));
    EXPECT_TRUE(folder.Exists("Ondara1.brc"));
}

// The played game's walks that the readability run shares with the stages above.
class ReadabilityRunTest : public WholeGameTest {
protected:
    // From the menu: Quit, hours go by, the game started again up to its loading screen.
    void QuitAndStartAgain(int hours) {
        game.Click(211, 405, 10);
        ASSERT_TRUE(game.Until([&] { return !game.Running(); }, 100));
        time.clock.Advance(hours * 3600);
        game.Start();
        Seconds(3);
        ASSERT_TRUE(ClickUntil(400, 300, ScreenId::Loading));
    }
};

// The main menu while it is current: the screen among the dispatcher's listeners.
MainMenuScreen* ShownMenu() {
    for (ListenerNode* node = InputDispatcher::Instance()->Impl()->head; node; node = node->next)
        if (auto* menu = dynamic_cast<MainMenuScreen*>(node->listener); menu && !node->removed) return menu;
    return nullptr;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
constexpr int kCloudRowStep = 6;  // every sixth height: the pixels' checks are the point there
#else
constexpr int kCloudRowStep = 1;
#endif

// Every text of every screen the game is played through, measured against what lies
// under its glyphs just before it is drawn: at each picture the run takes, two more
// frames are measured. On the menu with a player the clouds are then put at every
// position that brings them behind a caption. The table of each stage's lowest text is
// printed.
TEST_F(ReadabilityRunTest, EveryTextReadsOverWhatIsBehindIt) {
    ReadabilityMeter meter;
    game.onShot = [&](const std::string& stage) {
        meter.Arm(stage);
        game.Frames(1);
        meter.NextFrame();
        game.Frames(1);
        meter.Disarm();
    };
    ToTheMenu();
    if (HasFatalFailure()) return;
    game.Shot("r01-menu");
    game.Move(211, 205);
    game.Shot("r01-menu-play-hovered");
    NewVillage("Ayla", "r");  // the nickname, both story pages, the welcome box
    if (HasFatalFailure()) return;
    GameState* gs = GameState::Instance();
    VillagerManager& vm = *gs->villagerManager;

    // The village view: a villager selected and carried to the blocked well (the
    // hint line tells what it could do there), the pause notice, a tip from the mask.
    game.Click(vm.At(0).x - gs->cameraX + 20, vm.At(0).y - gs->cameraY + 30, 4);
    game.Shot("r06-view-selected");
    const int fromX = vm.At(0).x - gs->cameraX + 20, fromY = vm.At(0).y - gs->cameraY + 30;
    game.Press(fromX, fromY);
    for (int i = 1; i <= 8; ++i)
        game.Move(fromX + (1060 - gs->cameraX - fromX) * i / 8, fromY + (560 - gs->cameraY - fromY) * i / 8);
    game.Shot("r07-view-hint");
    game.Release(1060 - gs->cameraX, 560 - gs->cameraY);
    game.Frames(4);
    game.Type(" ");
    game.Shot("r08-view-paused");
    game.Type(" ");
    game.Click(196, 540, 10);
    game.Shot("r09-view-tip");
    AnswerBox();
    game.Frames(10);

    // The information screens and their dialogs.
    gs->techPoints = 6500;
    game.Type("t");
    ASSERT_TRUE(Reach(ScreenId::Technologies, 10));
    game.Frames(40);
    game.Shot("r10-technologies");
    game.Move(195, 150);
    game.Frames(4);
    game.Shot("r10-technologies-cost");
    game.Key(VirtualKey::Escape, 10);
    game.Type("p");
    ASSERT_TRUE(Reach(ScreenId::Puzzles, 10));
    game.Frames(40);
    game.Shot("r11-puzzles");
    game.Click(160, 105, 10);
    game.Shot("r12-puzzle-box");
    AnswerBox();
    game.Click(190, 578, 20);
    game.Shot("r13-statistics");
    game.Key(VirtualKey::Return, 10);
    game.Key(VirtualKey::Escape, 10);
    ASSERT_TRUE(On(ScreenId::MainGame));
    game.Click(vm.At(3).x - gs->cameraX + 20, vm.At(3).y - gs->cameraY + 30, 4);
    game.Type("d");
    ASSERT_TRUE(Reach(ScreenId::VillagerDetail, 10));
    game.Frames(40);
    game.Shot("r14-detail");
    game.Key(VirtualKey::Escape, 10);
    game.Type("m");
    ASSERT_TRUE(Reach(ScreenId::OverviewMap, 10));
    game.Frames(40);
    game.Shot("r16-overview");
    game.Key(VirtualKey::Escape, 10);

    // The menu with a player, its dialogs and the help pages.
    if (!On(ScreenId::MainMenu)) game.Key(VirtualKey::Escape, 10);
    ASSERT_TRUE(Reach(ScreenId::MainMenu, 10));
    game.Frames(20);
    game.Move(700, 560);
    game.Shot("r22-menu-player");
    game.Click(211, 305, 20);
    game.Shot("r18-options");
    game.Click(400, 495, 20);
    game.Click(211, 255, 20);
    game.Shot("r18-start-over-question");
    game.Key(VirtualKey::Escape, 10);
    ASSERT_TRUE(On(ScreenId::MainMenu));
    game.Click(211, 355, 10);
    ASSERT_TRUE(Reach(ScreenId::Help, 10));
    game.Frames(10);
    game.Shot("r19-help");
    game.Click(438, 579, 10);
    game.Shot("r19-help-page-2");
    game.Click(198, 578, 10);
    game.Shot("r19-credits");
    game.Click(65, 578, 10);
    ASSERT_TRUE(Reach(ScreenId::MainMenu, 10));
    game.Click(560, 65, 20);
    game.Shot("r23-change-player");
    game.Click(400, 240, 4);
    game.Type("Bo");
    game.Move(700, 560);
    game.Shot("r24-second-player");
    game.Click(400, 190, 4);
    game.Click(550, 240, 10);
    game.Shot("r25-delete-question");
    game.Click(303, 329, 10);
    game.Click(400, 475, 10);
    ASSERT_TRUE(On(ScreenId::MainMenu));

    // The clouds behind the captions: the front ones through every point of their band
    // that puts them behind Change Player or the player label, the middle and back ones
    // through every point behind the buttons, each at every height of its layer. The
    // update's drift comes before the draw, so each is placed half a pixel off.
    game.Move(700, 560);
    game.Frames(2);
    MainMenuScreen* menu = ShownMenu();
    ASSERT_NE(menu, nullptr);
    const auto place = [menu](int slot, int x, int y) {
        menu->PlaceCloud(slot, static_cast<float>(x) + (x < 0 ? -0.5f : 0.5f), y);
    };
    int measured = 0, misplaced = 0;
    meter.Arm("menu: every cloud position");
    for (int row = 0; row < 60; row += kCloudRowStep)
        for (int step = 0; step <= 624 - 227; ++step) {
            place(MainMenuScreen::Front1, 227 + step, 10 + row % 50);
            place(MainMenuScreen::Middle1, -60 + step, 100 + row);
            place(MainMenuScreen::Back1, -60 + step, 150 + row);
            for (int slot : {MainMenuScreen::Front2, MainMenuScreen::Middle2, MainMenuScreen::Back2})
                place(slot, -400, 150);
            meter.NextFrame();
            game.Frames(1);
            ++measured;
            if (static_cast<int>(menu->CloudAt(MainMenuScreen::Front1).x) != 227 + step) ++misplaced;
        }
    meter.Disarm();
    EXPECT_EQ(misplaced, 0) << "of " << measured;
    for (const char* caption : {"Change Player", "Player: Ayla", "Play", "Start Over"}) {
        const ReadabilityMeter::Reading* low = meter.Lowest("menu: every cloud position", caption);
        ASSERT_NE(low, nullptr) << caption;
        std::printf("over every cloud position: \"%s\" %.2f\n", caption, low->ratio);
    }
    game.Shot("r27-menu-after-the-clouds");

    // A grave's dialog: the run buries nobody, so grave 0 is laid in the burial ground
    // and clicked (the dialog, 320 x 320, stands at (240, 140), its Done button of
    // 127 x 32 at (344, 408)).
    game.Click(211, 205, 10);
    ASSERT_TRUE(Reach(ScreenId::MainGame, 30));
    GraveRecord& grave = gs->graves[0];
    std::snprintf(grave.name, sizeof grave.name, "Tumi");
    grave.bestSkill = 90;
    grave.bestSkillType = 2;
    grave.ageAtDeath = 399;
    gs->cameraX = 800;
    gs->cameraY = 0;
    game.Frames(2);
    game.Click(GraveDialog::kBurialGround.left + 15 - gs->cameraX, GraveDialog::kBurialGround.top + 15, 20);
    game.Shot("r30-grave");
    for (const char* line : {"Here Lies Tumi", "Job", "Master Parent", "Age 19", "Done"})
        EXPECT_NE(meter.Lowest("r30-grave", line), nullptr) << line;
    game.Click(407, 424, 20);

    // The ending: a villager carried into the opened cave.
    PlayTheEndingToTheMenu(nullptr, "r31-ending");
    if (HasFatalFailure()) return;

    // Ten hours later, a second start: the island news and events that came meanwhile.
    gs->food = 5000;  // the stores a working village has laid in
    QuitAndStartAgain(10);
    if (HasFatalFailure()) return;
    game.Frames(2);
    game.Shot("r33-loading");
    ASSERT_TRUE(Reach(ScreenId::MainGame));
    game.Frames(30);
    game.Shot("r34-second-start");  // an island event's question
    game.Click(400, 383, 30);
    game.Shot("r35-event-answered");
    game.Click(400, 442, 30);
    for (int box = 0; box < 6 && AnswerBox(); ++box) game.Shot("r36-news-" + std::to_string(box));

    std::printf("%s", meter.Table().c_str());
    for (const ReadabilityMeter::Reading& low : meter.Failures())
        ADD_FAILURE() << low.stage << ": \"" << low.text << "\" at (" << low.x << ", " << low.y << ") reads "
                      << low.ratio << ":1 over what is behind it, under " << low.needed << ":1";
}

}  // namespace
