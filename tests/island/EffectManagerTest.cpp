// EffectManagerTest.cpp: the effect table on a headless display with marked strips: the
// shared step counter over the village view's three draws, frame runs by delay with their
// motion, looping, the carried item's fade and the slot it frees, a full table, and which
// layers follow the camera.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/GameState.h"
#include "framework/Display.h"
#include "framework/DisplayImpl.h"
#include "framework/LogFile.h"
#include "island/EffectManager.h"
#include "tests/island/VillagerSheets.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/TestSupport.h"

namespace {

constexpr int kStripFrame = 20;  // every fixture strip has 20 x 20 frames
constexpr int kCameraX = 100, kCameraY = 50;
// The village view's order of the three draws of one frame.
constexpr EffectLayer kFrameOrder[3] = {EffectLayer::UnderVillagers, EffectLayer::OverVillagers,
                                        EffectLayer::Screen};
constexpr int32_t kStill = static_cast<int32_t>(EffectMotion::Still);
constexpr int32_t kRise = static_cast<int32_t>(EffectMotion::Rise);
constexpr int32_t kSink = static_cast<int32_t>(EffectMotion::Sink);

Sheet StripSheet(EffectKind kind) {
    return static_cast<Sheet>(static_cast<int>(Sheet::EffectStrips) + EffectManager::FindKind(kind)->stripIndex);
}

class EffectManagerTest : public GameTestBase {
protected:
    EffectManagerTest() {
        for (int i = 0; i < EffectManager::kStripCount; ++i) {
            const Sheet sheet = static_cast<Sheet>(static_cast<int>(Sheet::EffectStrips) + i);
            int columns = 0;
            for (const EffectKindInfo& info : EffectManager::kKinds)
                if (info.stripIndex == i) columns = info.stripFrames;
            WriteImage(folder, EffectManager::kStripFiles[i],
                       MarkedPicture(sheet, columns, 1, kStripFrame, kStripFrame));
        }
        display = Display::CreateHeadless(800, 600);
        gs.cameraX = kCameraX;
        gs.cameraY = kCameraY;
        effects = EffectManager::Instance();
    }
    ~EffectManagerTest() override {
        EffectManager::DestroyInstance();
        GameState::DestroyInstance();
        Display::DestroyInstance();
        LogFile::DestroyInstance();
    }

    uint16_t Pixel(int x, int y) { return display->GetImpl()->backBuffer->pixels[y * 800 + x]; }
    void Clear() {
        for (auto& p : display->GetImpl()->backBuffer->pixels) p = 0;
    }
    // One frame of the village view: the three draws on a cleared screen.
    void DrawFrame() {
        Clear();
        for (EffectLayer layer : kFrameOrder) effects->DrawLayer(layer);
    }
    // The strip frame whose top-left mark is at (x, y), -1 for none of the sheet.
    int FrameAt(int x, int y, Sheet sheet) {
        const uint16_t p = Pixel(x, y);
        if (p == 0 || MarkSheet(p) != static_cast<int>(sheet)) return -1;
        return ((p >> 5) & 0x3f);
    }
    // The row (screen y) where the sheet's mark stands in column x, -1 for none.
    int MarkRow(int x, Sheet sheet) {
        for (int y = 0; y < 600; ++y)
            if (FrameAt(x, y, sheet) >= 0) return y;
        return -1;
    }

