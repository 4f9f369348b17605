// StoryEventDialogTest.cpp: the tale's kind and villager, every outcome of every answer, the
// Golden Child left out, the dialog without a villager, the mended age resets and the dance
// that begins at once, and the story run as a real modal loop.
#include "view/StoryEventDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "framework/Button.h"
#include "framework/ButtonImpl.h"
#include "tests/view/EventScene.h"

namespace {

// Runs the story dialog against a small fixed tribe. A probe picks a kind and a villager as it is
// built, and tests either inspect that pick over many seeds or overwrite it through Answer and
// then check the outcome text and the changes to the village. The tribe, stores and technology
// levels live in the shared scene, so a test that runs several tales must restore them itself. The
// random generator is shared too, so a roll has to be seeded after the probe exists, because
// building it draws numbers. The last tests go further and let the simulation age a villager, or
// drive the dialog through its modal loop with mouse input.
class StoryEventDialogTest : public EventScene {
protected:
    // The order of creation matters: the four villagers fill the slots before 4, and the outcome
    // test relies on slot 4 being the first free one when a stranger joins. The living three get
    // equal health and skills, so each expected value below can be worked out from 60 and 20.
    StoryEventDialogTest() {
        v = Adult(Gender::Male);
        Name(v, "Kalo");
        other = Adult(Gender::Female);
        child = Child(Gender::Female);
        corpse = Adult();
        vm.At(corpse).health = 0;
        for (int slot : {v, other, child}) {
            Villager& x = vm.At(slot);
            x.health = 60;
            x.farmingSkill = x.healingSkill = x.researchSkill = 20;
        }
        gs.food = 2000;
        gs.berries = 300;
        gs.techPoints = 100;
    }

    // Answers the tale of kind about villager (selected, as the pick would do).
    void Answer(StoryProbe& probe, StoryEventKind kind, int villager, int choice) {
        // Building the probe has already rolled a kind and a villager and selected that one. All
        // three are replaced here, the selection included, since some outcomes are checked to
        // clear it.
        probe.kind = kind;
        probe.villager = villager;
        vm.SelectVillager(villager);
        // The first choice is button 2 and the second is button 3. A failed ASSERT leaves only
        // this helper; the calling test goes on and reports its own failures as well.
        ASSERT_TRUE(probe.OnMessage(MessageId::ButtonClicked, choice == 1 ? 2 : 3));
    }

