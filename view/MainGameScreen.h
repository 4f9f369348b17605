// MainGameScreen.h: the village view. It shows the island through the window of the side
// panel, scrolls the camera, shows the panel values, runs the village's per-frame logic and,
// every two seconds of wall-clock time, the slow logic (simulation tick, props, mushroom,
// lessons, milestones, the island events). The pointer turns presses, moves and releases
// into selecting, dragging and dropping villagers; a drop on a place of the island decides
// what the villager does there. The members are spread over MainGameScreen_<Concern>.cpp.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/ScreenId.h"
#include "core/TextId.h"
#include "framework/Point.h"
#include "framework/Rect.h"
#include "framework/Screen.h"
#include "island/IslandMapTiles.h"
#include "island/MapSpot.h"

class AmbientSounds;
class Button;
class ButterflyFlock;
class Display;
class EffectManager;
class GameState;
class Image;
class IslandProps;
class RegionMap;
class SoundManager;
class TextField;
class TextTable;
class TribeSimulation;
class VillagerManager;
struct Villager;

// The ids of the panel buttons.
enum MainGameButton : int32_t {
    kMainGameMenuButton = 3,
    kMainGameDetailButton = 4,
    kMainGameTechButton = 5,
    kMainGameMapButton = 6,
    kMainGamePuzzlesButton = 7,
};

class MainGameScreen : public Screen {
public:
    // The island window of the panel, and the camera's bounds that keep it on the island.
    static constexpr Rect kViewport{205, 5, 795, 480};
    static constexpr int32_t kCameraMinX = -205;
    static constexpr int32_t kCameraMaxX = 885;
    static constexpr int32_t kCameraMinY = -5;
    static constexpr int32_t kCameraMaxY = 1205;
    // Status texts stay this long in the hint line, hover texts a second (game clock).
    static constexpr int32_t kStatusSeconds = 5;
    static constexpr int32_t kHoverSeconds = 1;

    MainGameScreen();
    ~MainGameScreen() override;
    MainGameScreen(const MainGameScreen&) = delete;
    MainGameScreen& operator=(const MainGameScreen&) = delete;

    // ---- The screen's slots (MainGameScreen.cpp, MainGameScreen_Update.cpp,
    //      MainGameScreen_Keys.cpp, MainGameScreen_Pointer.cpp) ----
    // Presses, moves and releases of the left button; always taken.
    bool OnMouse(int type, int x, int y) override;
    bool OnKey(int type, int code, int ch) override;
    // The panel buttons' clicks; never taken on.
    bool OnMessage(int id, int param) override;
    void OnDraw() override;
    void OnUpdate() override;
    void OnActivate(bool active) override;

    // ---- Panel and texts (MainGameScreen.cpp, MainGameScreen_Texts.cpp) ----
    // The panel picture, the tribe's values and the selected villager's name, title, status.
    void DrawPanel();
    // Puts a text into the hint line for five seconds, completed with its number for the
    // ids that report a value (food, tech points, progress, crops, berries).
    void ShowStatusText(TextId id);
    // Shows one queued tutorial or puzzle text in the tip box over the view; the gesture
    // under way ends first.
    void ShowQueuedMessage(TextId id);
    // Walks the dragged villager off obstacles, and a child other than the Golden Child out
    // of the water, after a drop.
    void PushVillagerOutOfWater();
    // The title shown for a villager: "Golden Child", "Untrained" or a rank and a job word.
    static void TitleText(const Villager& v, int bestValue, int bestType, char* text, size_t size);

    // ---- Pointer, hover texts and graves (MainGameScreen_Pointer.cpp,
    //      MainGameScreen_Hover.cpp) ----
    // The hover text of the dragged villager for the world point under its feet.
    void ShowSpotHoverText(int feetX, int feetY);
    // Opens the grave under a world point of the burial ground; false for a free grave.
    bool ClickGrave(int worldX, int worldY);
    // Ends the press, map drag or villager drag under way without a drop decision: a held
    // villager is let go where it is (off obstacles and, a child, out of the water), the
    // capture goes and the open hand is back. Called before a modal dialog or a screen
    // change takes the pointer away from the view.
    void EndGesture();

    // ---- Drop decisions (MainGameScreen_Drops.cpp) ----
    // What the villager in the slot does when let go over the spot.
    void DropVillagerOnSpot(int slot, MapSpot spot);

