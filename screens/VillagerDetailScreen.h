// VillagerDetailScreen.h: one villager up close: portrait, editable name, age, gender,
// status, tastes, the time left nursing, the health and skill bars and the preferred-job
// boxes. The arrows step through the living villagers; Done or Escape returns to the
// village. Time stands still here: no tick, no villager steps.
#pragma once
#include <cstdint>

#include "framework/Screen.h"

class DetailMeters;
class Display;
class GameState;
class Image;
class SoundManager;
class TextField;
class TextTable;
class VillagerManager;

class VillagerDetailScreen : public Screen {
public:
    static constexpr int kDoneId = 1;
    static constexpr int kPreviousId = 3;
    static constexpr int kNextId = 4;
    static constexpr int kNameFieldId = 2;  // the one id the buttons leave free
    static constexpr int kNameLength = 10;

    VillagerDetailScreen();
    ~VillagerDetailScreen() override;
    VillagerDetailScreen(const VillagerDetailScreen&) = delete;
    VillagerDetailScreen& operator=(const VillagerDetailScreen&) = delete;

    // A press in a skill's box sets (or clears) the villager's preferred job; never taken.
    bool OnMouse(int type, int x, int y) override;
    // Escape is Done.
    bool OnKey(int type, int code, int ch) override;
    // Done, Next and Previous; never taken.
    bool OnMessage(int id, int param) override;
    void OnDraw() override;
    // Reloads the name after a change of villager, then shows this screen's tutorial texts.
    void OnUpdate() override;
    // Tap for the lessons and milestones (93..166), then the tip box over this screen.
    void ShowQueuedMessage(int32_t textId);

    // The status word for the villager in a slot, by the first test that applies.
    const char* StatusWord(int slot) const;
    // Minutes until a nursing mother's baby is weaned, at the current game speed.
    int NursingMinutes(int slot) const;

    TextField* NameField() { return nameField_; }

private:
    // The name field's text becomes the selected villager's name (at most 10 characters).
    void StoreName();
    // The next living villager upward (step 1) or downward (step -1), wrapping round.
    void SelectNeighbour(int step);

    Display* display_;
    GameState* gameState_;
    VillagerManager* villagers_;
    DetailMeters* meters_;
    SoundManager* soundManager_;
    TextTable* textTable_;
    bool refreshName_ = true;
    Image* background_;  // owned
    Image* checkmark_;   // owned

    TextField* nameField_ = nullptr;
    TextField* ageValue_ = nullptr;
    TextField* genderValue_ = nullptr;
    TextField* statusValue_ = nullptr;
    TextField* likesValue_ = nullptr;
    TextField* dislikesValue_ = nullptr;
    TextField* birthCaption_ = nullptr;
    TextField* birthValue_ = nullptr;
};
