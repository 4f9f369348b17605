// ModalDialogTest.cpp: real modal loops, headless and over the window's event-source
// double: the frame loop and its end, the barrier, the veil, nested loops and quitting,
// popup fades (on time and late), controls during fades, and a click that ends a dialog.
#include "framework/ModalDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/Button.h"
#include "framework/ButtonImpl.h"
#include "framework/Display.h"
#include "framework/DisplayImpl.h"
#include "framework/FrameGridImage.h"
#include "framework/InputDispatcher.h"
#include "framework/PopupDialog.h"
#include "platform/NullVideoBackend.h"
#include "tests/framework/WidgetFixtures.h"
#include "tests/support/TestApplication.h"

namespace {

using kit::VideoEventType;

// The screen a dialog is opened over: white all over, and a note of what reaches it.
class BackScreen : public Screen {
public:
    void OnDraw() override {
        ++draws;
        Display::Get()->FillRect(Rect(0, 0, 800, 600), 1.0f, 1.0f, 1.0f, 1.0f);
    }
    void OnUpdate() override { ++updates; }
    bool OnMouse(int, int, int) override { return Heard("mouse"); }
    bool OnKey(int, int, int) override { return Heard("key"); }
    bool OnMessage(int id, int) override { return Heard("message " + std::to_string(id)); }
    bool Heard(const std::string& what) {
        heard.push_back(what);
        return false;
    }
    int draws = 0;
    int updates = 0;
    std::vector<std::string> heard;
};

// A loop that runs away is a failure, not a hang.
constexpr int kFrameLimit = 500;
void StopRunaway() {
    ADD_FAILURE() << "the dialog loop did not end";
    Display::Get()->RequestQuit();
}

// A modal dialog that is done when told; onFrame runs in each frame's update.
class PlainModal : public ModalDialog {
public:
    void OnUpdate() override {
        ++frames;
        if (onFrame) onFrame(frames);
        if (frames == kFrameLimit) StopRunaway();
    }
    void OnDraw() override { ++draws; }
    bool IsDone() override { return done; }
    int Result() override { return result; }
    std::function<void(int)> onFrame;
    int frames = 0;
    int draws = 0;
    bool done = false;
    int result = 0;
};

// A popup that closes with the id of the button clicked; each frame notes its alpha, whether
// its button was enabled and whether its content was drawn.
class TestPopup : public PopupDialog {
public:
    explicit TestPopup(bool fading) : PopupDialog(fading) {}
    void OnUpdate() override {
        ++frames;
        if (onFrame) onFrame(frames);
        if (frames == kFrameLimit) StopRunaway();
        PopupDialog::OnUpdate();
        alphas.push_back(alpha);
        buttonEnabled.push_back(button && button->GetImpl()->enabled);
    }
    void OnDrawContent() override { contentFrames.push_back(frames); }
    bool OnMessage(int id, int param) override {
        if (id != MessageId::ButtonClicked) return false;
        clicks.push_back(param);
        result = param;
        if (onClick) onClick(param);
        Close();
        return true;
    }
    int Result() override { return result; }
    void AddButton(int id, int x, int y) {
        button = new Button(id, "strip.png", x, y, this);
        AddChild(button);
    }
    Rect Placed() const { return rect; }
    float Alpha() const { return alpha; }
    void EndNow() { done = true; }

