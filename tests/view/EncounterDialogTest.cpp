// EncounterDialogTest.cpp: the find's size, kind, finder and story, every outcome of every
// size, the blue vial's skill draw, the Golden Child never the finder, and no finder.
#include "view/EncounterDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "framework/Button.h"
#include "tests/view/EventScene.h"

namespace {

// Builds the encounter dialog through a probe, answers it with button messages and checks the
// texts and the changes to the tribe. The dialog draws its size, kind and finder when it is
// constructed, and most tests then overwrite these through Answer to reach one chosen outcome.
// Because the constructor uses the random generator and needs a living villager, the probe is made
// first; Fresh and any seeding for the outcome come after it. The villagers, the stocks and the
// statistics are shared state, which Fresh restores between cases.
class EncounterDialogTest : public EventScene {
protected:
    EncounterDialogTest() {
        finder = Adult(Gender::Female);
        Name(finder, "Mira");
        other = Adult(Gender::Male);
        Fresh();
    }
    // The two villagers as each case begins, and nobody else.
    void Fresh() {
        // Clears from slot 2 up, which relies on the constructor's two adults having slots 0 and
        // 1. Villagers added by a test, and babies from an earlier case, disappear here, so extra
        // ones must be created after Fresh.
        for (int slot = 2; slot < kVillagerSlots; ++slot) vm.At(slot).exists = false;
        for (int slot : {finder, other}) {
            Villager& v = vm.At(slot);
            v.exists = true;
            v.health = 100;
            v.sick = 0;
            v.faceRow = 3;
            // All five skills share the value 40, so a change in one of them stands out and both
            // losses and gains can be worked out from it.
            v.farmingSkill = v.buildingSkill = v.breedingSkill = v.healingSkill = v.researchSkill = 40;
        }
        gs.food = 1000;
        gs.techPoints = 1000;
        gs.statistics = {};
    }
    int Living() {
        // Adds up the results of IsAlive, so a corpse that still has its slot is not counted.
        int count = 0;
        for (const Villager& v : vm.villagers) count += v.IsAlive();
        return count;
    }
    // Opens (choice 1) or leaves (choice 2) a find of kind and size found by the finder.
    std::string Answer(EncounterProbe& probe, EncounterKind kind, int magnitude, int choice) {
        probe.kind = kind;
        probe.magnitude = magnitude;
        probe.villager = finder;
        EXPECT_TRUE(probe.OnMessage(MessageId::ButtonClicked, choice == 1 ? 2 : 3));
        return probe.outcomeText;
    }
    int finder = -1, other = -1;
};

TEST_F(EncounterDialogTest, TheFindHasASizeAKindAndAFinder) {
    const TextId crateSizes[3] = {285, 286, 287}, vialSizes[3] = {294, 286, 295};
    const TextId kindWords[9] = {248, 253, 255, 258, 261, 265, 302, 304, 306};
    std::set<int> magnitudes, kinds;
    for (uint32_t seed = 1; seed <= 120; ++seed) {
        // The test seeds, makes the draws itself, seeds again and lets the dialog make the same
        // ones. This works only while the dialog draws the size first and the kind second, before
        // any other draw.
        kit::RandomGenerator::Seed(seed);
        const int size = Random(100);
        const int kind = Random(9);
        kit::RandomGenerator::Seed(seed);
        EncounterProbe probe;
        // Draws 0 to 32 are small, 33 to 66 medium and 67 to 99 large, so the three sizes have 33,
        // 34 and 33 chances in 100.
        const int expected = size < 33 ? 1 : size > 66 ? 3 : 2;
        EXPECT_EQ(probe.magnitude, expected) << size;
        EXPECT_EQ(static_cast<int>(probe.kind), kind);
        magnitudes.insert(probe.magnitude);
        kinds.insert(kind);
        ASSERT_TRUE(probe.villager == finder || probe.villager == other);
        EXPECT_EQ(gs.selectedVillager, probe.villager);
        // Kinds 0 to 5 are crates and 6 to 8 are vials, which have their own size words, title and
        // choices.
        const bool vial = kind >= 6;
        const std::string story = probe.storyText;
        // For example, size draw 10 and kind 7 give the vial size text 294, a space and the kind
        // text 304, which must stand together in the story.
        const std::string words = Text((vial ? vialSizes : crateSizes)[expected - 1]) + " " + Text(kindWords[kind]);
        EXPECT_NE(story.find(words), std::string::npos) << story;
        EXPECT_EQ(TitleOf(probe.storyText), vial ? "A Mysterious Vial" : "A Mysterious Crate");
        EXPECT_STREQ(probe.choiceAText, vial ? "Drink the liquid." : "Open it.");
        EXPECT_STREQ(probe.choiceBText, vial ? "Pour it out." : "Leave it alone.");
        EXPECT_NE(story.find(vm.At(probe.villager).name), std::string::npos);
    }
    // Checks that the 120 seeds really reached all sizes and kinds; otherwise the loop could pass
    // without having seen some of them.
    EXPECT_EQ(magnitudes.size(), 3u);
    EXPECT_EQ(kinds.size(), 9u);
}

struct EncounterCase {
    EncounterKind kind;
    int magnitude;
    TextId title;
    const char* says;  // a piece of the outcome text
    // Runs after the answer and looks at the tribe and the stocks. It captures by reference, so it
    // sees the values as the outcome left them.
    std::function<void()> check;
};

TEST_F(EncounterDialogTest, EveryOpenedFindHasItsOutcome) {
    using K = EncounterKind;
    // A reference into the slot and not a copy, so the checks in the table read the finder as she
    // is after each outcome.
    const Villager& v = vm.At(finder);
    const EncounterCase cases[] = {
        {K::FoodCrate, 1, 249, "filled with\ncoconuts.\nYour villagers gain 500 food.",
         [&] {
             // A size 1 food crate adds 500 to the 1000 that Fresh puts in store; size 3 adds 1500
             // and gives 2500.
             EXPECT_EQ(gs.food, 1500);
             EXPECT_EQ(gs.statistics.foodGathered, 500);
         }},
        {K::FoodCrate, 3, 249, "juicy steaks!\nYour villagers gain 1500 food.", [&] { EXPECT_EQ(gs.food, 2500); }},
        {K::ToolsCrate, 2, 257, "several\nwell preserved tools and instruments.\nYour villagers gain 2000 tech points.",
         [&] {
             EXPECT_EQ(gs.techPoints, 3000u);
             EXPECT_EQ(gs.statistics.pointsEarned, 2000);
         }},
        {K::TaintedToolsCrate, 3, 257,
         "a great many\nrusty old tools and instruments.\nYour villagers gain 1500 tech points.\nbut But several",
         [&] { EXPECT_EQ(gs.techPoints, 2500u); }},
        {K::RatCrate, 1, 257, "angry, biting rats living in the crate!\nThe rats bit",
         [&] {
             EXPECT_EQ(v.sick, 1);
             EXPECT_LE(v.health, 85);
             EXPECT_GE(v.health, 75);  // 15, and maybe a bite of 10
         }},
        {K::BabyCrate, 1, 257, "a\ngiggling infant!", [&] { EXPECT_EQ(Living(), 3); }},
        {K::BabyCrate, 2, 257, "a pair of\ngiggling infants!", [&] { EXPECT_EQ(Living(), 4); }},
        {K::BabyCrate, 3, 257, "a trio of\ngiggling infants!", [&] { EXPECT_EQ(Living(), 5); }},
        {K::SpiderCrate, 1, 257, "bite Mira\nleaving her with", [&] { EXPECT_EQ(v.health, 60); }},
        {K::SpiderCrate, 3, 257, "giant, deadly spiders", [&] { EXPECT_TRUE(v.IsCorpse()); }},
        {K::RedVial, 2, 292, "felt quite strange.\nMira does not quite feel like herself.",
         [&] { EXPECT_LT(v.faceRow, 20); }},
        {K::FizzyVial, 1, 292, "felt somewhat confused.\nMira has lost some skill",
         [&] {
             // Size 1 takes 30 points from each skill, 40 down to 10, while the size 3 row below
             // leaves nothing of the 40.
             EXPECT_EQ(v.farmingSkill, 10);
             EXPECT_EQ(v.buildingSkill, 10);
             EXPECT_EQ(v.breedingSkill, 10);
             EXPECT_EQ(v.healingSkill, 10);
             EXPECT_EQ(v.researchSkill, 10);
         }},
        {K::FizzyVial, 3, 292, "utterly confused.", [&] { EXPECT_EQ(v.researchSkill, 0); }},
    };
    for (const EncounterCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " m " << c.magnitude);
        EncounterProbe probe;
        // Must follow the probe and precede the answer. After the deadly spider row, for instance,
        // the finder is still a corpse when the next probe is built; Fresh brings her back and
        // Answer makes her the finder again.
        Fresh();
        const std::string outcome = Answer(probe, c.kind, c.magnitude, 1);
        EXPECT_TRUE(probe.resolved);
        EXPECT_EQ(TitleOf(probe.outcomeText), TitleOf(Text(c.title).c_str()));
        EXPECT_NE(outcome.find(c.says), std::string::npos) << outcome;
        // These characters serve as placeholders in the texts, so one left in the outcome would
        // mean a part that was never filled in.
        EXPECT_EQ(outcome.find_first_of("*^&+=|~@#"), std::string::npos) << outcome;
        c.check();
    }
}

