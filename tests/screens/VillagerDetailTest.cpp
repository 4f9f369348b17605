// VillagerDetailTest.cpp: the detail meters' slices, the status word, the nursing minutes,
// the arrows' search through the living villagers, the preferred-job boxes, the name field
// and the screen's tutorial texts.
#include <gtest/gtest.h>

#include <cstring>

#include "core/GameState.h"
#include "framework/InputDispatcher.h"
#include "framework/InputEvents.h"
#include "framework/TextField.h"
#include "island/VillagerManager.h"
#include "screens/DetailMeters.h"
#include "screens/VillagerDetailScreen.h"
#include "tests/screens/InfoScreenFixture.h"
#include "tests/support/EventRecorder.h"

namespace {

// The components are multiples of 8, so packing to 5-6-5 bits loses nothing and pixels can be
// compared exactly. Three different colours keep skill slices, health slices and the bulb apart.
constexpr Rgb kSkillSlice{0, 0, 248};
constexpr Rgb kHealthSlice{248, 0, 0};
constexpr Rgb kBulb{248, 248, 0};

// Replaces the meter pictures with solid blocks of known colour, so that a bar can be measured by
// sampling pixels.
class VillagerDetailTest : public InfoScreenTest {
protected:
    VillagerDetailTest() {
        WriteSolid("StatusBarSliceB.png", 16, 18, kSkillSlice);
        WriteSolid("StatusBarSliceR.png", 16, 18, kHealthSlice);
        WriteSolid("healthBarbulb.png", 45, 30, kBulb);
        villagers = VillagerManager::Instance();
    }
    // A living adult in the slot.
    Villager& Live(int slot, const char* name = "Amani") {
        Villager& v = villagers->At(slot);
        v.exists = true;
        // The arrows' search needs both an existing slot and health above 0, so a villager set up
        // here counts as living. Age 500 also stays below the lowest limit for "Elderly", which is
        // 1000.
        v.health = 100;
        v.age = 500;
        std::strncpy(v.name, name, sizeof v.name - 1);
        return v;
    }
    // Slices of one colour in the bar's row, counted from its left end.
    int Slices(int y, Rgb color) const {
        // A bar starts at x 462 with slices 16 wide and 18 high, and each is sampled at its
        // centre. Counting stops at the first gap. The limit of 20 lies above the full 16, so a
        // bar that ran too far would be noticed.
        int n = 0;
        while (n < 20 && Pixel(462 + 16 * n + 8, y + 9) == color.Packed()) ++n;
        return n;
    }
    VillagerManager* villagers = nullptr;
};

TEST_F(VillagerDetailTest, MetersDrawOneSlicePerSixteenthOfTheirValue) {
    struct Case {
        int value;
        int slices;
    };
    // The count is value x 16 / 100, rounded down: 6 gives 0.96 and no slice, 7 gives 1.12 and
    // one, 99 gives 15.84 and fifteen. Values below 0 draw nothing and values above 100 stop at
    // sixteen.
    const Case cases[] = {{-5, 0}, {0, 0}, {6, 0}, {7, 1}, {50, 8}, {99, 15}, {100, 16}, {250, 16}};
    // Indexed by the type minus MeterType::Farming, so the order of the rows has to follow the
    // order of the meter types.
    const int rowY[] = {223, 265, 308, 351, 392};  // types 3..7
    for (int type = MeterType::Farming; type <= MeterType::Breeding; ++type) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "type " << type << " value " << c.value);
            // Without this the slices of a longer bar drawn earlier would still stand and be
            // counted for a shorter one.
            Clear();
            DetailMeters::Instance()->DrawMeter(type, c.value);
            EXPECT_EQ(Slices(rowY[type - MeterType::Farming], kSkillSlice), c.slices);
            for (int y : rowY) {  // no other row
                if (y != rowY[type - MeterType::Farming]) {
                    EXPECT_EQ(Slices(y, kSkillSlice), 0);
                }
            }
        }
    }
    Clear();
    // Types 2 and 9 have no row here, so even a full value must leave the five skill rows and the
    // health row empty.
    DetailMeters::Instance()->DrawMeter(2, 100);
    DetailMeters::Instance()->DrawMeter(9, 100);
    for (int y : rowY) EXPECT_EQ(Slices(y, kSkillSlice), 0);
    EXPECT_EQ(Slices(94, kHealthSlice), 0);
}

