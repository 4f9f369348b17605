// TextFieldTest.cpp: labels and entry fields: sizing by anchor and alignment, registration,
// focus and done messages, editing keys, the length limit, numeric mode, fitting the text,
// the caret, and a field edited inside a real modal loop.
#include "framework/TextField.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "framework/Display.h"
#include "framework/DisplayImpl.h"
#include "framework/InputDispatcher.h"
#include "framework/PopupDialog.h"
#include "framework/Screen.h"
#include "framework/TextFieldImpl.h"
#include "platform/NullVideoBackend.h"
#include "tests/framework/WidgetFixtures.h"
#include "tests/support/TestApplication.h"

namespace {

using kit::VideoEventType;

constexpr uint16_t kWhite = 0xffff;

// A parent that notes the done messages of its fields.
class FieldScreen : public Screen {
public:
    ~FieldScreen() override { DeleteChildren(); }
    void OnDraw() override {}
    bool OnMessage(int id, int param) override {
        if (id == MessageId::TextFieldDone) done.push_back(param);
        return false;
    }
    std::vector<int> done;
};

class TextFieldTest : public GameTestBase {
protected:
    TextFieldTest() {
        WriteWidgetPictures(folder);
        display = Display::CreateHeadless(800, 600);
        font = new TestFont;
    }
    ~TextFieldTest() override {
        delete font;
        Display::DestroyInstance();
        InputDispatcher::DestroyInstance();
        kit::SetVideoBackend(nullptr);
    }
    uint16_t Pixel(int x, int y) { return display->GetImpl()->backBuffer->At(x, y); }
    void ClearBuffer() {
        for (auto& p : display->GetImpl()->backBuffer->pixels) p = 0;
    }
    // An editable field added to an active parent.
    TextField* AddField(FieldScreen& parent, int id, int x, int y, const char* text) {
        TextField* field = new TextField(&parent, id, x, y, text, font, TextAlign::Left, true);
        parent.AddChild(field);
        return field;
    }
    static void Click(int x, int y) {
        InputDispatcher::Instance()->RouteMouse(InputEventType::MouseDown, x, y);
        InputDispatcher::Instance()->RouteMouse(InputEventType::MouseUp, x, y);
    }
    static void Type(const std::string& text) {
        for (char c : text)
            InputDispatcher::Instance()->RouteKey(InputEventType::Char, 0, static_cast<uint8_t>(c));
    }
    static std::string TextOf(const TextField& field) {
        char buffer[1100];
        field.GetText(buffer, sizeof buffer);
        return buffer;
    }
    TestApplication game;
    kit::NullVideoBackend backend;  // for the test that runs over the window
    Display* display;
    TestFont* font;
};

TEST_F(TextFieldTest, ATextIsSizedFromItsAnchorByTheAlignment) {
    struct Case {
        const char* text;
        int align;
        int x, y;
        Rect rect;
    };
    const std::string wide = "aaaaaaaaaai";  // 101 pixels
    const Case cases[] = {
        {"abcde", TextAlign::Left, 10, 20, Rect(10, 20, 60, 40)},
        {wide.c_str(), TextAlign::Center, 400, 5, Rect(350, 5, 451, 25)},
        {"abcde", TextAlign::Right, 300, 7, Rect(250, 7, 300, 27)},
        {"ab\nabcd", TextAlign::Left, 0, 0, Rect(0, 0, 40, 40)},  // the widest line, all lines
        {"", TextAlign::Center, 400, 5, Rect()},                  // an empty text: no size
    };
    for (const Case& c : cases) {
        TextField label(nullptr, c.x, c.y, c.text, c.align, font);
        Rect r;
        label.GetRect(r);
        EXPECT_EQ(r, c.rect) << c.text;
        EXPECT_EQ(label.GetWidth(), c.rect.GetWidth());
        EXPECT_EQ(label.GetHeight(), c.rect.GetHeight());
        TextField entry(nullptr, 3, c.x, c.y, c.text, font, c.align, true);
        entry.GetRect(r);
        EXPECT_EQ(r, c.rect) << c.text;
    }
    TextField padded(nullptr, 100, 10, "abcde", TextAlign::Center, font);
    padded.SizeToText(100, 10, 4, 3);  // 58 x 26 centred on x 100
    Rect r;
    padded.GetRect(r);
    EXPECT_EQ(r, Rect(71, 10, 129, 36));
    // Without a font of its own or a default one a text has no size.
    TextField unsized(nullptr, 10, 10, "abc", TextAlign::Left, nullptr);
    EXPECT_EQ(unsized.GetWidth(), 0);
    display->SetDefaultFont(font);
    TextField byDefault(nullptr, 10, 10, "abc", TextAlign::Left, nullptr);
    EXPECT_EQ(byDefault.GetWidth(), 30);
    display->SetDefaultFont(nullptr);
    // A label's ids.
    TextField label(nullptr, 0, 0, "a", TextAlign::Left, font);
    EXPECT_EQ(label.id, -1);
    EXPECT_EQ(label.GetImpl()->id, 0);
    EXPECT_FALSE(label.GetImpl()->editable);
}

TEST_F(TextFieldTest, AnEmptyLabelDrawsAtItsParentsOriginAndIsNotResizedByNewText) {
    FieldScreen parent;
    parent.SetRect(100, 200, 500, 400);
    TextField* label = new TextField(&parent, 50, 60, "", TextAlign::Left, font);
    parent.AddChild(label);
    parent.SetActive(true);
    label->SetText("abc");
    EXPECT_EQ(label->GetWidth(), 0);
    parent.DrawChildren();
    EXPECT_EQ(Pixel(100, 200), kWhite);  // the default text colour
    EXPECT_EQ(Pixel(129, 219), kWhite);
    EXPECT_EQ(Pixel(130, 200), 0);
    // Moved, it keeps its size; given a rect it draws there.
    label->SetPosition(10, 10);
    EXPECT_EQ(label->GetWidth(), 0);
    label->SetRect(Rect(10, 10, 200, 30));
    ClearBuffer();
    label->SetColors(Color(248, 0, 0, 255), Color(0, 0, 248, 255));
    parent.DrawChildren();
    EXPECT_EQ(Pixel(110, 210), kit::Rgb565(248, 0, 0));
    EXPECT_EQ(Pixel(140, 210), kit::Rgb565(0, 0, 248));  // the background behind the rest
    EXPECT_EQ(Pixel(299, 229), kit::Rgb565(0, 0, 248));
    EXPECT_EQ(Pixel(300, 210), 0);
    // Disabled, it draws nothing.
    ClearBuffer();
    label->SetEnabled(false);
    label->Draw();
    EXPECT_EQ(Pixel(110, 210), 0);
}

TEST_F(TextFieldTest, OnlyEnabledEditableFieldsAreRegistered) {
    FieldScreen parent;
    parent.SetActive(true);
    InputDispatcherImpl* dispatcher = InputDispatcher::Instance()->Impl();
    TextField* label = new TextField(&parent, 0, 0, "abc", TextAlign::Left, font);
    parent.AddChild(label);
    EXPECT_EQ(dispatcher->Find(label->GetImpl()), nullptr);
    TextField* field = AddField(parent, 5, 0, 40, "abc");
    ListenerNode* node = dispatcher->Find(field->GetImpl());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->channels, ListenerChannel::All);
    field->SetEditable(false, 10);
    EXPECT_EQ(dispatcher->Find(field->GetImpl()), nullptr);
    label->SetEditable(true, 2000);
    EXPECT_NE(dispatcher->Find(label->GetImpl()), nullptr);
    EXPECT_EQ(label->GetImpl()->maxLength, 1000);
    parent.SetActive(false);
    EXPECT_EQ(dispatcher->Find(label->GetImpl()), nullptr);
    field->SetEditable(true, 10);  // disabled: still not registered
    EXPECT_EQ(dispatcher->Find(field->GetImpl()), nullptr);
    parent.SetActive(true);
    parent.RemoveChild(field);
    field->SetEnabled(true);
    delete field;                       // unregisters itself
    EXPECT_EQ(dispatcher->Count(), 2);  // the screen and the label
}

