// TipDialogTest.cpp: the tutorial tip box and GameState::ShowMessage, run as real modal
// loops over the window's event-source double: layout, the arrow's place and bobbing, the
// camera turned to the tip, the OK button as the only way out, and the lesson chain.
#include "core/TipDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "core/GameState.h"
#include "core/SoundManager.h"
#include "core/TextTable.h"
#include "framework/ArialBoldFont.h"
#include "framework/Button.h"
#include "framework/ButtonImpl.h"
#include "framework/Display.h"
#include "framework/DisplayImpl.h"
#include "framework/InputDispatcher.h"
#include "framework/LogFile.h"
#include "platform/NullVideoBackend.h"
#include "platform/Surface16.h"
#include "tests/support/BackBufferSearch.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/SoundTestSupport.h"

namespace {

using kit::VideoEventType;

constexpr int kFrameLimit = 400;  // a loop that runs away fails instead of hanging

// Fixture colours, chosen to survive the 565 back buffer unchanged.
struct Rgb {
    uint8_t r, g, b;
    uint16_t Packed() const { return kit::Rgb565(r, g, b); }
};
constexpr Rgb kUpColor{248, 248, 0};
constexpr Rgb kDownColor{0, 248, 248};
constexpr Rgb kLeftColor{248, 0, 248};
constexpr Rgb kRightColor{128, 128, 248};
constexpr Rgb kButtonNormalColor{248, 0, 0};
constexpr Rgb kBackColor{0, 0, 248};  // the screen behind, before the veil
uint16_t White() { return kit::Rgb565(255, 255, 255); }

void WriteSolid(const TempProgramFolder& folder, const char* name, int width, int height, Rgb c) {
    WriteImage(folder, name, MakeRgbaPng(width, height, SolidRgba(width, height, c.r, c.g, c.b, 255)));
}

// The nine frame tiles of 32 x 32, in dark colours of their own, never white.
void WriteTiles(const TempProgramFolder& folder) {
    const int width = 9 * 32;
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * 32 * 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* px = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            px[0] = static_cast<uint8_t>(16 + 8 * (x / 32));
            px[1] = 40;
            px[2] = 8;
            px[3] = 255;
        }
    WriteImage(folder, "GreenDlgTileGrid.png", MakeRgbaPng(width, 32, rgba));
}

// The button strip: 128 x 32 frames, normal red, hover green, pressed dark grey.
void WriteButton(const TempProgramFolder& folder) {
    const Rgb frames[3] = {kButtonNormalColor, {0, 252, 0}, {64, 64, 64}};
    std::vector<uint8_t> rgba(384 * 32 * 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 384; ++x) {
            uint8_t* px = &rgba[(static_cast<size_t>(y) * 384 + x) * 4];
            const Rgb& c = frames[x / 128];
            px[0] = c.r;
            px[1] = c.g;
            px[2] = c.b;
            px[3] = 255;
        }
    WriteImage(folder, "main_wide_button2.png", MakeRgbaPng(384, 32, rgba));
}

// A tip box whose inner state a test may read, with a hook in every frame's update.
class TipProbe : public TipDialog {
public:
    using TipDialog::TipDialog;
    void OnUpdate() override {
        ++frames;
        if (onFrame) onFrame(frames);
        if (frames == kFrameLimit) {
            ADD_FAILURE() << "the tip box did not end";
            EndNow();
        }
        TipDialog::OnUpdate();
    }
    void EndNow() { done = true; }
    Rect Placed() const { return rect; }
    int TextTop() const { return textTop; }
    double BobStep() const { return bobStep; }
    // The OK button on the display.
    Rect OkButton() const {
        Rect r = okButton->GetImpl()->rect;
        return Rect(r.left + rect.left, r.top + rect.top, r.right + rect.left, r.bottom + rect.top);
    }
    std::function<void(int)> onFrame;
    int frames = 0;
};

