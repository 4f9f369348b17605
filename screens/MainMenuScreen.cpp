// MainMenuScreen.cpp: the menu's pictures, controls, animation and drawing.
#include "screens/MainMenuScreen.h"

#include <cstdio>
#include <string>

#include "core/GameState.h"
#include "core/SoundManager.h"
#include "core/TextTable.h"
#include "framework/ArialBoldFont.h"
#include "framework/Button.h"
#include "framework/Display.h"
#include "framework/FrameGridImage.h"
#include "framework/TextAlign.h"
#include "framework/TextField.h"
#include "island/ButterflyFlock.h"
#include "island/TribeSimulation.h"

namespace {

// Builds the menu's pictures and controls, moves its clouds, glow and butterflies in OnUpdate, and
// paints them in OnDraw. Both work on the same cloud and glow values, so speed depends on the
// number of updates. The constructor makes every control at once, but Change Player and the player
// label become children only through RefreshPlayerLabel, which runs at the end of construction and
// on each activation.
constexpr TextId kPlayerPrefixText = 380;  // "Player: "

// Position i here, in buttons_ and in hoverRects_ means the same button, which is Hover value i +
// 1; reordering one means reordering all.
struct ButtonSpec {
    int id;
    int x, y;
    const char* caption;
};
// In the order of MainMenuScreen::Hover.
constexpr ButtonSpec kButtons[6] = {
    {MainMenuScreen::kPlayId, 151, 190, "Play"},       {MainMenuScreen::kStartOverId, 151, 240, "Start Over"},
    {MainMenuScreen::kOptionsId, 151, 290, "Options"}, {MainMenuScreen::kHelpId, 151, 340, "Help"},
    {MainMenuScreen::kQuitId, 151, 390, "Quit"},       {MainMenuScreen::kChangePlayerId, 490, 50, "Change Player"},
};

// Drift per frame by layer, and the heights a cloud starts again at, in the order the
// clouds move.
constexpr float kFrontDrift = 0.05f;
constexpr float kMiddleDrift = 0.025f;
constexpr float kBackDrift = 0.01f;
// A cloud that starts again gets the height Random(heightRange) + heightBase. These ranges differ
// from the constructor's for the front layer only.
struct CloudLayer {
    int slot;
    float drift;
    int heightRange, heightBase;
};
// Clouds that wrap in the same update draw their random heights in this order.
constexpr CloudLayer kCloudOrder[6] = {
    {MainMenuScreen::Front1, kFrontDrift, 50, 10},   {MainMenuScreen::Middle1, kMiddleDrift, 60, 100},
    {MainMenuScreen::Back1, kBackDrift, 60, 150},    {MainMenuScreen::Front2, kFrontDrift, 50, 10},
    {MainMenuScreen::Middle2, kMiddleDrift, 60, 100}, {MainMenuScreen::Back2, kBackDrift, 60, 150}};

}  // namespace

MainMenuScreen::MainMenuScreen()
    : display_(Display::Get()),
      gameState_(GameState::Instance()),
      soundManager_(SoundManager::Instance()),
      butterflies_(ButterflyFlock::Instance()),
      textTable_(TextTable::Instance()),
      tribeSimulation_(TribeSimulation::Instance()) {
    // The clouds' random draws go back to front, x before y.
    for (int slot : {Back1, Back2, Middle1, Middle2, Front1, Front2}) {
        const int x = Random(800);
        int y;
        if (slot == Back1 || slot == Back2)
            y = Random(60) + 150;
        else if (slot == Middle1 || slot == Middle2)
            y = Random(60) + 100;
        else
            y = Random(40) + 20;
        // Shifted left by 100 so that a cloud may start partly or wholly off the left edge.
        clouds_[slot] = Cloud{static_cast<float>(x - 100), y};
    }
    // The deadline is already due, so without mouse movement the butterflies are sent off once the
    // clock passes this second. At clock 0 the value reads as already fired.
    idleDeadline_ = Now();

    background_ = new FrameGridImage("bxshtBG.png", 1, 1);
    foreground_ = new FrameGridImage("Boxshtfeat.png", 1, 1);
    cloudBack_ = new FrameGridImage("CloudBack.png", 1, 1);
    cloudMiddle_ = new FrameGridImage("CloudMiddle.png", 1, 1);
    cloudFront_ = new FrameGridImage("Cloudfront.png", 1, 1);
    lavaGlow_ = new FrameGridImage("Lavaglow.png", 1, 1);
    logo_ = new FrameGridImage("logo1.png", 1, 1);
    editionLogo_ = new FrameGridImage("edition_logo1.png", 1, 1);

    // Follows the buttons' 50-pixel spacing: i = 2 gives y 290 to 320, where Options stands.
    for (int i = 0; i < 5; ++i) hoverRects_[i] = Rect(151, 190 + 50 * i, 271, 220 + 50 * i);
    // Change Player's rectangle lies off its button, which stands at (490, 50).
    hoverRects_[5] = Rect(550, 50, 670, 80);
    hoverRects_[6] = Rect(562, 435, 682, 555);

    for (int i = 0; i < 6; ++i) {
        const ButtonSpec& spec = kButtons[i];
        buttons_[i] = new Button(spec.id, "empty1.png", spec.x, spec.y, this);
        buttons_[i]->SetTextAndColors(spec.caption, kColorWhite, kColorGreen, kColorGreen, nullptr);
        // Change Player is left out here because it may show only while a profile is current.
        if (spec.id != kChangePlayerId) AddChild(buttons_[i]);
    }

    char version[32];
    std::snprintf(version, sizeof version, "Version 1.0%i", 1);
    versionLabel_ = new TextField(this, 5, 580, version, TextAlign::Left, textTable_->uiFont);
    versionLabel_->SetColors(Color(0, 153, 0, 255), kColorTransparent);
    AddChild(versionLabel_);

    playerLabel_ = new TextField(this, kPlayerLabelId, 550, 10, "Current Player:", nullptr, TextAlign::Center, false);
    playerLabel_->SetColors(kColorGreen, kColorTransparent);

    // Comes last because it uses both the Change Player button and the player label.
    RefreshPlayerLabel();
}