TEST_F(TextFieldTest, FocusMovesByClicksAndEveryLossSendsDone) {
    FieldScreen parent;
    parent.SetRect(100, 100, 700, 500);
    parent.SetActive(true);
    TextField* first = AddField(parent, 1, 0, 0, "abc");    // (100, 100)-(130, 120)
    TextField* second = AddField(parent, 2, 0, 50, "abc");  // (100, 150)-(130, 170)
    Click(130, 120);                                        // the bottom-right corner is inside
    EXPECT_TRUE(first->GetImpl()->focused);
    EXPECT_TRUE(first->GetImpl()->caretShown);
    Click(115, 160);
    EXPECT_FALSE(first->GetImpl()->focused);
    EXPECT_TRUE(second->GetImpl()->focused);
    EXPECT_EQ(parent.done, (std::vector<int>{1}));
    Click(115, 160);  // a second click on it unfocuses it
    EXPECT_FALSE(second->GetImpl()->focused);
    EXPECT_EQ(parent.done, (std::vector<int>{1, 2}));
    // A release inside after a press elsewhere toggles nothing.
    InputDispatcher::Instance()->RouteMouse(InputEventType::MouseDown, 600, 400);
    InputDispatcher::Instance()->RouteMouse(InputEventType::MouseUp, 115, 110);
    EXPECT_FALSE(first->GetImpl()->focused);
    // Nor does a press inside released outside, and a later release inside.
    InputDispatcher::Instance()->RouteMouse(InputEventType::MouseDown, 115, 110);
    InputDispatcher::Instance()->RouteMouse(InputEventType::MouseUp, 600, 400);
    InputDispatcher::Instance()->RouteMouse(InputEventType::MouseUp, 115, 110);
    EXPECT_FALSE(first->GetImpl()->focused);
    // Enter ends the editing.
    first->Focus();
    Type("\r");
    EXPECT_FALSE(first->GetImpl()->focused);
    EXPECT_EQ(parent.done, (std::vector<int>{1, 2, 1}));
    first->Unfocus();  // not focused: no message
    EXPECT_EQ(parent.done.size(), 3u);
    // Disabling keeps the focus; a label cannot be focused.
    first->Focus();
    first->SetEnabled(false);
    EXPECT_TRUE(first->GetImpl()->focused);
    TextField label(&parent, 0, 0, "abc", TextAlign::Left, font);
    label.Focus();
    EXPECT_FALSE(label.GetImpl()->focused);
}

