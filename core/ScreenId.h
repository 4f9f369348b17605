// ScreenId.h: the ids of GameState.currentScreen, one per screen the controller shows.
#pragma once
#include <cstdint>

enum class ScreenId : int32_t {
    None = 0,
    MainGame = 1,
    MainMenu = 2,
    Splash = 3,
    OverviewMap = 4,
    Technologies = 5,
    VillagerDetail = 6,
    Puzzles = 17,
    GameWon = 20,
    Intro = 21,
    IntroQuestion = 22,
    Loading = 23,
    Help = 24,
};
