// TechnologiesScreen.cpp: the six technologies' table, the fade-in, the hover prices, buying
// a level and the information box.
#include "screens/TechnologiesScreen.h"

#include <cstdio>

#include "core/GameState.h"
#include "core/SoundEffectId.h"
#include "core/SoundManager.h"
#include "core/TextTable.h"
#include "framework/ArialBoldFont.h"
#include "framework/Button.h"
#include "framework/Color.h"
#include "framework/Display.h"
#include "framework/FrameGridImage.h"
#include "framework/Image.h"
#include "framework/InputEvents.h"
#include "framework/TextAlign.h"
#include "framework/TextField.h"
#include "screens/DialogStyle.h"
#include "screens/MessageDialog.h"
#include "screens/TutorialMessages.h"

namespace {

// Draws the technology table and sells levels against the points held in the game state. Button
// clicks arrive in OnMessage, which leads to Buy or ShowTechInfo; Buy changes the points and the
// level in place, and OnDraw reads the levels afresh, so a new picture appears without further
// notice. The status line is shared between the points and short refusals, with statusExpiry
// telling OnUpdate when to put the points back. OnActivate restarts the fade and the status line
// for a new visit.
constexpr Color kBrown = kColorBrown;
constexpr Color kCaptionColor = kColorBlack;
constexpr Color kCaptionActiveColor = kColorDarkGrey;

constexpr TextId kFullyResearchedText = 35;
constexpr TextId kNotEnoughPointsText = 37;
constexpr TextId kWelcomeText = 105;
constexpr TextId kLevelText = 339;
constexpr TextId kNextCostText = 340;
constexpr TextId kMasteredText = 341;
constexpr TextId kPointsText = 372;

constexpr uint32_t kStatusSeconds = 5;
constexpr float kFadeStep = 0.02f;
constexpr int kFrameWidth = 96;      // each level's picture is one third of the strip
constexpr int kCropInterval = 2400;  // seconds per minute of game speed between harvests

}  // namespace

// The index into this table is also the index into pictures, buyButtons, infoButtons and
// nameLabels, so those arrays must be filled in the same order. Button ids have to stay distinct:
// 1 is Done, 3 to 8 buy and 9 to 14 explain.
const TechnologiesScreen::Entry TechnologiesScreen::kEntries[kTechnologies] = {
    {Technology::Farming, 6000, 50000, "farming.jpg", 98, 54, 195, 144, "Farming", 3, 325, 142, 9, 282, 142,
     333, Rect(95, 48, 390, 138)},
    {Technology::Medicine, 15000, 250000, "medicine.jpg", 98, 191, 195, 280, "Medicine", 6, 325, 279, 12, 282,
     279, 338, Rect(95, 185, 390, 275)},
    {Technology::Fertility, 11000, 240000, "breeding.jpg", 98, 328, 195, 417, "Fertility", 4, 325, 416, 10,
     282, 416, 335, Rect(95, 320, 390, 410)},
    {Technology::Construction, 2500, 80000, "building.jpg", 416, 54, 510, 144, "Construction", 7, 643, 142,
     13, 600, 142, 336, Rect(412, 48, 707, 138)},
    {Technology::Science, 12000, 150000, "science.jpg", 416, 191, 510, 280, "Science", 5, 643, 279, 11, 600,
     279, 334, Rect(412, 185, 707, 275)},
    {Technology::Spirituality, 5000, 80000, "spirituality.jpg", 416, 328, 510, 417, "Spirituality", 8, 643,
     416, 14, 600, 416, 337, Rect(412, 320, 707, 410)},
};

TechnologiesScreen::TechnologiesScreen()
    : display(Display::Get()),
      gameState(GameState::Instance()),
      soundManager(SoundManager::Instance()),
      textTable(TextTable::Instance()),
      background(new Image("tech_bg.jpg")) {
    doneButton = new Button(kDoneId, "main_wide_button2.png", 5, 563, this);
    doneButton->SetTextAndColors("Done", kCaptionColor, kCaptionActiveColor, kCaptionActiveColor, nullptr);
    AddChild(doneButton);
    for (int i = 0; i < kTechnologies; ++i) {
        const Entry& e = kEntries[i];
        // Three columns in one row: frame 0 belongs to level 1, frame 1 to level 2 and frame 2 to
        // level 3.
        pictures[i] = new FrameGridImage(e.picture, 3, 1);
        buyButtons[i] = new Button(e.buyId, "research_button.png", e.buyX, e.buyY, this);
        buyButtons[i]->SetTextAndColors("Buy", kCaptionColor, kCaptionActiveColor, kCaptionActiveColor,
                                        nullptr);
        AddChild(buyButtons[i]);
        infoButtons[i] = new Button(e.infoId, "info_button.png", e.infoX, e.infoY, this);
        infoButtons[i]->SetTextAndColors("?", kCaptionColor, kCaptionActiveColor, kCaptionActiveColor,
                                         nullptr);
        AddChild(infoButtons[i]);
    }
    statusLabel = new TextField(this, 588, 572, "Tech Points:", TextAlign::Center, textTable->uiFont);
    statusLabel->SetColors(kColorWhite, kColorTransparent);
    AddChild(statusLabel);
    for (int i = 0; i < kTechnologies; ++i) {
        // Sized by a short number, then named: the names stay centred on their points.
        nameLabels[i] =
            new TextField(this, kEntries[i].nameX, kEntries[i].nameY, "1000", TextAlign::Center, nullptr);
        nameLabels[i]->SetColors(kColorWhite, kColorTransparent);
        nameLabels[i]->SetText(kEntries[i].name);
        AddChild(nameLabels[i]);
    }
    title = new TextField(this, 400, 6, "Technologies", TextAlign::Center, nullptr);
    title->SetColors(kBrown, kColorTransparent);
    AddChild(title);
}

