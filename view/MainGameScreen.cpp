// MainGameScreen.cpp: construction of the village view (services, pictures, panel buttons
// and labels, the ambient emitters), activation, and the frame's drawing with the panel.
#include "view/MainGameScreen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "core/GameState.h"
#include "core/SoundEffectId.h"
#include "core/SoundManager.h"
#include "core/TextTable.h"
#include "framework/ArialBoldFont.h"
#include "framework/Button.h"
#include "framework/Display.h"
#include "framework/DisplayImpl.h"
#include "framework/Image.h"
#include "framework/InputDispatcher.h"
#include "framework/TextAlign.h"
#include "framework/TextField.h"
#include "island/AmbientSounds.h"
#include "island/ButterflyFlock.h"
#include "island/EffectManager.h"
#include "island/IslandProps.h"
#include "island/RegionMap.h"
#include "island/TribeSimulation.h"
#include "island/VillagerManager.h"
#include "view/SkillTitle.h"

namespace {

// Builds the village view, resets it when it becomes active and draws its frames. The constructor
// fetches the shared services, loads the pictures and creates the buttons and labels as children.
// Activation brings the camera into bounds and clears what is left of earlier gestures. Each draw
// paints the world inside the viewport and then the panel, whose values are read afresh from the
// game state, so a change in the game needs no separate update of the labels.
constexpr Color kCaptionColor = kColorBrown;
constexpr Color kButtonTextColor = kColorBlack;
constexpr Color kButtonActiveColor = kColorDarkGrey;

// One row of the button table. The id is what the button is created with, so it tells the buttons
// apart when one is clicked.
struct PanelButton {
    const char* caption;
    const char* image;
    int x, y;
    int32_t id;
};
// In the order they are added as children.
constexpr PanelButton kPanelButtons[] = {
    {"Puzzles", "MS_Button_01.png", 80, 403, kMainGamePuzzlesButton},
    {"Map", "MS_Button_02.png", 21, 450, kMainGameMapButton},
    {" Tech", "MS_Button_03.png", 56, 490, kMainGameTechButton},
    {"Menu", "MS_Button_04.png", 57, 554, kMainGameMenuButton},
    {"Detail", "main_detail_button.png", 681, 485, kMainGameDetailButton},
};

}  // namespace

