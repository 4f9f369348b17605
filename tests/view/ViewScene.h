// ViewScene.h: the village view over the window's event-source double, on an open island
// (every cell ground, painted where a test wants a place), with the camera at the world's
// origin so that screen and world points agree. Frames run against the fake clock at 30 a
// second; input goes through the dispatcher; sounds are recorded; a modal dialog that the
// view opens can be ended or answered from inside its loop.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "core/GameState.h"
#include "core/SoundManager.h"
#include "core/TextTable.h"
#include "framework/AppWindow.h"
#include "framework/Display.h"
#include "framework/DisplayImpl.h"
#include "framework/InputDispatcher.h"
#include "framework/InputEvents.h"
#include "framework/LogFile.h"
#include "framework/TextField.h"
#include "framework/WindowShell.h"
#include "island/AmbientSounds.h"
#include "island/ButterflyFlock.h"
#include "island/EffectManager.h"
#include "island/IslandProps.h"
#include "island/RegionMap.h"
#include "island/TribeSimulation.h"
#include "island/VillagerManager.h"
#include "platform/NullVideoBackend.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/SoundTestSupport.h"
#include "view/MainGameScreen.h"

// Clears the window's quit request that ended a dialog's loop in a test.
struct QuitRequest : WindowShell {
    static void Clear(WindowShell* shell) {
        int32_t WindowShell::*flag = &QuitRequest::exitRequested;
        if (shell) shell->*flag = 0;
    }
};

// The view with a hook in every frame it draws, also the frames a modal dialog draws over
// it; modalFrames counts the frames drawn while its own update runs (a dialog's loop).
class ProbeView : public MainGameScreen {
public:
    void OnUpdate() override {
        inUpdate = true;
        framesThisUpdate = 0;
        MainGameScreen::OnUpdate();
        inUpdate = false;
        // A dialog ended by the quit request leaves the flag behind: the run goes on.
        QuitRequest::Clear(Display::Get()->GetImpl()->window);
    }
    void OnDraw() override {
        MainGameScreen::OnDraw();
        ++frames;
        if (inUpdate) {
            ++modalFrames;
            if (onModalFrame) onModalFrame(modalFrames);
            // A dialog nobody answers fails the test instead of hanging it.
            if (++framesThisUpdate == kModalFrameLimit) {
                ADD_FAILURE() << "a dialog over the view did not end";
                Display::Get()->GetImpl()->window->SetExit();
            }
        }
    }
    static constexpr int kModalFrameLimit = 400;
    std::function<void(int)> onModalFrame;
    bool inUpdate = false;
    int framesThisUpdate = 0;
    int frames = 0;
    int modalFrames = 0;
};

class ViewScene : public SoundTestBase {
protected:
    static constexpr int32_t kStartSecond = 100000;  // the game clock when a test starts

    ViewScene() {
        LogFile::DestroyInstance();
        ApplicationBase::Header().clockOrigin = static_cast<int32_t>(time.clock.wallSeconds - kStartSecond);
        for (const char* name : SoundManager::kEffectFiles) AddSound(name);
        kit::SetVideoBackend(&video);
        Display::Create(800, 600, "Korubi", true, 16);
        // Pictures and sounds come from this folder, whichever is asked for first.
        gs.folderChecked = true;
        gs.useParentFolder = false;
        gs.NewGame();
        TextTable::Instance()->CreateFont();
        // A quiet village: no lessons, no event due, a game begun an hour ago.
        for (int slot = 0; slot < kVillagerSlots; ++slot) vm.At(slot).exists = false;
        std::memset(gs.messagePending, 0, sizeof gs.messagePending);
        gs.statistics.gameStartTime = kStartSecond - 3600;
        gs.nextEventTime = kStartSecond + 100000;
        gs.gameSpeed = static_cast<int32_t>(GameSpeed::Normal);
        gs.food = 1000;
        view = new ProbeView();
        OpenIsland();
        gs.cameraX = 0;
        gs.cameraY = 0;
        gs.currentScreen = static_cast<int32_t>(ScreenId::MainGame);
        view->SetActive(true);
    }
    ~ViewScene() override {
        if (view->IsActive()) view->SetActive(false);
        delete view;
        for (auto destroy :
             {&ButterflyFlock::DestroyInstance, &RegionMap::DestroyInstance, &IslandProps::DestroyInstance,
              &AmbientSounds::DestroyInstance, &EffectManager::DestroyInstance,
              &TribeSimulation::DestroyInstance, &VillagerManager::DestroyInstance,
              &TextTable::DestroyInstance, &SoundManager::DestroyInstance, &Display::DestroyInstance,
              &InputDispatcher::DestroyInstance, &GameState::DestroyInstance, &LogFile::DestroyInstance})
            destroy();
        kit::SetVideoBackend(nullptr);
    }

    uint32_t Now() { return static_cast<uint32_t>(gs.ElapsedSeconds()); }
    uint32_t WallNow() { return static_cast<uint32_t>(time.clock.wallSeconds); }