TechnologiesScreen::~TechnologiesScreen() {
    // The buttons and labels were added as children and go here; the background and the pictures
    // were not, so they are deleted by hand.
    DeleteChildren();
    delete background;
    for (FrameGridImage* picture : pictures) delete picture;
}

uint32_t TechnologiesScreen::Now() const { return static_cast<uint32_t>(gameState->ElapsedSeconds()); }

const char* TechnologiesScreen::NameText(int entry) const {
    static char text[1001];
    nameLabels[entry]->GetText(text, sizeof text);
    return text;
}

// The price is that of the step up from the given level: Farming costs 6000 at level 1 and 50000
// at level 2.
uint32_t TechnologiesScreen::Price(const Entry& entry, int32_t level) {
    if (level == 1) return entry.level2Cost;
    if (level == 2) return entry.level3Cost;
    return 0;
}

void TechnologiesScreen::OnActivate(bool active) {
    if (!active) return;
    fadeStage = 1;
    fadeAlpha = 0.0f;
    statusExpiry = 1;  // the first update writes the points display
}

void TechnologiesScreen::ShowPoints() {
    std::snprintf(statusText, sizeof statusText, "Tech Points Available: %u", gameState->techPoints);
    statusLabel->SetText(statusText);
}

void TechnologiesScreen::ShowStatus(TextId textId) {
    std::snprintf(statusText, sizeof statusText, "%s", textTable->GetText(textId));
    statusLabel->SetText(statusText);
    // OnUpdate compares with a strict less-than, so a text set at second 100 gets expiry 105 and
    // gives way at second 106. Zero is reserved for no pending rewrite.
    statusExpiry = Now() + kStatusSeconds;
}

void TechnologiesScreen::OnUpdate() {
    const uint32_t now = Now();
    if (statusExpiry != 0 && statusExpiry < now) {
        statusExpiry = 0;
        ShowPoints();
    }
    if (fadeStage < kSettledStage) {
        // At 0.02 an update the fade takes about 50 updates. The stage jumps from 1 straight to
        // the settled one, after which OnDraw ignores fadeAlpha and uses full opacity; an expiry
        // of 1 has passed once the clock is beyond that second, so a following update rewrites the
        // points.
        fadeAlpha += kFadeStep;
        if (fadeAlpha >= 1.0f) {
            fadeStage = kSettledStage;
            fadeAlpha = 0.0f;
            statusExpiry = 1;
        }
    }
    // Queuing comes before showing, so that the welcome text can appear in the same update.
    TutorialMessages::QueueOnce(*gameState, kWelcomeText, ScreenId::Technologies);
    TutorialMessages::ShowQueued(*gameState, ScreenId::Technologies,
                                 [this](TextId id) { ShowQueuedMessage(id); });
}

void TechnologiesScreen::ShowQueuedMessage(TextId textId) { TutorialMessages::ShowWithTap(textId, this); }

void TechnologiesScreen::OnDraw() {
    display = Display::Get();
    if (!display) return;
    display->DrawImage(background, 0, 0);
    const float alpha = fadeStage < kSettledStage ? fadeAlpha : 1.0f;
    // All first frames, then the level-2 pictures, then the level-3 ones.
    for (int frame = 0; frame < 3; ++frame) {
        for (int i = 0; i < kTechnologies; ++i) {
            const Entry& e = kEntries[i];
            const int32_t level = gameState->technologyLevels[e.technology].level;
            // Pictures accumulate from left to right: at level 2 the first two frames are drawn,
            // at level 3 all three, so Farming then has pictures at x 98, 194 and 290.
            if ((frame == 1 && level < 2) || (frame == 2 && level != 3)) continue;
            display->DrawGridFrameIndexAlpha(pictures[i], e.pictureX + kFrameWidth * frame, e.pictureY, frame,
                                             alpha);
        }
    }
}

