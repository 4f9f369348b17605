// EventDrawingTest.cpp: what the event dialogs draw: nothing but the frame while they fade,
// then the title centred at the top of the content block and the body below it; and a tool,
// not a test: the three dialogs drawn with the game's own pictures and saved as PNG files to
// be looked at. Run it with KORUBI_EVENT_PICTURES naming a folder and
// --gtest_also_run_disabled_tests --gtest_filter='EventPictures.*'.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/GameState.h"
#include "framework/BurweedFont.h"
#include "framework/Button.h"
#include "framework/ButtonImpl.h"
#include "framework/DisplayImpl.h"
#include "platform/Surface16.h"
#include "tests/view/EventScene.h"

namespace {

// The box of the white pixels of the back buffer inside area; right and bottom exclusive.
Rect WhiteBox(const Rect& area) {
    kit::Surface16* buffer = Display::Get()->GetImpl()->backBuffer;
    const uint16_t white = kit::Rgb565(255, 255, 255);
    Rect box(area.right, area.bottom, area.left, area.top);
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            if (buffer->At(x, y) != white) continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
        }
    return box;
}

// Runs a dialog for a number of frames, with a hook before each frame's update.
template <class Dialog>
class Timed : public Dialog {
public:
    using Dialog::Dialog;
    void OnUpdate() override {
        ++frames;
        if (onFrame) onFrame(frames);
        if (frames >= lastFrame) this->done = true;
        Dialog::OnUpdate();
    }
    int frames = 0;
    int lastFrame = 12;
    std::function<void(int)> onFrame;
};

using EventDrawingTest = EventScene;

TEST_F(EventDrawingTest, TheTextIsDrawnOnlyOnceTheFrameHasFadedIn) {
    Adult();
    for (int last : {5, 9}) {
        Timed<StoryProbe> fading;
        fading.lastFrame = last;
        fading.DoModal(nullptr, false);
        EXPECT_TRUE(WhiteBox(fading.rect).GetWidth() <= 0) << last;
    }
    Timed<StoryProbe> shown;
    shown.DoModal(nullptr, false);
    const Rect r = shown.rect;
    const Rect text = WhiteBox(r);
    ASSERT_FALSE(text.GetWidth() <= 0);
    EXPECT_EQ(text.top, shown.textTop + 35);
    EXPECT_GE(text.left, r.left + 32);
    EXPECT_LE(text.right, r.right - 32);
    // The title's line: centred on the frame.
    const int lineHeight = Font()->GetTextHeight(nullptr);
    const Rect title = WhiteBox(Rect(r.left, text.top, r.right, text.top + lineHeight));
    EXPECT_NEAR((title.left + title.right) / 2, r.left + r.GetWidth() / 2, 2);
    char titleText[256];
    std::snprintf(titleText, sizeof titleText, "%s", TitleOf(shown.storyText).c_str());
    EXPECT_NEAR(title.GetWidth(), Font()->GetTextWidth(titleText), 1);
    // The body starts a line below the title.
    const Rect body = WhiteBox(Rect(r.left, text.top + lineHeight, r.right, r.bottom));
    EXPECT_GE(body.top, text.top + lineHeight);
}

TEST_F(EventDrawingTest, TheNewsIsDrawnInItsFrame) {
    Timed<NewsProbe> shown(4);
    shown.DoModal(nullptr, false);
    const Rect text = WhiteBox(shown.rect);
    ASSERT_FALSE(text.GetWidth() <= 0);
    EXPECT_EQ(text.top, shown.textTop + 35);
    EXPECT_GE(text.left, shown.rect.left + 32);
    EXPECT_LE(text.right, shown.rect.right - 32);
}

// ---- Pictures to look at ----

void WriteBackBuffer(const std::string& path) { WriteSurfacePng(*Display::Get()->GetImpl()->backBuffer, path); }

// The island behind the dialogs: a field of green, drawn under the veil.
class Meadow : public Screen {
public:
    void OnDraw() override { Display::Get()->FillRect(Rect(0, 0, 800, 600), 0.3f, 0.55f, 0.25f, 1.0f); }
};

TEST(EventPictures, DISABLED_TheDialogsWithTheGamesPictures) {
    const char* out = std::getenv("KORUBI_EVENT_PICTURES");
    const std::string source = SourceDir();
    if (!out || !*out) GTEST_SKIP() << "KORUBI_EVENT_PICTURES names no folder";
    TempProgramFolder folder;
    FakeClockScope time;
    std::filesystem::create_directory_symlink(source + "/images", folder.File("images"));
    GameState& gs = *GameState::Instance();
    for (auto& level : gs.technologyLevels) level.level = 1;
    Display* display = Display::CreateHeadless(800, 600);
    BurweedFont titleFont;  // the captions' font, as the game sets it
    display->SetDefaultFont(&titleFont);
    TextTable::Instance()->CreateFont();
    VillagerManager& vm = *VillagerManager::Instance();
    gs.villagerManager = &vm;
    for (int i = 0; i < 6; ++i) vm.CreateVillager(-1, SkillType::None, 0, Gender::Random, i < 5 ? 400 : 150);
    Meadow meadow;
    meadow.SetActive(true);

    auto shoot = [&](auto& dialog, const std::string& name, int answerAt) {
        dialog.lastFrame = answerAt ? answerAt + 12 : 12;
        dialog.onFrame = [&, answerAt](int frame) {
            if (answerAt && frame == answerAt) dialog.OnMessage(MessageId::ButtonClicked, 2);
        };
        dialog.DoModal(&meadow, false);
        WriteBackBuffer(std::string(out) + "/" + name);
    };
    for (uint32_t seed : {3u, 8u}) {
        kit::RandomGenerator::Seed(seed);
        Timed<StoryProbe> story;
        shoot(story, "story" + std::to_string(seed) + ".png", 0);
        kit::RandomGenerator::Seed(seed);
        Timed<StoryProbe> answered;
        shoot(answered, "story" + std::to_string(seed) + "-outcome.png", 12);
        kit::RandomGenerator::Seed(seed);
        Timed<NewsProbe> news(2);
        shoot(news, "news" + std::to_string(seed) + ".png", 0);
        kit::RandomGenerator::Seed(seed);
        Timed<EncounterProbe> encounter;
        shoot(encounter, "encounter" + std::to_string(seed) + ".png", 0);
        kit::RandomGenerator::Seed(seed);
        Timed<EncounterProbe> opened;
        shoot(opened, "encounter" + std::to_string(seed) + "-outcome.png", 12);
    }
    meadow.SetActive(false);
    display->SetDefaultFont(nullptr);
    VillagerManager::DestroyInstance();
    TextTable::DestroyInstance();
    Display::DestroyInstance();
    InputDispatcher::DestroyInstance();
    GameState::DestroyInstance();
    LogFile::DestroyInstance();
}

}  // namespace
