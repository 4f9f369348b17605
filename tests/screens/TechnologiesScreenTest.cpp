// TechnologiesScreenTest.cpp: buying levels with their prices, refusals and the harvest
// brought forward, the information texts, the status line's timing, the fade-in and the
// pictures per level, the hover prices, the keys and the first visit's lesson.
#include <gtest/gtest.h>

#include <string>

#include "core/TextTable.h"
#include "framework/InputDispatcher.h"
#include "framework/InputEvents.h"
#include "screens/TechnologiesScreen.h"
#include "tests/screens/InfoScreenFixture.h"
#include "tests/support/EventRecorder.h"

namespace {

using Screen5 = TechnologiesScreen;

// Scans the screen's own table so that the tests take their button ids, prices and text ids from
// the code under test. A technology without a row falls back to row 0, so a gap in the table would
// show up as checks against the wrong entry.
const Screen5::Entry& EntryOf(Technology t) {
    for (const Screen5::Entry& e : Screen5::kEntries)
        if (e.technology == t) return e;
    return Screen5::kEntries[0];
}

// Gives each test a clock that has already run and six technologies at level 1. The running clock
// matters because the screen uses small expiry values as marks: an expiry of 1 counts as long past
// only if the game's seconds have moved beyond it.
class TechnologiesScreenTest : public InfoScreenTest {
protected:
    TechnologiesScreenTest() {
        time.clock.Advance(1000);                                       // the game has run a while
        for (TechnologyLevel& t : game->technologyLevels) t.level = 1;  // as a new game starts
        InputDispatcher::Instance()->AddListener(&older, ListenerChannel::All, false);
    }
    // The dispatcher is a shared instance that outlives the fixture, so the recorder has to be
    // taken out before this member is destroyed.
    ~TechnologiesScreenTest() override { InputDispatcher::Instance()->RemoveListener(&older); }
    uint32_t Now() { return static_cast<uint32_t>(game->ElapsedSeconds()); }
    // Returns a reference, so the tests use the same call to set a level and to read it back.
    int32_t& Level(Technology t) { return game->technologyLevels[t].level; }
    std::string Points(uint32_t points) const { return "Tech Points Available: " + std::to_string(points); }
    EventRecorder older;  // registered before the screen: hears what it lets through
};

// One screen serves all the cases, so each pass sets level, points, speed and crop time afresh and
// nothing carries over from the purchase before.
TEST_F(TechnologiesScreenTest, BuyingALevelCostsItsPrice) {
    struct Case {
        Technology tech;
        int level;
        uint32_t points;
        int speed;
        bool bought;
        int cropDelay;  // seconds from now; -1: the crop time is left alone
        TextId refusal;
    };
    // Points equal to the price are enough: 6000 buys farming level 2, 5999 is refused with text
    // 37. Level 3 is refused with text 35, even with 0 points, so the level is checked before the
    // points. Only the step from farming level 1 to 2 moves the crop time, by 600 seconds per unit
    // of speed: 3 gives 1800, 6 gives 3600, 10 gives 6000. Speeds 999, 1002 and 1005 count as 6.
    const Case cases[] = {
        {Technology::Farming, 1, 6000, 6, true, 3600, 0},
        {Technology::Farming, 1, 6000, 3, true, 1800, 0},
        {Technology::Farming, 1, 6000, 10, true, 6000, 0},
        {Technology::Farming, 1, 6500, 1005, true, 3600, 0},  // stopped: as at normal speed
        {Technology::Farming, 1, 6000, 1002, true, 3600, 0},
        {Technology::Farming, 1, 6000, 999, true, 3600, 0},
        {Technology::Farming, 1, 5999, 6, false, -1, 37},
        {Technology::Farming, 2, 50000, 6, true, -1, 0},
        {Technology::Farming, 2, 49999, 6, false, -1, 37},
        {Technology::Farming, 3, 900000, 6, false, -1, 35},
        {Technology::Medicine, 1, 15000, 6, true, -1, 0},
        {Technology::Medicine, 2, 249999, 6, false, -1, 37},
        {Technology::Medicine, 2, 250000, 3, true, -1, 0},
        {Technology::Fertility, 1, 11000, 6, true, -1, 0},
        {Technology::Fertility, 2, 240000, 6, true, -1, 0},
        {Technology::Construction, 1, 2500, 6, true, -1, 0},
        {Technology::Construction, 2, 80000, 6, true, -1, 0},
        {Technology::Science, 1, 11999, 6, false, -1, 37},
        {Technology::Science, 2, 150000, 6, true, -1, 0},
        {Technology::Spirituality, 1, 5000, 6, true, -1, 0},
        {Technology::Spirituality, 2, 80000, 10, true, -1, 0},
        {Technology::Spirituality, 3, 0, 6, false, -1, 35},
        {Technology::Construction, 1, 3000000000u, 6, true, -1, 0},  // beyond the signed range
    };
    TechnologiesScreen screen;
    screen.SetActive(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.tech) << " level " << c.level << " points "
                                        << c.points << " speed " << c.speed);
        // The sound checks below expect exactly 0 or 1 plays for this case alone, so the calls
        // recorded for earlier cases have to go first.
        backend.calls.clear();
        const Screen5::Entry& e = EntryOf(c.tech);
        Level(c.tech) = c.level;
        game->techPoints = c.points;
        game->gameSpeed = c.speed;
        // A marker value: if it is still there after the click, the purchase left the crop time
        // alone.
        game->nextCropTime = 12345;
        // At level 3 this picks the level 3 price, but no check uses it then, because nothing is
        // bought.
        const uint32_t price = c.level == 1 ? e.level2Cost : e.level3Cost;
        screen.OnMessage(MessageId::ButtonClicked, e.buyId);
        EXPECT_EQ(Level(c.tech), c.bought ? c.level + 1 : c.level);
        // The subtraction is unsigned. The last case starts with 3000000000 points, more than an
        // int32_t can hold, and must end with 2999997500; a signed comparison with the price would
        // see a negative balance and refuse.
        EXPECT_EQ(game->techPoints, c.bought ? c.points - price : c.points);
        EXPECT_EQ(game->nextCropTime, c.cropDelay < 0 ? 12345 : static_cast<int32_t>(Now()) + c.cropDelay);
        EXPECT_EQ(Plays("gong1.ogg"), c.bought ? 1 : 0);
        EXPECT_EQ(Plays("ping.ogg"), c.bought ? 0 : 1);
        if (c.bought) {
            EXPECT_EQ(screen.StatusText(), Points(c.points - price));
        } else {
            EXPECT_STREQ(screen.StatusText(), TextTable::Instance()->GetText(c.refusal));
            // The expiry is an absolute game second, not a countdown. The clock stands still
            // during this test, so Now() gives the same second here as it did at the click.
            EXPECT_EQ(screen.StatusExpiry(), Now() + 5);
        }
    }
    screen.SetActive(false);
}