TEST_F(TextFieldTest, TypingEditsWithinTheLimit) {
    FieldScreen parent;
    parent.SetActive(true);
    TextField* field = AddField(parent, 1, 0, 0, "ab");
    field->SetRect(Rect(0, 0, 600, 20));
    field->SetEditable(true, 32);
    TextFieldImpl* impl = field->GetImpl();
    EXPECT_FALSE(impl->OnKey(InputEventType::Char, 0, 'x'));  // not focused
    field->Focus();
    struct Case {
        int type, ch;
        bool taken;
        const char* text;
    };
    const Case cases[] = {
        {InputEventType::Char, 'c', true, "abc"},
        {InputEventType::Char, 8, true, "ab"},   // backspace
        {InputEventType::Char, 31, true, "ab"},  // below the blank: refused, still taken
        {InputEventType::Char, 9, true, "ab"},   // Tab and Escape are taken too
        {InputEventType::Char, 27, true, "ab"},
        {InputEventType::Char, 255, true, "ab\xff"},
        {InputEventType::Char, ' ', true, "ab\xff "},
        {InputEventType::KeyDown, KeyCode::Backspace, false, "ab\xff "},  // keys are never taken
        {InputEventType::KeyUp, KeyCode::Enter, false, "ab\xff "},
        {InputEventType::Char, 8, true, "ab\xff"},
        {InputEventType::Char, 8, true, "ab"},
        {InputEventType::Char, 8, true, "a"},
        {InputEventType::Char, 8, true, ""},
        {InputEventType::Char, 8, true, ""},  // nothing left to remove
    };
    for (const Case& c : cases) {
        const int code = c.type == InputEventType::Char ? 0 : c.ch;
        const int ch = c.type == InputEventType::Char ? c.ch : 0;
        EXPECT_EQ(impl->OnKey(c.type, code, ch), c.taken) << c.ch;
        EXPECT_EQ(TextOf(*field), c.text) << c.ch;
    }
    Type(std::string(40, 'q'));
    EXPECT_EQ(TextOf(*field), std::string(32, 'q'));         // the 33rd and later are dropped...
    EXPECT_TRUE(impl->OnKey(InputEventType::Char, 0, 'q'));  // ...but taken
    EXPECT_EQ(field->GetLength(), 32);
}

