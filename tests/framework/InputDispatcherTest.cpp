// InputDispatcherTest.cpp: the order of offering, channels, barriers, capture, the button
// repair and listeners that change the list while a walk runs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/EventListener.h"
#include "framework/InputDispatcher.h"
#include "platform/System.h"
#include "tests/support/TestSupport.h"

namespace {

// Every offer, in order: "<name>:<slot> a,b[,c]".
std::vector<std::string> g_log;

class Probe : public EventListener {
public:
    explicit Probe(std::string probeName, bool takes = false) : name(std::move(probeName)), take(takes) {}
    bool OnMouse(int type, int x, int y) override { return Hear("m", type, x, y); }
    bool OnKey(int type, int code, int ch) override { return Hear("k", type, code, ch); }
    bool OnMessage(int id, int param) override { return Hear("msg", id, param, 0); }

    std::string name;
    bool take;
    std::function<void()> onHear;  // runs inside the walk, before the result is returned

private:
    bool Hear(const char* slot, int a, int b, int c) {
        g_log.push_back(name + ":" + slot + " " + std::to_string(a) + "," + std::to_string(b) + "," +
                        std::to_string(c));
        if (onHear) onHear();
        return take;
    }
};

class InputDispatcherTest : public GameTestBase {
protected:
    InputDispatcherTest() {
        g_log.clear();
        kit::SetLeftButtonQuery([this] { return buttonDown; });
    }
    ~InputDispatcherTest() override {
        InputDispatcher::DestroyInstance();
        kit::SetLeftButtonQuery(nullptr);
    }
    InputDispatcher* D() { return InputDispatcher::Instance(); }
    // Names of the listeners that heard the events since the last call.
    std::string Heard() {
        std::string out;
        for (const std::string& line : g_log)
            out += (out.empty() ? "" : " ") + line.substr(0, line.find(':'));
        g_log.clear();
        return out;
    }
    bool buttonDown = false;
};

TEST_F(InputDispatcherTest, NewestFirstUntilTakenFilteredByChannel) {
    Probe a("a"), b("b", true), c("c"), keysOnly("keys");
    D()->AddListener(&a, ListenerChannel::All, false);
    D()->AddListener(&keysOnly, ListenerChannel::Keys, false);
    D()->AddListener(&b, ListenerChannel::Mouse | ListenerChannel::Messages, false);
    D()->AddListener(&c, ListenerChannel::All, false);

    struct Case {
        const char* what;
        std::function<void()> route;
        const char* heard;
    };
    const Case cases[] = {
        {"mouse stops at the taker", [&] { D()->RouteMouse(InputEventType::MouseMove, 3, 4); }, "c b"},
        {"keys skip listeners without the key channel",
         [&] { D()->RouteKey(InputEventType::KeyDown, KeyCode::Enter, 0); }, "c keys a"},
        {"messages stop at the taker", [&] { D()->RouteMessage(MessageId::TextFieldFocused, 2); }, "c b"},
        {"broadcast is the same walk", [&] { D()->Broadcast(MessageId::MusicPause, 1); }, "c b"},
    };
    for (const Case& tc : cases) {
        tc.route();
        EXPECT_EQ(Heard(), tc.heard) << tc.what;
    }
    D()->RouteKey(InputEventType::Char, 0, 65);
    D()->RouteMouse(InputEventType::MouseDown, 7, 8);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c:k 5,0,65", "keys:k 5,0,65", "a:k 5,0,65", "c:m 2,7,8",
                                               "b:m 2,7,8"}));
}

TEST_F(InputDispatcherTest, RegisteringAgainMovesToTheFrontWithTheNewChannels) {
    Probe a("a"), b("b");
    D()->AddListener(&a, ListenerChannel::All, false);
    D()->AddListener(&b, ListenerChannel::All, false);
    D()->SetBarrier(&a);
    D()->AddListener(&a, ListenerChannel::Messages, false);  // the barrier goes with the old node
    EXPECT_EQ(D()->Impl()->Count(), 2);
    D()->RouteMessage(1, 0);
    EXPECT_EQ(Heard(), "a b");
    D()->RouteMouse(InputEventType::MouseMove, 0, 0);
    EXPECT_EQ(Heard(), "b");
}