    int v = -1, other = -1, child = -1, corpse = -1;
};

// One row of the outcome table: the tale, the answer given, the roll to force if the answer has a
// random branch, the expected text, and the check on the village, which receives the slot of the
// tale's villager.
struct OutcomeCase {
    StoryEventKind kind;
    int choice;
    std::function<bool(int)> roll;  // the first Random(100) of the outcome, or none
    TextId text;
    // True for the tales told about a child; the row then runs on the child's slot instead of the
    // adult's.
    bool aboutChild;
    std::function<void(int)> check;
};

TEST_F(StoryEventDialogTest, EveryAnswerHasItsOutcome) {
    using K = StoryEventKind;
    // The two pairs split at 50 differently. A roll of exactly 50 counts as notHigh for the
    // berries and the face, but as notLow for the vials and the mushroom, so swapping the
    // predicates would test the wrong branch at that value.
    auto high = [](int r) { return r > 50; };
    auto low = [](int r) { return r < 50; };
    auto notHigh = [](int r) { return r <= 50; };
    auto notLow = [](int r) { return r >= 50; };
    // Marks a row whose answer changes nothing. The loop recognises this very lambda by its type
    // and then compares the village with its state before the answer, so an empty lambda written
    // in place would skip that comparison.
    auto nothing = [](int) {};
    const OutcomeCase cases[] = {
        {K::TrappedWhale, 1, nullptr, 171, false,
         [this](int) { EXPECT_EQ(gs.technologyLevels[Technology::Spirituality].level, 2); }},
        {K::TrappedWhale, 2, nullptr, 172, false,
         [this](int) {
             EXPECT_EQ(gs.food, 3000);
             EXPECT_EQ(gs.statistics.foodGathered, 1000);
         }},
        {K::StrangeBerries, 1, high, 177, false,
         [this](int s) {
             EXPECT_TRUE(vm.At(s).IsCorpse());  // a corpse stays
         }},
        {K::StrangeBerries, 1, notHigh, 178, false,
         [this](int s) {
             EXPECT_EQ(vm.At(s).age, 250);
             // Both ages must drop together, here from 400 to 250. The tick continues from
             // processedAge, as the test of the villager made young shows.
             EXPECT_EQ(vm.At(s).processedAge, 250);
         }},
        {K::StrangeBerries, 2, nullptr, 176, false, nothing},
        {K::OldDrum, 1, nullptr, 182, false, [this](int s) { EXPECT_EQ(vm.At(s).healingSkill, 100); }},
        {K::OldDrum, 2, nullptr, 183, false, [this](int) { EXPECT_EQ(gs.berries, 800); }},
        {K::MysteriousFace, 1, high, 194, false,
         [this](int) {
             // The three living villagers and the stranger make 4; the corpse still holds a slot
             // but is not counted.
             EXPECT_EQ(gs.Population(), 4);
             // The stranger takes the first free slot, which is 4 because the loop empties every
             // slot from there on before each row.
             const Villager& stranger = vm.At(4);
             EXPECT_TRUE(stranger.IsAlive());
             EXPECT_EQ(stranger.age, 281);
             EXPECT_EQ(stranger.farmingSkill, 100);
             EXPECT_EQ(stranger.familyId, 1);
         }},
        {K::MysteriousFace, 1, notHigh, 193, false,
         [this](int s) {
             // Unlike the poisoned berries, this outcome frees the slot altogether, so the
             // selection must go too or it would point at an empty slot.
             EXPECT_FALSE(vm.At(s).exists);  // no corpse either
             EXPECT_FALSE(vm.At(s).selected);
             EXPECT_EQ(gs.selectedVillager, -1);
         }},
        {K::MysteriousFace, 2, nullptr, 192, false, nothing},
        {K::Visitor, 1, nullptr, 198, false,
         [this](int) { EXPECT_EQ(gs.technologyLevels[Technology::Medicine].level, 2); }},
        {K::Visitor, 2, nullptr, 199, false, [this](int s) { EXPECT_EQ(vm.At(s).sick, 1); }},
        {K::FurryFood, 1, nullptr, 187, false, [this](int) { EXPECT_EQ(gs.food, 2000); }},
        {K::FurryFood, 2, nullptr, 188, false, [this](int) { EXPECT_EQ(gs.food, 0); }},
        {K::RedVial, 1, low, 201, false,
         [this](int s) {
             EXPECT_EQ(vm.At(s).sick, 0);
             EXPECT_EQ(vm.At(other).sick, 1);
             EXPECT_EQ(vm.At(child).sick, 1);
             EXPECT_EQ(vm.At(corpse).sick, 1);  // every existing villager
         }},
        {K::RedVial, 1, notLow, 202, false, [this](int s) { EXPECT_EQ(vm.At(s).healingSkill, 100); }},
        {K::RedVial, 2, nullptr, 293, false, nothing},
        {K::TroubledChild, 1, nullptr, 206, true,
         [this](int s) {
             EXPECT_EQ(vm.At(s).sick, 1);
             EXPECT_EQ(vm.At(s).farmingSkill, 70);
         }},
        {K::TroubledChild, 2, nullptr, 207, true,
         [this](int s) {
             EXPECT_EQ(vm.At(s).researchSkill, 100);
             // 100 points at the start plus 3000 gained; the statistic counts the gain alone.
             EXPECT_EQ(gs.techPoints, 3100u);
             EXPECT_EQ(gs.statistics.pointsEarned, 3000);
         }},
        {K::BlueVial, 1, low, 209, false,
         [this](int s) {
             EXPECT_EQ(vm.At(s).age, 80);
             EXPECT_EQ(vm.At(s).processedAge, 80);
         }},
        {K::BlueVial, 1, notLow, 210, false,
         [this](int s) { EXPECT_STREQ(vm.At(s).statusText, "Celebrating"); }},
        {K::BlueVial, 2, nullptr, 293, false, nothing},
        {K::SuspiciousMonkey, 1, nullptr, 214, true, [this](int s) { EXPECT_EQ(vm.At(s).health, 10); }},
        {K::SuspiciousMonkey, 2, nullptr, 215, true, [this](int s) { EXPECT_EQ(vm.At(s).healingSkill, 80); }},
        {K::WildMushroom, 1, low, 219, false,
         [this](int s) {
             EXPECT_EQ(vm.At(s).farmingSkill, 85);
             // The find is worth 300 to 499 food on top of the 2000 in store, and the statistic
             // must record the same amount.
             EXPECT_GE(gs.food, 2300);
             EXPECT_LT(gs.food, 2500);
             EXPECT_EQ(gs.statistics.foodGathered, gs.food - 2000);
         }},
        {K::WildMushroom, 1, notLow, 220, false,
         [this](int s) {
             // From 60 health the loss is 25 to 49, which leaves 35 down to 11: the villager falls
             // ill but survives.
             EXPECT_LE(vm.At(s).health, 35);
             EXPECT_GT(vm.At(s).health, 10);
             EXPECT_EQ(vm.At(s).sick, 1);
         }},
        {K::WildMushroom, 2, nullptr, 221, false, nothing},
        {K::BlackPearl, 1, nullptr, 230, false,
         [this](int s) {
             for (int slot : {s, other, child}) {
                 // Each living villager gains 5 to 9 health, from 60 to between 65 and 69.
                 EXPECT_GE(vm.At(slot).health, 65);
                 EXPECT_LT(vm.At(slot).health, 70);
             }
             EXPECT_EQ(vm.At(corpse).health, 0);  // not the dead
         }},
        {K::BlackPearl, 2, nullptr, 231, false,
         [this](int s) {
             EXPECT_TRUE(vm.Dislikes(s, TasteWord::Crowds));
             EXPECT_TRUE(vm.Dislikes(s, TasteWord::Work));
         }},
        {K::Dream, 1, nullptr, 225, false,
         [this](int s) {
             EXPECT_TRUE(vm.Dislikes(s, TasteWord::Fish));
             EXPECT_TRUE(vm.Dislikes(s, TasteWord::TheOcean));
         }},
        {K::Dream, 2, nullptr, 226, false, nothing},
        {K::Moth, 1, nullptr, 240, false, nothing},
        {K::Moth, 2, nullptr, 241, false, [this](int s) { EXPECT_EQ(vm.At(s).healingSkill, 100); }},
        {K::Book, 1, nullptr, 245, false,
         [this](int s) {
             EXPECT_FALSE(vm.At(s).exists);
             EXPECT_EQ(gs.selectedVillager, -1);
         }},
        {K::Book, 2, nullptr, 246, false, nothing},
        {K::BrassCompass, 1, nullptr, 235, false,
         [this](int) {
             for (int slot : {v, other, child}) {
                 // Every living villager learns 10 to 19 points, from 20 to between 30 and 39.
                 EXPECT_GE(vm.At(slot).farmingSkill, 30);
                 EXPECT_LT(vm.At(slot).farmingSkill, 40);
             }
         }},
        {K::BrassCompass, 2, nullptr, 236, false,
         [this](int) {
             // The gain is 2000 to 4999 points on top of the 100 held.
             EXPECT_GE(gs.techPoints, 2100u);
             EXPECT_LT(gs.techPoints, 5100u);
             EXPECT_EQ(gs.statistics.pointsEarned, static_cast<int>(gs.techPoints) - 100);
         }},
    };
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " choice " << c.choice);
        // A fresh tribe for each case.
        for (int slot : {v, other, child}) {
            // Earlier rows may have killed, removed, sickened or rejuvenated these villagers, so
            // every value that a check reads is put back.
            Villager& x = vm.At(slot);
            x.exists = true;
            x.health = 60;
            x.sick = 0;
            x.age = x.processedAge = slot == child ? 150 : 400;
            x.farmingSkill = x.healingSkill = x.researchSkill = 20;
            for (int32_t& d : x.dislikes) d = kNoTaste;
            vm.ClearSteps(slot);
            x.statusText[0] = '\0';
        }
        // The red vial sickens the corpse as well, and the loop above does not touch its slot.
        vm.At(corpse).sick = 0;
        for (int slot = 4; slot < kVillagerSlots; ++slot) vm.At(slot).exists = false;
        gs.food = 2000;
        gs.berries = 300;
        gs.techPoints = 100;
        gs.statistics = {};
        // Starting at level 1 leaves room below the top level 3, so a technology that rises shows
        // as 2.
        for (auto& level : gs.technologyLevels) level.level = 1;

