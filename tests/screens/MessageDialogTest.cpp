// MessageDialogTest.cpp: the message box's layout around its text and buttons, its choices
// by click, key and quit run through the real modal loop, and the notice banner's timing.
#include "screens/MessageDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/Button.h"
#include "framework/ButtonImpl.h"
#include "framework/Display.h"
#include "framework/TextField.h"
#include "screens/DialogStyle.h"
#include "screens/NoticeBanner.h"
#include "screens/NoticeBannerImpl.h"
#include "tests/screens/DialogFixture.h"

namespace {

// A message box whose layout a test may read.
class MessageProbe : public MessageDialog {
public:
    using MessageDialog::MessageDialog;
    Rect Placed() const { return rect; }
    Rect OkLocal() const { return okButton->GetImpl()->rect; }
    Rect CancelLocal() const { return cancelButton ? cancelButton->GetImpl()->rect : Rect(); }
    Rect Ok() const { return OnDisplay(okButton, rect); }
    Rect Cancel() const { return cancelButton ? OnDisplay(cancelButton, rect) : Rect(); }
    Rect Label() const {
        Rect r;
        label->GetRect(r);
        return r;
    }
};

class MessageDialogTest : public DialogTest {};

// The box is whole 32-pixel tiles around the larger of the text and the button row, 60
// pixels more each way; the text sits 20 pixels below the centred content, the buttons 20
// above the bottom, a pair half a button apart and centred together. The fixture's button
// is 127 x 32 (its frame's width less one); the interface font's lines are 20 high. Worked
// out by hand: "Hi" is 11 + 1 + 3 = 15 pixels wide, the question 396.
TEST_F(MessageDialogTest, TheBoxIsSizedToItsTextAndButtons) {
    const std::string question = "Are you sure you want to delete the player?";
    struct Case {
        const char* what;
        std::string text;
        bool two;
        Rect placed;  // on the display
        Rect label;   // the rest in dialog coordinates
        Rect ok;
        Rect cancel;  // empty with one button
    };
    const Case cases[] = {
        // Asked 187 x 112 (the button, not the text, sets the width): 6 x 4 tiles.
        {"short, one button", "Hi", false, Rect(304, 236, 496, 364), Rect(88, 28, 103, 48), Rect(32, 76, 159, 108),
         Rect()},
        // Asked 377 x 112 (two buttons: 127 x 5 / 2 = 317): 12 x 4 tiles.
        {"short, two buttons", "Hi", true, Rect(208, 236, 592, 364), Rect(184, 28, 199, 48),
         Rect(33, 76, 160, 108), Rect(223, 76, 350, 108)},
        // Asked 456 x 112: 15 x 4 tiles.
        {"long, one button", question, false, Rect(160, 236, 640, 364), Rect(42, 28, 438, 48),
         Rect(176, 76, 303, 108), Rect()},
        // Asked 456 x 132 (two lines of text): 15 x 5 tiles.
        {"long, two lines and two buttons", question + "\nand a second line", true, Rect(160, 220, 640, 380),
         Rect(42, 34, 438, 74), Rect(81, 108, 208, 140), Rect(271, 108, 398, 140)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageProbe box(c.text.c_str(), DialogStyle::Green, c.two);
        EXPECT_EQ(box.Placed(), c.placed);
        EXPECT_EQ(box.Label(), c.label);
        EXPECT_EQ(box.OkLocal(), c.ok);
        EXPECT_EQ(box.CancelLocal(), c.cancel);
    }
}

// The style picks the frame picture; the box draws the frame, then its text and buttons
// once it has faded in.
TEST_F(MessageDialogTest, TheStylePicksTheFrameAndTheBoxDrawsItsControls) {
    for (int style : {static_cast<int>(DialogStyle::Green), static_cast<int>(DialogStyle::Orange), 7}) {
        SCOPED_TRACE(style);
        MessageProbe box(static_cast<TextId>(388), style, true);
        const Rect r = box.Placed();
        Box frame, buttons;
        back.inspect = [&](int frame_number) {
            if (frame_number == 13) {  // the picture of frame 12, the first fully shown
                frame = FindColor((style == DialogStyle::Orange ? kOrangeTile : kGreenTile).Packed());
                buttons = FindColor(kButtonNormal.Packed());
            }
        };
        back.Script({[&] {}, [&] { PressKey(kEnterKey); }}, 12, 3);
        EXPECT_EQ(box.DoModal(&back, false), MessageDialog::kOk);
        back.inspect = nullptr;
        EXPECT_EQ(frame.left, r.left);
        EXPECT_EQ(frame.top, r.top);
        EXPECT_EQ(frame.right, r.right);
        EXPECT_EQ(frame.bottom, r.bottom);
        EXPECT_EQ(buttons.left, box.Ok().left);
        EXPECT_EQ(buttons.right, box.Cancel().right);
        EXPECT_EQ(buttons.top, box.Ok().top);
    }
}

// The choice by click and key, and what a quit or a second key after the choice does:
// nothing but OK and Enter ever gives 0.
TEST_F(MessageDialogTest, OnlyOkOrEnterConfirms) {
    struct Case {
        const char* what;
        bool two;
        std::function<void(MessageProbe&)> act;
        int result;
        int pings;
    };
    const Case cases[] = {
        {"Enter", true, [&](MessageProbe&) { PressKey(kEnterKey); }, 0, 0},
        {"Escape", true, [&](MessageProbe&) { PressKey(kEscapeKey); }, -1, 0},
        {"Escape with one button", false, [&](MessageProbe&) { PressKey(kEscapeKey); }, -1, 0},
        {"Enter with one button", false, [&](MessageProbe&) { PressKey(kEnterKey); }, 0, 0},
        {"a click on OK", true, [&](MessageProbe& b) { ClickCenterOf(b.Ok()); }, 0, 1},
        {"a click on Cancel", true, [&](MessageProbe& b) { ClickCenterOf(b.Cancel()); }, -1, 1},
        {"Escape, then Enter in the fade-out", true,
         [&](MessageProbe&) {
             PressKey(kEscapeKey);
             PressKey(kEnterKey);
         },
         -1, 0},
        {"Enter, then a click on Cancel in the fade-out", true,
         [&](MessageProbe& b) {
             PressKey(kEnterKey);
             ClickCenterOf(b.Cancel());
         },
         0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int pingsBefore = Plays("ping.ogg");
        MessageProbe box("Sure?", DialogStyle::Green, c.two);
        back.Script({[&] { c.act(box); }});
        EXPECT_EQ(box.DoModal(&back, false), c.result);
        EXPECT_EQ(Plays("ping.ogg") - pingsBefore, c.pings);
    }
}

// Closing the window during a question ends it as Cancel, also after a click that chose
// nothing.
TEST_F(MessageDialogTest, AQuitAnswersCancel) {
    MessageProbe box("Sure?", DialogStyle::Green, true);
    back.Script({[&] { ClickAt(box.Ok().right + 5, box.Ok().top + 5); }, [&] { RequestQuit(); }});
    EXPECT_EQ(box.DoModal(&back, false), MessageDialog::kCancel);
}

// The banner: the 320 x 64 panel centred, two seconds counted in whole seconds of the wall
// clock, the same text never restarting its time, another text replacing it.
TEST_F(MessageDialogTest, TheBannerShowsATextForTwoSeconds) {
    NoticeBanner* banner = NoticeBanner::Instance();
    NoticeBannerImpl* impl = banner->GetImpl();
    EXPECT_EQ(impl->rect, Rect(240, 268, 560, 332));
    EXPECT_FALSE(banner->Draw());  // idle: nothing drawn
    EXPECT_TRUE(FindColor(kGreenTile.Packed()).Empty());

    banner->Show(384);
    EXPECT_EQ(impl->textId, 384);
    EXPECT_EQ(impl->expiry, time.clock.wallSeconds + 2);
    EXPECT_TRUE(banner->Draw());
    const Box panel = FindColor(kGreenTile.Packed());
    EXPECT_EQ(panel.left, 240);
    EXPECT_EQ(panel.top, 268);
    EXPECT_EQ(panel.right, 560);
    EXPECT_EQ(panel.bottom, 332);
    const Box text = FindColor(kit::Rgb565(255, 255, 255), Rect(240, 268, 560, 332));
    ASSERT_FALSE(text.Empty());
    // "OK" is 13 + 1 + 12 = 26 pixels wide and 20 high: centred in the panel.
    EXPECT_EQ(text.left, 240 + (320 - 26) / 2);
    EXPECT_GE(text.top, 268 + (64 - 20) / 2);

    time.clock.Advance(2);
    EXPECT_TRUE(banner->Draw());  // the last whole second still shows
    time.clock.Advance(1);
    banner->Show(384);  // run out but not yet cleared: no new time
    EXPECT_FALSE(banner->Draw());
    EXPECT_EQ(impl->textId, -1);

    banner->Show(384);  // cleared: the same text shows again
    time.clock.Advance(1);
    banner->Show(385);  // another text restarts the time
    EXPECT_EQ(impl->textId, 385);
    EXPECT_EQ(impl->expiry, time.clock.wallSeconds + 2);
    time.clock.Advance(2);
    EXPECT_TRUE(banner->Draw());
    time.clock.Advance(1);
    EXPECT_FALSE(banner->Draw());
}

}  // namespace