TEST_F(VillagerDetailTest, TheHealthBarShowsItsBulbForAnyHealthLeft) {
    struct Case {
        int health;
        bool bulb;
        int slices;
    };
    // The bulb depends only on health being above 0, while the slices follow the same rounding as
    // the skill bars. Health from 1 to 6 therefore shows a bulb without any slice, which tells a
    // barely living villager from a dead one.
    const Case cases[] = {{0, false, 0}, {-20, false, 0}, {1, true, 0},  {3, true, 0},
                          {6, true, 0},  {7, true, 1},    {50, true, 8}, {100, true, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        Clear();
        DetailMeters::Instance()->DrawMeter(MeterType::Health, c.health);
        // The bulb picture is 45 wide and starts at x 417, so it ends just before the first slice
        // at 462. This sample cannot hit a slice by mistake.
        EXPECT_EQ(Pixel(417 + 20, 88 + 15) == kBulb.Packed(), c.bulb);
        EXPECT_EQ(Slices(94, kHealthSlice), c.slices);
    }
}

TEST_F(VillagerDetailTest, TheStatusWordIsTheFirstThatApplies) {
    struct Case {
        int health;
        int sick;
        int age;
        int medicine;
        const char* word;
    };
    // The order of the tests is Dead, Sick, Weakened, Elderly, Healthy. The first row is sick and
    // old as well but reads "Dead" because health 0 comes first. Weakened means health below 50.
    // The age limit rises by 160 with each medicine level, 1000, 1160 and 1320, and an age exactly
    // at the limit is still "Healthy".
    const Case cases[] = {
        {0, 1, 2000, 1, "Dead"},      {-3, 0, 10, 1, "Dead"},       {40, 1, 2000, 1, "Sick"},
        {40, 0, 2000, 1, "Weakened"}, {49, 0, 100, 1, "Weakened"},  {50, 0, 1000, 1, "Healthy"},
        {50, 0, 1001, 1, "Elderly"},  {100, 0, 1160, 2, "Healthy"}, {100, 0, 1161, 2, "Elderly"},
        {100, 0, 1320, 3, "Healthy"}, {100, 0, 1321, 3, "Elderly"},
    };
    // The screen is never activated: the status word comes from the slot number and the game state
    // alone.
    VillagerDetailScreen screen;
    Villager& v = Live(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.health << " " << c.sick << " " << c.age << " " << c.medicine);
        v.health = c.health;
        v.sick = c.sick;
        v.age = c.age;
        game->technologyLevels[Technology::Medicine].level = c.medicine;
        EXPECT_STREQ(screen.StatusWord(0), c.word);
    }
}

// Nursing lasts 40 age units from conception; each unit is as many minutes as the speed
// says, and a stopped game counts at normal speed.
TEST_F(VillagerDetailTest, NursingMinutesFollowTheGameSpeed) {
    struct Case {
        int speed;
        int sinceConception;
        int minutes;
    };
    // The minutes are (40 - units) x speed: 10 units at speed 6 leave 30 x 6 = 180, and 39 units
    // at speed 10 leave 10. From 40 units on the result stays at 0 instead of turning negative.
    // Speeds 999, 1002 and 1005 count as 6.
    const Case cases[] = {
        {6, 10, 180},    {3, 10, 90}, {10, 10, 300}, {1005, 10, 180}, {999, 10, 180},
        {1002, 10, 180}, {6, 0, 240}, {6, 40, 0},    {6, 55, 0},      {10, 39, 10},
    };
    VillagerDetailScreen screen;
    Villager& v = Live(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " units " << c.sinceConception);
        game->gameSpeed = c.speed;
        // Conception starts at 700 rather than 0, so the result is right only if it comes from the
        // difference between the two ages.
        v.nursingSince = 700;
        v.processedAge = 700 + c.sinceConception;
        EXPECT_EQ(screen.NursingMinutes(4), c.minutes);
    }
}