        StoryProbe probe;
        const int about = c.aboutChild ? child : v;
        Name(about, "Kalo");
        const int foodBefore = gs.food, berriesBefore = gs.berries;
        const uint32_t pointsBefore = gs.techPoints;
        // A copy, not a reference, since the answer changes the villager in place.
        const Villager before = vm.At(about);
        // Seeded after the probe is built and just before the answer; any earlier, the constructor
        // would use up the forced draw.
        if (c.roll) SeedFirstDraw(100, c.roll);
        Answer(probe, c.kind, about, c.choice);
        EXPECT_TRUE(probe.resolved);
        EXPECT_EQ(probe.choice, c.choice);
        // Only the titles are compared, because the body of the shown text has its placeholders
        // filled in and no longer matches the table.
        EXPECT_EQ(TitleOf(probe.outcomeText), TitleOf(Text(c.text).c_str()));
        const std::string outcome = probe.outcomeText;
        // None of the placeholder characters may reach the player. Where the raw text holds a '*',
        // the villager's name must stand in its place.
        EXPECT_EQ(outcome.find_first_of("*^&+=|~@#"), std::string::npos) << outcome;
        if (Text(c.text).find('*') != std::string::npos) {
            EXPECT_NE(outcome.find("Kalo"), std::string::npos);
        }
        c.check(about);
        // target returns null unless the stored callable is exactly the type of nothing, so only
        // those rows are held to an unchanged village.
        if (c.check.target<decltype(nothing)>()) {
            EXPECT_EQ(gs.food, foodBefore);
            EXPECT_EQ(gs.berries, berriesBefore);
            EXPECT_EQ(gs.techPoints, pointsBefore);
            EXPECT_EQ(vm.At(about).health, before.health);
            EXPECT_EQ(vm.At(about).sick, before.sick);
            EXPECT_EQ(vm.At(about).age, before.age);
        }
    }
}