TEST_F(InputDispatcherTest, BarriersStopMouseAndKeysAndPassOnlyBroadcastMessages) {
    Probe behind("behind"), dialog2("dialog2"), dialog1("dialog1"), button("button");
    D()->AddListener(&behind, ListenerChannel::All, false);
    D()->AddListener(&dialog1, ListenerChannel::Keys, false);  // a barrier without the mouse channel
    D()->SetBarrier(&dialog1);
    D()->AddListener(&dialog2, ListenerChannel::All, false);
    D()->SetBarrier(&dialog2);
    D()->AddListener(&button, ListenerChannel::Mouse, false);

    struct Case {
        int kind;  // 0 mouse, 1 key, 2 message
        int id;
        const char* heard;
    };
    const Case cases[] = {
        {0, InputEventType::MouseDown, "button dialog2"},
        {1, InputEventType::KeyDown, "dialog2"},
        {2, MessageId::Activation, "dialog2 behind"},  // passes both barriers
        {2, MessageId::MusicPause, "dialog2 behind"},
        {2, MessageId::TextFieldFocused, "dialog2"},  // stops at the first
    };
    for (const Case& tc : cases) {
        if (tc.kind == 0) D()->RouteMouse(tc.id, 1, 1);
        if (tc.kind == 1) D()->RouteKey(tc.id, KeyCode::Escape, 0);
        if (tc.kind == 2) D()->RouteMessage(tc.id, 0);
        EXPECT_EQ(Heard(), tc.heard) << "event " << tc.id;
    }
    // Without the top dialog, the barrier that lacks the mouse channel still stops a mouse walk.
    D()->RemoveListener(&dialog2);
    D()->RouteMouse(InputEventType::MouseMove, 1, 1);
    EXPECT_EQ(Heard(), "button");
    // A listener that takes a broadcast message still ends the walk.
    dialog1.take = true;
    D()->AddListener(&dialog1, ListenerChannel::All, false);
    D()->RouteMessage(MessageId::Activation, 1);
    EXPECT_EQ(Heard(), "dialog1");
}

TEST_F(InputDispatcherTest, CaptureTakesEveryMouseEventButNoKeysOrMessages) {
    Probe screen("screen"), button("button", true), drag("drag");
    D()->AddListener(&screen, ListenerChannel::All, false);
    D()->AddListener(&button, ListenerChannel::Mouse, false);
    D()->SetCapture(&drag);
    D()->RouteMouse(InputEventType::MouseDown, 5, 5);
    D()->RouteMouse(InputEventType::MouseMove, 6, 6);
    EXPECT_EQ(Heard(), "drag drag");
    D()->RouteKey(InputEventType::KeyDown, KeyCode::Left, 0);
    D()->RouteMessage(MessageId::Activation, 0);
    EXPECT_EQ(Heard(), "screen screen");
    // Unregistering does not end the capture; releasing does.
    D()->RemoveListener(&drag);
    D()->RouteMouse(InputEventType::MouseMove, 6, 6);
    EXPECT_EQ(Heard(), "drag");
    D()->ReleaseCapture();
    D()->RouteMouse(InputEventType::MouseMove, 6, 6);
    EXPECT_EQ(Heard(), "button");
}

TEST_F(InputDispatcherTest, AMoveAfterAReleaseOutsideTheWindowArrivesAsTheRelease) {
    Probe screen("screen");
    D()->AddListener(&screen, ListenerChannel::Mouse, false);
    buttonDown = true;
    D()->RouteMouse(InputEventType::MouseDown, 10, 10);
    D()->RouteMouse(InputEventType::MouseMove, 11, 11);  // still held: a plain move
    buttonDown = false;                                  // released outside, never seen
    D()->RouteMouse(InputEventType::MouseMove, 40, 50);
    D()->RouteMouse(InputEventType::MouseMove, 41, 51);
    EXPECT_EQ(g_log, (std::vector<std::string>{"screen:m 2,10,10", "screen:m 1,11,11", "screen:m 3,40,50",
                                               "screen:m 1,41,51"}));
    EXPECT_FALSE(D()->Impl()->buttonHeld);
    // The repaired release goes to the capture listener too.
    g_log.clear();
    Probe drag("drag");
    D()->SetCapture(&drag);
    buttonDown = true;
    D()->RouteMouse(InputEventType::MouseDown, 1, 1);
    buttonDown = false;
    D()->RouteMouse(InputEventType::MouseMove, 2, 2);
    EXPECT_EQ(g_log.back(), "drag:m 3,2,2");
}

TEST_F(InputDispatcherTest, EmptyListsAndUnknownListenersDoNothing) {
    Probe stranger("stranger");
    D()->RouteMouse(InputEventType::MouseDown, 1, 1);
    D()->RouteKey(InputEventType::Char, 0, 32);
    D()->RouteMessage(MessageId::Activation, 1);
    D()->RemoveListener(&stranger);
    D()->SetBarrier(&stranger);
    EXPECT_EQ(D()->Impl()->Count(), 0);
    EXPECT_TRUE(g_log.empty());
}

