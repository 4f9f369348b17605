// GameController.cpp: start-up, the per-frame screen switch, the loading steps, the sound
// pause on activation, and the ordered shutdown.
#include "app/GameController.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/GameState.h"
#include "core/SoundManager.h"
#include "core/TextTable.h"
#include "framework/BurweedFont.h"
#include "framework/Display.h"
#include "framework/InputDispatcher.h"
#include "framework/InputEvents.h"
#include "framework/LogFile.h"
#include "framework/MusicTrack.h"
#include "framework/Screen.h"
#include "framework/SoundEffect.h"
#include "island/AmbientSounds.h"
#include "island/ButterflyFlock.h"
#include "island/EffectManager.h"
#include "island/IslandProps.h"
#include "island/RegionMap.h"
#include "island/TribeSimulation.h"
#include "island/VillagerManager.h"
#include "screens/DetailMeters.h"
#include "screens/DialogStyle.h"
#include "screens/GameWonScreen.h"
#include "screens/HelpScreen.h"
#include "screens/IntroQuestionScreen.h"
#include "screens/IntroScreen.h"
#include "screens/LoadingScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/MessageDialog.h"
#include "screens/NoticeBanner.h"
#include "screens/ProgressBar.h"
#include "screens/PuzzlesScreen.h"
#include "screens/SplashScreen.h"
#include "screens/TechnologiesScreen.h"
#include "screens/VillagerDetailScreen.h"
#include "view/MainGameScreen.h"
#include "view/OverviewMapScreen.h"

namespace {
// The controller whose village a lost display saves: from its construction until the
// quit's save, after which the island singletons the save packs from are gone.
GameController* g_savingController = nullptr;
}  // namespace

GameController::GameController() { g_savingController = this; }

GameController::~GameController() {
    if (g_savingController == this) g_savingController = nullptr;
}

void GameController::EndOnDisplayLost(const char* cause) {
    LogFile::Instance()->WriteLine("The display was lost (%s): saving the village and ending", cause);
    std::fprintf(stderr, "Korubi: the display was lost (%s): saving the village and ending\n", cause);
    // Before Init there is no village yet, and the settings are as they were read.
    GameState* state = g_savingController ? g_savingController->gameState : nullptr;
    if (state && g_savingController->SaveForQuit() == 0)
        LogFile::Instance()->WriteLine(state->currentSlot != 0 ? "The village was saved" : "The settings were saved");
    // The log is closed (it touches no display); everything else is left as it is, since
    // the window's, the display's and SDL's teardown would all call into the dead display.
    LogFile::DestroyInstance();
    std::_Exit(1);
}

int GameController::SaveForQuit() {
    gameState->TakeSaveError();
    // Only a slot whose player exists is written: Save refuses the others.
    gameState->Save(gameState->currentSlot);
    gameState->Save(0);
    quitSaveError = gameState->TakeSaveError();
    savedForQuit = true;
    return quitSaveError;
}

bool GameController::AskQuitAnyway(int error) {
    // The question needs frames of its own: the quit request is taken back while it is
    // open. A second close request (or a signal) while it asks ends its loop: that quits.
    display->CancelPlayerQuit();
    std::string text = std::string("The village could not be saved: ") + std::strerror(error) +
                       "\nQuit anyway? Cancel goes back to the game.";
    MessageDialog question(text.c_str(), DialogStyle::Green, true);
    const int answer = question.DoModal(ScreenFor(gameState->currentScreen), false);
    if (display->IsQuitRequested()) return true;
    if (answer == MessageDialog::kOk) {
        LogFile::Instance()->WriteLine("Quitting without a saved village");
        return true;
    }
    return false;
}

bool GameController::Run() {
    for (;;) {
        if (!ControllerBase::Run()) return false;
        const bool askable = display && display->IsQuitAskedByPlayer();
        const int error = SaveForQuit();
        if (error == 0 || !askable || AskQuitAnyway(error)) return true;
        // Cancel: back to the game; the next quit saves and asks again.
        savedForQuit = false;
    }
}