TEST_F(StoryEventDialogTest, TechnologiesRiseOnlyUpToTheTopLevel) {
    gs.technologyLevels[Technology::Spirituality].level = 3;
    gs.technologyLevels[Technology::Medicine].level = 3;
    for (StoryEventKind kind : {StoryEventKind::TrappedWhale, StoryEventKind::Visitor}) {
        StoryProbe probe;
        Answer(probe, kind, v, 1);
    }
    EXPECT_EQ(gs.technologyLevels[Technology::Spirituality].level, 3);
    EXPECT_EQ(gs.technologyLevels[Technology::Medicine].level, 3);
}

// The kinds that the village does not allow never come, and the tale's villager is one the
// kind fits, selected in the village view.
TEST_F(StoryEventDialogTest, ForbiddenKindsNeverComeAndTheVillagerFits) {
    struct Village {
        int spirituality;
        int medicine;
        bool children;
        std::set<StoryEventKind> forbidden;
    };
    using K = StoryEventKind;
    // Level 3 is the top, so a tale that would raise that technology is barred; without a living
    // child both child tales are barred. The last village combines all of this and loses four
    // kinds.
    const Village villages[] = {
        {1, 1, true, {}},
        {3, 1, true, {K::TrappedWhale}},
        {1, 3, true, {K::Visitor}},
        {3, 3, false, {K::TrappedWhale, K::Visitor, K::TroubledChild, K::SuspiciousMonkey}},
    };
    for (const Village& village : villages) {
        gs.technologyLevels[Technology::Spirituality].level = village.spirituality;
        gs.technologyLevels[Technology::Medicine].level = village.medicine;
        vm.At(child).exists = village.children;
        std::set<StoryEventKind> seen;
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            // Seeding comes before the probe because its constructor makes the pick under test.
            kit::RandomGenerator::Seed(seed);
            StoryProbe probe;
            seen.insert(probe.kind);
            const bool childKind = probe.kind == K::TroubledChild || probe.kind == K::SuspiciousMonkey;
            ASSERT_GE(probe.villager, 0);
            EXPECT_TRUE(vm.At(probe.villager).IsAlive());
            // Only one direction is checked: a child's tale must fall on the one living child,
            // while the other kinds are free to choose among the living.
            if (childKind) {
                EXPECT_EQ(probe.villager, child);
            }
            EXPECT_TRUE(vm.At(probe.villager).selected);
            EXPECT_EQ(gs.selectedVillager, probe.villager);
        }
        // An exact count also proves that each allowed kind does turn up within the 400 seeds, so
        // a kind that could never be drawn would fail here.
        EXPECT_EQ(seen.size(), static_cast<size_t>(kStoryEventKinds) - village.forbidden.size());
        for (K kind : village.forbidden) EXPECT_EQ(seen.count(kind), 0u) << static_cast<int>(kind);
    }
}

