// OptionsDialogTest.cpp: the options dialog run as a real modal loop on scripted presses,
// drags and releases: the game speed and its crop-time hand-over, the difficulty, the two
// volume handles in single precision, the full-screen row and the Done button.
#include "screens/OptionsDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/SoundEffectId.h"
#include "core/SoundManager.h"
#include "framework/Button.h"
#include "framework/ButtonImpl.h"
#include "framework/Display.h"
#include "screens/DialogStyle.h"
#include "tests/screens/DialogFixture.h"

namespace {

using kit::VideoEventType;

constexpr Rgb kSelected{248, 248, 0};  // "radioselected.png"
constexpr Rgb kBlank{128, 128, 128};   // "radioblank.png"
constexpr Rgb kHandle{248, 0, 248};    // "sliderhandle.png"

class OptionsProbe : public OptionsDialog {
public:
    OptionsProbe() : OptionsDialog("Done", DialogStyle::Green) {}
    // A point of the content area on the display.
    int X(int x) const { return left + x; }
    int Y(int y) const { return top + y; }
    Rect Done() const { return OnDisplay(doneButton, rect); }
    int SoundHandle() const { return soundHandleX; }
    int MusicHandle() const { return musicHandleX; }
    bool Dragging() const { return draggingSounds || draggingMusic; }
    Rect Placed() const { return rect; }
};

class OptionsDialogTest : public DialogTest {
protected:
    void Press(int x, int y) {
        video.mouseX = x;
        video.mouseY = y;
        video.PushMouse(VideoEventType::MouseDown, x, y);
    }
    void Move(int x, int y) {
        video.mouseX = x;
        video.mouseY = y;
        video.PushMouse(VideoEventType::MouseMove, x, y);
    }
    void Release(int x, int y) { video.PushMouse(VideoEventType::MouseUp, x, y); }
    // Runs the dialog: the steps, then a click on Done.
    void Run(OptionsProbe& dialog, std::vector<std::function<void()>> steps) {
        steps.push_back([this, &dialog] { ClickCenterOf(dialog.Done()); });
        back.Script(steps, 12, 4);
        EXPECT_EQ(dialog.DoModal(&back, false), 0);
    }
    std::string EffectFile(int id) const { return SoundManager::kEffectFiles[id - 1]; }
};

// The 640 x 448 content fills the frame of whole tiles, centred; Done sits 15 pixels above
// the bottom, in the middle; it closes the dialog with its sound.
TEST_F(OptionsDialogTest, DoneClosesTheDialogWithItsSound) {
    OptionsProbe dialog;
    const Rect r = dialog.Placed();
    EXPECT_EQ(r.GetWidth(), 640);
    EXPECT_EQ(r.GetHeight(), 448);
    EXPECT_EQ(dialog.X(0), 80);
    EXPECT_EQ(dialog.Y(0), 76);
    EXPECT_EQ(dialog.Done().left - r.left, 640 / 2 - (kButtonWidth - 1) / 2);
    EXPECT_EQ(dialog.Done().top - r.top, 448 - kButtonHeight - 15);
    Run(dialog, {});
    EXPECT_EQ(Plays(EffectFile(SoundEffectId::Pulm)), 1);
    EXPECT_EQ(Plays(EffectFile(SoundEffectId::Ping)), 0);  // the button itself is silent
}

// Each speed radio, from running and from stopped time: the stored speed and the crop
// time the tick hands over from the old speed to the new (stopped counts as normal).
TEST_F(OptionsDialogTest, TheSpeedRadiosSetTheSpeedAndHandOverTheCropTime) {
    struct Case {
        int before;
        int column;  // 200 stopped, 316 half, 432 normal, 548 double
        int after;
        int cropLeft;  // seconds until the next crop, from 600
    };
    const Case cases[] = {
        {6, 200, 6 + 999, 600},  {6, 316, 10, 1000},  {6, 432, 6, 600},      {6, 548, 3, 300},
        {3, 200, 3 + 999, 1200}, {10, 548, 3, 180},   {3, 316, 10, 2000},
        {6 + 999, 200, 6 + 999, 600}, {6 + 999, 316, 10, 1000}, {3 + 999, 548, 3, 300},
        {10 + 999, 432, 6, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " at " + std::to_string(c.column));
        game->gameSpeed = c.before;
        const int now = game->ElapsedSeconds();
        game->nextCropTime = now + 600;
        OptionsProbe dialog;
        Run(dialog, {[&] { ClickAt(dialog.X(c.column) + 16, dialog.Y(310) + 16); }});
        EXPECT_EQ(game->gameSpeed, c.after);
        EXPECT_EQ(game->nextCropTime - now, c.cropLeft);
    }
}

// The difficulty radios, and which radio of each row is drawn selected.
TEST_F(OptionsDialogTest, TheDifficultyRadiosAndTheSelectedPictures) {
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(d);
        game->difficulty = 1;
        game->gameSpeed = 10 + 999;
        game->fullScreen = 0;
        OptionsProbe dialog;
        const int column = 200 + 116 * d;
        std::vector<Box> selected;
        back.inspect = [&](int frame) {
            auto row = [&](int y) {
                selected.push_back(FindColor(kSelected.Packed(), Rect(0, dialog.Y(y), 800, dialog.Y(y + 32))));
            };
            if (frame == 15) {  // the picture before the click: difficulty, speed, full screen
                row(245);
                row(310);
                row(180);
            }
            if (frame == 18) row(245);  // after it
        };
        Run(dialog, {[] {}, [&] { ClickAt(dialog.X(column), dialog.Y(245) + 31); }});
        back.inspect = nullptr;
        EXPECT_EQ(game->difficulty, d);
        ASSERT_EQ(selected.size(), 4u);
        EXPECT_EQ(selected[0].left, dialog.X(316));  // normal difficulty
        EXPECT_EQ(selected[1].left, dialog.X(200));  // stopped
        EXPECT_EQ(selected[2].left, dialog.X(316));  // "Off"
        EXPECT_EQ(selected[3].left, dialog.X(column));
    }
}