MainGameScreen::MainGameScreen()
    : effectManager(EffectManager::Instance()),
      display(Display::Get()),
      gameState(GameState::Instance()),
      regionMap(RegionMap::Instance()),
      soundManager(SoundManager::Instance()),
      ambientSounds(AmbientSounds::Instance()),
      villagerManager(VillagerManager::Instance()),
      islandProps(IslandProps::Instance()),
      tribeSimulation(TribeSimulation::Instance()),
      textTable(TextTable::Instance()),
      butterflyFlock(ButterflyFlock::Instance()) {
    viewport = kViewport;
    // Without a display the screen is taken to be 800 by 600.
    screenRect = display ? Rect(0, 0, display->GetWidth(), display->GetHeight()) : Rect(0, 0, 800, 600);
    tipsRect = Rect(171, 488, 221, 584);
    pressPoint = Point(0, 0);
    schoolRect = Rect(729, 888, 757, 936);

    panelImage = new Image("main_BG.png");
    handClosedImage = new Image("hand.png");
    handOpenImage = new Image("hand_open.png");
    // No villager is selected at first, so the panel leaves name, title and status blank.
    gameState->selectedVillager = -1;
    gameState->previousSelectedVillager = -1;
    mapTiles.Load();
    SetHand(false);

    // Must stay in the order of kPanelButtons: the shared index decides which member receives the
    // button of a row. Swapping two rows there without doing so here would mix up the pointers.
    Button** buttons[] = {&puzzlesButton, &mapButton, &techButton, &menuButton, &detailButton};
    for (size_t i = 0; i < std::size(kPanelButtons); ++i) {
        const PanelButton& b = kPanelButtons[i];
        Button* button = new Button(b.id, b.image, b.x, b.y, this);
        button->SetTextAndColors(b.caption, kButtonTextColor, kButtonActiveColor, kButtonActiveColor,
                                 nullptr);
        AddChild(button);
        *buttons[i] = button;
    }

    BitmapFont* uiFont = textTable->uiFont;
    // value picks the look: a value is white in the table's font, a caption brown with no font
    // given. The new field is added as a child, so the members only point to it and DeleteChildren
    // frees it.
    auto label = [&](int x, int y, const char* text, int align, bool value) {
        TextField* field = new TextField(this, x, y, text, align, value ? uiFont : nullptr);
        field->SetColors(value ? kColorWhite : kCaptionColor, kColorTransparent);
        AddChild(field);
        return field;
    };
    populationCaption = label(100, 91, "Population", TextAlign::Center, false);
    // The text of a value label is only a sample. DrawPanel sets the values of the panel, and
    // OnActivate sets the hint line.
    populationValue = label(100, 131, "899", TextAlign::Center, true);
    foodCaption = label(100, 167, textTable->GetText(2), TextAlign::Center, false);
    foodValue = label(100, 206, "24", TextAlign::Center, true);
    techCaption = label(101, 243, textTable->GetText(43), TextAlign::Center, false);
    techValue = label(100, 282, "3333", TextAlign::Center, true);
    nameCaption = label(306, 482, "Name", TextAlign::Right, false);
    nameValue = label(330, 488, "Tomasina Kai", TextAlign::Left, true);
    titleCaption = label(306, 510, "Skill", TextAlign::Right, false);
    titleValue = label(330, 515, "Master Farmer", TextAlign::Left, true);
    statusCaption = label(306, 537, "Action", TextAlign::Right, false);
    statusValue = label(330, 544, "Fishing", TextAlign::Left, true);
    hintLine = label(496, 575, "WWWWWWWWWWWWWWWWWWWWWWWWWW", TextAlign::Center, true);

    ambientSounds->AddEmitter(SoundEffectId::Bird2b, -1, EmitterType::RandomChance, 20, 20, 50);
    ambientSounds->AddEmitter(SoundEffectId::Bird3, -1, EmitterType::RandomChance, 500, 20, 50);
    ambientSounds->AddEmitter(SoundEffectId::Bird5b, -1, EmitterType::RandomChance, 1200, 20, 50);
    ambientSounds->AddEmitter(SoundEffectId::Insect, -1, EmitterType::RandomChance, 700, 20, 10, 0.3f);
    ambientSounds->AddEmitter(SoundEffectId::Ocean, -1, EmitterType::Periodic, 20, 1400, 2, 0.2f);
    ambientSounds->AddEmitter(SoundEffectId::Chime3bX, -1, EmitterType::RandomChance, 1600, 800, 30);
    ambientSounds->AddEmitter(SoundEffectId::Creek1, -1, EmitterType::Periodic, 20, 20, 5, 0.2f);
}

MainGameScreen::~MainGameScreen() {
    // A gesture cut short by the shutdown must not leave the dispatcher pointing here.
    if (InputDispatcher::Exists() && InputDispatcher::Instance()->Impl()->capture == this)
        InputDispatcher::Instance()->ReleaseCapture();
    // The hand pictures go: the display must not keep drawing one of them.
    Display* shown = Display::Get();
    // Only a cursor that is one of this view's own hands is taken off; a picture set by someone
    // else stays.
    if (shown &&
        (shown->GetImpl()->cursorImage == handOpenImage || shown->GetImpl()->cursorImage == handClosedImage))
        shown->SetCursorImage(nullptr, 0, 0);
    DeleteChildren();
    // The pictures are not children, so they are deleted one by one, and only after the display
    // has let go of the hands.
    delete panelImage;
    delete handClosedImage;
    delete handOpenImage;
}

void MainGameScreen::OnActivate(bool active) {
    // Leaving the view only silences the ambient sounds. The other state is kept as it is and
    // reset on the way back in.
    if (!active) {
        ambientSounds->StopAll();
        return;
    }
    // A camera read from a damaged or hostile save comes back over the island; every
    // camera the game sets itself lies within these bounds already.
    gameState->cameraX = std::clamp(gameState->cameraX, kCameraMinX, kCameraMaxX);
    gameState->cameraY = std::clamp(gameState->cameraY, kCameraMinY, kCameraMaxY);
    const uint32_t now = Now();
    nextTickTime = 0;
    villagerPressed = false;
    lessonCamera = Point(0, 0);
    hintExpiry = 0;
    if (gameState->messagePending[120])
        ShowStatusText(8);
    else
        hintLine->SetText("");
    gameState->villageHeartbeat = static_cast<int32_t>(now + 40);
    playMark = now;
    // A drag or press begun before the view was left must not go on afterwards; -1 stands for no
    // villager.
    mapDragging = false;
    draggedVillager = -1;
    pressedVillager = -1;
}