// The cave and so the ending need the Golden Child: no tale is ever about it.
TEST_F(StoryEventDialogTest, TheGoldenChildIsNeverTheTalesVillager) {
    // With the ordinary child gone, the Golden Child is the only child left, so a child's tale
    // could only be about it.
    vm.At(child).exists = false;
    const int golden = GoldenChild();
    std::set<StoryEventKind> seen;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        kit::RandomGenerator::Seed(seed);
        StoryProbe probe;
        EXPECT_NE(probe.villager, golden);
        seen.insert(probe.kind);
    }
    // The Golden Child is a child, but no tale of a child comes for it.
    EXPECT_EQ(seen.count(StoryEventKind::TroubledChild), 0u);
    EXPECT_EQ(seen.count(StoryEventKind::SuspiciousMonkey), 0u);
}

// With nobody but the Golden Child alive no villager is found: no choice is offered,
// nothing is applied, and the dialog closes itself on its first frame.
TEST_F(StoryEventDialogTest, WithoutAVillagerTheDialogOffersNothingAndCloses) {
    for (int slot : {v, other, child}) vm.At(slot).exists = false;
    GoldenChild();
    const int foodBefore = gs.food;
    StoryProbe probe;
    EXPECT_EQ(probe.villager, -1);
    EXPECT_EQ(probe.FindChild(2), nullptr);
    EXPECT_EQ(probe.FindChild(3), nullptr);
    // The message is still reported as handled even though no such button exists, but it must
    // neither resolve the tale nor touch the stores.
    EXPECT_TRUE(probe.OnMessage(MessageId::ButtonClicked, 2));
    EXPECT_FALSE(probe.resolved);
    EXPECT_EQ(probe.outcomeText[0], '\0');
    EXPECT_EQ(gs.food, foodBefore);
    StoryProbe shown;
    EXPECT_EQ(shown.DoModal(nullptr, false), 0);
    EXPECT_TRUE(shown.IsDone());
}

// An event clears what the villager was doing: the dance begins now, not after the work
// in hand.
TEST_F(StoryEventDialogTest, TheBlueVialsDanceBeginsAtOnce) {
    // Gives the villager a long step already in progress, which the dance has to displace rather
    // than queue behind.
    vm.PushStep(v, StepOp::Stand, 0, 0, 600, 0, 0);
    vm.BeginStep(v);
    StoryProbe probe;
    SeedFirstDraw(100, [](int r) { return r >= 50; });
    Answer(probe, StoryEventKind::BlueVial, v, 1);
    EXPECT_EQ(TitleOf(probe.outcomeText), "Drink the liquid.");
    EXPECT_EQ(vm.At(v).steps[0].op, StepOp::WalkTo);
    for (const VillagerStep& step : vm.At(v).steps) EXPECT_NE(step.op, StepOp::Stand);
}