MainMenuScreen::~MainMenuScreen() {
    for (Button* button : buttons_) {
        RemoveChild(button);
        delete button;
    }
    RemoveChild(versionLabel_);
    delete versionLabel_;
    RemoveChild(playerLabel_);
    delete playerLabel_;
    for (FrameGridImage* image :
         {background_, foreground_, cloudBack_, cloudMiddle_, cloudFront_, lavaGlow_, logo_, editionLogo_})
        delete image;
}

uint32_t MainMenuScreen::Now() { return static_cast<uint32_t>(gameState_->ElapsedSeconds()); }

void MainMenuScreen::OnActivate(bool active) {
    if (active) RefreshPlayerLabel();
}

// The label's presence among the children stands for both controls, so they must be added and
// removed together. Slot 0 means no profile. While shown, only the text is renewed.
void MainMenuScreen::RefreshPlayerLabel() {
    Button* changePlayer = buttons_[ChangePlayer - 1];
    const bool shown = FindChild(kPlayerLabelId) != nullptr;
    if (gameState_->currentSlot != 0) {
        const std::string text = std::string(textTable_->GetText(kPlayerPrefixText)) + gameState_->playerName;
        playerLabel_->SetText(text.c_str());
        if (!shown) {
            // Runs each time the label goes from hidden to shown, not on a mere change of name.
            tribeSimulation_->Tick();
            AddChild(changePlayer);
            AddChild(playerLabel_);
        }
    } else if (shown) {
        RemoveChild(changePlayer);
        RemoveChild(playerLabel_);
    }
}

void MainMenuScreen::OnUpdate() {
    const uint32_t now = Now();
    // The test is strict: a mouse move in second 100 sets the deadline to 107, and it fires in
    // second 108. Setting it to 0 keeps it from firing again until the next move.
    if (idleDeadline_ != 0 && idleDeadline_ < now) {
        butterflies_->SetAllStates(ButterflyState::FlyToTarget, false);
        idleDeadline_ = 0;
    } else {
        butterflies_->UpdateOnScreen(mouse_.x, mouse_.y);
    }

    glow_ += glowStep_;
    // From 0 in steps of 0.008, the 119th update reaches about 0.952 and turns the step round. The
    // next step is back inside the limits, so the sign doesn't flip twice in a row.
    if (glow_ >= 0.95f || glow_ <= 0.0f) glowStep_ = -glowStep_;

    for (const CloudLayer& layer : kCloudOrder) {
        Cloud& cloud = clouds_[layer.slot];
        // The position is a float because the drift is a fraction of a pixel; at 0.05 a front
        // cloud shifts one drawn pixel in about 20 updates.
        cloud.x += layer.drift;
        if (cloud.x > 800.0f) {
            // Starts again left of the screen; a front cloud then needs about 21000 updates to
            // cross the 1050 pixels.
            cloud.x = -250.0f;
            cloud.y = Random(layer.heightRange) + layer.heightBase;
        }
    }

    soundManager_->UpdateMusic(true, false);
}

void MainMenuScreen::OnDraw() {
    display_ = Display::Get();
    if (!display_) return;
    display_->DrawImage(background_, 0, 0);
    // Adding pair to a slot works because CloudSlot keeps the two clouds of each layer next to
    // each other.
    for (int pair = 0; pair < 2; ++pair) {
        const Cloud& front = clouds_[Front1 + pair];
        const Cloud& middle = clouds_[Middle1 + pair];
        const Cloud& back = clouds_[Back1 + pair];
        display_->DrawImage(cloudFront_, static_cast<int>(front.x), front.y);
        display_->DrawImageAlpha(cloudMiddle_, static_cast<int>(middle.x), middle.y, 0.7f);
        display_->DrawImageAlpha(cloudBack_, static_cast<int>(back.x), back.y, 0.4f);
    }
    display_->DrawImage(editionLogo_, 78, 471);
    // Drawn after the clouds so that they pass behind it; the glow, logo and butterflies go on
    // top.
    display_->DrawImage(foreground_, 0, 0);
    display_->DrawImageAlpha(lavaGlow_, 2, 151, glow_);
    display_->DrawImage(logo_, 10, 10);
    butterflies_->Draw(false);
}