    GameState& gs = *GameState::Instance();
    Display* display = nullptr;
    EffectManager* effects = nullptr;
};

TEST_F(EffectManagerTest, TheSharedCounterStepsEveryLayerOnceInSevenFrames) {
    // One looping effect per layer; record which layer's effect advanced at which call.
    const EffectLayer layers[3] = {EffectLayer::OverVillagers, EffectLayer::UnderVillagers, EffectLayer::Screen};
    for (EffectLayer layer : layers) ASSERT_TRUE(effects->AddFull(EffectKind::Waves, 300, 300, 1, true, kStill, layer));
    std::vector<std::pair<int, EffectLayer>> steps;
    for (int call = 1; call <= 63; ++call) {
        const EffectLayer layer = kFrameOrder[(call - 1) % 3];
        int before[3];
        for (int i = 0; i < 3; ++i) before[i] = effects->effects[i].frame;
        effects->DrawLayer(layer);
        for (int i = 0; i < 3; ++i)
            if (effects->effects[i].frame != before[i]) steps.emplace_back(call, layers[i]);
    }
    const std::vector<std::pair<int, EffectLayer>> expected = {
        {7, EffectLayer::UnderVillagers}, {14, EffectLayer::OverVillagers}, {21, EffectLayer::Screen},
        {28, EffectLayer::UnderVillagers}, {35, EffectLayer::OverVillagers}, {42, EffectLayer::Screen},
        {49, EffectLayer::UnderVillagers}, {56, EffectLayer::OverVillagers}, {63, EffectLayer::Screen},
    };
    EXPECT_EQ(steps, expected);
}

TEST_F(EffectManagerTest, FramesRunThroughTheStripByDelayAndMotion) {
    struct Case {
        EffectKind kind;
        int32_t delay;
        int32_t motion;
        bool loop;
        int frames;      // strip frames shown
        int framesEach;  // village-view frames each strip frame stays (after the first)
        int dyPerFrame;  // screen pixels per frame advance
    };
    const Case cases[] = {
        {EffectKind::Dust, 1, kRise, false, 9, 7, -2},
        {EffectKind::Dust, 0, kStill, false, 9, 7, 0},  // delay 0 steps like delay 1
        {EffectKind::Dust, 2, kStill, false, 9, 14, 0},
        {EffectKind::Waves, 1, kSink, false, 10, 7, 2},
        {EffectKind::Bubble, 1, kRise, true, 10, 7, -2},  // back at its height when it wraps
        {EffectKind::Rainbow, 1, 7, false, 10, 7, 0},  // an unknown motion stays still
    };
    constexpr int kX = 400, kY = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind) * 100 + c.delay * 10 + c.motion);
        EffectManager::DestroyInstance();
        effects = EffectManager::Instance();
        ASSERT_TRUE(effects->AddFull(c.kind, kX, kY, c.delay, c.loop, c.motion, EffectLayer::OverVillagers));
        const Sheet sheet = StripSheet(c.kind);
        const int sx = kX - kCameraX;
        // The frame and height shown in each village-view frame, until the effect is gone.
        std::vector<std::pair<int, int>> shown;
        for (int frame = 0; frame < 20 * 7 * c.framesEach && shown.size() < 400; ++frame) {
            DrawFrame();
            const int y = MarkRow(sx, sheet);
            if (y < 0) break;
            shown.emplace_back(FrameAt(sx, y, sheet), y);
            if (c.loop && shown.size() > static_cast<size_t>(c.frames * c.framesEach + 2 * c.framesEach)) break;
        }
        ASSERT_FALSE(shown.empty());
        // Runs of equal strip frames.
        std::vector<std::pair<int, int>> runs;  // frame, length
        for (const auto& [f, y] : shown) {
            if (runs.empty() || runs.back().first != f) runs.emplace_back(f, 0);
            ++runs.back().second;
            EXPECT_EQ(y, kY - kCameraY + c.dyPerFrame * f) << "frame " << f;
        }
        const size_t full = static_cast<size_t>(c.frames);
        ASSERT_GE(runs.size(), full);
        for (size_t i = 0; i < full; ++i) {
            EXPECT_EQ(runs[i].first, static_cast<int>(i));
            if (i > 0 && i + 1 < runs.size()) {
                EXPECT_EQ(runs[i].second, c.framesEach) << "frame " << i;
            }
        }
        if (c.loop) {
            ASSERT_GT(runs.size(), full);
            EXPECT_EQ(runs[full].first, 0);
            EXPECT_TRUE(effects->effects[0].used);
        } else {
            EXPECT_EQ(runs.size(), full);
            EXPECT_FALSE(effects->effects[0].used);
        }
    }
}