bool TechnologiesScreen::OnMouse(int type, int x, int y) {
    if (type != InputEventType::MouseMove) return false;
    // All the names are restored first, which clears the price from a panel the pointer has left.
    // The panels do not overlap, so the search can stop at the first hit.
    for (int i = 0; i < kTechnologies; ++i) nameLabels[i]->SetText(kEntries[i].name);
    for (int i = 0; i < kTechnologies; ++i) {
        const Entry& e = kEntries[i];
        if (!e.panel.Contains(x, y)) continue;
        const int32_t level = gameState->technologyLevels[e.technology].level;
        char text[64];
        if (level == 1 || level == 2)
            std::snprintf(text, sizeof text, "Cost: %u pts", Price(e, level));
        else
            std::snprintf(text, sizeof text, "Fully Researched");
        nameLabels[i]->SetText(text);
        break;
    }
    return false;
}

bool TechnologiesScreen::OnKey(int type, int code, int) {
    if (type != InputEventType::KeyDown) return false;
    if (code == KeyCode::Escape) {
        // Going through OnMessage gives Escape the same sound and screen change as a click on
        // Done.
        OnMessage(MessageId::ButtonClicked, kDoneId);
        return true;
    }
    if (code == KeyCode::F1) {
        SetActive(false);
        gameState->SetCurrentScreen(ScreenId::MainGame);
    }
    return false;
}

bool TechnologiesScreen::Buy(const Entry& entry) {
    // A reference into the game state, so the increment below is the upgrade itself. Price and the
    // Farming test need the old level and must therefore come before it.
    int32_t& level = gameState->technologyLevels[entry.technology].level;
    if (level != 1 && level != 2) {
        soundManager->PlayEffect(SoundEffectId::Ping);
        ShowStatus(kFullyResearchedText);
        return false;
    }
    const uint32_t price = Price(entry, level);
    // The points are unsigned: without this test the subtraction below would wrap round to a huge
    // balance.
    if (gameState->techPoints < price) {
        soundManager->PlayEffect(SoundEffectId::Ping);
        ShowStatus(kNotEnoughPointsText);
        return false;
    }
    gameState->techPoints -= price;
    // Applies to the step from level 1 to 2. A stopped game is reckoned at normal speed; a speed
    // of 2 would give 2 * 2400 / 4 = 1200 seconds from now.
    if (entry.technology == Technology::Farming && level == 1) {
        // Better farming brings the next harvest forward to a quarter of its interval.
        const int32_t speed = gameState->gameSpeed >= kGameSpeedStopped
                                  ? static_cast<int32_t>(GameSpeed::Normal)
                                  : gameState->gameSpeed;
        gameState->nextCropTime = static_cast<int32_t>(Now()) + speed * kCropInterval / 4;
    }
    ++level;
    soundManager->PlayEffect(SoundEffectId::Gong1);
    return true;
}

bool TechnologiesScreen::OnMessage(int id, int param) {
    if (id == MessageId::ButtonClicked) {
        if (param == kDoneId) {
            soundManager->PlayEffect(SoundEffectId::Pulm);
            SetActive(false);
            gameState->SetCurrentScreen(ScreenId::MainGame);
        }
        for (const Entry& e : kEntries) {
            // A refused purchase returns at once, because ShowPoints at the end would overwrite
            // the reason just put in the status line.
            if (param == e.buyId && !Buy(e)) return false;
            if (param == e.infoId) ShowTechInfo(e.infoText);
        }
    }
    ShowPoints();
    return false;
}

void TechnologiesScreen::FormatTechInfo(TextId textId, char* text, int size) const {
    int32_t level = 0;
    uint32_t price = 0;
    for (const Entry& e : kEntries) {
        // The technology is found by its text id. An id that matches no entry leaves level and
        // price at 0 and is formatted like a technology with levels still to buy.
        if (e.infoText != textId) continue;
        level = gameState->technologyLevels[e.technology].level;
        price = Price(e, level);
    }
    if (level < 3)
        std::snprintf(text, size, "%s%s%i%s%u %s", textTable->GetText(textId), textTable->GetText(kLevelText),
                      level, textTable->GetText(kNextCostText), price, textTable->GetText(kPointsText));
    else
        std::snprintf(text, size, "%s%s", textTable->GetText(textId), textTable->GetText(kMasteredText));
}

void TechnologiesScreen::ShowTechInfo(TextId textId) {
    // The buffer is declared before the box and so outlives it through the whole modal loop.
    char text[1024];
    FormatTechInfo(textId, text, sizeof text);
    soundManager->PlayEffect(SoundEffectId::Tap);
    MessageDialog box(text, DialogStyle::Green, false);
    box.DoModal(this, false);
}