// A villager made young is caught up at once: the tick goes on with it from its new age,
// and a pregnancy keeps the units it still had to go.
TEST_F(StoryEventDialogTest, AVillagerMadeYoungIsCaughtUpAndGivesBirthOnTime) {
    gs.gameSpeed = static_cast<int32_t>(GameSpeed::Normal);
    gs.lastTickTime = static_cast<int32_t>(Now());
    // Puts the next crop event beyond the test: the two rounds together advance the clock by 2 x
    // 32 x 360 = 23040 seconds.
    gs.nextCropTime = static_cast<int32_t>(Now() + 100000);
    gs.technologyLevels[Technology::Medicine].level = 3;
    const int mother = Adult(Gender::Female);
    struct Reset {
        StoryEventKind kind;
        std::function<bool(int)> roll;
        int age;
    };
    const Reset resets[] = {
        {StoryEventKind::StrangeBerries, [](int r) { return r <= 50; }, 250},
        {StoryEventKind::BlueVial, [](int r) { return r < 50; }, 80},
    };
    for (const Reset& reset : resets) {
        SCOPED_TRACE(reset.age);
        Villager& m = vm.At(mother);
        m.exists = true;
        m.health = 100;
        m.sick = 0;
        m.age = m.processedAge = 800;
        m.nursingSince = 790;  // the birth comes when 41 units have passed: 32 to go
        m.lastAgingTime = Now();
        // With no seconds carried over and the aging time set to now, each advance of 360 seconds
        // is exactly one unit.
        m.agingSeconds = 0;
        auto living = [this] {
            int count = 0;
            for (const Villager& x : vm.villagers) count += x.IsAlive();
            return count;
        };
        const int population = living();
        {
            StoryProbe probe;
            SeedFirstDraw(100, reset.roll);
            Answer(probe, reset.kind, mother, 1);
        }
        EXPECT_EQ(m.age, reset.age);
        EXPECT_EQ(m.processedAge, reset.age);
        // The gap of 10 units between age and nursingSince survives the reset: 800 and 790 become
        // 250 and 240, or 80 and 70.
        EXPECT_EQ(m.nursingSince, reset.age - 10);

        // One age unit is six minutes at normal speed; the tick lives each unit at once.
        TribeSimulation& sim = *TribeSimulation::Instance();
        // After 31 units the gap has grown from 10 to 41 and the pregnancy must still stand; the
        // next unit makes it 42 and brings the birth.
        for (int unit = 1; unit <= 31; ++unit) {
            time.clock.Advance(360);
            sim.Tick();
        }
        EXPECT_EQ(m.processedAge, reset.age + 31);
        EXPECT_NE(m.nursingSince, 0);
        EXPECT_EQ(living(), population);
        time.clock.Advance(360);
        sim.Tick();
        EXPECT_EQ(m.nursingSince, 0);
        // More than before, not one more: the number of babies is left open.
        EXPECT_GT(living(), population);
        // Clears the newborns so that the second round starts with the same tribe.
        for (int slot = 0; slot < kVillagerSlots; ++slot)
            if (slot != v && slot != other && slot != child && slot != corpse && slot != mother)
                vm.At(slot).exists = false;
    }
}

// The whole dialog in its modal loop: the fade-in, a click on the first choice, the outcome
// with OK, OK, the fade-out.
TEST_F(StoryEventDialogTest, TheTaleIsAnsweredAndClosedThroughItsButtons) {
    class Driven : public StoryProbe {
    public:
        void OnUpdate() override {
            ++frames;
            auto click = [this](Button* button) {
                // The button's rectangle is relative to the dialog, so the dialog's own corner is
                // added to get the window position the dispatcher expects.
                const Rect r = button->GetImpl()->rect;
                const int x = rect.left + r.left + 5, y = rect.top + r.top + 5;
                InputDispatcher* input = InputDispatcher::Instance();
                input->RouteMouse(InputEventType::MouseDown, x, y);
                input->RouteMouse(InputEventType::MouseUp, x, y);
            };
            // Both clicks leave time for what they need: frame 12 for the fade-in, frame 14 for
            // the OK button, which takes the place of the choices once the answer is given.
            if (frames == 12) click(choiceAButton);
            if (frames == 14) click(okButton);
            // A limit that ends the loop if the buttons fail to, so a broken dialog fails the
            // frame count below instead of hanging the run.
            if (frames == 100) done = true;
            StoryProbe::OnUpdate();
        }
        int frames = 0;
    };
    Driven dialog;
    EXPECT_EQ(dialog.DoModal(nullptr, false), 0);
    EXPECT_TRUE(dialog.resolved);
    EXPECT_EQ(dialog.choice, 1);
    EXPECT_LT(dialog.frames, 30);  // closed by OK and the fade-out, not by the limit
    EXPECT_EQ(dialog.FindChild(2), nullptr);
    EXPECT_NE(dialog.FindChild(4), nullptr);
}

}  // namespace