TEST_F(EffectManagerTest, ACarriedItemFadesInPlaceAndItsSlotDrawsTheNextEffectsOwnFrames) {
    constexpr int kX = 300, kY = 200, kItem = 8;
    const Sheet items = StripSheet(EffectKind::CarriedItemFade);
    // A motion's value passed as the item frame must not make it move.
    ASSERT_TRUE(effects->AddFull(EffectKind::CarriedItemFade, kX, kY, 1, false, kItem, EffectLayer::UnderVillagers));
    EXPECT_EQ(effects->effects[0].motion, kStill);
    const int sx = kX - kCameraX, sy = kY - kCameraY;
    // The block at the frame's bottom-right shows the opacity: its red part grows with it.
    const int bx = sx + kStripFrame - 1, by = sy + kStripFrame - 1;
    std::vector<int> reds;  // one per fade step
    int lastStep = -1;
    for (int frame = 0; frame < 200 && effects->effects[0].used; ++frame) {
        const int step = effects->effects[0].frame;
        DrawFrame();
        if (step == lastStep) continue;
        lastStep = step;
        reds.push_back(Pixel(bx, by) >> 11);
        if (step == 0) {
            EXPECT_EQ(Pixel(sx, sy), MarkColor(items, kItem, 0));
        }
        // Still where it started: shown there until the last step, nothing above or below.
        EXPECT_EQ(Pixel(sx, sy) != 0, step < 10) << "step " << step;
        EXPECT_EQ(Pixel(sx, sy - 2), 0) << "step " << step;
        EXPECT_EQ(Pixel(sx, sy + 2), 0) << "step " << step;
    }
    ASSERT_EQ(reds.size(), 11u);
    EXPECT_EQ(reds.front(), static_cast<int>(items));
    for (size_t i = 1; i < reds.size(); ++i) EXPECT_LT(reds[i], reds[i - 1]) << "step " << i;
    EXPECT_EQ(reds.back(), 0);
    EXPECT_FALSE(effects->effects[0].used);

    ASSERT_TRUE(effects->AddFull(EffectKind::SparkleA, kX, kY, 1, false, kStill, EffectLayer::UnderVillagers));
    EXPECT_EQ(effects->effects[0].fixedFrame, -1);
    DrawFrame();
    EXPECT_EQ(Pixel(sx, sy), MarkColor(StripSheet(EffectKind::SparkleA), 0, 0));
}

TEST_F(EffectManagerTest, TheTableHoldsTwoHundredFiftySixEffectsOfTheNineKinds) {
    EXPECT_FALSE(effects->AddSimple(static_cast<EffectKind>(7), 10, 10, 1));
    EXPECT_FALSE(effects->AddSimple(static_cast<EffectKind>(14), 10, 10, 1));
    for (int i = 0; i < EffectManager::kEffectCount; ++i)
        ASSERT_TRUE(effects->AddSimple(EffectKind::Blink, i, 10, 1)) << i;
    EXPECT_FALSE(effects->AddFull(EffectKind::Dust, 10, 10, 1, false, kStill, EffectLayer::Screen));
    EXPECT_EQ(effects->effects[255].x, 255);
    // A freed slot is the one the next effect takes.
    effects->effects[100].used = false;
    ASSERT_TRUE(effects->AddFull(EffectKind::Dust, 7, 8, 3, true, kRise, EffectLayer::Screen));
    const Effect& e = effects->effects[100];
    EXPECT_EQ(e.kind, EffectKind::Dust);
    EXPECT_EQ(e.lastFrame, 8);
    EXPECT_EQ(e.layer, static_cast<int32_t>(EffectLayer::Screen));
}

TEST_F(EffectManagerTest, OnlyTheScreenLayerIgnoresTheCamera) {
    constexpr int kX = 300, kY = 200;
    const EffectKind kinds[3] = {EffectKind::SparkleA, EffectKind::SparkleB, EffectKind::Bubble};
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(effects->AddFull(kinds[i], kX, kY, 1, true, kStill, kFrameOrder[i]));
    for (int i = 0; i < 3; ++i) {
        Clear();
        effects->DrawLayer(kFrameOrder[i]);
        const bool screen = kFrameOrder[i] == EffectLayer::Screen;
        const int x = screen ? kX : kX - kCameraX, y = screen ? kY : kY - kCameraY;
        EXPECT_EQ(Pixel(x, y), MarkColor(StripSheet(kinds[i]), 0, 0)) << i;
        // Each draw shows its own layer only.
        for (int j = 0; j < 3; ++j)
            if (j != i) {
                EXPECT_EQ(MarkRow(screen ? kX - kCameraX : kX, StripSheet(kinds[j])), -1);
            }
    }
}

TEST_F(EffectManagerTest, WithoutADisplayTheEffectsStillStep) {
    Display::DestroyInstance();
    display = nullptr;
    ASSERT_TRUE(effects->AddSimple(EffectKind::Dust, 0, 0, 1));
    for (int call = 0; call < 7; ++call) effects->DrawLayer(EffectLayer::OverVillagers);
    EXPECT_EQ(effects->effects[0].frame, 1);
    display = Display::CreateHeadless(800, 600);
}

}  // namespace