// The screen the tip opens over. Drawn first in every frame, it first looks at the frame
// before (the back buffer keeps it), then fills itself and runs the script of that frame.
class BackScreen : public Screen {
public:
    void OnDraw() override {
        ++frames;
        if (frames > 1 && inspect) inspect(frames - 1);
        Display::Get()->FillRect(Rect(0, 0, 800, 600), kBackColor.r / 255.0f, kBackColor.g / 255.0f,
                                 kBackColor.b / 255.0f, 1.0f);
        if (onFrame) onFrame(frames);
        if (frames == kFrameLimit) {
            ADD_FAILURE() << "the tip box did not end";
            Display::Get()->RequestQuit();
        }
    }
    void OnUpdate() override { ++updates; }
    std::function<void(int)> onFrame;
    std::function<void(int)> inspect;  // with the number of the frame whose picture is shown
    int frames = 0;
    int updates = 0;
};

class TipDialogTest : public SoundTestBase {
protected:
    TipDialogTest() {
        LogFile::DestroyInstance();
        WriteImage(folder, "brcarialbold.png", MakeRgbaPng(727, 40, SolidRgba(727, 40, 255, 255, 255, 255)));
        WriteTiles(folder);
        WriteButton(folder);
        WriteSolid(folder, "arrowglow.png", 48, 64, kUpColor);
        WriteSolid(folder, "arrowglowdown.png", 48, 64, kDownColor);
        WriteSolid(folder, "arrowleftglow.png", 64, 48, kLeftColor);
        WriteSolid(folder, "arrowrightglow.png", 64, 48, kRightColor);
        for (const char* name : SoundManager::kEffectFiles) AddSound(name);
        game = GameState::Instance();
        TextTable::Instance()->CreateFont();
        back.SetActive(true);
    }
    ~TipDialogTest() override {
        back.SetActive(false);
        SoundManager::DestroyInstance();
        TextTable::DestroyInstance();
        Display::DestroyInstance();
        InputDispatcher::DestroyInstance();
        GameState::DestroyInstance();
        LogFile::DestroyInstance();
        kit::SetVideoBackend(nullptr);
    }

    Display* Headless() { return Display::CreateHeadless(800, 600); }
    Display* Windowed() {
        kit::SetVideoBackend(&video);
        return Display::Create(800, 600, "Korubi", true, 16);
    }
    // A press and a release at a display point, taken in the current frame's flip.
    void ClickAt(int x, int y) {
        video.mouseX = x;
        video.mouseY = y;
        video.PushMouse(VideoEventType::MouseMove, x, y);
        video.PushMouse(VideoEventType::MouseDown, x, y);
        video.PushMouse(VideoEventType::MouseUp, x, y);
    }
    // Where the OK button of a text's box lies on the display.
    Rect OkButtonOf(TextId text) {
        TipProbe probe(text, TipArrow::None, 0, 0);
        return probe.OkButton();
    }
    // Shows the text over the back screen and confirms it in the given frame's flip.
    void ShowAndConfirm(TextId text, int confirmFrame = 11) {
        const Rect ok = OkButtonOf(text);
        back.frames = 0;
        back.onFrame = [&](int frame) {
            if (frame == confirmFrame) ClickAt(ok.left + 5, ok.top + 5);
        };
        game->ShowMessage(text, &back);
        back.onFrame = nullptr;
    }
    int Pings() const { return static_cast<int>(backend.CallsStartingWith("PlaySample ping.ogg").size()); }
    int Registrations() { return InputDispatcher::Instance()->Impl()->Count(); }

    kit::NullVideoBackend video;
    GameState* game = nullptr;
    BackScreen back;
};