TEST_F(TechnologiesScreenTest, TheInformationBoxTellsTheLevelAndTheNextPrice) {
    const std::string farming =
        "          Farming Technology\n \nAdvancements in farming allow your\nvillagers to obtain food from "
        "new \n"
        "sources other than the berry bush.\n\n";
    const std::string medicine =
        "           Medicine Technology\n \nAdvancements in medicine reduce the\nfrequency of disease on the "
        "island and\nsignificantly increase longevity.\n\n";
    struct Case {
        Technology tech;
        int level;
        std::string text;
    };
    const Case cases[] = {
        {Technology::Farming, 1,
         farming + "Your villagers have Level 1.\nThe next level costs: 6000 points."},
        {Technology::Farming, 2,
         farming + "Your villagers have Level 2.\nThe next level costs: 50000 points."},
        {Technology::Farming, 3, farming + "Your villagers have fully mastered\nthis technology!"},
        {Technology::Medicine, 2,
         medicine + "Your villagers have Level 2.\nThe next level costs: 250000 points."},
    };
    Watched<TechnologiesScreen> screen;
    screen.SetActive(true);
    // The recorded sounds are not cleared between these cases, so the expected number of taps
    // grows by one with every click.
    int taps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.tech) << " level " << c.level);
        Level(c.tech) = c.level;
        screen.watcher.seen.clear();
        screen.OnMessage(MessageId::ButtonClicked, EntryOf(c.tech).infoId);
        // A fatal check, because the next lines index the first element and an empty list would be
        // read out of bounds.
        ASSERT_EQ(screen.watcher.seen.size(), 1u);
        EXPECT_EQ(screen.watcher.seen[0].kind, "message");
        EXPECT_EQ(screen.watcher.seen[0].text, c.text);
        EXPECT_EQ(Plays("tap.ogg"), ++taps);
    }
    // Every technology's "?" names its own text.
    for (const Screen5::Entry& e : Screen5::kEntries) {
        // At level 3 the text ends with the same sentence for every technology and names no price,
        // so a single expected ending fits all rows and only the opening text differs.
        Level(e.technology) = 3;
        char text[1024];
        screen.FormatTechInfo(e.infoText, text, sizeof text);
        EXPECT_EQ(std::string(text), std::string(TextTable::Instance()->GetText(e.infoText)) +
                                         "Your villagers have fully mastered\nthis technology!");
    }
    screen.SetActive(false);
}

