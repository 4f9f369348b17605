// OverviewMapScreen.h: the whole island at a quarter of its size with its props and
// villagers, the population, food and tech points below, and Done and Menu buttons. A click
// on the map centres the village view on that point and zooms into it. The village lives on
// here: the simulation ticks every two seconds and the villagers walk every frame.
#pragma once
#include <cstdint>

#include "core/TextId.h"
#include "framework/Rect.h"
#include "framework/Screen.h"

class Button;
class Control;
class Display;
class EffectManager;
class GameState;
class Image;
class IslandProps;
class SoundManager;
class TextField;
class TextTable;
class TribeSimulation;
class VillagerManager;

class OverviewMapScreen : public Screen {
public:
    OverviewMapScreen();
    // Deletes the background and the nine controls, also while a zoom has them removed.
    ~OverviewMapScreen() override;

    // A press on the map starts the zoom; never reported as handled.
    bool OnMouse(int type, int x, int y) override;
    // Escape acts as Done (not during the zoom, when Done is gone).
    bool OnKey(int type, int code, int ch) override;
    // Done leaves for the village view, Menu for the main menu; never reported as handled.
    bool OnMessage(int id, int param) override;
    void OnDraw() override;
    void OnUpdate() override;
    // Entering the screen runs a simulation tick in its first update.
    void OnActivate(bool active) override;

    // Shows one tutorial text in the tip box over this screen.
    void ShowQueuedMessage(TextId textId);
    // Drawn last by OnDraw; nothing here.
    virtual void DrawHook() {}

    bool IsZooming() const { return zooming; }
    int32_t ZoomPercent() const { return zoomPercent; }
    float Fade() const { return fade; }
    int32_t NextTick() const { return nextTick; }
    int32_t NextWind() const { return nextWind; }
    Button* MenuButton() const { return menuButton; }
    Button* DoneButton() const { return doneButton; }
    TextField* PopulationValue() const { return populationValue; }
    TextField* FoodValue() const { return foodValue; }
    TextField* TechValue() const { return techValue; }

    static constexpr int32_t menuButtonId = 1;
    static constexpr int32_t doneButtonId = 2;

private:
    static constexpr int kControlCount = 9;
    // Adds the nine controls in their order (below).
    void AddControls();
    void HandOverToVillageView();

    Display* display;
    GameState* gameState;
    EffectManager* effectManager;
    VillagerManager* villagerManager;
    TextTable* textTable;
    SoundManager* soundManager;
    IslandProps* islandProps;
    TribeSimulation* tribeSimulation;
    int32_t nextTick = 0;
    int32_t nextWind = 0;
    bool zooming = false;
    float fade = 0.0f;
    int32_t zoomPercent = 100;
    Rect screenRect{0, 0, 800, 600};
    Rect mapRect{190, 62, 608, 482};
    Image* background = nullptr;  // owned

    Button* menuButton = nullptr;
    Button* doneButton = nullptr;
    TextField* titleLabel = nullptr;
    TextField* techLabel = nullptr;
    TextField* techValue = nullptr;
    TextField* populationLabel = nullptr;
    TextField* populationValue = nullptr;
    TextField* foodLabel = nullptr;
    TextField* foodValue = nullptr;
    // The nine above in the order they are added to the screen; the zoom takes them off.
    Control* controls[kControlCount] = {};
};
