// ButtonTest.cpp: button geometry with and without a picture, hover, press and click with
// the parent's offset, the sounds, drawing of frames and captions, enabling, and a parent
// that deletes the button while handling its click.
#include "framework/Button.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/ButtonImpl.h"
#include "framework/ButtonState.h"
#include "framework/Display.h"
#include "framework/DisplayImpl.h"
#include "framework/InputDispatcher.h"
#include "framework/Screen.h"
#include "framework/SoundEffect.h"
#include "tests/framework/WidgetFixtures.h"
#include "tests/support/SoundTestSupport.h"

namespace {

// A parent that notes the clicks it hears and may delete the button while handling one.
class ParentScreen : public Screen {
public:
    ~ParentScreen() override { DeleteChildren(); }
    void OnDraw() override {}
    bool OnMessage(int id, int param) override {
        if (id == MessageId::ButtonClicked) clicks.push_back(param);
        if (deleteOnClick) {
            RemoveChild(deleteOnClick);
            delete deleteOnClick;
            deleteOnClick = nullptr;
        }
        return true;
    }
    std::vector<int> clicks;
    Button* deleteOnClick = nullptr;
};

class ButtonTest : public SoundTestBase {
protected:
    ButtonTest() {
        WriteWidgetPictures(folder);
        AddSounds({"click.wav", "hover.wav"});
        display = Display::CreateHeadless(800, 600);
    }
    ~ButtonTest() override { Display::DestroyInstance(); }
    uint16_t Pixel(int x, int y) { return display->GetImpl()->backBuffer->At(x, y); }
    void ClearBuffer() {
        for (auto& p : display->GetImpl()->backBuffer->pixels) p = 0;
    }
    int Plays(const char* name) {
        int count = 0;
        for (const auto& call : backend.CallsStartingWith("PlaySample"))
            if (call.find(name) != std::string::npos) ++count;
        return count;
    }
    Display* display;
};

TEST_F(ButtonTest, APictureButtonReactsToItsVisibleFrameAndOneRowMore) {
    Button button(1, "strip.png", 30, 50, nullptr);
    // Frame 0 is (0, 0, 39, 16): one column short of the next frame, the full height.
    EXPECT_EQ(button.GetImpl()->rect, Rect(30, 50, 69, 66));
    EXPECT_EQ(button.GetWidth(), 39);
    EXPECT_EQ(button.GetHeight(), 16);
    button.SetPosition(100, 10);
    EXPECT_EQ(button.GetImpl()->rect, Rect(100, 10, 139, 26));
    button.SetText("abcde", nullptr);  // a caption leaves a picture button's rect alone
    EXPECT_EQ(button.GetImpl()->rect, Rect(100, 10, 139, 26));
    EXPECT_STREQ(button.GetImpl()->text, "abcde");
    button.SetText(nullptr, nullptr);
    EXPECT_EQ(button.GetImpl()->text, nullptr);
}

TEST_F(ButtonTest, ACaptionButtonIsTheCaptionGrownByTwoPixels) {
    TestFont font;
    {
        Button button(1, nullptr, 10, 20, nullptr);
        EXPECT_EQ(button.GetImpl()->rect, Rect(10, 20, 10, 20));
        button.SetText("abc", nullptr);  // no font of its own and no default: no size
        EXPECT_EQ(button.GetImpl()->rect, Rect(10, 20, 10, 20));
        button.SetText("abcde", &font);  // 50 pixels wide, 20 high
        EXPECT_EQ(button.GetImpl()->rect, Rect(8, 18, 62, 42));
        EXPECT_EQ(button.GetWidth(), 54);
        EXPECT_EQ(button.GetHeight(), 24);
        button.SetText("ab\nabcd", &font);  // always one line high, the widest line wide
        EXPECT_EQ(button.GetImpl()->rect, Rect(8, 18, 52, 42));
        // Without a picture SetPosition moves the rect by the amounts given.
        button.SetPosition(5, 5);
        EXPECT_EQ(button.GetImpl()->rect, Rect(13, 23, 57, 47));
    }
    display->SetDefaultFont(&font);
    Button byDefault(2, nullptr, 10, 20, nullptr);
    byDefault.SetText("abcde", nullptr);
    EXPECT_EQ(byDefault.GetImpl()->rect, Rect(8, 18, 62, 42));
    display->SetDefaultFont(nullptr);
}

TEST_F(ButtonTest, PressAndReleaseBothOnTheButtonMakeAClick) {
    ParentScreen parent;
    parent.SetRect(120, 76, 520, 376);
    Button* button = new Button(7, "strip.png", 10, 10, &parent);  // (130, 86)-(169, 102) on the display
    parent.AddChild(button);
    button->SetEnabled(true);
    ButtonImpl* impl = button->GetImpl();
    struct Step {
        int type, x, y;
        bool taken;
        int state;
        size_t clicks;
    };
    const int kMove = InputEventType::MouseMove, kDown = InputEventType::MouseDown,
              kUp = InputEventType::MouseUp;
    const Step steps[] = {
        {kMove, 100, 100, false, ButtonState::Normal, 0},
        {kMove, 130, 86, false, ButtonState::Hover, 0},    // the top-left corner is inside
        {kDown, 169, 102, true, ButtonState::Pressed, 0},  // so is the bottom-right one
        {kMove, 170, 102, false, ButtonState::Normal, 0},  // leaving shows it normal...
        {kMove, 150, 90, false, ButtonState::Pressed, 0},  // ...and coming back pressed
        {kUp, 150, 90, true, ButtonState::Hover, 1},       // the click
        {kDown, 10, 10, false, ButtonState::Normal, 1},    // a press outside...
        {kUp, 150, 90, true, ButtonState::Hover, 1},       // ...and a release inside: taken, no click
        {kDown, 150, 90, true, ButtonState::Pressed, 1},   // a press inside...
        {kUp, 0, 0, false, ButtonState::Normal, 1},        // ...released outside is cancelled
        {kUp, 150, 90, true, ButtonState::Hover, 1},       // so a later release sends nothing
        {InputEventType::MouseClick, 150, 90, true, ButtonState::Hover, 1},
        {kDown, 150, 90, true, ButtonState::Pressed, 1},
        {kUp, 130, 102, true, ButtonState::Hover, 2},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(impl->OnMouse(s.type, s.x, s.y), s.taken) << s.type << " at " << s.x << "," << s.y;
        EXPECT_EQ(impl->state, s.state) << s.type << " at " << s.x << "," << s.y;
        EXPECT_EQ(parent.clicks.size(), s.clicks) << s.type << " at " << s.x << "," << s.y;
    }
    EXPECT_EQ(parent.clicks, (std::vector<int>{7, 7}));
    // Without a parent a release is taken but goes nowhere.
    Button orphan(8, "strip.png", 10, 10, nullptr);
    EXPECT_TRUE(orphan.GetImpl()->OnMouse(kDown, 10, 10));
    EXPECT_TRUE(orphan.GetImpl()->OnMouse(kUp, 10, 10));
    EXPECT_EQ(orphan.GetImpl()->pressLatch, 0);
}

TEST_F(ButtonTest, TheHoverSoundSoundsOnEachEntryAndTheClickSoundOnEachClick) {
    SoundEffect click("click.wav");
    SoundEffect hover("hover.wav");
    ParentScreen parent;
    Button* button = new Button(3, "strip.png", 0, 0, &parent);
    parent.AddChild(button);
    button->SetSounds(&click, &hover);
    button->SetEnabled(true);
    ButtonImpl* impl = button->GetImpl();
    impl->OnMouse(InputEventType::MouseMove, 5, 5);
    impl->OnMouse(InputEventType::MouseMove, 6, 5);  // still inside: no second sound
    EXPECT_EQ(Plays("hover.wav"), 1);
    impl->OnMouse(InputEventType::MouseDown, 6, 5);
    impl->OnMouse(InputEventType::MouseMove, 100, 100);
    impl->OnMouse(InputEventType::MouseMove, 6, 5);  // back in while held: pressed, silent
    EXPECT_EQ(Plays("hover.wav"), 1);
    impl->OnMouse(InputEventType::MouseUp, 6, 5);
    EXPECT_EQ(Plays("click.wav"), 1);
    impl->OnMouse(InputEventType::MouseMove, 7, 5);  // hovering after the click: silent
    EXPECT_EQ(Plays("hover.wav"), 1);
    impl->OnMouse(InputEventType::MouseMove, 100, 100);
    impl->OnMouse(InputEventType::MouseMove, 7, 5);
    EXPECT_EQ(Plays("hover.wav"), 2);
    EXPECT_EQ(parent.clicks, (std::vector<int>{3}));
}

TEST_F(ButtonTest, EachStateDrawsItsFrameAndCaption) {
    TestFont font;
    ParentScreen parent;
    parent.SetRect(100, 200, 500, 400);
    Button* plain = new Button(1, "strip.png", 10, 10, &parent);  // (110, 210), 39 x 16
    plain->SetText("ab", &font);                                  // 20 x 20: at (119, 208)
    parent.AddChild(plain);
    parent.SetActive(true);
    const Color colors[3] = {Color(248, 0, 248, 255), Color(248, 252, 0, 255), Color(0, 252, 248, 255)};
    Button* colored = new Button(2, "strip.png", 10, 100, &parent);  // (110, 300)
    colored->SetTextAndColors("ab", colors[0], colors[1], colors[2], &font);
    parent.AddChild(colored);
    ButtonImpl* impl = colored->GetImpl();
    for (int state = ButtonState::Normal; state <= ButtonState::Pressed; ++state) {
        ClearBuffer();
        impl->state = state;
        plain->GetImpl()->state = state;
        parent.DrawChildren();
        const int shift = state == ButtonState::Pressed ? 2 : 0;
        // The frame of the state, its last column left out.
        EXPECT_EQ(Pixel(110, 300), StripFrameColor(state)) << state;
        EXPECT_EQ(Pixel(148, 315), StripFrameColor(state)) << state;
        EXPECT_EQ(Pixel(149, 300), 0) << state;
        // The caption centred on the visible frame, 2 pixels further when pressed.
        const uint16_t caption = kit::Rgb565(colors[state].r, colors[state].g, colors[state].b);
        EXPECT_EQ(Pixel(119 + shift, 300), caption) << state;
        EXPECT_EQ(Pixel(118 + shift, 300), StripFrameColor(state)) << state;
        EXPECT_EQ(Pixel(138 + shift, 300), caption) << state;
        EXPECT_EQ(Pixel(139 + shift, 300), StripFrameColor(state)) << state;
        // Without colours the caption is opaque black.
        EXPECT_EQ(Pixel(119 + shift, 210), 0) << state;
        EXPECT_EQ(Pixel(118 + shift, 210), StripFrameColor(state)) << state;
    }
    // Disabled: nothing drawn, nothing heard.
    ClearBuffer();
    parent.SetActive(false);
    parent.DrawChildren();
    for (uint16_t p : display->GetImpl()->backBuffer->pixels) ASSERT_EQ(p, 0);
    InputDispatcher::Instance()->RouteMouse(InputEventType::MouseDown, 115, 305);
    InputDispatcher::Instance()->RouteMouse(InputEventType::MouseUp, 115, 305);
    EXPECT_TRUE(parent.clicks.empty());
}

TEST_F(ButtonTest, EnablingRegistersForTheMouseAndResetsThePress) {
    ParentScreen parent;
    Button* button = new Button(4, "strip.png", 0, 0, &parent);
    parent.AddChild(button);  // the screen is inactive: the button stays disabled
    InputDispatcherImpl* dispatcher = InputDispatcher::Instance()->Impl();
    EXPECT_EQ(dispatcher->Find(button->GetImpl()), nullptr);
    parent.SetActive(true);
    ListenerNode* node = dispatcher->Find(button->GetImpl());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->channels, ListenerChannel::Mouse);
    InputDispatcher::Instance()->RouteMouse(InputEventType::MouseDown, 5, 5);
    EXPECT_EQ(button->GetImpl()->state, ButtonState::Pressed);
    button->SetEnabled(false);
    button->SetEnabled(true);
    EXPECT_EQ(button->GetImpl()->state, ButtonState::Normal);
    EXPECT_EQ(button->GetImpl()->pressLatch, 0);
    InputDispatcher::Instance()->RouteMouse(InputEventType::MouseUp, 5, 5);
    EXPECT_TRUE(parent.clicks.empty());
    InputDispatcher::Instance()->RouteMouse(InputEventType::MouseDown, 5, 5);
    InputDispatcher::Instance()->RouteMouse(InputEventType::MouseUp, 5, 5);
    EXPECT_EQ(parent.clicks, (std::vector<int>{4}));
    // Deleting an enabled button unregisters it.
    parent.RemoveChild(button);
    button->SetEnabled(true);
    delete button;
    EXPECT_EQ(dispatcher->Count(), 1);  // the screen
}