    std::function<void(int)> onFrame;
    std::function<void(int)> onClick;
    Button* button = nullptr;
    int frames = 0;
    int result = -1;
    std::vector<float> alphas;
    std::vector<bool> buttonEnabled;
    std::vector<int> contentFrames;
    std::vector<int> clicks;
};

class ModalDialogTest : public GameTestBase {
protected:
    ModalDialogTest() { WriteWidgetPictures(folder); }
    ~ModalDialogTest() override {
        Display::DestroyInstance();
        InputDispatcher::DestroyInstance();
        kit::SetVideoBackend(nullptr);
    }
    Display* Headless() { return Display::CreateHeadless(800, 600); }
    // The display over the window and its event-source double.
    Display* Windowed() {
        kit::SetVideoBackend(&backend);
        return Display::Create(800, 600, "Korubi", true, 16);
    }
    // A press and a release at a display point, taken in the current frame's flip.
    void ClickAt(int x, int y) {
        backend.mouseX = x;
        backend.mouseY = y;
        backend.PushMouse(VideoEventType::MouseMove, x, y);
        backend.PushMouse(VideoEventType::MouseDown, x, y);
        backend.PushMouse(VideoEventType::MouseUp, x, y);
    }
    uint16_t Pixel(int x, int y) { return Display::Get()->GetImpl()->backBuffer->At(x, y); }
    int Registrations() { return InputDispatcher::Instance()->Impl()->Count(); }

