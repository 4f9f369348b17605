// MainMenuScreen.h: the title screen and hub of the game: drifting clouds, a pulsing lava
// glow and butterflies over the title picture, with Play, Start Over, Options, Help, Quit
// and, while a player profile is current, Change Player and a label naming the player.
#pragma once
#include <cstdint>

#include "framework/Point.h"
#include "framework/Rect.h"
#include "framework/Screen.h"

class Button;
class ButterflyFlock;
class FrameGridImage;
class GameState;
class SoundManager;
class TextField;
class TextTable;
class TribeSimulation;

class MainMenuScreen : public Screen {
public:
    // Button and label ids.
    static constexpr int kPlayId = 1;
    static constexpr int kChangePlayerId = 2;
    static constexpr int kOptionsId = 3;
    static constexpr int kHelpId = 4;
    static constexpr int kQuitId = 5;
    static constexpr int kStartOverId = 6;
    static constexpr int kPlayerLabelId = 7;

    // What MainMenuScreen.hovered names: the button whose hover sound played last.
    enum Hover : int32_t { None = 0, Play, StartOver, Options, Help, Quit, ChangePlayer };

    // A cloud's picture's top-left corner on the screen.
    struct Cloud {
        float x;
        int32_t y;
    };
    // Clouds by place in MainMenuScreen.clouds.
    enum CloudSlot { Front1 = 0, Front2, Middle1, Middle2, Back1, Back2, kCloudCount };

    MainMenuScreen();
    // Deletes every control it owns, Change Player and the player label included whether
    // or not they are shown.
    ~MainMenuScreen() override;

    bool OnMouse(int type, int x, int y) override;
    bool OnKey(int, int, int) override { return false; }
    bool OnMessage(int id, int param) override;
    void OnDraw() override;
    void OnUpdate() override;
    void OnActivate(bool active) override;

    // Brings Change Player and the player label in line with the current profile; the
    // first time the label appears the village's time is brought up to date once.
    void RefreshPlayerLabel();

    const Cloud& CloudAt(int slot) const { return clouds_[slot]; }
    // Puts a cloud's picture at a screen point (tests sweep the clouds past the captions).
    void PlaceCloud(int slot, float x, int32_t y) { clouds_[slot] = Cloud{x, y}; }
    float Glow() const { return glow_; }
    uint32_t IdleDeadline() const { return idleDeadline_; }
    int32_t Hovered() const { return hovered_; }
    TextField* PlayerLabel() { return playerLabel_; }

private:
    // Continues the current game, or starts a new one (asking for a nickname first when no
    // profile is current) through the intro pages.
    void PlayFlow();
    uint32_t Now();

    Display* display_;
    GameState* gameState_;
    SoundManager* soundManager_;
    ButterflyFlock* butterflies_;
    TextTable* textTable_;
    TribeSimulation* tribeSimulation_;
    Cloud clouds_[kCloudCount];
    float glow_ = 0.0f;
    float glowStep_ = 0.008f;
    uint32_t idleDeadline_;  // game-clock second; 0 once it has fired
    Point mouse_;
    FrameGridImage* background_;
    FrameGridImage* foreground_;
    FrameGridImage* cloudBack_;
    FrameGridImage* cloudMiddle_;
    FrameGridImage* cloudFront_;
    FrameGridImage* lavaGlow_;
    FrameGridImage* logo_;
    FrameGridImage* editionLogo_;
    // Play, Start Over, Options, Help, Quit, Change Player, then the butterflies' resting area.
    Rect hoverRects_[7];
    int32_t hovered_ = None;
    Button* buttons_[6];  // by Hover - 1
    TextField* versionLabel_;
    TextField* playerLabel_;
};