TEST_F(VillagerDetailTest, ArrowsStepThroughTheLivingVillagersOnly) {
    Live(3, "Kito");
    Live(255, "Zuri");
    // This slot exists but has no health, while slot 200 has health but does not exist. Each fails
    // one half of the test for a living villager, and the arrows must pass over both.
    Villager& corpse = Live(100);
    corpse.health = 0;
    villagers->At(200).exists = false;
    villagers->At(200).health = 50;  // a free slot, whatever its leftovers
    VillagerDetailScreen screen;
    screen.SetActive(true);
    struct Step {
        int from;
        int button;
        int to;
    };
    // Next from 255 and previous from 3 go round the end of the list. The other two steps cross
    // slots 100 and 200 without stopping there.
    const Step steps[] = {
        {255, VillagerDetailScreen::kNextId, 3},
        {3, VillagerDetailScreen::kPreviousId, 255},
        {3, VillagerDetailScreen::kNextId, 255},
        {255, VillagerDetailScreen::kPreviousId, 3},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.from << " button " << s.button);
        game->selectedVillager = s.from;
        villagers->At(s.from).selected = true;
        // A stray mark on a villager who was not the selected one. An arrow has to clear every
        // mark, not just that of the villager it leaves, or two would stay selected.
        villagers->At(100).selected = true;
        screen.OnMessage(MessageId::ButtonClicked, s.button);
        EXPECT_EQ(game->selectedVillager, s.to);
        EXPECT_TRUE(villagers->At(s.to).selected);
        EXPECT_FALSE(villagers->At(s.from).selected);
        EXPECT_FALSE(villagers->At(100).selected);
    }
    EXPECT_EQ(Plays("flick.ogg"), 4);
    EXPECT_TRUE(screen.IsActive());
    screen.SetActive(false);
}

// With nobody else alive the search has to go all the way round and end on the villager it started
// from, rather than find nobody or run on without end.
TEST_F(VillagerDetailTest, WithOneVillagerTheArrowsFindItAgain) {
    Live(17);
    VillagerDetailScreen screen;
    for (int button : {VillagerDetailScreen::kNextId, VillagerDetailScreen::kPreviousId}) {
        game->selectedVillager = 17;
        // Cleared by hand, so the check below passes only if the arrow sets the mark again, even
        // though the selected number does not change.
        villagers->At(17).selected = false;
        screen.OnMessage(MessageId::ButtonClicked, button);
        EXPECT_EQ(game->selectedVillager, 17);
        EXPECT_TRUE(villagers->At(17).selected);
    }
}

TEST_F(VillagerDetailTest, APressInABoxTogglesThePreferredJob) {
    Villager& v = Live(9);
    game->selectedVillager = 9;
    // Marks the lesson on preferences as not yet given; the first effective press should queue it
    // and clear this flag.
    game->messagePending[135] = 1;
    EventRecorder older;
    InputDispatcher::Instance()->AddListener(&older, ListenerChannel::All, false);
    VillagerDetailScreen screen;
    screen.SetActive(true);
    struct Case {
        SkillType before;
        int x, y;
        int type;
        SkillType after;
    };
    // A press on the box of the current job clears it, and a press on another box replaces the
    // job, so at most one is preferred. The corners 747,257 and 788,415 still count as inside,
    // while x 746 is already outside. Only a press acts; releases and moves leave the job alone.
    const Case cases[] = {
        {SkillType::Building, 760, 270, InputEventType::MouseDown, SkillType::None},
        {SkillType::Farming, 747, 257, InputEventType::MouseDown, SkillType::Building},  // corner
        {SkillType::None, 788, 415, InputEventType::MouseDown, SkillType::Breeding},     // corner
        {SkillType::Healing, 770, 350, InputEventType::MouseDown, SkillType::None},
        {SkillType::None, 770, 310, InputEventType::MouseDown, SkillType::Research},
        {SkillType::None, 770, 230, InputEventType::MouseDown, SkillType::Farming},
        {SkillType::Farming, 746, 230, InputEventType::MouseDown, SkillType::Farming},  // beside the box
        {SkillType::Farming, 770, 250, InputEventType::MouseDown, SkillType::Farming},  // between boxes
        {SkillType::Farming, 770, 230, InputEventType::MouseUp, SkillType::Farming},
        {SkillType::Farming, 770, 230, InputEventType::MouseMove, SkillType::Farming},
    };
    int boings = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " type " << c.type);
        v.preferredJob = c.before;
        older.heard.clear();
        InputDispatcher::Instance()->RouteMouse(c.type, c.x, c.y);
        EXPECT_EQ(v.preferredJob, c.after);
        // The sound is expected only when a press changed the job. The recorded plays are not
        // cleared between cases, so the count runs on.
        if (c.type == InputEventType::MouseDown && c.before != c.after) ++boings;
        EXPECT_EQ(Plays("boing.ogg"), boings);
        EXPECT_EQ(older.heard.size(), 1u);  // never taken
    }
    // The lesson on preferences is queued once, for this screen.
    int queued = 0;
    for (const QueuedMessage& m : game->messageQueue)
        if (m.textId == 135 && m.screenId == static_cast<int>(ScreenId::VillagerDetail)) ++queued;
    // Six of the presses above change the job, but the first one clears the pending flag, so the
    // later ones queue nothing.
    EXPECT_EQ(queued, 1);
    EXPECT_EQ(game->messagePending[135], 0);
    screen.SetActive(false);
    // The recorder is a local variable and the dispatcher is shared, so it must be removed before
    // it goes out of scope.
    InputDispatcher::Instance()->RemoveListener(&older);
}