void MainGameScreen::OnDraw() {
    // Fetched again for each frame instead of relying on the pointer from construction, and
    // without a display nothing is drawn.
    display = Display::Get();
    if (!display) return;
    // Blackens the whole screen before the clip is set, so nothing of the last frame shows where
    // no picture covers it.
    display->FillRect(screenRect, 0.0f, 0.0f, 0.0f, 1.0f);
    // The clip keeps the world off the panel. Up to its reset the order is back to front: tiles,
    // props, the lower effects, villagers, the upper effects and butterflies, each over the ones
    // before.
    display->SetClipRect(viewport.left, viewport.top, viewport.right, viewport.bottom);
    mapTiles.Draw(gameState->cameraX, gameState->cameraY);
    islandProps->Draw();
    effectManager->DrawLayer(EffectLayer::UnderVillagers);
    villagerManager->DrawAll();
    effectManager->DrawLayer(EffectLayer::OverVillagers);
    butterflyFlock->Draw(true);
    // The panel and the screen effects may draw outside the viewport, so the clip has to end here.
    display->ResetClipRect();
    DrawPanel();
    // Comes after the panel so that these effects lie on top of it.
    effectManager->DrawLayer(EffectLayer::Screen);
}

// The order of the tests decides. The Golden Child has its own title whatever its skill; a skill
// below 20 is untrained, for children too; above that a child is an apprentice at any rank. So a
// child with skill 10 reads Untrained, and one with 50 reads Apprentice and the job.
void MainGameScreen::TitleText(const Villager& v, int value, int type, char* text, size_t size) {
    if (v.IsGoldenChild()) {
        snprintf(text, size, "Golden Child");
        return;
    }
    if (value < 20) {
        snprintf(text, size, "Untrained");
        return;
    }
    // The rank keeps its trailing space also when there is no job word.
    snprintf(text, size, "%s %s", v.IsChild() ? "Apprentice" : SkillRankWord(value), SkillJobWord(type));
}

void MainGameScreen::DrawPanel() {
    if (display) display->DrawImage(panelImage, 0, 0);
    char text[64];
    snprintf(text, sizeof text, "%i", gameState->Population());
    populationValue->SetText(text);
    snprintf(text, sizeof text, "%i", gameState->food);
    foodValue->SetText(text);
    snprintf(text, sizeof text, "%u", gameState->techPoints);
    techValue->SetText(text);

    const int slot = gameState->selectedVillager;
    // Tests exists and not IsAlive, so a selected villager who has died still shows, with the
    // wording for remains. The three counts above are already set when this returns early.
    if (!VillagerManager::IsSlot(slot) || !villagerManager->At(slot).exists) {
        nameValue->SetText("");
        titleValue->SetText("");
        statusValue->SetText("");
        return;
    }
    const Villager& v = villagerManager->At(slot);
    // The name field may be filled to its last character, so the copy is one longer and ends
    // itself.
    char name[sizeof v.name + 1];
    memcpy(name, v.name, sizeof v.name);
    name[sizeof v.name] = '\0';
    if (v.health <= 0)
        snprintf(text, sizeof text, "%s`s remains", name);
    else
        snprintf(text, sizeof text, "%s", name);
    nameValue->SetText(text);

    // A ticked preferred job names the title even while that skill is 0.
    int type = static_cast<int>(v.preferredJob);
    // The preferred job decides the title whenever Skill finds a value for it, even a low one: a
    // preferred skill of 5 beside another of 80 gives Untrained. Only when Skill returns null do
    // the best skill and its type take over.
    int value = 0;
    if (const int32_t* preferred = v.Skill(v.preferredJob)) {
        value = *preferred;
    } else {
        // Starting from None gives type a defined value even if BestSkill names no skill.
        SkillType best = SkillType::None;
        value = villagerManager->BestSkill(slot, &best);
        type = static_cast<int>(best);
    }
    TitleText(v, value, type, text, sizeof text);
    titleValue->SetText(text);

    // Copied and ended like the name, since the status field may also be full.
    char status[sizeof v.statusText + 1];
    memcpy(status, v.statusText, sizeof v.statusText);
    status[sizeof v.statusText] = '\0';
    statusValue->SetText(status);
}
