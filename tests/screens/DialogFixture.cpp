// DialogFixture.cpp: the dialogs' pictures, window and event script.
#include "tests/screens/DialogFixture.h"


#include "core/GameState.h"
#include "core/SoundManager.h"
#include "core/TextTable.h"
#include "framework/BurweedFont.h"
#include "framework/Button.h"
#include "framework/ButtonImpl.h"
#include "framework/Display.h"
#include "framework/InputDispatcher.h"
#include "framework/LogFile.h"
#include "framework/TextField.h"
#include "island/TribeSimulation.h"
#include "island/VillagerManager.h"
#include "platform/Surface16.h"
#include "screens/NoticeBanner.h"
#include "tests/support/PictureFixtures.h"

namespace {

using kit::VideoEventType;

// Runs the dialogs' real modal loops without a real window or user. The constructor writes
// single-colour pictures into a temporary folder and opens the display over the video double; the
// destructor takes everything down again. ScriptScreen, drawn behind the dialog, counts frames and
// runs the script's steps when they fall due. A step queues clicks or keys in the video double,
// where the running loop picks them up.
constexpr int kFrameLimit = 1500;  // a loop that runs away fails instead of hanging

void WriteTiles(const TempProgramFolder& folder, const char* name, Rgb c) {
    // All nine tiles in one colour: the tests tell a frame from what lies around it by colour.
    const int width = 9 * kTile;
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * kTile * 4);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < width; ++x) {
            // Pixels are stored row by row, four bytes each: with a width of 288, x 1 of row 1
            // starts at byte (288 + 1) * 4 = 1156.
            uint8_t* px = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            px[0] = c.r;
            px[1] = c.g;
            px[2] = c.b;
            px[3] = 255;
        }
    WriteImage(folder, name, MakeRgbaPng(width, kTile, rgba));
}

void WriteSolid(const TempProgramFolder& folder, const char* name, int width, int height, Rgb c) {
    WriteImage(folder, name, MakeRgbaPng(width, height, SolidRgba(width, height, c.r, c.g, c.b, 255)));
}

}  // namespace

uint16_t Rgb::Packed() const { return kit::Rgb565(r, g, b); }

void ScriptScreen::OnDraw() {
    // Counted before anything else, so the first draw after Script is frame 1.
    ++frames;
    if (inspect) inspect(frames);
    Display::Get()->FillRect(Rect(0, 0, 800, 600), kBackColor.r / 255.0f, kBackColor.g / 255.0f,
                             kBackColor.b / 255.0f, 1.0f);
    // With first 12 and gap 15, steps 0, 1 and 2 run in frames 12, 27 and 42. The test for due
    // below zero is needed because -15 % 15 is also 0 and would index before the list. The gap
    // must not be 0, as it divides.
    const int due = frames - first;
    if (due >= 0 && due % gap == 0 && due / gap < static_cast<int>(steps.size())) steps[due / gap]();
    // Compared for equality, so a loop that draws on while it closes reports the failure once.
    if (frames == kFrameLimit) {
        ADD_FAILURE() << "the dialog did not end";
        Display::Get()->RequestQuit();
    }
}

void ScriptScreen::Script(std::vector<std::function<void()>> list, int firstFrame, int frameGap) {
    steps = std::move(list);
    first = firstFrame;
    gap = frameGap;
    // Restarting the count lets one fixture run several scripts, each with its first step counted
    // from here.
    frames = 0;
}