TEST_F(ButtonTest, AParentMayDeleteTheButtonWhileHandlingItsClick) {
    SoundEffect click("click.wav");
    ParentScreen parent;
    Button* button = new Button(6, "strip.png", 0, 0, &parent);
    button->SetSounds(&click, nullptr);
    parent.AddChild(button);
    parent.SetActive(true);
    parent.deleteOnClick = button;
    InputDispatcher::Instance()->RouteMouse(InputEventType::MouseDown, 5, 5);
    InputDispatcher::Instance()->RouteMouse(InputEventType::MouseUp, 5, 5);
    EXPECT_EQ(parent.clicks, (std::vector<int>{6}));
    EXPECT_EQ(parent.FindChild(6), nullptr);
    EXPECT_EQ(InputDispatcher::Instance()->Impl()->Count(), 1);
    EXPECT_EQ(Plays("click.wav"), 1);  // the sound comes before the message
}

TEST_F(ButtonTest, AMissingPictureMakesAButtonOfNoSize) {
    Button button(1, "nosuchbutton.png", 10, 10, nullptr);
    EXPECT_LE(button.GetWidth(), 0);
    button.SetEnabled(true);
    button.Draw();
    EXPECT_FALSE(button.GetImpl()->OnMouse(InputEventType::MouseDown, 20, 20));
    button.SetEnabled(false);
}

}  // namespace