bool GameController::Init() {
    gameState = GameState::Instance();
    display = Display::Get();
    TextTable::Instance()->CreateFont();
    gameWonScreen = nullptr;
    if (display) {
        // The mode is switched only when the saved setting and the display disagree, so a matching
        // start causes no switch.
        if (gameState->fullScreen && display->IsWindowed())
            display->SetFullscreen();
        else if (!gameState->fullScreen && !display->IsWindowed())
            display->SetWindowed();
    }
    titleFont = new BurweedFont();
    if (display) display->SetDefaultFont(titleFont);
    splashScreen = new SplashScreen();
    loadingScreen = new LoadingScreen();
    InputDispatcher::Instance()->AddListener(this, ListenerChannel::Messages, false);
    return true;
}

// A pure lookup: it neither creates nor activates. A known id still gives null while its pointer
// is unset, for example Help before loading step 4.
Screen* GameController::ScreenFor(int32_t id) {
    switch (static_cast<ScreenId>(id)) {
        case ScreenId::MainGame:
            return mainGameScreen;
        case ScreenId::MainMenu:
            return mainMenuScreen;
        case ScreenId::Splash:
            return splashScreen;
        case ScreenId::OverviewMap:
            return overviewMapScreen;
        case ScreenId::Technologies:
            return technologiesScreen;
        case ScreenId::VillagerDetail:
            return villagerDetailScreen;
        case ScreenId::Puzzles:
            return puzzlesScreen;
        case ScreenId::GameWon:
            return gameWonScreen;
        case ScreenId::Intro:
            return introScreen;
        case ScreenId::IntroQuestion:
            return introQuestionScreen;
        case ScreenId::Loading:
            return loadingScreen;
        case ScreenId::Help:
            return helpScreen;
        default:
            return nullptr;
    }
}

Screen* GameController::TakeCurrentScreen() {
    // The ending is dropped on the first call after the game has moved to another screen, so each
    // visit to it gets a new object.
    if (gameWonScreen && gameState->currentScreen != static_cast<int32_t>(ScreenId::GameWon)) {
        delete gameWonScreen;
        gameWonScreen = nullptr;
    }
    int32_t id = gameState->currentScreen;
    // The ending and the two intro pages are made on demand.
    if (id == static_cast<int32_t>(ScreenId::GameWon) && !gameWonScreen) gameWonScreen = new GameWonScreen();
    // The two pages are made as a pair, and only the Intro id makes them. Going straight to
    // IntroQuestion without passing through Intro would find a null screen.
    if (id == static_cast<int32_t>(ScreenId::Intro) && !introScreen) {
        introScreen = new IntroScreen();
        introQuestionScreen = new IntroQuestionScreen();
    }
    Screen* screen = ScreenFor(id);
    // Whichever of Update and Draw first meets an inactive screen activates it. If a screen's
    // Update changes currentScreen, the Draw that follows already activates and shows the new one.
    if (screen && !screen->IsActive()) {
        screen->SetActive(true);
        RunActivationExtras(id);
    }
    return screen;
}

void GameController::DeleteLoadingScreen() {
    delete loadingScreen;
    loadingScreen = nullptr;
}

// Each case deletes only screens other than the one being activated, because TakeCurrentScreen
// still returns that pointer to its caller.
void GameController::RunActivationExtras(int32_t id) {
    switch (static_cast<ScreenId>(id)) {
        case ScreenId::MainGame: {
            RegionMap::Instance()->Rebuild();
            if (gameState->projects[ProjectId::Butterflies].done) {
                ButterflyFlock::Instance()->Place(true);
            } else {
                // Until the project is done the flock is a matter of luck: a draw of 0 or 1 places
                // it, and any higher draw resets it.
                int chance = Random(40);
                if (chance < 2)
                    ButterflyFlock::Instance()->Place(true);
                else
                    ButterflyFlock::Instance()->Reset();
            }
            DeleteLoadingScreen();
            // Testing one pointer is enough for both pages, since they are created and deleted
            // together. Nulling them lets a later visit to Intro build a new pair.
            if (introQuestionScreen) {
                delete introScreen;
                delete introQuestionScreen;
                introScreen = introQuestionScreen = nullptr;
            }
            break;
        }
        case ScreenId::MainMenu:
            ButterflyFlock::Instance()->Place(false);
            DeleteLoadingScreen();
            break;
        case ScreenId::Loading:
            delete splashScreen;
            splashScreen = nullptr;
            break;
        default:
            break;
    }
}

