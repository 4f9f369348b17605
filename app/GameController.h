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
    // The frame loop until the game ends. When the player quits (the close box, the menu's
    // Quit) the village and the settings are saved at once; should that fail, a question
    // asks whether to quit all the same: Cancel goes back to the game. A quit from outside
    // (a signal) asks nothing.
    bool Run() override;
    void Update() override;
    void Draw() override;

    // The saves a quit makes: the current player's village, then the settings (written
    // twice with no current player). The system's error code of the first write that
    // failed, 0 when all went well.
    int SaveForQuit();
    // The program's exit status: 1 when the last save failed, else 0.
    int ExitStatus() const { return quitSaveError != 0 ? 1 : 0; }
    // What the program does when its display is gone for good: saves as a quit does, logs
    // the cause and ends the process with status 1, without another call into the display
    // or the window (no teardown). Installed by the program entry.
    [[noreturn]] static void EndOnDisplayLost(const char* cause);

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
    // The question after a failed save at the player's quit; true: quit all the same.
    bool AskQuitAnyway(int error);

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
    bool savedForQuit = false;  // the quit's save has been made (Shutdown makes no other)
    int quitSaveError = 0;      // the error code of the quit's save; 0 it went well
};