TEST_F(TextFieldTest, NumericModeKeepsDigitsAndReadsNumbersWithoutOverflow) {
    struct Case {
        const char* text;
        const char* rewritten;
        int number;
    };
    const Case cases[] = {
        {"12ab", "12", 12},
        {"abc", "0", 0},
        {"", "0", 0},
        {"  -42x", "-42", -42},
        {"+7", "7", 7},
        {"2147483647", "2147483647", INT_MAX},
        {"99999999999", "2147483647", INT_MAX},  // clamped, where atoi would overflow
        {"-2147483648", "-2147483648", INT_MIN},
        {"-99999999999999999999", "-2147483648", INT_MIN},
    };
    for (const Case& c : cases) {
        TextField field(nullptr, 1, 0, 0, c.text, font, TextAlign::Left, true);
        EXPECT_EQ(field.GetNumber(), 0) << c.text;  // not numeric yet
        field.SetNumeric(true);
        EXPECT_EQ(TextOf(field), c.rewritten) << c.text;
        EXPECT_EQ(field.GetNumber(), c.number) << c.text;
    }
    FieldScreen parent;
    parent.SetActive(true);
    TextField* field = AddField(parent, 1, 0, 0, "");
    field->SetRect(Rect(0, 0, 600, 20));
    field->SetNumeric(true);
    field->SetText("");
    field->Focus();
    Type("4a2 -7");
    EXPECT_EQ(TextOf(*field), "427");
    EXPECT_EQ(field->GetNumber(), 427);
    Type(std::string(40, '9'));  // up to the 1000-character limit of digits: still an int
    EXPECT_EQ(field->GetNumber(), INT_MAX);
}

TEST_F(TextFieldTest, AnEditableFieldDropsWhatDoesNotFitAtTheNextDraw) {
    FieldScreen parent;
    parent.SetActive(true);
    struct Case {
        int align;
        size_t kept;
    };
    // 100 pixels: ten 10-pixel glyphs fit. Right-aligned text grows to the left and always
    // fits by that test.
    const Case cases[] = {{TextAlign::Left, 10}, {TextAlign::Center, 10}, {TextAlign::Right, 11}};
    for (const Case& c : cases) {
        TextField* field = AddField(parent, 1, 0, 0, "");
        field->SetAlign(c.align);
        field->SetRect(Rect(0, 0, 100, 20));
        field->Focus();
        Type(std::string(11, 'a'));
        EXPECT_EQ(field->GetLength(), 11);
        field->Draw();
        EXPECT_EQ(field->GetLength(), static_cast<int>(c.kept)) << c.align;
        EXPECT_EQ(TextOf(*field), std::string(c.kept, 'a'));
        parent.RemoveChild(field);
        delete field;
    }
    // A label is never cut.
    TextField* label = new TextField(&parent, 0, 0, "abcdefghijkl", TextAlign::Left, font);
    parent.AddChild(label);
    label->SetRect(Rect(0, 0, 30, 20));
    label->Draw();
    EXPECT_EQ(label->GetLength(), 12);
}