DialogTest::DialogTest() {
    LogFile::DestroyInstance();
    WriteImage(folder, "brcarialbold.png", MakeRgbaPng(727, 40, SolidRgba(727, 40, 255, 255, 255, 255)));
    WriteImage(folder, "brcBurweed27.png", MakeRgbaPng(793, 54, SolidRgba(793, 54, 255, 255, 255, 255)));
    WriteTiles(folder, "GreenDlgTileGrid.png", kGreenTile);
    WriteTiles(folder, "OrangeDlgTileGrid.png", kOrangeTile);
    const Rgb frames[3] = {kButtonNormal, {0, 252, 0}, {64, 64, 64}};
    std::vector<uint8_t> strip(static_cast<size_t>(3 * kButtonWidth) * kButtonHeight * 4);
    for (int y = 0; y < kButtonHeight; ++y)
        for (int x = 0; x < 3 * kButtonWidth; ++x) {
            uint8_t* px = &strip[(static_cast<size_t>(y) * 3 * kButtonWidth + x) * 4];
            // The strip holds three frames side by side, so x / 128 picks the colour: x 130 falls
            // in frame 1, the green one.
            const Rgb& c = frames[x / kButtonWidth];
            px[0] = c.r;
            px[1] = c.g;
            px[2] = c.b;
            px[3] = 255;
        }
    WriteImage(folder, "main_wide_button2.png", MakeRgbaPng(3 * kButtonWidth, kButtonHeight, strip));
    WriteSolid(folder, "radioblank.png", 32, 32, {128, 128, 128});
    WriteSolid(folder, "radioselected.png", 32, 32, {248, 248, 0});
    WriteSolid(folder, "WideSlider2.png", 264, 32, {0, 64, 64});
    WriteSolid(folder, "sliderhandle.png", 22, 32, {248, 0, 248});
    for (const char* name : SoundManager::kEffectFiles) AddSound(name);

    game = GameState::Instance();  // the window takes its title from the application
    // Must come before Display::Create, which opens its window through the registered backend.
    kit::SetVideoBackend(&video);
    display = Display::Create(800, 600, "Korubi", true, 16);
    TextTable::Instance()->CreateFont();
    titleFont = new BurweedFont();
    display->SetDefaultFont(titleFont);
    // Activated last, because its drawing needs the display to exist.
    back.SetActive(true);
}

DialogTest::~DialogTest() {
    back.SetActive(false);
    NoticeBanner::DestroyInstance();
    SoundManager::DestroyInstance();
    TextTable::DestroyInstance();
    // The display must let go of the font before the font is deleted, or it would keep a dangling
    // pointer.
    if (display) display->SetDefaultFont(nullptr);
    delete titleFont;
    Display::DestroyInstance();
    InputDispatcher::DestroyInstance();
    TribeSimulation::DestroyInstance();
    GameState::DestroyInstance();
    VillagerManager::DestroyInstance();
    LogFile::DestroyInstance();
    // Unregistered last, once the display that uses it is gone; the double itself is a member and
    // lives on until after this body.
    kit::SetVideoBackend(nullptr);
}

// The stored position is set along with the events, so code that asks for the cursor and code that
// listens agree on the point.
void DialogTest::ClickAt(int x, int y) {
    video.mouseX = x;
    video.mouseY = y;
    video.PushMouse(VideoEventType::MouseMove, x, y);
    video.PushMouse(VideoEventType::MouseDown, x, y);
    video.PushMouse(VideoEventType::MouseUp, x, y);
}

// Queued in the order down, character, up. A ch of 0 means that the key types nothing.
void DialogTest::PressKey(int virtualKey, int ch) {
    video.PushKey(VideoEventType::KeyDown, virtualKey);
    if (ch) video.PushChar(ch);
    video.PushKey(VideoEventType::KeyUp, virtualKey);
}

void DialogTest::Type(const std::string& text) {
    // Without the cast, a byte above 127 could turn negative where char is signed: 0xE9 would
    // arrive as -23 instead of 233.
    for (char c : text) video.PushChar(static_cast<unsigned char>(c));
}

void DialogTest::RequestQuit() { video.Push(VideoEventType::CloseRequest); }

// Replaces the display alone; the game state, text table and title font are kept. The screen and
// the font are detached first, so the old display is destroyed with neither attached.
void DialogTest::ReopenWindow() {
    back.SetActive(false);
    display->SetDefaultFont(nullptr);
    Display::DestroyInstance();
    display = Display::Create(800, 600, "Korubi", true, 16);
    display->SetDefaultFont(titleFont);
    back.SetActive(true);
}

void PrintTo(const Rect& r, std::ostream* out) {
    *out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

// A button's rectangle is relative to its dialog, so all four edges move by the dialog's left and
// top: (10, 20, 138, 52) in a dialog at (100, 50) becomes (110, 70, 238, 102).
Rect OnDisplay(Button* button, const Rect& d) {
    const Rect r = button->GetImpl()->rect;
    return Rect(r.left + d.left, r.top + d.top, r.right + d.left, r.bottom + d.top);
}

Rect OnDisplay(TextField* field, const Rect& d) {
    Rect r;
    field->GetRect(r);
    return Rect(r.left + d.left, r.top + d.top, r.right + d.left, r.bottom + d.top);
}

// Matches by prefix, so a name that begins another sound's name counts the plays of both.
int DialogTest::Plays(const std::string& sound) const {
    return static_cast<int>(backend.CallsStartingWith("PlaySample " + sound).size());
}