    // ---- Fields ----
    EffectManager* effectManager;
    Display* display;
    GameState* gameState;
    RegionMap* regionMap;
    SoundManager* soundManager;
    AmbientSounds* ambientSounds;
    VillagerManager* villagerManager;
    IslandProps* islandProps;
    TribeSimulation* tribeSimulation;
    TextTable* textTable;
    ButterflyFlock* butterflyFlock;
    Point dragAnchor;              // pointer at the last map-drag step
    IslandMapTiles mapTiles;       // the background tiles
    uint32_t nextTickTime = 0;     // wall-clock second of the next 2-second tick
    Point lessonCamera;            // camera remembered by the drag lessons
    Point pressPoint;              // screen point of the last press
    bool villagerPressed = false;  // the press hit a villager and no drag has begun
    uint32_t hintExpiry = 0;       // game-clock second after which the hint line clears; 0 none
    uint32_t playMark = 0;         // last game-clock second counted into playSeconds
    bool mapDragging = false;      // the press hit open map and the button is still held
    int32_t draggedVillager = -1;  // slot held by the hand, -1 none
    Rect viewport;
    Rect screenRect;
    Rect schoolRect;   // world pixels
    Rect tipsRect;     // screen pixels
    Point scrollStep;  // camera pixels added each frame
    Point dragPoint;   // last clamped pointer while a villager is dragged
    Image* panelImage = nullptr;
    Image* handClosedImage = nullptr;
    Image* handOpenImage = nullptr;
    int32_t menuButtonId = kMainGameMenuButton;
    int32_t detailButtonId = kMainGameDetailButton;
    int32_t techButtonId = kMainGameTechButton;
    int32_t mapButtonId = kMainGameMapButton;
    int32_t puzzlesButtonId = kMainGamePuzzlesButton;
    Button* puzzlesButton = nullptr;
    Button* mapButton = nullptr;
    Button* techButton = nullptr;
    Button* menuButton = nullptr;
    Button* detailButton = nullptr;
    TextField* populationCaption = nullptr;
    TextField* populationValue = nullptr;
    TextField* foodCaption = nullptr;
    TextField* foodValue = nullptr;
    TextField* techCaption = nullptr;
    TextField* techValue = nullptr;
    TextField* nameCaption = nullptr;
    TextField* nameValue = nullptr;
    TextField* titleCaption = nullptr;
    TextField* titleValue = nullptr;
    TextField* statusCaption = nullptr;
    TextField* statusValue = nullptr;
    TextField* hintLine = nullptr;
    // The slot the press picked: the gesture lifts and drops this villager, whatever
    // changes the selection meanwhile; -1 none.
    int32_t pressedVillager = -1;

private:
    // ---- Update (MainGameScreen_Update.cpp) ----
    void RunTick();
    void UpdateMushroom(uint32_t wallNow);
    // The island event trigger; false when its first test failed (not due, or no tribe).
    bool TriggerIslandEvent();
    void RunDragLessons();
    void ShowFirstQueuedMessage();
    void ShowFirstHint();
    // The reason of a failed periodic save, once, in the hint line.
    void ShowSaveFailure();
    void AddAmbientSparkles();
    void FollowSelection();
    void ScrollCamera();

    // ---- Keys and buttons (MainGameScreen_Keys.cpp) ----
    void TogglePause();
    // Leaves the view for a screen; the selection is remembered as the previous one.
    void LeaveFor(ScreenId id);
    // The villager the Detail button shows; false when nobody lives.
    bool ChooseDetailVillager();

    // ---- Pointer (MainGameScreen_Pointer.cpp) ----
    void Press(int x, int y);
    void Move(int x, int y);
    void Release(int x, int y);
    void ShowPlaceInformation(int worldX, int worldY);
    // Starts the drag of the pressed villager.
    void LiftVillager(int slot);
    // A dust puff beside a villager's position.
    void AddDust(Point position);
    void DropOnVillager(int slot, int x, int y);
    void SetHand(bool closed);

    // ---- Drops (MainGameScreen_Drops.cpp) ----
    void DropInWater(int slot);
    void DoWellChores(int slot);
    void RunWellLesson(int slot);
    void BearGoldenChild(int slot);
    void FoundBurialGround(int slot, int corpse);
    void DigTreasure(int slot);
    // Hours since the game's start for a completed project, at least 1.
    int32_t CompletionHours();

    // ---- Shared (MainGameScreen_Texts.cpp) ----
    // A lesson: when the text is still pending, it is cleared and queued for the view;
    // true when it was queued.
    bool Lesson(TextId id);
    // The game clock (whole seconds).
    uint32_t Now();
    void SetHint(const char* text, uint32_t seconds);
};

// |n|.
int AbsValue(int n);
