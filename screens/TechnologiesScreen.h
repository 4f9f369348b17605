// TechnologiesScreen.h: where the village spends its tech points on six technologies of
// three levels each. The pictures fade in, a hover shows the next price, Buy buys the next
// level, "?" explains the technology, and a status line shows the points or a refusal.
#pragma once
#include <cstdint>

#include "core/GameTypes.h"
#include "core/TextId.h"
#include "framework/Rect.h"
#include "framework/Screen.h"

class Button;
class Display;
class FrameGridImage;
class GameState;
class Image;
class SoundManager;
class TextField;
class TextTable;

class TechnologiesScreen : public Screen {
public:
    static constexpr int kDoneId = 1;
    static constexpr int kTechnologies = 6;
    static constexpr int kSettledStage = 4;

    // What the screen fixes for one technology, in the screen's order (Farming, Medicine,
    // Fertility, then Construction, Science, Spirituality).
    struct Entry {
        Technology technology;
        uint32_t level2Cost;
        uint32_t level3Cost;
        const char* picture;
        int pictureX, pictureY;
        int nameX, nameY;
        const char* name;
        int buyId, buyX, buyY;
        int infoId, infoX, infoY;
        TextId infoText;
        Rect panel;  // the hover rectangle, edges included
    };
    static const Entry kEntries[kTechnologies];

    TechnologiesScreen();
    ~TechnologiesScreen() override;
    TechnologiesScreen(const TechnologiesScreen&) = delete;
    TechnologiesScreen& operator=(const TechnologiesScreen&) = delete;

    // Pointer moves: the name label of the panel under the pointer shows the next price.
    bool OnMouse(int type, int x, int y) override;
    // Escape is Done; F1 returns to the village silently.
    bool OnKey(int type, int code, int ch) override;
    // Done, Buy and "?"; then the points display, unless a purchase was refused.
    bool OnMessage(int id, int param) override;
    void OnDraw() override;
    // Status expiry, fade-in, the first visit's lesson, then this screen's tutorial texts.
    void OnUpdate() override;
    // Each visit fades the pictures in again and rewrites the status line.
    void OnActivate(bool active) override;

    // A text of the table in the status line for five seconds.
    void ShowStatus(TextId textId);
    // Tap for the lessons and milestones (93..166), then the tip box over this screen.
    void ShowQueuedMessage(TextId textId);
    // The information box of a technology (its text 333..338) with its level and next price.
    void ShowTechInfo(TextId textId);
    // The information box's text, as ShowTechInfo shows it.
    void FormatTechInfo(TextId textId, char* text, int size) const;

    const char* StatusText() const { return statusText; }
    // What a technology's name label shows (in a buffer the next call overwrites).
    const char* NameText(int entry) const;
    int32_t FadeStage() const { return fadeStage; }
    float FadeAlpha() const { return fadeAlpha; }
    uint32_t StatusExpiry() const { return statusExpiry; }

private:
    uint32_t Now() const;
    void ShowPoints();
    // The next level's price for a level (0 when there is none to buy).
    static uint32_t Price(const Entry& entry, int32_t level);
    // Buy's refusals keep their text; false when the purchase was refused.
    bool Buy(const Entry& entry);

    Display* display;
    GameState* gameState;
    SoundManager* soundManager;
    TextTable* textTable;
    int32_t fadeStage = 1;
    float fadeAlpha = 0.0f;
    uint32_t statusExpiry = 0;
    Image* background;                        // owned
    FrameGridImage* pictures[kTechnologies];  // owned
    Button* buyButtons[kTechnologies];        // children
    Button* infoButtons[kTechnologies];       // children
    Button* doneButton;                       // a child
    TextField* statusLabel;                   // a child
    TextField* nameLabels[kTechnologies];     // children
    TextField* title;                         // a child
    char statusText[256] = {};
};