// The frame is whole 32-pixel tiles around the text and two button heights, centred on the
// display; the text is centred in it; the button sits half its height above the bottom.
TEST_F(TipDialogTest, TheBoxIsLaidOutAroundItsText) {
    Headless();
    ArialBoldFont* font = TextTable::Instance()->uiFont;
    const TextId texts[] = {94, 120, 150, 999};  // 999 has no text: the unknown-text notice
    for (TextId text : texts) {
        SCOPED_TRACE(text);
        const char* words = TextTable::Instance()->GetText(text);
        const int w = font->GetTextWidth(words);
        const int h = font->GetTextHeight(words);
        TipProbe probe(text, TipArrow::None, 0, 0);
        probe.onFrame = [&](int frame) {
            if (frame == 11) probe.EndNow();  // the back buffer holds frame 10, the first shown
        };
        EXPECT_EQ(probe.DoModal(nullptr, false), 0);

        const Rect r = probe.Placed();
        const int width = r.GetWidth();
        const int height = r.GetHeight();
        EXPECT_EQ(width % 32, 0);
        EXPECT_EQ(height % 32, 0);
        EXPECT_GE(width, w + 72);
        EXPECT_LT(width, w + 72 + 32);
        EXPECT_GE(height, h + 64 + 36);
        EXPECT_LT(height, h + 64 + 36 + 32);
        EXPECT_EQ(r.left, (800 - width) / 2);
        EXPECT_EQ(r.top, (600 - height) / 2);
        EXPECT_EQ(probe.TextTop(), (height - (h + 64 + 36)) / 2 + 36);

        const Box drawn = FindColor(White());
        ASSERT_FALSE(drawn.Empty());
        EXPECT_EQ(drawn.left, r.left + (width - w) / 2);
        EXPECT_EQ(drawn.top, r.top + probe.TextTop());
        EXPECT_LE(drawn.right, drawn.left + w);
        EXPECT_LE(drawn.bottom, drawn.top + h);  // a closing line break adds an empty line

        // GetWidth of a picture button is its frame width less one.
        const Box button = FindColor(kButtonNormalColor.Packed());
        EXPECT_EQ(button.left, r.left + (width - 127) / 2);
        EXPECT_EQ(button.top, r.top + height - 48);
        EXPECT_EQ(button.bottom, r.top + height - 16);
        EXPECT_TRUE(FindColor(kUpColor.Packed()).Empty());
    }
}

// The OK button is the only way out: keys, clicks beside it and clicks during the fade-in
// do nothing; a click on it pings, fades the box out and returns.
TEST_F(TipDialogTest, OnlyTheOkButtonEndsTheBox) {
    Windowed();
    const Rect ok = OkButtonOf(150);
    const int registrations = Registrations();
    back.onFrame = [&](int frame) {
        if (frame == 3) ClickAt(ok.left + 5, ok.top + 5);  // fading in: no button yet
        if (frame == 12) {
            video.PushKey(VideoEventType::KeyDown, 13);
            video.PushKey(VideoEventType::KeyUp, 13);
            video.PushChar(13);
            video.PushKey(VideoEventType::KeyDown, 27);
            video.PushKey(VideoEventType::KeyUp, 27);
            video.PushChar(27);
        }
        if (frame == 13) ClickAt(ok.left - 3, ok.top + 5);
        if (frame == 20) ClickAt(ok.left + 5, ok.top + 5);
    };
    game->ShowMessage(150, &back);
    EXPECT_EQ(back.frames, 30);  // the click in frame 20's flip, then ten frames of fading
    EXPECT_EQ(back.updates, 0);  // the screen behind is drawn, not updated
    EXPECT_EQ(Pings(), 1);
    EXPECT_EQ(Registrations(), registrations);  // the box and its button are gone
    EXPECT_TRUE(back.IsActive());
}