TEST_F(TextFieldTest, TheCaretBlinksEveryQuarterSecondWhileFocusedAndDrawn) {
    FieldScreen parent;
    parent.SetRect(100, 100, 700, 500);
    parent.SetActive(true);
    TextField* field = AddField(parent, 1, 10, 10, "ab");  // (110, 110), text 20 wide
    field->SetRect(Rect(10, 10, 200, 30));
    field->SetCaretColor(Color(0, 252, 0, 255));
    const uint16_t green = kit::Rgb565(0, 252, 0);
    field->Focus();
    // The caret stands 2 pixels after the text: x 132, y 110 to 130.
    struct Step {
        uint32_t advanceMs;
        bool shown;
    };
    // Each draw shows the caret as it stands, then turns it over when its time has passed.
    const Step steps[] = {{0, true},    {250, true},  {1, true},  // 251 ms: shown, then turned off
                          {100, false}, {151, false},             // 502 ms: hidden, then turned on
                          {251, true},  {0, false}};
    for (const Step& s : steps) {
        time.clock.monotonicMs += s.advanceMs;
        ClearBuffer();
        field->Draw();
        EXPECT_EQ(Pixel(132, 110) == green, s.shown) << s.advanceMs;
        EXPECT_EQ(Pixel(132, 130) == green, s.shown);
        EXPECT_EQ(Pixel(131, 115), 0);
    }
    // A caret character replaces the line; an unfocused field shows no caret.
    field->GetImpl()->caretShown = true;
    field->SetCaretText('i');
    ClearBuffer();
    field->Draw();
    EXPECT_EQ(Pixel(132, 115), kWhite);
    EXPECT_EQ(Pixel(132, 130), 0);
    field->Unfocus();
    ClearBuffer();
    field->Draw();
    EXPECT_EQ(Pixel(132, 115), 0);
    // Drawing lends the field's font to the display and gives the old default back.
    TestFont other;
    display->SetDefaultFont(&other);
    field->Draw();
    EXPECT_EQ(display->GetDefaultFont(), &other);
    display->SetDefaultFont(nullptr);
}

TEST_F(TextFieldTest, TextIsCopiedWithinItsBounds) {
    TextField field(nullptr, 1, 0, 0, "hello", font, TextAlign::Left, true);
    char small[3] = {'x', 'x', 'x'};
    field.GetText(small, 1);
    EXPECT_STREQ(small, "");
    field.GetText(small, 3);
    EXPECT_STREQ(small, "he");
    field.GetText(small, 0);  // nothing written
    EXPECT_STREQ(small, "he");
    field.SetText(std::string(1500, 'z').c_str());
    EXPECT_EQ(field.GetLength(), 1000);
    field.SetText(nullptr);
    EXPECT_EQ(field.GetLength(), 0);
}

// A popup with a name field, run as the game runs it: events come from the window's event
// source, the field is clicked, typed into up to its limit and finished with Enter, and
// the dialog closes on the done message.
class NameDialog : public PopupDialog {
public:
    NameDialog() : PopupDialog(false) {
        SetRect(200, 150, 600, 450);
        field = new TextField(this, 11, 20, 40, "", nullptr, TextAlign::Left, true);
        field->SetRect(Rect(20, 40, 300, 60));
        field->SetEditable(true, 5);
        AddChild(field);
    }
    void OnDrawContent() override {}
    void OnUpdate() override {
        ++frames;
        if (onFrame) onFrame(frames);
        if (frames == 300) Display::Get()->RequestQuit();
        PopupDialog::OnUpdate();
    }
    bool OnMessage(int id, int param) override {
        if (id == MessageId::TextFieldDone && param == 11) Close();
        return false;
    }
    int Result() override { return field->GetLength(); }
    TextField* field;
    int frames = 0;
    std::function<void(int)> onFrame;
};

TEST_F(TextFieldTest, AFieldInAModalLoopEditsLimitsAndReportsDone) {
    Display::DestroyInstance();
    kit::SetVideoBackend(&backend);
    display = Display::Create(800, 600, "Korubi", true, 16);
    display->SetDefaultFont(font);
    NameDialog dialog;
    dialog.onFrame = [&](int frame) {
        if (frame == 2) {
            backend.PushMouse(VideoEventType::MouseDown, 230, 200);
            backend.PushMouse(VideoEventType::MouseUp, 230, 200);
        }
        if (frame == 3)
            for (char c : std::string("Bobbyx")) backend.PushChar(c);
        // The window's backend follows the key-downs of Backspace and Enter with their
        // characters.
        if (frame == 4) {
            backend.PushKey(VideoEventType::KeyDown, kit::VirtualKey::Back);
            backend.PushChar(8);
        }
        if (frame == 5) {
            backend.PushKey(VideoEventType::KeyDown, kit::VirtualKey::Return);
            backend.PushChar(13);
        }
    };
    EXPECT_EQ(dialog.DoModal(nullptr, false), 4);
    EXPECT_EQ(dialog.frames, 5);
    EXPECT_EQ(TextOf(*dialog.field), "Bobb");
    EXPECT_FALSE(dialog.field->GetImpl()->focused);
    display->SetDefaultFont(nullptr);
}

}  // namespace
