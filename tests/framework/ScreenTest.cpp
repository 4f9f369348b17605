// ScreenTest.cpp: activation, drawing order, input order of the children, and the child
// list's find, remove and delete rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Control.h"
#include "framework/EventListener.h"
#include "framework/InputDispatcher.h"
#include "framework/Screen.h"
#include "tests/support/TestSupport.h"

namespace {

// Records what screens and controls do as lines of text, so that a test can compare whole
// sequences and not just end states. ProbeControl and ProbeScreen append to this one log from
// their callbacks, and the fixture empties it before each test. Activating a screen enables its
// children, which puts them on the dispatcher's mouse list; routed mouse events then show the
// input order, and Draw shows the painting order. Tests call Take between steps, because lines
// left from an earlier step would show up in the next comparison.
std::vector<std::string> g_log;

// A control that takes the mouse while enabled, the way buttons do.
class ProbeControl : public Control, public EventListener {
public:
    ProbeControl(int controlId, std::string probeName) : Control(controlId), name(std::move(probeName)) {}
    ~ProbeControl() override {
        g_log.push_back(name + " deleted");
        // Unregisters only while enabled. A disabled control has already left the list, and the
        // dispatcher must not keep a pointer to a deleted one.
        if (enabled) InputDispatcher::Instance()->RemoveListener(this);
    }
    void SetPosition(int, int) override {}
    int GetWidth() override { return 10; }
    int GetHeight() override { return 10; }
    void SetEnabled(bool on) override {
        enabled = on;
        if (on)
            InputDispatcher::Instance()->AddListener(this, ListenerChannel::Mouse, false);
        else
            InputDispatcher::Instance()->RemoveListener(this);
    }
    void Draw() override {
        if (enabled) g_log.push_back("draw " + name);
    }
    bool OnMouse(int, int, int) override {
        g_log.push_back("mouse " + name);
        // Returning false lets the event travel on, so one routed event passes every listener and
        // reveals the full order.
        return false;
    }

    std::string name;
    // Follows the registration with the dispatcher. It also decides whether Draw leaves a line and
    // whether the destructor has to unregister.
    bool enabled = false;
};

class ProbeScreen : public Screen {
public:
    // Deletes the children, so controls added to a ProbeScreen must come from new, unless
    // RemoveChild takes them out first.
    ~ProbeScreen() override { DeleteChildren(); }
    void OnDraw() override { g_log.push_back("draw screen"); }
    void OnDrawOverlay() override { g_log.push_back("overlay"); }
    void OnUpdate() override { g_log.push_back("update"); }
    void OnActivate(bool on) override { g_log.push_back(on ? "activated" : "deactivated"); }
    bool OnMouse(int, int, int) override {
        g_log.push_back("mouse screen");
        return false;
    }
};

class ScreenTest : public GameTestBase {
protected:
    ScreenTest() { g_log.clear(); }
    ~ScreenTest() override { InputDispatcher::DestroyInstance(); }
    // Swapping with an empty vector hands over the lines and clears the log in one step, so each
    // call returns only what happened since the last one.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(g_log);
        return out;
    }
};

using Lines = std::vector<std::string>;

// Adding a child to an inactive screen leaves it disabled and unregistered. The empty log
// therefore covers the screen and the child alike, for updating, drawing and input.
TEST_F(ScreenTest, AnInactiveScreenNeitherUpdatesNorDrawsNorHears) {
    ProbeScreen screen;
    auto* child = new ProbeControl(1, "first");
    screen.AddChild(child);
    EXPECT_FALSE(child->enabled);
    screen.Update();
    screen.Draw();
    InputDispatcher::Instance()->RouteMouse(InputEventType::MouseDown, 1, 1);
    EXPECT_TRUE(Take().empty());
    Rect r;
    screen.GetRect(r);
    EXPECT_EQ(r, Rect(0, 0, 800, 600));
}