// The field takes at most ten characters; the name is stored when the screen is left,
// and reloaded when the screen comes back or shows another villager.
TEST_F(VillagerDetailTest, ATypedNameIsStoredCutToTenWhenLeaving) {
    Live(2, "Amani");
    Live(5, "Baraka");
    game->selectedVillager = 2;
    EventRecorder older;  // hears what the screen lets through
    InputDispatcher::Instance()->AddListener(&older, ListenerChannel::All, false);
    VillagerDetailScreen screen;
    screen.SetActive(true);
    older.heard.clear();  // the name field's focus was told to everyone
    screen.Update();
    screen.Draw();
    char text[64];
    screen.NameField()->GetText(text, sizeof text);
    EXPECT_STREQ(text, "Amani");

    // Five backspaces empty the field of the five letters of "Amani", so the stored result below
    // consists of typed characters only.
    for (int i = 0; i < 5; ++i)
        InputDispatcher::Instance()->RouteKey(InputEventType::Char, 0, 8);  // backspace
    // Two characters more than the field accepts; the last two must be dropped, which leaves ten.
    for (int i = 0; i < 12; ++i) {
        InputDispatcher::Instance()->RouteKey(InputEventType::Char, 0, 'i');
        screen.Draw();  // narrow letters stay within the field as they are drawn
    }
    EXPECT_STREQ(villagers->At(2).name, "Amani");  // nothing stored while typing

    EXPECT_TRUE(older.heard.empty());  // the focused field took every character
    InputDispatcher::Instance()->RouteKey(InputEventType::KeyDown, KeyCode::Escape, 0);
    EXPECT_STREQ(villagers->At(2).name, "iiiiiiiiii");
    EXPECT_FALSE(screen.IsActive());
    EXPECT_EQ(game->currentScreen, static_cast<int>(ScreenId::MainGame));
    EXPECT_EQ(Plays("ping.ogg"), 1);
    EXPECT_TRUE(older.heard.empty());  // Escape was taken

    // Back on the screen with another villager: the field shows that one's name.
    game->selectedVillager = 5;
    screen.SetActive(true);
    screen.Update();
    screen.NameField()->GetText(text, sizeof text);
    EXPECT_STREQ(text, "Baraka");
    // An arrow stores the name before it moves on.
    screen.NameField()->SetText("Bahati");
    // Only slots 2 and 5 live, so next from 5 goes round to 2. The name has to be stored before
    // the selection changes: in the other order "Bahati" would overwrite the name in slot 2, which
    // the last check of the field would show.
    screen.OnMessage(MessageId::ButtonClicked, VillagerDetailScreen::kNextId);
    EXPECT_STREQ(villagers->At(5).name, "Bahati");
    EXPECT_EQ(game->selectedVillager, 2);
    screen.Update();
    screen.NameField()->GetText(text, sizeof text);
    EXPECT_STREQ(text, "iiiiiiiiii");
    screen.SetActive(false);
    InputDispatcher::Instance()->RemoveListener(&older);
}