// Builds one part of the game per call, so a frame can be drawn between steps. Steps run only
// while Loading is the current screen, so leaving it before the counter reaches 7 would leave the
// remaining screens null.
void GameController::RunLoadingStep() {
    switch (loadingStep) {
        case 1:
            // The village view brings up the villager manager and the island singletons.
            mainGameScreen = new MainGameScreen();
            break;
        case 2:
            regionMap = RegionMap::Instance();
            islandProps = IslandProps::Instance();
            butterflyFlock = ButterflyFlock::Instance();
            soundManager = SoundManager::Instance();
            gameState->RefreshPlayers();
            // The stored volumes can be applied only now, once the sound manager has been fetched.
            soundManager->SetMusicVolume(gameState->musicVolume);
            soundManager->SetEffectsVolume(gameState->effectsVolume);
            mainMenuScreen = new MainMenuScreen();
            break;
        case 3:
            villagerDetailScreen = new VillagerDetailScreen();
            break;
        case 4:
            puzzlesScreen = new PuzzlesScreen();
            helpScreen = new HelpScreen();
            break;
        case 5:
            overviewMapScreen = new OverviewMapScreen();
            break;
        case 6:
            technologiesScreen = new TechnologiesScreen();
            IslandProps::Instance()->Rebuild();
            RegionMap::Instance()->Rebuild();
            break;
        default:
            // Steps 0 and 7 build nothing.
            break;
    }
    // The counter stops at 7. Progress is computed after the increment, so the first call reports
    // 20 and the last counted one 7 * 10 + 10 = 80.
    if (loadingStep < 7) {
        ++loadingStep;
        if (loadingScreen) loadingScreen->SetProgress(loadingStep * 10 + 10);
    }
}

void GameController::Update() {
    Screen* screen = TakeCurrentScreen();
    // The loading step runs before the screen's update, and may delete nothing the update
    // needs: the loading screen is only deleted when another screen activates.
    if (gameState->currentScreen == static_cast<int32_t>(ScreenId::Loading) && loadingScreen)
        RunLoadingStep();
    if (screen) screen->Update();
    gameState->CheckAutosave();
}

void GameController::Draw() {
    Screen* screen = TakeCurrentScreen();
    if (screen) screen->Draw();
}

bool GameController::OnMessage(int id, int param) {
    if (id == MessageId::Activation) {
        // A zero param means pause and any other value means resume. The result is false either
        // way, so this listener never claims the message.
        bool pause = param == 0;
        SoundEffect::PauseAll(pause);
        MusicTrack::PauseAll(pause);
    }
    return false;
}

void GameController::Shutdown() {
    if (InputDispatcher::Exists()) InputDispatcher::Instance()->RemoveListener(this);
    // The frame loop's end has saved already when it ran.
    if (!savedForQuit) SaveForQuit();
    // From here on the island singletons go: a lost display has nothing left to save.
    if (g_savingController == this) g_savingController = nullptr;
    Screen** screens[] = {&mainGameScreen, &mainMenuScreen,    &villagerDetailScreen,
                          &puzzlesScreen,  &overviewMapScreen, &technologiesScreen};
    for (Screen** s : screens) {
        delete *s;
        *s = nullptr;
    }
    delete splashScreen;
    splashScreen = nullptr;
    for (Screen** s : {&introScreen, &introQuestionScreen, &helpScreen, &gameWonScreen}) {
        delete *s;
        *s = nullptr;
    }
    DeleteLoadingScreen();
    if (Display* d = Display::Get()) d->SetDefaultFont(nullptr);
    delete titleFont;
    titleFont = nullptr;
    ButterflyFlock::DestroyInstance();
    RegionMap::DestroyInstance();
    NoticeBanner::DestroyInstance();
    IslandProps::DestroyInstance();
    AmbientSounds::DestroyInstance();
    EffectManager::DestroyInstance();
    TribeSimulation::DestroyInstance();
    VillagerManager::DestroyInstance();
    DetailMeters::DestroyInstance();
    ProgressBar::DestroyInstance();
    TextTable::DestroyInstance();
}