TEST_F(ScreenTest, ActivationOrdersDrawingAndInputOfTheChildren) {
    ProbeScreen screen;
    screen.AddChild(new ProbeControl(1, "first"));
    screen.AddChild(new ProbeControl(2, "second"));
    screen.AddChild(new ProbeControl(3, "third"));
    screen.SetActive(true);
    EXPECT_EQ(Take(), Lines{"activated"});

    screen.Update();
    screen.Draw();
    // The first added child is drawn last, on top.
    EXPECT_EQ(Take(), (Lines{"update", "draw screen", "draw third", "draw second", "draw first", "overlay"}));
    // ... and is offered input first, all children before the screen.
    InputDispatcher::Instance()->RouteMouse(InputEventType::MouseMove, 1, 1);
    EXPECT_EQ(Take(), (Lines{"mouse first", "mouse second", "mouse third", "mouse screen"}));

    // A child added while active is offered input before all the others.
    screen.AddChild(new ProbeControl(4, "late"));
    InputDispatcher::Instance()->RouteMouse(InputEventType::MouseMove, 1, 1);
    EXPECT_EQ(Take(), (Lines{"mouse late", "mouse first", "mouse second", "mouse third", "mouse screen"}));

    // Activating again re-registers the screen and its children in front and says so again.
    screen.SetActive(true);
    EXPECT_EQ(Take(), Lines{"activated"});
    // Four children and the screen make 5. Registering again must move the entries and not add
    // second ones, or the count would be 10.
    EXPECT_EQ(InputDispatcher::Instance()->Impl()->Count(), 5);

    screen.SetActive(false);
    EXPECT_EQ(Take(), Lines{"deactivated"});
    // A count of 0 shows that deactivating the screen also disabled the children, since each
    // enabled control holds an entry of its own.
    EXPECT_EQ(InputDispatcher::Instance()->Impl()->Count(), 0);
}

TEST_F(ScreenTest, FindRemoveAndDeleteChildren) {
    ProbeScreen screen;
    auto* older = new ProbeControl(7, "older");
    // Both controls carry id 7 on purpose. Ids need not be unique: the lookup returns the newest
    // match, and the older one comes into view once the newer is removed.
    auto* newer = new ProbeControl(7, "newer");
    screen.AddChild(older);
    screen.AddChild(newer);
    EXPECT_EQ(screen.FindChild(7), newer);  // the one added last
    EXPECT_EQ(screen.FindChild(8), nullptr);
    screen.SetActive(true);

    screen.RemoveChild(newer);
    EXPECT_FALSE(newer->enabled);
    EXPECT_EQ(screen.FindChild(7), older);
    // Throws away the line from the activation above, so that the next comparison sees only the
    // drawing.
    Take();
    screen.Draw();
    EXPECT_EQ(Take(), (Lines{"draw screen", "draw older", "overlay"}));

    // Removing a control that is not a child still disables it.
    ProbeControl stranger(9, "stranger");
    stranger.SetEnabled(true);
    screen.RemoveChild(&stranger);
    EXPECT_FALSE(stranger.enabled);

    // The removed control can go to another screen.
    ProbeScreen other;
    // RemoveChild gave the control up without deleting it. From here the other screen owns it and
    // deletes it in its destructor.
    other.AddChild(newer);
    other.SetActive(true);
    EXPECT_TRUE(newer->enabled);

    screen.DeleteChildren();
    // The first line comes from activating the other screen. Only older is deleted, as newer has
    // left this child list; a second deletion line would mean that two screens claim the same
    // control.
    EXPECT_EQ(Take(), (Lines{"activated", "older deleted"}));
    EXPECT_EQ(screen.FindChild(7), nullptr);
}

TEST_F(ScreenTest, DestroyingAnActiveScreenUnregistersItButNotItsChildren) {
    ProbeControl kept(1, "kept");
    {
        // Unlike ProbeScreen this type does not call DeleteChildren, which matters because kept is
        // a local object and must not be deleted. It also shows what the Screen destructor does
        // alone: the count falls from 2 to 1, the entry of the child that is still enabled.
        struct Bare : Screen {
            void OnDraw() override {}
        } screen;
        screen.AddChild(&kept);
        screen.SetActive(true);
        EXPECT_EQ(InputDispatcher::Instance()->Impl()->Count(), 2);
    }
    EXPECT_EQ(InputDispatcher::Instance()->Impl()->Count(), 1);
    EXPECT_TRUE(kept.enabled);
    kept.SetEnabled(false);
}

}  // namespace
