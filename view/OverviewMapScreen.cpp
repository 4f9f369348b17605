// OverviewMapScreen.cpp: the map, its labels and buttons, the zoom into the village view,
// and the village's life while the map is shown.
#include "view/OverviewMapScreen.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "core/GameState.h"
#include "core/SoundEffectId.h"
#include "core/SoundManager.h"
#include "core/TextTable.h"
#include "framework/ApplicationBase.h"
#include "framework/ArialBoldFont.h"
#include "framework/Button.h"
#include "framework/Display.h"
#include "framework/Image.h"
#include "framework/InputEvents.h"
#include "framework/TextAlign.h"
#include "framework/TextField.h"
#include "island/EffectManager.h"
#include "island/IslandProps.h"
#include "island/TribeSimulation.h"
#include "island/VillagerManager.h"
#include "view/MainGameScreen.h"

namespace {

// Runs the map screen through OnUpdate, which advances time and queued work, and OnDraw, which
// paints the resulting state. A press that OnMouse accepts sets zooming, takes the controls off
// the screen and places the village camera. OnUpdate then raises zoomPercent and fade, which
// OnDraw reads, until HandOverToVillageView resets them, switches screens and puts the controls
// back. Buttons and Escape both leave through OnMessage. The clock behind the tick and wind timers
// is gameState's elapsed seconds, while the zoom counts updates.
constexpr Color kBrown = kColorBrown;
constexpr Color kButtonText = kColorBlack;
constexpr Color kButtonHover = kColorDarkGrey;
constexpr const char* kButtonImage = "main_wide_button2.png";

constexpr TextId kFoodText = 2;
constexpr TextId kTechPointsText = 43;
constexpr TextId kOverviewLesson = 131;  // "click anywhere on the map to zoom in"
constexpr TextId kFirstTappedText = 93;
constexpr TextId kLastTappedText = 166;

constexpr int kTickSeconds = 2;
constexpr int kHeartbeatSeconds = 40;
// From 100 percent, twenty updates reach 200 with a fade of about 0.8. The limit is tested with >,
// so the twenty-first update, at 205, hands over to the village view.
constexpr int kZoomStep = 5;
constexpr int kZoomEnd = 200;
constexpr float kFadeStep = 0.04f;
constexpr float kWindGain = 0.1f;

// The camera that puts a map point in the middle of the village view.
constexpr int kMapScale = 4;
constexpr int kViewHalfWidth = 500;
constexpr int kViewHalfHeight = 237;

TextField* Label(Screen* parent, int x, int y, const char* text, BitmapFont* font, Color color) {
    TextField* label = new TextField(parent, x, y, text, TextAlign::Center, font);
    label->SetColors(color, kColorTransparent);
    return label;
}

Button* WideButton(Screen* parent, int id, int x, int y, const char* text) {
    Button* button = new Button(id, kButtonImage, x, y, parent);
    button->SetTextAndColors(text, kButtonText, kButtonHover, kButtonHover, nullptr);
    return button;
}

// Sixteen characters hold any 32-bit value: the longest, -2147483648, needs eleven and the
// terminating zero.
void SetNumber(TextField* field, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%i", value);
    field->SetText(text);
}

}  // namespace

OverviewMapScreen::OverviewMapScreen()
    : display(Display::Get()),
      gameState(GameState::Instance()),
      effectManager(EffectManager::Instance()),
      villagerManager(VillagerManager::Instance()),
      textTable(TextTable::Instance()),
      soundManager(SoundManager::Instance()),
      islandProps(IslandProps::Instance()),
      tribeSimulation(TribeSimulation::Instance()) {
    background = new Image("overview_bg.jpg");
    BitmapFont* uiFont = textTable->uiFont;

    menuButton = WideButton(this, menuButtonId, 138, 563, "Menu");
    doneButton = WideButton(this, doneButtonId, 5, 563, "Done");
    titleLabel = Label(this, 400, 6, "Overview Map", nullptr, kBrown);
    techLabel = Label(this, 620, 526, textTable->GetText(kTechPointsText), nullptr, kBrown);
    // The values are sized by their first texts and stay centred on their anchors.
    techValue = Label(this, 748, 530, "9999999", uiFont, kColorWhite);
    populationLabel = Label(this, 87, 526, "Population", nullptr, kBrown);
    populationValue = Label(this, 221, 530, "2899", uiFont, kColorWhite);
    foodLabel = Label(this, 353, 526, textTable->GetText(kFoodText), nullptr, kBrown);
    foodValue = Label(this, 483, 530, "222222", uiFont, kColorWhite);
    Control* order[kControlCount] = {populationValue, populationLabel, techValue,  techLabel, foodValue,
                                     foodLabel,       doneButton,      menuButton, titleLabel};
    // AddControls, OnMouse and the destructor all work from this array. A control left out of it
    // would be neither shown nor deleted by this class.
    std::copy(std::begin(order), std::end(order), controls);
    AddControls();

    const int now = gameState->ElapsedSeconds();
    const int wait = Random(10);
    // The first gust waits for the random part alone; OnUpdate adds ten seconds to the later
    // waits.
    nextWind = now + wait;
}

OverviewMapScreen::~OverviewMapScreen() {
    delete background;
    background = nullptr;
    // Removed first, so that a control a zoom has taken off the list is deleted too.
    for (Control* c : controls) {
        RemoveChild(c);
        delete c;
    }
}

// Runs with the controls off the screen's list: at construction, and again after a zoom for which
// OnMouse removed them.
void OverviewMapScreen::AddControls() {
    for (Control* c : controls) AddChild(c);
}