// A refusal stays until the game clock passes its five seconds, unless another message
// comes first; the fade's end writes the points display as well.
TEST_F(TechnologiesScreenTest, ARefusalGivesWayToThePointsDisplay) {
    // Ten points are far below the science price, so each click on its buy button is refused with
    // text 37.
    game->techPoints = 10;
    Level(Technology::Science) = 1;
    TechnologiesScreen screen;
    screen.SetActive(true);
    screen.Update();
    EXPECT_EQ(screen.StatusText(), Points(10));
    // The fade settles in the 51st update and then sets the status expiry to 1, which makes the
    // next update write the points display. Running well past that keeps the fade's end from
    // wiping out the refusal tested below.
    for (int i = 0; i < 60; ++i) screen.Update();  // the fade settles

    screen.OnMessage(MessageId::ButtonClicked, EntryOf(Technology::Science).buyId);
    const std::string refusal = TextTable::Instance()->GetText(37);
    // With a refusal at second t the expiry is t + 5. At t + 5 the text still stands, and only at
    // t + 6 does an update replace it, so the comparison is strict. The expiry then drops to 0,
    // which means that nothing is waiting to be replaced.
    time.clock.Advance(5);
    screen.Update();
    EXPECT_EQ(screen.StatusText(), refusal);
    time.clock.Advance(1);
    screen.Update();
    EXPECT_EQ(screen.StatusText(), Points(10));
    EXPECT_EQ(screen.StatusExpiry(), 0u);

    // None of these messages is a purchase, yet each has to end the refusal at once, without an
    // update and without the clock moving.
    const int others[][2] = {
        {MessageId::Activation, 1}, {MessageId::ButtonClicked, 99}, {MessageId::TextFieldDone, 3}};
    for (const auto& other : others) {
        SCOPED_TRACE(other[0]);
        screen.OnMessage(MessageId::ButtonClicked, EntryOf(Technology::Science).buyId);
        EXPECT_EQ(screen.StatusText(), refusal);
        // The balance changes between the refusal and the message, so the expected text proves
        // that the display is rebuilt from the current points and not restored from an earlier
        // string.
        game->techPoints = 11;
        screen.OnMessage(other[0], other[1]);
        EXPECT_EQ(screen.StatusText(), Points(11));
        game->techPoints = 10;
    }
    screen.SetActive(false);
}