// Each arrow picture sits on its side of the target, centred across it, and bobs between
// 0.54 and 1.0 of a quarter of its length away from it (8 to 16 pixels), never touching it.
// Camera moves happen before the box opens; texts without a place show no arrow.
TEST_F(TipDialogTest, ShowMessagePointsTheArrowAndTurnsTheCamera) {
    Windowed();
    struct Case {
        TextId text;
        TipArrow arrow;
        int x, y;
        bool moves;
        int cameraX, cameraY;
    };
    const Case cases[] = {
        {94, TipArrow::Left, 460, 395, false, 0, 0},  {100, TipArrow::Up, 700, 300, true, 100, 100},
        {108, TipArrow::Down, 110, 420, false, 0, 0}, {115, TipArrow::Right, 770, 320, false, 0, 0},
        {118, TipArrow::Up, 740, 230, true, 0, 0},    {150, TipArrow::None, 0, 0, false, 0, 0},
    };
    const Rgb colors[] = {{0, 0, 0}, kUpColor, kDownColor, kLeftColor, kRightColor};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const int confirmFrame = c.text == 94 ? 101 : 30;
        game->cameraX = 333;
        game->cameraY = 444;
        int cameraAtOpenX = -1, cameraAtOpenY = -1;
        std::vector<int> offsets;
        bool anyArrow = false;
        back.inspect = [&](int shown) {
            if (shown == 1) {
                cameraAtOpenX = game->cameraX;
                cameraAtOpenY = game->cameraY;
            }
            if (shown == 20) {
                for (TipArrow other : {TipArrow::Up, TipArrow::Down, TipArrow::Left, TipArrow::Right})
                    if (other != c.arrow && !FindColor(colors[static_cast<int>(other)].Packed()).Empty())
                        ADD_FAILURE() << "another arrow's picture";
            }
            if (c.arrow == TipArrow::None) return;
            const Rect near(c.x - 100, c.y - 100, c.x + 100, c.y + 100);
            const Box box = FindColor(colors[static_cast<int>(c.arrow)].Packed(), near);
            if (box.Empty()) {
                if (shown >= 10 && shown < confirmFrame) ADD_FAILURE() << "no arrow in frame " << shown;
                return;
            }
            anyArrow = true;
            switch (c.arrow) {
                case TipArrow::Up:
                    EXPECT_EQ(box.left, c.x - 24);
                    EXPECT_EQ(box.right - box.left, 48);
                    offsets.push_back(box.top - c.y);
                    break;
                case TipArrow::Down:
                    EXPECT_EQ(box.left, c.x - 24);
                    EXPECT_EQ(box.bottom - box.top, 64);
                    offsets.push_back(c.y - box.bottom);
                    break;
                case TipArrow::Left:
                    EXPECT_EQ(box.top, c.y - 24);
                    EXPECT_EQ(box.bottom - box.top, 48);
                    offsets.push_back(box.left - c.x);
                    break;
                default:
                    EXPECT_EQ(box.top, c.y - 24);
                    EXPECT_EQ(box.right - box.left, 64);
                    offsets.push_back(c.x - box.right);
                    break;
            }
        };
        ShowAndConfirm(c.text, confirmFrame);
        back.inspect = nullptr;
        EXPECT_EQ(cameraAtOpenX, c.moves ? c.cameraX : 333);
        EXPECT_EQ(cameraAtOpenY, c.moves ? c.cameraY : 444);
        if (c.arrow == TipArrow::None) {
            EXPECT_FALSE(anyArrow);
            continue;
        }
        // Shown from the first opaque frame (10) to the one of the click.
        ASSERT_EQ(offsets.size(), static_cast<size_t>(confirmFrame - 9));
        EXPECT_GE(*std::min_element(offsets.begin(), offsets.end()), 8);
        EXPECT_LE(*std::max_element(offsets.begin(), offsets.end()), 16);
        if (c.text == 94) {  // long enough for a whole swing: every offset from 8 to 16
            std::sort(offsets.begin(), offsets.end());
            offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
            EXPECT_EQ(offsets, (std::vector<int>{8, 9, 10, 11, 12, 13, 14, 15, 16}));
        }
    }
}

// The bob speed is chosen once, when the box is made: faster when the display runs late.
TEST_F(TipDialogTest, ALateDisplayBobsTheArrowFaster) {
    Display* display = Windowed();
    EXPECT_EQ(TipProbe(94, TipArrow::Left, 460, 395).BobStep(), 5.0);
    time.clock.monotonicMs += 100;  // three frames' time in one
    display->Flip();
    ASSERT_TRUE(display->IsFrameLate());
    EXPECT_EQ(TipProbe(94, TipArrow::Left, 460, 395).BobStep(), 8.0);
}

