// GraveDialogTest.cpp: the burial ground's cell picking, the job titles, the four lines of
// a used grave compared with the same texts drawn where they belong, and the dialog of a
// free grave, which ends by itself without a line.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/Button.h"
#include "framework/ButtonImpl.h"
#include "framework/InputEvents.h"
#include "tests/view/OverviewScene.h"
#include "view/GraveDialog.h"

namespace {

TEST(GraveDialogCells, PointsOfTheBurialGroundPickTheirCell) {
    struct Case {
        int dx, dy;
        Point cell;  // (column, row)
    };
    const Case cases[] = {
        {15, 15, {0, 0}},    {45, 75, {1, 2}},   {299, 149, {9, 4}},
        {30, 30, {0, 1}},    // the corner of four cells: the lower row, the left column
        {300, 150, {9, 4}},  // the ground's bottom-right corner
        {0, 0, {0, 0}},      {300, 0, {9, 0}},   {0, 150, {0, 4}},
        {60, 45, {1, 1}},    // on a line between two columns: the left one
        {75, 60, {2, 2}},    // on a line between two rows: the lower one
        {-1, 10, {0, 0}},    {301, 10, {0, 0}},  {10, -1, {0, 0}},  {10, 151, {0, 0}},  // outside
        {-500, -500, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        EXPECT_EQ(GraveDialog::PickGraveCell(c.dx, c.dy), c.cell);
    }
}

TEST(GraveDialogTitles, BestSkillGivesTheRankAndItsTypeTheJob) {
    struct Case {
        int32_t skill, type;
        const char* title;
    };
    const Case cases[] = {
        {19, 4, "Untrained"},         {20, 4, "Trainee Builder"},  {49, 1, "Trainee Farmer"},
        {50, 3, "Adept Scientist"},   {89, 5, "Adept Doctor"},     {90, 2, "Master Parent"},
        {100, 0, "Untrained"},        {0, 0, "Untrained"},         {95, 1, "Master Farmer"},
        {95, 6, "Master"},            {95, -1, "Master"},          {-5, 3, "Untrained"},
    };
    for (const Case& c : cases) {
        char title[64];
        GraveDialog::FormatTitle(c.skill, c.type, title, sizeof title);
        EXPECT_STREQ(title, c.title) << c.skill << " " << c.type;
    }
    char small[6];
    GraveDialog::FormatTitle(90, 3, small, sizeof small);
    EXPECT_STREQ(small, "Maste");
}

// A grave dialog whose fades a test can run.
class GraveProbe : public GraveDialog {
public:
    using GraveDialog::GraveDialog;
    void OnUpdate() override {
        ++frames;
        if (frames == 100) {
            ADD_FAILURE() << "the dialog did not end";
            done = true;
        }
        GraveDialog::OnUpdate();
    }
    void OnDrawContent() override {
        const std::vector<uint16_t> before = Display::Get()->GetImpl()->backBuffer->pixels;
        GraveDialog::OnDrawContent();
        if (Display::Get()->GetImpl()->backBuffer->pixels != before) ++framesWithLines;
    }
    bool Opaque() const { return alpha == 1.0f; }
    bool Closing() const { return fadingOut; }
    Rect Placed() const { return rect; }
    Button* Done() const { return static_cast<Button*>(FindChild(2)); }
    int frames = 0;
    int framesWithLines = 0;
};

class GraveDialogTest : public OverviewScene {
protected:
    GraveRecord& Grave(int index) { return gs.graves[index]; }
};

TEST_F(GraveDialogTest, AUsedGraveShowsItsFourLines) {
    GraveRecord& grave = Grave(10);
    const char* name = "Abcdefghijklmnopqrstuvwxyza";  // 27 characters, the longest
    ASSERT_EQ(std::strlen(name), 27u);
    std::memcpy(grave.name, name, 28);
    grave.bestSkill = 90;
    grave.bestSkillType = 2;
    grave.ageAtDeath = 399;

    GraveProbe dialog("Done", 0, 1263, 230);  // a corner of four cells: grave 10
    EXPECT_EQ(dialog.cell, Point(0, 1));
    EXPECT_EQ(dialog.graveIndex, 10);
    EXPECT_EQ(dialog.Placed(), Rect(240, 140, 560, 460));
    const Rect button = dialog.Done()->GetImpl()->rect;
    EXPECT_EQ(button.left, 104);
    EXPECT_EQ(button.top, 320 - 32 - 20);
    while (!dialog.Opaque()) dialog.OnUpdate();
    EXPECT_FALSE(dialog.Closing());

    ClearScreen();
    dialog.OnDrawContent();
    const std::vector<uint16_t> drawn = Pixels();

    // The same four texts, centred on the frame, white in the default font.
    ClearScreen();
    const Color white{0, 0, 0, 0};
    display->DrawStringCentered("Here Lies Abcdefghijklmnopqrstuvwxyza", 400, 175, white, nullptr);
    display->DrawStringCentered("Job", 400, 250, white, nullptr);
    display->DrawStringCentered("Master Parent", 400, 280, white, nullptr);
    display->DrawStringCentered("Age 19", 400, 320, white, nullptr);
    EXPECT_TRUE(drawn == Pixels()) << "the lines differ from the expected texts";
    EXPECT_NE(drawn, std::vector<uint16_t>(drawn.size(), 0));
}

TEST_F(GraveDialogTest, AFreeGraveEndsByItselfWithoutALine) {
    Grave(5).ageAtDeath = 0;
    Grave(6).ageAtDeath = 0x80000000u;  // negative as a signed age: free, as the click tests it
    Grave(7).ageAtDeath = 40;
    for (int index : {5, 6}) {
        SCOPED_TRACE(index);
        GraveProbe dialog("Done", 0, 1233 + 30 * index + 15, 215);
        EXPECT_EQ(dialog.graveIndex, index);
        EXPECT_EQ(dialog.DoModal(nullptr, false), 0);
        EXPECT_LE(dialog.frames, 21);  // the fade in and straight out again
        EXPECT_EQ(dialog.framesWithLines, 0);
    }
    // A used grave's dialog stays until its button is pressed.
    GraveProbe used("Done", 0, 1233 + 30 * 7 + 15, 215);
    for (int i = 0; i < 40; ++i) used.OnUpdate();
    EXPECT_FALSE(used.IsDone());
    EXPECT_FALSE(used.OnMessage(MessageId::ButtonClicked, 1));
    EXPECT_FALSE(used.Closing());
    EXPECT_TRUE(used.OnMessage(MessageId::ButtonClicked, 2));
    EXPECT_TRUE(used.Closing());
    EXPECT_EQ(used.Result(), 0);
}

TEST_F(GraveDialogTest, StyleTwoTakesTheOrangeFrame) {
    Grave(0).ageAtDeath = 30;
    { GraveDialog orange("Done", 2, 1240, 210); }
    { GraveDialog green("Done", 1, 1240, 210); }
    const std::string log = LogText();
    const size_t orange = log.find("Loading Graphic -> OrangeDlgTileGrid.png");
    const size_t green = log.find("Loading Graphic -> GreenDlgTileGrid.png");
    ASSERT_NE(orange, std::string::npos);
    ASSERT_NE(green, std::string::npos);
    EXPECT_LT(orange, green);
    EXPECT_EQ(log.find("OrangeDlgTileGrid.png", orange + 40), std::string::npos);
}

}  // namespace