    TestApplication game;
    kit::NullVideoBackend backend;
};

// Update, draw and flip until the dialog is done, tested after the flip: a dialog already
// done runs exactly one frame.
TEST_F(ModalDialogTest, TheLoopRunsUntilDoneAtLeastOneFrameThenDeactivates) {
    Windowed();
    struct Case {
        bool doneBefore;
        int doneInFrame;
        int frames;
    };
    const Case cases[] = {{true, 0, 1}, {false, 1, 1}, {false, 4, 4}};
    for (const Case& c : cases) {
        PlainModal dialog;
        dialog.done = c.doneBefore;
        dialog.result = 7;
        dialog.onFrame = [&](int frame) {
            EXPECT_TRUE(dialog.IsActive());
            if (frame == c.doneInFrame) dialog.done = true;
        };
        const int presentsBefore = backend.presents;
        EXPECT_EQ(dialog.DoModal(nullptr, false), 7);
        EXPECT_EQ(dialog.frames, c.frames);
        EXPECT_EQ(dialog.draws, c.frames);
        EXPECT_EQ(backend.presents - presentsBefore, c.frames);
        EXPECT_FALSE(dialog.IsActive());
        EXPECT_EQ(Registrations(), 0);
    }
}

TEST_F(ModalDialogTest, WhileItRunsOnlyBroadcastsPassTheDialog) {
    Headless();
    BackScreen back;
    back.SetActive(true);
    PlainModal dialog;
    dialog.onFrame = [&](int) {
        InputDispatcher* d = InputDispatcher::Instance();
        d->RouteMouse(InputEventType::MouseDown, 5, 5);
        d->RouteKey(InputEventType::KeyDown, KeyCode::Escape, 0);
        d->RouteMessage(MessageId::ButtonClicked, 1);
        d->Broadcast(MessageId::TextFieldFocused, 2);  // no broadcast bit: stopped as well
        d->Broadcast(MessageId::Activation, 0);
        dialog.done = true;
    };
    dialog.DoModal(&back, false);
    EXPECT_EQ(back.heard, (std::vector<std::string>{"message 32769"}));
    // After the loop the screen behind hears everything again.
    back.heard.clear();
    InputDispatcher::Instance()->RouteMouse(InputEventType::MouseDown, 5, 5);
    EXPECT_EQ(back.heard, (std::vector<std::string>{"mouse"}));
    EXPECT_TRUE(back.IsActive());
}

TEST_F(ModalDialogTest, TheScreenBehindIsDrawnUnderAVeilAndUpdatedOnlyWhenAsked) {
    Headless();
    BackScreen back;
    back.SetActive(true);
    PlainModal dialog;
    dialog.onFrame = [&](int frame) { dialog.done = frame == 2; };
    dialog.DoModal(&back, false);
    EXPECT_EQ(back.draws, 2);
    EXPECT_EQ(back.updates, 0);
    const uint16_t veiled = Pixel(400, 300);
    EXPECT_NE(veiled, 0xffff);    // darkened...
    EXPECT_GT(veiled >> 11, 20);  // ...to about three quarters of white
    EXPECT_LT(veiled >> 11, 31);

    PlainModal updating;
    updating.onFrame = [&](int frame) { updating.done = frame == 3; };
    updating.DoModal(&back, true);
    EXPECT_EQ(back.updates, 3);

    // A screen behind that is not active is neither drawn nor updated.
    back.SetActive(false);
    PlainModal overInactive;
    overInactive.done = true;
    overInactive.DoModal(&back, true);
    EXPECT_EQ(back.draws, 5);
    EXPECT_EQ(back.updates, 3);

    // Without a screen behind the dialog stands on opaque black.
    PlainModal alone;
    alone.done = true;
    alone.DoModal(nullptr, false);
    EXPECT_EQ(Pixel(400, 300), 0);
}

TEST_F(ModalDialogTest, AQuitRequestEndsEveryNestedLoopWithItsResult) {
    Windowed();
    PlainModal outer;
    PlainModal inner;
    outer.result = 1;
    inner.result = 2;
    int innerReturned = 0;
    outer.onFrame = [&](int frame) {
        if (frame == 2) innerReturned = inner.DoModal(&outer, false);
    };
    inner.onFrame = [&](int frame) {
        if (frame == 3) backend.Push(VideoEventType::CloseRequest);
    };
    EXPECT_EQ(outer.DoModal(nullptr, false), 1);
    EXPECT_EQ(innerReturned, 2);
    EXPECT_EQ(inner.frames, 3);
    EXPECT_EQ(outer.frames, 2);  // the outer loop ends at its own next test
    EXPECT_TRUE(Display::Get()->IsQuitRequested());
    EXPECT_EQ(Registrations(), 0);
}

// A dialog opened from a button's click runs inside the outer frame's pump; the outer
// dialog's controls are behind its barrier until it returns, and the outer loop goes on.
TEST_F(ModalDialogTest, ADialogOpenedFromAClickRunsInsideTheOuterLoop) {
    Windowed();
    FrameGridImage tiles("tiles40.png", 9, 1);
    TestPopup outer(false);
    outer.SetFrame(&tiles, 200, 120);  // at (300, 240)
    outer.AddButton(1, 20, 30);        // (320, 270) on the display
    TestPopup inner(false);
    inner.SetFrame(&tiles, 200, 120);
    inner.AddButton(2, 120, 60);  // (420, 300)
    int innerResult = 0;
    outer.onFrame = [&](int frame) {
        if (frame == 2) ClickAt(325, 275);
    };
    outer.onClick = [&](int) { innerResult = inner.DoModal(&outer, false); };
    inner.onFrame = [&](int frame) {
        if (frame == 1) ClickAt(325, 275);  // the outer button, behind the barrier
        if (frame == 3) ClickAt(425, 305);
    };
    EXPECT_EQ(outer.DoModal(nullptr, false), 1);
    EXPECT_EQ(innerResult, 2);
    EXPECT_EQ(inner.frames, 3);
    EXPECT_EQ(outer.clicks, (std::vector<int>{1}));
    EXPECT_EQ(inner.clicks, (std::vector<int>{2}));
    EXPECT_EQ(outer.frames, 2);  // closed in the same handler that ran the inner dialog
    EXPECT_EQ(Registrations(), 0);
}

TEST_F(ModalDialogTest, AFadingPopupFadesInOverTenFramesThenShowsItsControls) {
    Headless();
    FrameGridImage tiles("tiles40.png", 9, 1);
    TestPopup popup(true);
    popup.SetFrame(&tiles, 200, 120);
    EXPECT_EQ(popup.Alpha(), 0.0f);
    popup.AddButton(5, 10, 10);
    popup.onFrame = [&](int frame) {
        if (frame == 12) popup.Close();
    };
    popup.DoModal(nullptr, false);
    ASSERT_EQ(popup.frames, 21);  // 10 in, 1 shown, 10 out
    for (int i = 0; i < 9; ++i) {
        EXPECT_FLOAT_EQ(popup.alphas[i], 0.1f * (i + 1)) << "frame " << i + 1;
        EXPECT_LT(popup.alphas[i], 1.0f);
        EXPECT_FALSE(popup.buttonEnabled[i]) << "frame " << i + 1;
    }
    EXPECT_EQ(popup.alphas[9], 1.0f);  // single precision: ten steps of 0.1 reach 1
    EXPECT_TRUE(popup.buttonEnabled[9]);
    EXPECT_TRUE(popup.buttonEnabled[10]);
    // Content only at full opacity; the first fade-out frame takes content and controls.
    EXPECT_EQ(popup.contentFrames, (std::vector<int>{10, 11}));
    EXPECT_FALSE(popup.buttonEnabled[11]);
    EXPECT_LT(popup.alphas[11], 1.0f);
    EXPECT_EQ(popup.alphas[20], 0.0f);
    EXPECT_TRUE(popup.IsDone());
}

TEST_F(ModalDialogTest, LateFramesFadeTwiceAsFast) {
    Display* display = Windowed();
    // Every frame takes 100 ms, three times its share: each flip reports the frame late.
    time.clock.monotonicMs += 100;
    display->Flip();
    ASSERT_TRUE(display->IsFrameLate());
    FrameGridImage tiles("tiles40.png", 9, 1);
    TestPopup popup(true);
    popup.SetFrame(&tiles, 200, 120);
    popup.AddButton(5, 10, 10);
    popup.onFrame = [&](int frame) {
        time.clock.monotonicMs += 100;
        if (frame == 7) popup.Close();
    };
    popup.DoModal(nullptr, false);
    // 5 in, 1 shown, 6 out: in single precision five steps of 0.2 down from 1 leave a
    // little above 0.
    ASSERT_EQ(popup.frames, 12);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(popup.buttonEnabled[i]) << "frame " << i + 1;
    EXPECT_EQ(popup.alphas[4], 1.0f);
    EXPECT_TRUE(popup.buttonEnabled[4]);
    EXPECT_EQ(popup.contentFrames, (std::vector<int>{5, 6}));
    EXPECT_FALSE(popup.buttonEnabled[6]);
    EXPECT_GT(popup.alphas[10], 0.0f);
    EXPECT_EQ(popup.alphas[11], 0.0f);
}

TEST_F(ModalDialogTest, AClickOnItsButtonEndsTheDialogWithTheButtonsResult) {
    Windowed();
    BackScreen back;
    back.SetActive(true);
    FrameGridImage tiles("tiles40.png", 9, 1);
    TestPopup popup(true);
    popup.SetFrame(&tiles, 200, 120);  // 200 x 120 at (300, 240)
    ASSERT_EQ(popup.Placed(), Rect(300, 240, 500, 360));
    popup.AddButton(42, 20, 30);  // on the display at (320, 270)
    popup.onFrame = [&](int frame) {
        if (frame == 3) ClickAt(325, 275);   // still fading in: the button is not there
        if (frame == 11) ClickAt(325, 275);  // shown
    };
    EXPECT_EQ(popup.DoModal(&back, false), 42);
    EXPECT_EQ(popup.clicks, (std::vector<int>{42}));
    EXPECT_EQ(popup.frames, 21);  // the click in frame 11's flip; the fade-out from frame 12
    EXPECT_TRUE(back.heard.empty());
    EXPECT_EQ(Registrations(), 1);  // only the screen behind is left
}

TEST_F(ModalDialogTest, APopupWithoutFadesShowsItsControlsAtOnceAndEndsAfterTheCloseFrame) {
    Windowed();
    FrameGridImage tiles("tiles40.png", 9, 1);
    TestPopup popup(false);
    popup.SetFrame(&tiles, 200, 120);
    EXPECT_EQ(popup.Alpha(), 1.0f);
    popup.AddButton(9, 20, 30);
    popup.onFrame = [&](int frame) {
        if (frame == 2) ClickAt(325, 275);
    };
    EXPECT_EQ(popup.DoModal(nullptr, false), 9);
    EXPECT_EQ(popup.frames, 2);  // the click closes it in frame 2's flip
    EXPECT_EQ(popup.buttonEnabled, (std::vector<bool>{true, true}));
    EXPECT_EQ(popup.contentFrames, (std::vector<int>{1, 2}));
}

TEST_F(ModalDialogTest, AFadeOutAskedForDuringTheFadeInWaitsForIt) {
    Headless();
    FrameGridImage tiles("tiles40.png", 9, 1);
    TestPopup popup(true);
    popup.SetFrame(&tiles, 100, 100);
    popup.AddButton(1, 0, 0);
    popup.onFrame = [&](int frame) {
        if (frame == 3) popup.Close();
    };
    popup.DoModal(nullptr, false);
    EXPECT_EQ(popup.frames, 20);
    EXPECT_EQ(popup.alphas[9], 1.0f);
    EXPECT_TRUE(popup.buttonEnabled[9]);    // enabled for the one frame at full opacity...
    EXPECT_FALSE(popup.buttonEnabled[10]);  // ...and gone with the first fade-out step
    EXPECT_EQ(popup.contentFrames, (std::vector<int>{10}));
}

TEST_F(ModalDialogTest, AFadingPopupWithoutAFrameNeverShowsItsControls) {
    Headless();
    TestPopup popup(true);
    popup.AddButton(1, 0, 0);
    popup.onFrame = [&](int frame) {
        if (frame == 30) popup.EndNow();
    };
    popup.DoModal(nullptr, false);
    EXPECT_EQ(popup.frames, 30);
    for (bool enabled : popup.buttonEnabled) EXPECT_FALSE(enabled);
    EXPECT_EQ(popup.Alpha(), 1.0f);  // never faded in, so its content is drawn
    EXPECT_EQ(popup.contentFrames.size(), 30u);
}

TEST_F(ModalDialogTest, APopupWhoseFramePictureIsMissingStillCentresFadesAndWorks) {
    Windowed();
    TestPopup popup(true);
    // The button's picture first: the first picture asked for decides the images folder.
    popup.AddButton(4, 20, 30);
    FrameGridImage missing("nosuchtiles.png", 9, 1);
    popup.SetFrame(&missing, 200, 120);
    EXPECT_EQ(popup.Placed(), Rect(300, 240, 500, 360));
    popup.onFrame = [&](int frame) {
        if (frame == 11) ClickAt(325, 275);
    };
    EXPECT_EQ(popup.DoModal(nullptr, false), 4);
    EXPECT_EQ(popup.frames, 21);
}

// The frame is drawn at the dialog's rectangle with the fade's opacity, the content only at
// full opacity.
TEST_F(ModalDialogTest, TheFrameIsDrawnAtTheFadeOpacity) {
    Headless();
    FrameGridImage tiles("tiles40.png", 9, 1);
    TestPopup popup(true);
    popup.SetFrame(&tiles, 100, 20);  // 120 x 80 at (340, 260)
    std::vector<uint16_t> corner;     // what the frame before drew
    popup.onFrame = [&](int frame) {
        if (frame > 1) corner.push_back(Pixel(341, 261));
        if (frame == 12) popup.EndNow();
    };
    popup.DoModal(nullptr, false);
    ASSERT_EQ(corner.size(), 11u);
    EXPECT_NE(corner[0], TileColor(8));  // frame 1 at 0.1 over black
    EXPECT_LT(corner[0] >> 11, corner[4] >> 11);
    EXPECT_NE(corner[8], TileColor(8));  // frame 9 at 0.9
    EXPECT_EQ(corner[9], TileColor(8));  // frame 10 at full opacity
    EXPECT_EQ(TileIndexOf(Pixel(459, 339)), 6);
    EXPECT_EQ(Pixel(339, 260), 0);
}

}  // namespace