// A lesson's done text retires its instruction and queues the instruction of the first
// lesson in chain order whose done text is still pending; the healing lesson stands apart.
TEST_F(TipDialogTest, ConfirmingALessonQueuesTheNextOneNotYetLearned) {
    Windowed();
    struct Case {
        const char* what;
        TextId shown;
        std::vector<TextId> learned;  // done texts already shown (flags cleared)
        std::vector<TextId> cleared;  // flags that must be clear afterwards
        TextId queued;                // 0: nothing queued
    };
    const Case cases[] = {
        {"research done, technologies next", 103, {95, 97, 99, 101, 103}, {102, 104}, 104},
        {"the first lesson done", 95, {95}, {94, 96}, 96},
        {"babies done: healing is skipped, detail next",
         111,
         {95, 97, 99, 101, 103, 105, 107, 109, 111},
         {110, 114},
         114},
        {"a lesson learned early is passed over", 97, {95, 97, 99, 101}, {96, 102}, 102},
        {"an instruction shown but not yet done is not shown again", 101, {95, 97, 98, 101}, {100}, 0},
        {"the last lesson", 119, {95, 97, 99, 101, 103, 105, 107, 109, 111, 115, 117, 119}, {118}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int id = 0; id < 166; ++id) game->messagePending[id] = id >= 93 ? 1 : 0;
        for (TextId id : c.learned) game->messagePending[id] = 0;
        for (QueuedMessage& m : game->messageQueue) m = QueuedMessage{0, 0};
        ShowAndConfirm(c.shown);
        for (TextId id : c.cleared) EXPECT_EQ(game->messagePending[id], 0) << id;
        int flagsCleared = 0;
        for (int id = 93; id < 166; ++id) flagsCleared += game->messagePending[id] == 0;
        EXPECT_EQ(flagsCleared, static_cast<int>(c.learned.size() + c.cleared.size()))
            << "no other flag changes";
        if (c.queued) {
            EXPECT_EQ(game->messageQueue[0].textId, c.queued);
            EXPECT_EQ(game->messageQueue[0].screenId, static_cast<int32_t>(ScreenId::MainGame));
        }
        EXPECT_EQ(game->messageQueue[c.queued ? 1 : 0].screenId, 0);
    }
}

TEST_F(TipDialogTest, TextsOutsideTheChainChangeNoFlagAndQueueNothing) {
    Windowed();
    for (TextId text : {113, 94, 120, 150}) {
        SCOPED_TRACE(text);
        for (int id = 0; id < 166; ++id) game->messagePending[id] = id >= 93 ? 1 : 0;
        game->messagePending[text] = 0;
        for (QueuedMessage& m : game->messageQueue) m = QueuedMessage{0, 0};
        uint8_t before[166];
        std::memcpy(before, game->messagePending, sizeof before);
        ShowAndConfirm(text);
        EXPECT_EQ(std::memcmp(before, game->messagePending, sizeof before), 0);
        for (const QueuedMessage& m : game->messageQueue) EXPECT_EQ(m.screenId, 0);
    }
}

// With the queue full the next lesson's instruction is lost for good: its flag is cleared
// all the same and the queue stays as it was.
TEST_F(TipDialogTest, AFullQueueDropsTheNextLesson) {
    Windowed();
    for (int id = 0; id < 166; ++id) game->messagePending[id] = id >= 93 ? 1 : 0;
    game->messagePending[95] = 0;
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(game->QueueMessage(140 + i, ScreenId::Puzzles));
    QueuedMessage before[10];
    std::memcpy(before, game->messageQueue, sizeof before);
    ShowAndConfirm(95);
    EXPECT_EQ(std::memcmp(before, game->messageQueue, sizeof before), 0);
    EXPECT_FALSE(game->QueueMessage(150, ScreenId::MainGame));
    EXPECT_EQ(std::memcmp(before, game->messageQueue, sizeof before), 0);
    EXPECT_EQ(game->messagePending[94], 0);
    EXPECT_EQ(game->messagePending[96], 0);
    EXPECT_EQ(game->messagePending[97], 1);
}

}  // namespace