// A saved volume of 0.5 puts the handle at 118; a drag to the far end gives 240 and a
// volume a little above 1 (240/236), back again 59 and a quarter; the release, outside the
// dialog, ends the drag and plays a sample at the new volume. Presses on the track beside
// the handle start nothing.
TEST_F(OptionsDialogTest, TheHandlesFollowThePointerInSinglePrecision) {
    game->effectsVolume = 0.5f;
    game->musicVolume = 0.25f;
    OptionsProbe dialog;
    EXPECT_EQ(dialog.SoundHandle(), 118);
    EXPECT_EQ(dialog.MusicHandle(), 59);
    const int boing = Plays(EffectFile(SoundEffectId::Boing));
    const float farEnd = 240 * 0.0042372881f;
    std::vector<int> handles;
    std::vector<float> volumes;
    auto note = [&] {
        handles.push_back(dialog.SoundHandle());
        volumes.push_back(game->effectsVolume);
    };
    Run(dialog, {
                    [&] { Press(dialog.X(204 + 118 + 30), dialog.Y(60) + 10); },  // the track: nothing
                    [&] {
                        Release(dialog.X(204 + 118 + 30), dialog.Y(60) + 10);
                        Move(dialog.X(700), dialog.Y(60));
                    },
                    [&] {
                        note();
                        Press(dialog.X(204 + 118), dialog.Y(92));  // the handle's corner
                    },
                    [&] { Move(dialog.X(214 + 500), dialog.Y(300)); },
                    [&] {
                        note();
                        Move(dialog.X(214 + 59), 5);
                    },
                    [&] {
                        note();
                        Release(3, 3);
                    },
                    [&] {
                        note();
                        Move(dialog.X(214 + 10), dialog.Y(60));  // no longer dragging
                    },
                    [&] {
                        note();
                        // The music handle, to the near end.
                        Press(dialog.X(204 + 59 + 22), dialog.Y(120));
                    },
                    [&] { Move(dialog.X(0), dialog.Y(120)); },
                    [&] { Release(dialog.X(0), dialog.Y(120)); },
                });
    EXPECT_EQ(handles, (std::vector<int>{118, 240, 59, 59, 59}));
    ASSERT_EQ(volumes.size(), 5u);
    EXPECT_EQ(volumes[0], 0.5f);
    EXPECT_EQ(volumes[1], farEnd);
    EXPECT_GT(volumes[1], 1.0f);
    EXPECT_EQ(volumes[2], 59 * 0.0042372881f);
    EXPECT_EQ(volumes[4], volumes[2]);
    EXPECT_EQ(SoundManager::Instance()->effectsVolume, volumes[2]);
    EXPECT_EQ(Plays(EffectFile(SoundEffectId::Boing)) - boing, 1);  // the music handle plays nothing
    EXPECT_EQ(dialog.MusicHandle(), 0);
    EXPECT_EQ(game->musicVolume, 0.0f);
    EXPECT_FALSE(dialog.Dragging());
}

// The full-screen row switches the window at once, and only when the mode changes; with a
// mode forced in brc.ini it is neither drawn nor clickable.
TEST_F(OptionsDialogTest, TheFullScreenRowSwitchesTheWindowUnlessAModeIsForced) {
    for (const char* ini : {"", "[brc]\nForceWindowed=1\n", "[brc]\nForceFullScreen=1\n"}) {
        SCOPED_TRACE(ini);
        folder.WriteText("brc.ini", ini);
        const bool shown = ini[0] == '\0';
        game->fullScreen = 0;
        OptionsProbe dialog;
        const int opened = video.displaysOpened;
        std::vector<int> flags, opens;
        std::vector<bool> windowed;
        Box radios;
        auto note = [&] {
            flags.push_back(game->fullScreen);
            opens.push_back(video.displaysOpened - opened);
            windowed.push_back(display->IsWindowed());
        };
        back.inspect = [&](int frame) {
            if (frame == 14) {
                radios = FindColor(kSelected.Packed(), Rect(0, dialog.Y(180), 800, dialog.Y(212)));
                if (radios.Empty()) radios = FindColor(kBlank.Packed(), Rect(0, dialog.Y(180), 800, dialog.Y(212)));
            }
        };
        Run(dialog, {
                        [&] { ClickAt(dialog.X(200) + 5, dialog.Y(180) + 5); },  // On
                        [&] {
                            note();
                            ClickAt(dialog.X(200) + 20, dialog.Y(180) + 20);  // On again
                        },
                        [&] {
                            note();
                            ClickAt(dialog.X(316) + 5, dialog.Y(180) + 5);  // Off
                        },
                        [&] { note(); },
                    });
        back.inspect = nullptr;
        if (shown) {
            EXPECT_EQ(flags, (std::vector<int>{1, 1, 0}));
            EXPECT_EQ(opens, (std::vector<int>{1, 1, 2}));
            EXPECT_EQ(windowed, (std::vector<bool>{false, false, true}));
            EXPECT_FALSE(radios.Empty());
        } else {
            EXPECT_EQ(flags, (std::vector<int>{0, 0, 0}));
            EXPECT_EQ(opens, (std::vector<int>{0, 0, 0}));
            EXPECT_TRUE(radios.Empty());
        }
    }
}

}  // namespace