// The page: background, the bars of the villager's skills and health in their rows, and the
// checkmark beside the preferred job.
TEST_F(VillagerDetailTest, ThePageDrawsTheVillagersBarsAndCheckmark) {
    const Rgb background{64, 64, 64};
    const Rgb check{0, 248, 0};
    WriteSolid("VD_BG.jpg", 800, 600, background);
    WriteSolid("checkmark.png", 32, 30, check);
    Villager& v = Live(8);
    // The values are chosen to give each bar its own length: 50 gives 8 slices, 100 gives 16, 7
    // gives 1, 0 gives none and 25 gives 4. Health 60 gives 9.6, rounded down to 9. A skill drawn
    // in the wrong row would therefore fail.
    v.farmingSkill = 50;
    v.buildingSkill = 100;
    v.researchSkill = 7;
    v.healingSkill = 0;
    v.breedingSkill = 25;
    v.health = 60;
    game->selectedVillager = 8;
    VillagerDetailScreen screen;
    screen.SetActive(true);
    screen.Update();
    struct Case {
        SkillType job;
        int checkY;  // -1: no checkmark
    };
    // Each checkmark starts ten pixels above its bar's row, for example 213 for farming's 223.
    const Case cases[] = {{SkillType::None, -1},      {SkillType::Farming, 213}, {SkillType::Building, 255},
                          {SkillType::Research, 298}, {SkillType::Healing, 341}, {SkillType::Breeding, 382}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.job));
        // Only Draw runs after this change, so the checkmark has to follow the villager's current
        // job without waiting for an update.
        v.preferredJob = c.job;
        Clear();
        screen.Draw();
        EXPECT_EQ(Pixel(5, 300), background.Packed());
        EXPECT_EQ(Slices(223, kSkillSlice), 8);
        EXPECT_EQ(Slices(265, kSkillSlice), 16);
        EXPECT_EQ(Slices(308, kSkillSlice), 1);
        EXPECT_EQ(Slices(351, kSkillSlice), 0);
        EXPECT_EQ(Slices(392, kSkillSlice), 4);
        EXPECT_EQ(Slices(94, kHealthSlice), 9);
        // All five places are sampled for every job, so a mark in the wrong row fails just as a
        // missing one does.
        for (int y : {213, 255, 298, 341, 382}) {
            EXPECT_EQ(Pixel(756 + 16, y + 15) == check.Packed(), y == c.checkY) << y;
        }
    }
    screen.SetActive(false);
}

// The welcome lesson is queued on the first visit and shown in the same update, with the
// screen's other queued texts, in queue order; texts for other screens stay queued.
TEST_F(VillagerDetailTest, QueuedTextsForTheScreenAreShownInOrder) {
    Live(1);
    game->selectedVillager = 1;
    // Lesson 115 is still pending and not yet queued; the screen itself has to queue it in its
    // first update, behind the three entries added below.
    game->messagePending[115] = 1;
    game->QueueMessage(150, ScreenId::VillagerDetail);
    game->QueueMessage(160, ScreenId::Puzzles);
    game->QueueMessage(170, ScreenId::VillagerDetail);
    Watched<VillagerDetailScreen> screen;
    screen.SetActive(true);
    screen.Update();
    ASSERT_EQ(screen.watcher.seen.size(), 3u);
    EXPECT_EQ(screen.watcher.seen[0].tipText, 150);
    EXPECT_EQ(screen.watcher.seen[1].tipText, 170);
    EXPECT_EQ(screen.watcher.seen[2].tipText, 115);  // queued in the first free entry, the fourth
    EXPECT_EQ(Plays("tap.ogg"), 2);                  // 170 is no lesson
    EXPECT_EQ(game->messagePending[115], 0);
    for (const QueuedMessage& m : game->messageQueue)
        EXPECT_NE(m.screenId, static_cast<int>(ScreenId::VillagerDetail));
    // Text 160 is still in entry 1 although the entries around it were shown and released: taking
    // texts out does not move the others forward.
    EXPECT_EQ(game->messageQueue[1].textId, 160);
    // A second update finds nothing left for this screen and must not show any text again.
    screen.Update();
    EXPECT_EQ(screen.watcher.seen.size(), 3u);
    screen.SetActive(false);
}

}  // namespace