// A size-scaled share of the tribe falls sick; the rats also bite.
TEST_F(EncounterDialogTest, TaintedToolsAndRatsSickenAShareOfTheTribe) {
    // Together with the finder and the other villager this makes 100 adults, so a percentage can
    // be read directly as a number of villagers.
    for (int i = 0; i < 98; ++i) Adult();
    struct Case {
        EncounterKind kind;
        int magnitude;
        int percent;
        int bite;
    };
    const Case cases[] = {{EncounterKind::TaintedToolsCrate, 1, 15, 0},
                          {EncounterKind::TaintedToolsCrate, 3, 25, 0},
                          {EncounterKind::RatCrate, 2, 30, 15},
                          {EncounterKind::RatCrate, 3, 45, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        EncounterProbe probe;
        // Heals everybody by hand, since Fresh would remove the 98 extra adults.
        for (Villager& x : vm.villagers)
            if (x.exists) {
                x.health = 100;
                x.sick = 0;
            }
        Answer(probe, c.kind, c.magnitude, 1);
        int sick = 0, bitten = 0;
        for (int slot = 0; slot < kVillagerSlots; ++slot) {
            const Villager& x = vm.At(slot);
            // The finder is left out because the rats bite her separately, so her health does not
            // follow the plain bite of the rest.
            if (!x.exists || slot == finder) continue;
            sick += x.sick;
            if (x.health < 100) {
                ++bitten;
                EXPECT_EQ(x.health, 100 - c.bite);
                EXPECT_EQ(x.sick, 1);
            }
        }
        // The sick are drawn at random, so the count may differ by 12: for 30 percent anything
        // from 18 to 42 passes.
        EXPECT_NEAR(sick, c.percent, 12);
        // With rats the sick and the bitten must be the same villagers; tainted tools make people
        // sick but take no health.
        EXPECT_EQ(bitten, c.bite ? sick : 0);
    }
}

// The blue vial's draw 0..4 names farming, building, breeding, healing and research.
TEST_F(EncounterDialogTest, TheBlueVialImprovesTheSkillItNames) {
    struct Case {
        int draw;
        const char* word;
        int32_t Villager::*skill;
    };
    const Case cases[] = {{0, "farming", &Villager::farmingSkill},
                          {1, "construction", &Villager::buildingSkill},
                          {2, "breeding", &Villager::breedingSkill},
                          {3, "healing", &Villager::healingSkill},
                          {4, "research", &Villager::researchSkill}};
    const int gains[3] = {50, 75, 100};
    const char* adverbs[3] = {"somewhat", "quite", "utterly"};
    for (const Case& c : cases)
        for (int m = 1; m <= 3; ++m) {
            SCOPED_TRACE(testing::Message() << c.word << " m " << m);
            EncounterProbe probe;
            Fresh();
            // Starts low so that the gains can be told apart: 10 becomes 60, 85, and for the
            // largest vial 110, which is capped at 100.
            vm.At(finder).*c.skill = 10;
            // Picks a seed whose first draw out of 5 is the wanted skill. It has to come after the
            // probe, whose constructor would otherwise use up that draw.
            SeedFirstDraw(5, [&](int r) { return r == c.draw; });
            const std::string outcome = Answer(probe, EncounterKind::BlueVial, m, 1);
            EXPECT_NE(outcome.find(std::string("felt ") + adverbs[m - 1] + " enlightened.\nMira has improved at " +
                                   c.word),
                      std::string::npos)
                << outcome;
            EXPECT_EQ(vm.At(finder).*c.skill, std::min(10 + gains[m - 1], 100));
            int raised = 0;
            // Counts the skills other than the named one that no longer have the value 40 from
            // Fresh; there must be none.
            for (int32_t Villager::*skill : {&Villager::farmingSkill, &Villager::buildingSkill,
                                             &Villager::breedingSkill, &Villager::healingSkill,
                                             &Villager::researchSkill})
                raised += vm.At(finder).*skill != 40 && skill != c.skill;
            EXPECT_EQ(raised, 0);
        }
}

// A baby crate without room holds diapers: nobody comes.
TEST_F(EncounterDialogTest, ABabyCrateWithoutRoomHoldsDiapers) {
    for (int i = 0; i < 6; ++i) Adult();
    EncounterProbe probe;
    // Leaves the first eight villagers, the two from the fixture and the six added here, so the
    // count at the end is known.
    for (int slot = 8; slot < kVillagerSlots; ++slot) vm.At(slot).exists = false;
    // States the condition the case rests on: if the tribe had room, the crate would bring babies
    // and the checks below would be about something else.
    ASSERT_FALSE(vm.HasRoomForBaby());
    const std::string outcome = Answer(probe, EncounterKind::BabyCrate, 3, 1);
    EXPECT_NE(outcome.find("a great many\nbrand new diapers!"), std::string::npos) << outcome;
    EXPECT_EQ(Living(), 8);
}

// Leaving a crate or pouring out a vial changes nothing.
TEST_F(EncounterDialogTest, LeavingAFindChangesNothing) {
    for (int kind = 0; kind < kEncounterKinds; ++kind)
        for (int m = 1; m <= 3; ++m) {
            EncounterProbe probe;
            Fresh();
            // A copy taken after Fresh and before the answer, so the later comparison is with the
            // old values and not with the same object.
            const Villager before = vm.At(finder);
            const std::string outcome = Answer(probe, static_cast<EncounterKind>(kind), m, 2);
            EXPECT_EQ(TitleOf(probe.outcomeText), kind >= 6 ? "Pour it out." : "Leave it alone.");
            EXPECT_NE(outcome.find("\nMira "), std::string::npos);
            EXPECT_EQ(gs.food, 1000);
            EXPECT_EQ(gs.techPoints, 1000u);
            EXPECT_EQ(Living(), 2);
            EXPECT_EQ(vm.At(finder).health, before.health);
            EXPECT_EQ(vm.At(finder).faceRow, before.faceRow);
            EXPECT_EQ(vm.At(finder).farmingSkill, before.farmingSkill);
            EXPECT_EQ(vm.At(other).sick, 0);
        }
}

// Only the first answer counts: a second click on a choice does nothing more.
TEST_F(EncounterDialogTest, TheOutcomeIsAppliedOnce) {
    EncounterProbe probe;
    Fresh();
    Answer(probe, EncounterKind::FoodCrate, 2, 1);
    EXPECT_EQ(gs.food, 2000);
    // The extra clicks are still reported as handled, but neither adds food or changes the
    // recorded choice.
    EXPECT_TRUE(probe.OnMessage(MessageId::ButtonClicked, 2));
    EXPECT_TRUE(probe.OnMessage(MessageId::ButtonClicked, 3));
    EXPECT_EQ(gs.food, 2000);
    EXPECT_EQ(probe.choice, 1);
    // Once answered, the choice buttons are gone from the dialog and the button with id 4 is there
    // to close it.
    EXPECT_EQ(probe.FindChild(2), nullptr);
    EXPECT_EQ(probe.FindChild(4), probe.okButton);
}

// Names hold what the player typed: a name with placeholder characters shows as typed in the
// tainted tools' outcome, which is assembled from five texts.
TEST_F(EncounterDialogTest, ANameWithPlaceholdersShowsAsTyped) {
    // Fresh does not touch names, so this one stays for both probes. If the name were put in
    // before a later replacement pass, its characters would be taken for placeholders.
    Name(finder, "#|~@*");
    EncounterProbe probe;
    Fresh();
    probe.villager = finder;
    std::string outcome = Answer(probe, EncounterKind::TaintedToolsCrate, 1, 1);
    EXPECT_NE(outcome.find("When #|~@* opened the crate, she was\nastonished to discover a few\n"), std::string::npos) << outcome;
    EXPECT_NE(outcome.find("tech points.\nbut But several villagers"), std::string::npos);
    EncounterProbe spiders;
    Fresh();
    outcome = Answer(spiders, EncounterKind::SpiderCrate, 1, 1);
    EXPECT_NE(outcome.find("bite #|~@*\nleaving her"), std::string::npos) << outcome;
}

// The cave and so the ending need the Golden Child: it never finds anything; with nobody
// else alive there is no finder, no choice and no outcome, and the dialog closes itself.
TEST_F(EncounterDialogTest, TheGoldenChildIsNeverTheFinder) {
    const int golden = GoldenChild();
    // The finder is drawn at random, so 100 seeds are tried with two ordinary villagers and the
    // Golden Child alive.
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        kit::RandomGenerator::Seed(seed);
        EncounterProbe probe;
        EXPECT_NE(probe.villager, golden);
    }
    // Leaves the Golden Child as the only living villager, which gives finder -1 and a dialog
    // without choice buttons.
    vm.At(finder).exists = vm.At(other).exists = false;
    EncounterProbe lonely;
    EXPECT_EQ(lonely.villager, -1);
    EXPECT_EQ(lonely.FindChild(2), nullptr);
    // The click is accepted although its button does not exist, and must not resolve anything,
    // since there is no villager for an outcome to use.
    EXPECT_TRUE(lonely.OnMessage(MessageId::ButtonClicked, 2));
    EXPECT_FALSE(lonely.resolved);
    EXPECT_EQ(lonely.DoModal(nullptr, false), 0);
    EXPECT_TRUE(lonely.IsDone());
}

}  // namespace

namespace {

// The tick neither heals nor harms the Golden Child, so bites would wear it down event by
// event until the ending could no longer be reached: it falls sick with the others but
// keeps its health.
TEST_F(EncounterDialogTest, BitesNeverWearDownTheGoldenChild) {
    EncounterProbe probe;
    Fresh();
    // Created after Fresh, which would clear its slot again.
    const int golden = GoldenChild();
    // Exactly the size of the bite below, so a single bite that counted would bring it down to 0.
    vm.At(golden).health = 20;
    probe.SickenVillagers(99, true, 20);
    EXPECT_EQ(vm.At(golden).health, 20);
    // The ordinary villager goes from 100 to 80, which shows that the bites really happened and
    // that the Golden Child was spared.
    EXPECT_EQ(vm.At(other).health, 80);
    EXPECT_EQ(vm.At(other).sick, 1);
}

}  // namespace