// Listeners that change the list while the walk stands on them. Each must leave the walk
// on live nodes only (AddressSanitizer reports any read of a freed node) and keep the
// order of offering and the barrier rules.
TEST_F(InputDispatcherTest, ListenersChangingTheListDuringAWalk) {
    struct Case {
        const char* what;
        std::function<void(Probe& first, Probe& second, Probe& third)> arrange;
        const char* heard;
        int remaining;
    };
    const Case cases[] = {
        {"a listener removes itself",
         [this](Probe& f, Probe&, Probe&) { f.onHear = [this, &f] { D()->RemoveListener(&f); }; },
         "first second third", 2},
        {"a listener removes the one after it",
         [this](Probe& f, Probe& s, Probe&) { f.onHear = [this, &s] { D()->RemoveListener(&s); }; },
         "first third", 2},
        {"a listener removes itself and the one after it",
         [this](Probe& f, Probe& s, Probe&) {
             f.onHear = [this, &f, &s] {
                 D()->RemoveListener(&f);
                 D()->RemoveListener(&s);
             };
         },
         "first third", 1},
        {"a barrier that removes itself still ends this walk",
         [this](Probe& f, Probe&, Probe&) {
             D()->SetBarrier(&f);
             f.onHear = [this, &f] { D()->RemoveListener(&f); };
         },
         "first", 2},
        {"a listener re-registers itself: the new node is not offered this event",
         [this](Probe& f, Probe&, Probe&) {
             f.onHear = [this, &f] { D()->AddListener(&f, ListenerChannel::All, false); };
         },
         "first second third", 3},
        {"a listener registers a newcomer: it lies before the walk",
         [this](Probe&, Probe& s, Probe&) {
             static Probe newcomer("newcomer");
             s.onHear = [this] { D()->AddListener(&newcomer, ListenerChannel::All, false); };
         },
         "first second third", 4},
        {"a listener empties the list",
         [this](Probe& f, Probe& s, Probe& t) {
             s.onHear = [this, &f, &s, &t] {
                 D()->RemoveListener(&t);
                 D()->RemoveListener(&s);
                 D()->RemoveListener(&f);
             };
         },
         "first second", 0},
    };
    for (const Case& tc : cases) {
        InputDispatcher::DestroyInstance();
        auto third = std::make_unique<Probe>("third");
        auto second = std::make_unique<Probe>("second");
        auto first = std::make_unique<Probe>("first");
        D()->AddListener(third.get(), ListenerChannel::All, false);
        D()->AddListener(second.get(), ListenerChannel::All, false);
        D()->AddListener(first.get(), ListenerChannel::All, false);
        tc.arrange(*first, *second, *third);
        D()->RouteMouse(InputEventType::MouseMove, 1, 2);
        EXPECT_EQ(Heard(), tc.heard) << tc.what;
        EXPECT_EQ(D()->Impl()->Count(), tc.remaining) << tc.what;
        // The list is sound afterwards: nothing removed is offered again.
        first->onHear = second->onHear = third->onHear = nullptr;
        D()->RouteKey(InputEventType::KeyDown, KeyCode::Up, 0);
        int offered = static_cast<int>(g_log.size());
        g_log.clear();
        EXPECT_LE(offered, tc.remaining) << tc.what;
        InputDispatcher::DestroyInstance();
    }
}

// A handler runs a nested walk (a modal dialog's loop pumping again) in which the outer
// walk's own node is removed and its listener destroyed.
TEST_F(InputDispatcherTest, NestedWalkRemovesTheNodeTheOuterWalkStandsOn) {
    auto screen = std::make_unique<Probe>("screen");
    auto button = std::make_unique<Probe>("button");
    Probe behind("behind");
    D()->AddListener(&behind, ListenerChannel::All, false);
    D()->AddListener(screen.get(), ListenerChannel::All, false);
    D()->AddListener(button.get(), ListenerChannel::All, false);
    Probe dialog("dialog");
    bool opened = false;
    button->onHear = [&] {
        if (opened) return;
        opened = true;
        D()->AddListener(&dialog, ListenerChannel::All, false);
        D()->SetBarrier(&dialog);
        dialog.onHear = [&] {
            // Inside the nested walk: the button and its screen go away for good.
            D()->RemoveListener(button.get());
            D()->RemoveListener(screen.get());
            screen.reset();
        };
        D()->RouteMouse(InputEventType::MouseMove, 9, 9);  // the dialog's own frame
        dialog.onHear = nullptr;
        D()->RouteMessage(MessageId::Activation, 0);  // passes the dialog's barrier
        D()->RemoveListener(&dialog);
    };
    D()->RouteMouse(InputEventType::MouseDown, 1, 1);
    // The outer walk resumes after the button: the removed screen is not offered, the
    // listener behind it is.
    EXPECT_EQ(Heard(), "button dialog dialog behind behind");
    EXPECT_EQ(D()->Impl()->Count(), 1);
    button.reset();
    D()->RouteMouse(InputEventType::MouseUp, 1, 1);
    EXPECT_EQ(Heard(), "behind");
}

}  // namespace
