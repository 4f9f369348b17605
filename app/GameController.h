// GameController.h: owns every screen and the island singletons they share; each frame
// shows the screen of GameState.currentScreen, and builds the game one step per frame
// while the loading screen is shown.
#pragma once
#include <cstdint>

#include "framework/ControllerBase.h"

class BurweedFont;
class ButterflyFlock;
class Display;
class GameState;
class IslandProps;
class LoadingScreen;
class RegionMap;
class Screen;
class SoundManager;
class SplashScreen;

class GameController : public ControllerBase {
public:
    GameController();
    ~GameController() override;

    bool OnMessage(int id, int param) override;
    bool Init() override;
    void Shutdown() override;
    void Update() override;
    void Draw() override;

    // The screen shown for a screen id, or null (an id without a screen shows nothing).
    Screen* ScreenFor(int32_t id);
    int32_t LoadingStep() const { return loadingStep; }
    LoadingScreen* GetLoadingScreen() { return loadingScreen; }
    SplashScreen* GetSplashScreen() { return splashScreen; }

private:
    // Takes the current screen, activating it (with its extras) when it is inactive.
    Screen* TakeCurrentScreen();
    void RunActivationExtras(int32_t id);
    void RunLoadingStep();
    void DeleteLoadingScreen();

    GameState* gameState = nullptr;
    RegionMap* regionMap = nullptr;
    // Screens of the village view, the menus and the information pages; each exists once
    // its screen class is part of the game.
    Screen* mainGameScreen = nullptr;
    Screen* mainMenuScreen = nullptr;
    Screen* villagerDetailScreen = nullptr;
    Screen* puzzlesScreen = nullptr;
    Screen* overviewMapScreen = nullptr;
    Screen* technologiesScreen = nullptr;
    SplashScreen* splashScreen = nullptr;
    Screen* introScreen = nullptr;
    Screen* introQuestionScreen = nullptr;
    Screen* helpScreen = nullptr;
    Screen* gameWonScreen = nullptr;
    LoadingScreen* loadingScreen = nullptr;
    IslandProps* islandProps = nullptr;
    ButterflyFlock* butterflyFlock = nullptr;
    SoundManager* soundManager = nullptr;
    Display* display = nullptr;
    BurweedFont* titleFont = nullptr;
    int32_t loadingStep = 0;
};
