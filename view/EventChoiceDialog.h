// EventChoiceDialog.h: what the story event and the encounter share: a tale about one
// villager with its portrait and two choice buttons in an orange frame; a choice applies its
// outcome once and swaps the buttons for OK, which closes the dialog. A dialog that found no
// villager offers no choice, applies nothing and closes itself.
#pragma once
#include <cstddef>
#include <cstdint>

#include "framework/PopupDialog.h"

class Button;
class FrameGridImage;
class GameState;
class SoundManager;
class TextTable;
class VillagerManager;

class EventChoiceDialog : public PopupDialog {
public:
    static constexpr size_t kTextSize = 9999;
    static constexpr size_t kCaptionSize = 256;

    ~EventChoiceDialog() override;
    EventChoiceDialog(const EventChoiceDialog&) = delete;
    EventChoiceDialog& operator=(const EventChoiceDialog&) = delete;

    // A choice applies its outcome once and swaps the choices for OK; OK closes.
    bool OnMessage(int id, int param) override;
    int Result() override { return result; }
    // The title, the text and the villager's portrait.
    void OnDrawContent() override;
    // Closes at once a dialog that found no villager.
    void OnUpdate() override;

protected:
    // frameWidth: the width asked for until the choice sets its own.
    explicit EventChoiceDialog(int initialFrameWidth);
    // The outcome of the choice just made, into outcomeText.
    virtual void ApplyOutcome() = 0;
    // The frame around the story and the four button heights below it, the buttons placed
    // from the rect the frame really made; the choices are offered when a villager was found.
    void BuildLayout();

    bool resolved = false;  // a choice was made, the outcome is shown
    int32_t choiceAId = 2;
    int32_t choiceBId = 3;
    int32_t okId = 4;
    int32_t frameWidth;
    int32_t textTop = 0;  // screen y of the content block
    int32_t portraitY = 0;
    char storyText[kTextSize] = {};
    char outcomeText[kTextSize] = {};
    char choiceAText[kCaptionSize] = {};
    char choiceBText[kCaptionSize] = {};
    int32_t villager = -1;
    int32_t choice = -1;  // then 1 or 2
    SoundManager* soundManager = nullptr;
    GameState* gameState = nullptr;
    VillagerManager* villagerManager = nullptr;
    TextTable* textTable = nullptr;
    FrameGridImage* frameTiles = nullptr;  // owned
    Button* choiceAButton = nullptr;       // owned
    Button* choiceBButton = nullptr;       // owned
    Button* okButton = nullptr;            // owned; a child once a choice was made
    int32_t result = 0;
};
