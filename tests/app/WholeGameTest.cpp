// WholeGameTest.cpp: the whole game played through the real program entry with input
// events only, stage by stage, with a picture of each stage.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/GameState.h"
#include "core/ScreenId.h"
#include "island/VillagerManager.h"
#include "platform/VideoBackend.h"
#include "tests/app/PlayedGame.h"

namespace {

using kit::VirtualKey;

int Current() { return GameState::Instance()->currentScreen; }
bool On(ScreenId id) { return GameState::Exists() && Current() == static_cast<int>(id); }

class WholeGameTest : public GameTestBase {
protected:
    PlayedGame game{folder, time.clock};

    // Clicks at a point until the screen changes to id (a page that fades in takes its
    // click only once it stands).
    bool ClickUntil(int x, int y, ScreenId id, int tries = 20) {
        for (int i = 0; i < tries && !On(id); ++i) game.Click(x, y, 6);
        return On(id);
    }

    // Carries the villager in slot from its sprite's middle to a point of the island
    // (island pixels), following the camera while it scrolls.
    void DragVillager(int slot, int worldX, int worldY, int steps = 8) {
        GameState* gs = GameState::Instance();
        const Villager& v = gs->villagerManager->At(slot);
        const int fromX = v.x - gs->cameraX + 20, fromY = v.y - gs->cameraY + 30;
        game.Move(fromX, fromY);
        game.Press(fromX, fromY);
        for (int i = 1; i <= steps; ++i) {
            const int toX = worldX - gs->cameraX, toY = worldY - gs->cameraY;
            game.Move(fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
        }
        game.Release(worldX - gs->cameraX, worldY - gs->cameraY);
        game.Frames(2);
    }
};

TEST_F(WholeGameTest, Explore) {
    game.Start();
    // Splash pictures by clicks, the loading screen, the menu.
    ASSERT_TRUE(ClickUntil(400, 300, ScreenId::Loading));
    ASSERT_TRUE(game.Until([] { return On(ScreenId::MainMenu); }, 200));
    game.Frames(20);
    game.Shot("01-menu");
    game.Click(211, 205, 10);
    game.Shot("02-nickname");
    game.Type("Ayla");
    game.Key(VirtualKey::Return, 10);
    ASSERT_TRUE(game.Until([] { return On(ScreenId::Intro); }, 100));
    game.Frames(60);
    game.Shot("03-story1");
    ASSERT_TRUE(ClickUntil(400, 300, ScreenId::IntroQuestion));
    game.Frames(60);
    game.Shot("04-story2");
    ASSERT_TRUE(ClickUntil(470, 572, ScreenId::MainGame));
    game.Frames(60);
    game.Shot("05-view");
    game.Click(400, 363, 30);
    game.Shot("06-view");
    GameState* gs = GameState::Instance();
    printf("camera %d %d\n", gs->cameraX, gs->cameraY);
    auto dump = [&] {
    printf("camera %d %d speed %d\n", gs->cameraX, gs->cameraY, gs->gameSpeed);
    for (int s = 0; s < 256; ++s) { const Villager& v = gs->villagerManager->At(s); if (v.exists) printf("slot %d at %d %d '%s'\n", s, v.x, v.y, v.statusText); }
    };
    game.Drag(700, 250, 750, 450);
    dump();
    game.Shot("07-dragged");
    DragVillager(0, 700, 400);
    game.Shot("08-forage");
    dump();
    DragVillager(1, gs->villagerManager->At(2).x + 30, gs->villagerManager->At(2).y + 5);
    game.Shot("09-court");
    dump();
    game.Type(" ");
    dump();
    game.Shot("10-paused");
    game.Type(" ");
    dump();
}

}  // namespace