bool OverviewMapScreen::OnMouse(int type, int x, int y) {
    if (type != InputEventType::MouseDown || !mapRect.Contains(x, y)) return false;
    zooming = true;
    for (Control* c : controls) RemoveChild(c);
    soundManager->PlayEffect(SoundEffectId::Thump);
    // Map pixels become village pixels, less half a view to centre the point. A press at x = 399
    // gives (399 - 190) * 4 - 500 = 336; near an edge the clamp wins and the point is off centre.
    gameState->cameraX = std::clamp((x - mapRect.left) * kMapScale - kViewHalfWidth,
                                    MainGameScreen::kCameraMinX, MainGameScreen::kCameraMaxX);
    // The same for the height: y = 272 gives (272 - 62) * 4 - 237 = 603 before clamping.
    gameState->cameraY = std::clamp((y - mapRect.top) * kMapScale - kViewHalfHeight,
                                    MainGameScreen::kCameraMinY, MainGameScreen::kCameraMaxY);
    return false;
}

bool OverviewMapScreen::OnKey(int type, int code, int) {
    if (type != InputEventType::KeyDown || code != KeyCode::Escape) return false;
    // During the zoom Done is gone, and leaving now would leave the zoom half done for the
    // next visit.
    if (zooming) return false;
    // Sent as a click on Done, so the sound and the screen change stay in one place.
    OnMessage(MessageId::ButtonClicked, doneButtonId);
    return true;
}

bool OverviewMapScreen::OnMessage(int id, int param) {
    if (id != MessageId::ButtonClicked) return false;
    if (param == doneButtonId || param == menuButtonId) {
        soundManager->PlayEffect(SoundEffectId::Puwump);
        SetActive(false);
        gameState->SetCurrentScreen(param == doneButtonId ? ScreenId::MainGame : ScreenId::MainMenu);
    }
    return false;
}

void OverviewMapScreen::OnActivate(bool active) {
    // A zero lies before any positive clock reading, so the next update ticks at once instead of
    // waiting out a time left from the previous visit.
    if (active) nextTick = 0;
}

// Ends the zoom and restores its starting values, so that the next visit shows the plain map with
// its controls.
void OverviewMapScreen::HandOverToVillageView() {
    zooming = false;
    zoomPercent = 100;
    fade = 0.0f;
    SetActive(false);
    gameState->SetCurrentScreen(ScreenId::MainGame);
    AddControls();
}

void OverviewMapScreen::OnUpdate() {
    const int32_t now = gameState->ElapsedSeconds();
    // Renewed on every update, so it stays 40 seconds ahead of the clock while this screen is
    // being updated.
    gameState->villageHeartbeat = now + kHeartbeatSeconds;
    // The comparison is strict: a tick at second 100 sets nextTick to 102, and the next one runs
    // at 103.
    if (nextTick < now) {
        tribeSimulation->Tick();
        nextTick = now + kTickSeconds;
    }
    if (gameState->messagePending[kOverviewLesson]) {
        // Lowered before queueing, so one raised flag queues the lesson once. The loop at the end
        // of this update can already show it.
        gameState->messagePending[kOverviewLesson] = 0;
        gameState->QueueMessage(kOverviewLesson, ScreenId::OverviewMap);
    }
    if (zooming) {
        zoomPercent += kZoomStep;
        fade = std::min(fade + kFadeStep, 1.0f);
        if (zoomPercent > kZoomEnd) {
            HandOverToVillageView();
            // The village view is current now, so the wind, numbers, villagers and messages below
            // are skipped; queued messages stay in the queue.
            return;
        }
    }
    if (nextWind < now) {
        const int wait = Random(10);
        nextWind = now + 10 + wait;
        soundManager->PlayEffectLoopedScaled(SoundEffectId::Wind1, false, kWindGain);
    }
    SetNumber(populationValue, gameState->Population());
    SetNumber(foodValue, gameState->food);
    SetNumber(techValue, static_cast<int>(gameState->techPoints));
    // Stopping the game holds the villagers still. The simulation tick above does not depend on
    // this test.
    if (gameState->gameSpeed < kGameSpeedStopped) villagerManager->Update();

    for (QueuedMessage& m : gameState->messageQueue) {
        // Messages meant for other screens keep their places in the queue.
        if (m.screenId != static_cast<int32_t>(ScreenId::OverviewMap)) continue;
        ShowQueuedMessage(m.textId);
        // Cleared by its own place: the tip box may have queued the next lesson meanwhile.
        m = QueuedMessage{0, 0};
    }
}

void OverviewMapScreen::ShowQueuedMessage(TextId textId) {
    // Both ends of the range count, so texts 93 and 166 tap, and so does the map lesson, 131.
    if (textId >= kFirstTappedText && textId <= kLastTappedText) soundManager->PlayEffect(SoundEffectId::Tap);
    gameState->ShowMessage(textId, this);
}

void OverviewMapScreen::OnDraw() {
    // Fetched anew for each draw; without a display nothing is drawn and DrawHook is not called.
    display = Display::Get();
    if (!display) return;
    if (zooming) {
        // The zoom shows the background alone, without props or villagers, under a black layer
        // whose opacity is fade.
        display->DrawImageScaled(background, 0, 0, zoomPercent);
        display->FillRect(screenRect, 0.0f, 0.0f, 0.0f, fade);
    } else {
        display->DrawImage(background, 0, 0);
        // Keeps props and villagers at the island's edge from spilling over the frame and labels.
        // The clip is lifted before DrawHook, which may draw anywhere.
        display->SetClipRect(mapRect.left, mapRect.top, mapRect.right, mapRect.bottom);
        islandProps->DrawOnOverview();
        villagerManager->DrawOnOverview();
        display->ResetClipRect();
    }
    DrawHook();
}