    // A living villager with an empty script and no tastes whose feet stand at (fx, fy).
    int Place(int fx, int fy, int age = 400, Gender gender = Gender::Male) {
        const int slot = vm.CreateVillager(3, SkillType::None, 0, gender, age);
        Villager& v = vm.At(slot);
        vm.ClearSteps(slot);
        v.x = fx - 20;
        v.y = fy - 65;
        v.processedAge = v.age;
        v.velocityX = v.velocityY = 0;
        for (int i = 0; i < 4; ++i) v.likes[i] = v.dislikes[i] = kNoTaste;
        return slot;
    }
    void Paint(int left, int top, int right, int bottom, MapSpot spot) {
        map.FillSpot(Rect(left, top, right, bottom), spot);
    }
    void OpenIsland() { map.cells.fill(static_cast<int32_t>(MapSpot::Ground)); }

    // One frame as the controller runs it; the wall and game clocks move a second every 30.
    void Frame() {
        view->Update();
        view->Draw();
        Display::Get()->Flip();
        if (++frameInSecond_ == 30) {
            frameInSecond_ = 0;
            time.clock.Advance(1);
        }
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Lets the next frame run the 2-second tick.
    void Tick() {
        view->nextTickTime = 0;
        Frame();
    }

    // Input through the dispatcher, as the window's pump hands it on; the button's state is
    // what the window system reports.
    void Down(int x, int y) {
        video.leftButton = true;
        InputDispatcher::Instance()->RouteMouse(InputEventType::MouseDown, x, y);
    }
    void MoveTo(int x, int y) { InputDispatcher::Instance()->RouteMouse(InputEventType::MouseMove, x, y); }
    void Up(int x, int y) {
        video.leftButton = false;
        InputDispatcher::Instance()->RouteMouse(InputEventType::MouseUp, x, y);
    }
    void Char(int ch) { InputDispatcher::Instance()->RouteKey(InputEventType::Char, 0, ch); }
    void KeyDown(int code) { InputDispatcher::Instance()->RouteKey(InputEventType::KeyDown, code, 0); }
    // The screen point inside a villager's sprite.
    Point Grip(int slot) {
        const Villager& v = vm.At(slot);
        return Point(v.x + 20 - gs.cameraX, v.y + 30 - gs.cameraY);
    }
    // The pointer that holds a carried villager's feet over a world point.
    Point PointerFor(int fx, int fy) { return Point(fx + 5 - gs.cameraX, fy - 46 - gs.cameraY); }
    // Picks the villager up, carries it until its feet stand at (fx, fy) and lets go.
    void Carry(int slot, int fx, int fy) {
        const Point grip = Grip(slot);
        const Point to = PointerFor(fx, fy);
        Down(grip.x, grip.y);
        MoveTo(grip.x + 10, grip.y);
        MoveTo(to.x, to.y);
        Up(to.x, to.y);
    }

    std::string Hint() {
        char text[256];
        view->hintLine->GetText(text, sizeof text);
        return text;
    }
    // How often the effect of the id was started.
    int Plays(int id) {
        std::string file = SoundManager::kEffectFiles[id - 1];
        return static_cast<int>(backend.CallsStartingWith("PlaySample " + file + " ").size());
    }
    int Queued(int32_t text) {
        int count = 0;
        for (const QueuedMessage& m : gs.messageQueue)
            if (m.textId == text && m.screenId == static_cast<int32_t>(ScreenId::MainGame)) ++count;
        return count;
    }
    int EffectsOf(EffectKind kind) {
        int count = 0;
        for (const Effect& e : EffectManager::Instance()->effects)
            if (e.used && e.kind == kind) ++count;
        return count;
    }
    // The log so far: closing it writes out what it holds; the next line appends.
    std::string Log() {
        LogFile::DestroyInstance();
        return folder.ReadText("brcLog.txt");
    }
    EventListener* Capture() { return InputDispatcher::Instance()->Impl()->capture; }
    // Ends the modal dialog the view opens, after the given number of its frames.
    void EndDialogsAfter(int frames) {
        view->onModalFrame = [this, frames](int frame) {
            if (frame % frames == 0) Display::Get()->GetImpl()->window->SetExit();
        };
    }

    // In the given frame of the dialog, clicks through the window's events all over the
    // middle of the screen, where the tip box's OK button is.
    void ClickOverTheTipBoxInFrame(int frame) {
        view->onModalFrame = [this, frame](int shown) {
            if (shown != frame) return;
            for (int y = 250; y < 450; y += 4)
                for (int x = 300; x < 500; x += 16) {
                    video.PushMouse(kit::VideoEventType::MouseMove, x, y);
                    video.PushMouse(kit::VideoEventType::MouseDown, x, y);
                    video.PushMouse(kit::VideoEventType::MouseUp, x, y);
                }
        };
    }
    // The tip box's frame tiles and OK button, so that the box can be answered by a click.
    void WriteTipPictures() {
        WriteImage(folder, "GreenDlgTileGrid.png",
                   MakeRgbaPng(9 * 32, 32, SolidRgba(9 * 32, 32, 16, 40, 8, 255)));
        WriteImage(folder, "main_wide_button2.png", MakeRgbaPng(384, 32, SolidRgba(384, 32, 200, 0, 0, 255)));
    }

    kit::NullVideoBackend video;
    GameState& gs = *GameState::Instance();
    VillagerManager& vm = *VillagerManager::Instance();
    RegionMap& map = *RegionMap::Instance();
    ProbeView* view = nullptr;

private:
    int frameInSecond_ = 0;
};