TEST_F(TechnologiesScreenTest, PicturesFadeInOverFiftyOneUpdatesAndShowEachLevel) {
    // Red and blue are multiples of 8 and green is a multiple of 4, so the colours survive packing
    // into 5-6-5 bits unchanged and can be compared exactly.
    const Rgb levels[3] = {{248, 0, 0}, {0, 252, 0}, {0, 0, 248}};
    for (const char* name :
         {"farming.jpg", "medicine.jpg", "breeding.jpg", "building.jpg", "science.jpg", "spirituality.jpg"})
        WriteSheet(name, 96, 84, 3, 1, {levels[0], levels[1], levels[2]});
    WriteSolid("tech_bg.jpg", 800, 600, {0, 0, 0});
    Level(Technology::Farming) = 1;
    Level(Technology::Medicine) = 2;
    Level(Technology::Fertility) = 3;
    TechnologiesScreen screen;
    screen.SetActive(true);
    for (int update = 1; update <= 25; ++update) screen.Update();
    Clear();
    screen.Draw();
    // Half faded in over the black background.
    EXPECT_EQ(Pixel(98 + 10, 54 + 10), kit::Rgb565(128, 0, 0));
    for (int update = 26; update <= 50; ++update) screen.Update();
    // After 50 updates the fade is still in its first stage; the 51st settles it. Settling also
    // puts the alpha back to 0, so alpha 0 alone does not tell a finished fade from one that has
    // just begun. The stage has to be read with it.
    EXPECT_EQ(screen.FadeStage(), 1);
    EXPECT_LT(screen.FadeAlpha(), 1.0f);
    screen.Update();
    EXPECT_EQ(screen.FadeStage(), TechnologiesScreen::kSettledStage);
    EXPECT_EQ(screen.FadeAlpha(), 0.0f);
    EXPECT_EQ(screen.StatusExpiry(), 1u);  // the next update writes the points display
    screen.Draw();
    struct Case {
        int x, y;
        Rgb color;
        bool drawn;
    };
    // A panel's level pictures stand 96 pixels apart, and picture k is drawn once the level is at
    // least k. Medicine at level 2 therefore shows the first two and leaves the third place empty.
    // The panel at x 416 is construction, still at level 1 from the fixture's constructor.
    const Case cases[] = {
        {98, 54, levels[0], true},  {98 + 96, 54, levels[1], false},  {98 + 192, 54, levels[2], false},
        {98, 191, levels[0], true}, {98 + 96, 191, levels[1], true},  {98 + 192, 191, levels[2], false},
        {98, 328, levels[0], true}, {98 + 96, 328, levels[1], true},  {98 + 192, 328, levels[2], true},
        {416, 54, levels[0], true}, {416 + 96, 54, levels[1], false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // Comparing two booleans covers both directions: a picture that is due must show its
        // colour, and one that is not may show anything else.
        EXPECT_EQ(Pixel(c.x + 10, c.y + 10) == c.color.Packed(), c.drawn);
    }
    // A new visit fades in again.
    screen.SetActive(false);
    screen.SetActive(true);
    EXPECT_EQ(screen.FadeStage(), 1);
    EXPECT_EQ(screen.FadeAlpha(), 0.0f);
    EXPECT_EQ(screen.StatusExpiry(), 1u);
    screen.SetActive(false);
}

// Three levels are set so that the labels show all three kinds of answer: the level 2 price, the
// level 3 price and the text for a finished technology.
TEST_F(TechnologiesScreenTest, HoveringAPanelShowsItsNextPrice) {
    Level(Technology::Farming) = 1;
    Level(Technology::Medicine) = 2;
    Level(Technology::Spirituality) = 3;
    TechnologiesScreen screen;
    screen.SetActive(true);
    const char* names[] = {"Farming", "Medicine", "Fertility", "Construction", "Science", "Spirituality"};
    struct Case {
        int type, x, y;
        int entry;  // the label that shows a price, -1 none
        const char* text;
    };
    // The order of the rows matters. The MouseUp over farming expects spirituality's label to
    // stay, because that is what the move before it left behind. In the right column x 707 still
    // counts as inside a panel and 708 does not.
    const Case cases[] = {
        {InputEventType::MouseMove, 95, 48, 0, "Cost: 6000 pts"},
        {InputEventType::MouseMove, 390, 275, 1, "Cost: 250000 pts"},
        {InputEventType::MouseMove, 707, 410, 5, "Fully Researched"},
        {InputEventType::MouseUp, 95, 48, 5, "Fully Researched"},  // releases (and presses) change nothing
        {InputEventType::MouseMove, 400, 300, -1, nullptr},
        {InputEventType::MouseMove, 500, 100, 3, "Cost: 2500 pts"},
        {InputEventType::MouseMove, 708, 100, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        older.heard.clear();
        InputDispatcher::Instance()->RouteMouse(c.type, c.x, c.y);
        EXPECT_EQ(older.heard.size(), 1u);  // never taken
        // All six labels are checked each time, so moving to another panel or off the panels must
        // also give the previous one its name back.
        for (int i = 0; i < 6; ++i) EXPECT_STREQ(screen.NameText(i), i == c.entry ? c.text : names[i]) << i;
    }
    screen.SetActive(false);
}

TEST_F(TechnologiesScreenTest, EscapeIsDoneAndF1LeavesSilently) {
    // Both calls name the same sound; with a count of 0 the second one checks that F1 does not
    // play it.
    ExpectKeyLeaves<TechnologiesScreen>(ScreenId::Technologies, KeyCode::Escape, "pulm.ogg", 1, false);
    ExpectKeyLeaves<TechnologiesScreen>(ScreenId::Technologies, KeyCode::F1, "pulm.ogg", 0, true);
}

TEST_F(TechnologiesScreenTest, TheFirstVisitShowsItsLessonInTheFirstUpdate) {
    // A set flag marks a text that has not been shown yet; the screen's first update is expected
    // to act on it.
    game->messagePending[105] = 1;
    // A text for another screen already waits at the head of the queue. It must be neither shown
    // here nor moved, which the check of entry 0 below confirms.
    game->QueueMessage(140, ScreenId::MainGame);
    Watched<TechnologiesScreen> screen;
    screen.SetActive(true);
    screen.Update();
    ASSERT_EQ(screen.watcher.seen.size(), 1u);
    EXPECT_EQ(screen.watcher.seen[0].tipText, 105);
    EXPECT_EQ(Plays("tap.ogg"), 1);
    EXPECT_EQ(screen.FadeStage(), 1);  // over the fading pictures
    EXPECT_EQ(game->messageQueue[0].textId, 140);
    // The lesson must not come again: a second update leaves the watcher's list at one message.
    screen.Update();
    EXPECT_EQ(screen.watcher.seen.size(), 1u);
    screen.SetActive(false);
}

}  // namespace
