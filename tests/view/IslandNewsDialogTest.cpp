// IslandNewsDialogTest.cpp: every kind of news with its effect and text, the magnitude rule,
// the kinds the village does not allow, the mended heat wave, and OK.
#include "view/IslandNewsDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "framework/Button.h"
#include "framework/ButtonImpl.h"
#include "tests/view/EventScene.h"

namespace {

// Drives the news dialog through a probe that exposes its text, frame and button, and compares the
// village's stores, projects and villagers before and after a piece of news. Building a probe
// already draws and applies one random piece of news, so a test either studies that draw under a
// known seed or puts the village back and calls ApplyNewsEvent with a kind of its own. The fixture
// starts with one adult and one child and equal stores. Loops that clear the slots from 2 upward
// count on those two holding slots 0 and 1.
class IslandNewsDialogTest : public EventScene {
protected:
    IslandNewsDialogTest() {
        adult = Adult();
        child = Child();
        Store(1000);
    }
    // Sets the four stores to one amount and zeroes the statistics, so a later check on points
    // earned or food gathered sees one event's gain and nothing carried over.
    void Store(int amount) {
        gs.food = gs.berries = gs.crops = amount;
        gs.techPoints = static_cast<uint32_t>(amount);
        gs.statistics = {};
    }
    int Living() {
        int count = 0;
        for (const Villager& v : vm.villagers) count += v.IsAlive();
        return count;
    }
    int adult = -1, child = -1;
};

// One row of the effect table. The check runs after the news and reads the fixture through
// references captured by its lambda, so it sees the village as the news left it.
struct NewsCase {
    NewsEventKind kind;
    int magnitude;
    int store;  // food, berries, crops and tech points before
    TextId title;
    // Compared with whatever follows the text's last line break; null skips the comparison for
    // news that reports no amount.
    const char* resultLine;  // the text's last line, or null
    std::function<void()> check;
};

TEST_F(IslandNewsDialogTest, EveryKindHasItsEffectAndText) {
    using K = NewsEventKind;
    gs.projects[ProjectId::Beach].done = 1;
    gs.projects[ProjectId::Beach].progress = 50;
    // Several effects grow by a fixed step per magnitude: a monkey of 2 takes 2 * 900 = 1800 from
    // 5000 and leaves 3200. Rows whose loss exceeds the store expect 0; at magnitude 10 the text
    // still names the full 9000 though only 5000 were there.
    const NewsCase cases[] = {
        {K::BadLittleMonkey, 2, 5000, 314, "Your villagers lose 1800 tech points.",
         [&] { EXPECT_EQ(gs.techPoints, 3200u); }},
        {K::BadLittleMonkey, 10, 5000, 314, "Your villagers lose 9000 tech points.",
         [&] { EXPECT_EQ(gs.techPoints, 0u); }},
        {K::MightyStorm, 3, 5000, 325, nullptr, [&] { EXPECT_EQ(gs.food, 0); }},
        {K::PlagueOfParrots, 4, 1000, 323, nullptr, [&] { EXPECT_EQ(gs.berries, 200); }},
        {K::PlagueOfParrots, 10, 1000, 323, nullptr, [&] { EXPECT_EQ(gs.berries, 0); }},
        {K::PlagueOfLocusts, 1, 1000, 318, nullptr, [&] { EXPECT_EQ(gs.crops, 0); }},
        {K::MeaslesEpidemic, 1, 1000, 326, nullptr,
         [&] {
             // The child alone falls ill; the adult, also healthy before, must stay so.
             EXPECT_EQ(vm.At(child).sick, 1);
             EXPECT_EQ(vm.At(adult).sick, 0);
         }},
        {K::SouthWind, 5, 1000, 328, nullptr,
         [&] {
             // 80 for each step of magnitude: 5 * 80 = 400 gone from each store of 1000.
             EXPECT_EQ(gs.berries, 600);
             EXPECT_EQ(gs.crops, 600);
             EXPECT_EQ(gs.food, 600);
         }},
        {K::SouthWind, 10, 500, 328, nullptr,
         [&] {
             // The loss of 10 * 80 = 800 is more than the 500 in store, so the stores stop at 0.
             EXPECT_EQ(gs.berries, 0);
             EXPECT_EQ(gs.food, 0);
         }},
        {K::IslandDayCelebration, 1, 1000, 330, nullptr,
         [&] {
             EXPECT_EQ(gs.food, 980);  // ten for each of the two
             EXPECT_STREQ(vm.At(adult).statusText, "Celebrating");
         }},
        {K::BlessingsDayCelebration, 1, 10, 331, nullptr,
         [&] {
             // The feast costs the two villagers 20, but 10 are in store: the food ends at 0, not
             // at -10.
             EXPECT_EQ(gs.food, 0);
             EXPECT_STREQ(vm.At(child).statusText, "Celebrating");
         }},
        {K::BigWave, 1, 1000, 324, nullptr,
         [&] {
             EXPECT_FALSE(gs.projects[ProjectId::Beach].done);
             EXPECT_EQ(gs.projects[ProjectId::Beach].progress, 0);
         }},
        {K::GoodLittleMonkey, 3, 1000, 322, "Your villagers gain 2700 tech points.",
         [&] {
             // The gain must reach both the balance and the statistics, which Store zeroed just
             // before.
             EXPECT_EQ(gs.techPoints, 3700u);
             EXPECT_EQ(gs.statistics.pointsEarned, 2700);
         }},
        {K::GreedyLittleMonkey, 7, 1000, 321, "Your villagers gain 1400 food.",
         [&] {
             EXPECT_EQ(gs.food, 2400);
             EXPECT_EQ(gs.statistics.foodGathered, 1400);
         }},
        {K::BarrelOfBabies, 4, 1000, 315, nullptr, [&] { EXPECT_EQ(Living(), 3); }},
        {K::BarrelOfBabies, 5, 1000, 315, nullptr, [&] { EXPECT_EQ(Living(), 4); }},
        {K::BarrelOfBabies, 8, 1000, 315, nullptr, [&] { EXPECT_EQ(Living(), 5); }},
        {K::NorthWind, 2, 1000, 327, nullptr,
         [&] {
             EXPECT_EQ(gs.berries, 1200);
             EXPECT_EQ(gs.crops, 1200);
         }},
        {K::HelpfulHoneybees, 3, 1000, 319, nullptr, [&] { EXPECT_EQ(gs.berries, 1900); }},
    };
    for (const NewsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " m " << c.magnitude);
        NewsProbe probe(1);  // its own news first; then the scene is made afresh
        // Earlier rows or the probe's own news may have brought toddlers; they would upset the
        // head counts and the ten food per villager.
        for (int slot = 2; slot < kVillagerSlots; ++slot) vm.At(slot).exists = false;
        for (int slot : {adult, child}) {
            vm.At(slot).sick = 0;
            vm.ClearSteps(slot);
            vm.At(slot).statusText[0] = '\0';
        }
        // The big wave undoes the beach, so it is finished again for every row.
        gs.projects[ProjectId::Beach].done = 1;
        gs.projects[ProjectId::Beach].progress = 50;
        Store(c.store);
        probe.ApplyNewsEvent(c.kind, c.magnitude);
        const std::string text = probe.newsText;
        EXPECT_EQ(TitleOf(probe.newsText), TitleOf(Text(c.title).c_str()));
        // A placeholder character left in the text means a piece was not filled in.
        EXPECT_EQ(text.find_first_of("*^&+=|~@#"), std::string::npos) << text;
        if (c.resultLine) {
            EXPECT_EQ(text.substr(text.rfind('\n') + 1), c.resultLine);
        }
        c.check();
    }
}

TEST_F(IslandNewsDialogTest, TheBarrelsWordsFollowItsSize) {
    const std::pair<int, const char*> sizes[] = {{1, "a toddler inside,"},
                                                 {4, "a toddler inside,"},
                                                 {5, "a pair of toddlers inside,"},
                                                 {7, "a pair of toddlers inside,"},
                                                 {8, "a trio of toddlers inside,"},
                                                 {10, "a trio of toddlers inside,"}};
    for (const auto& [m, words] : sizes) {
        NewsProbe probe(1);
        probe.ApplyNewsEvent(NewsEventKind::BarrelOfBabies, m);
        EXPECT_NE(std::string(probe.newsText).find(std::string("found ") + words), std::string::npos) << m;
        // The age limit of 100 picks out the toddlers: the fixture's child is 150 and its adult
        // 400. Toddlers of earlier rounds stay and are checked again.
        for (const Villager& v : vm.villagers)
            if (v.exists && v.age < 100) {
                EXPECT_GE(v.age, 70);
                EXPECT_LT(v.age, 90);
                EXPECT_EQ(v.familyId, 1);
            }
    }
}

// The magnitude that reaches the news: below 0 a random 1..10, 0 counts as 1, above 10 is 10.
// The kinds whose effect grows with it show which magnitude they were given; over many
// draws, each given value shows exactly the magnitudes of its row.
TEST_F(IslandNewsDialogTest, TheMagnitudeIsBroughtIntoRange) {
    // Works back from the change in a store to the magnitude, for example 94600 tech points give
    // 5400 / 900 = 6. It needs stores of 100000 before the news, large enough that no loss is cut
    // off at 0. Kinds that don't reveal their magnitude give 0.
    auto implied = [&](NewsEventKind kind) -> int {
        switch (kind) {
            case NewsEventKind::BadLittleMonkey: return static_cast<int>(100000u - gs.techPoints) / 900;
            case NewsEventKind::PlagueOfParrots: return (100000 - gs.berries) / 200;
            case NewsEventKind::SouthWind: return (100000 - gs.berries) / 80;
            case NewsEventKind::GoodLittleMonkey: return static_cast<int>(gs.techPoints - 100000u) / 900;
            case NewsEventKind::GreedyLittleMonkey: return (gs.food - 100000) / 200;
            case NewsEventKind::NorthWind: return (gs.berries - 100000) / 100;
            case NewsEventKind::HelpfulHoneybees: return (gs.berries - 100000) / 300;
            default: return 0;
        }
    };
    const struct {
        int given;
        std::set<int> shown;
    } cases[] = {
        {-7, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {-1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {0, {1}},
        {1, {1}},
        {6, {6}},
        {10, {10}},
        {11, {10}},
        {500, {10}},
    };
    // Indexed by the value of NewsEventKind, so the order must match the enum; a new kind needs
    // its title at the same position.
    const TextId titles[] = {314, 325, 323, 318, 326, 328, 329, 330, 331, 324, 322, 321, 315, 327, 319};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        std::set<int> shown;
        int checked = 0;
        // Seeding before each probe makes its draws of kind and magnitude repeatable.
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            kit::RandomGenerator::Seed(seed);
            Store(100000);
            NewsProbe probe(c.given);
            // Stays in force if no title matches; implied gives 0 for it, so such a draw is
            // skipped.
            NewsEventKind kind = NewsEventKind::MightyStorm;
            for (int k = 0; k < kNewsEventKinds; ++k)
                if (TitleOf(probe.newsText) == TitleOf(Text(titles[k]).c_str())) kind = static_cast<NewsEventKind>(k);
            const int m = implied(kind);
            if (m == 0) continue;  // a kind that does not show its magnitude
            shown.insert(m);
            ++checked;
        }
        // Equal sets catch both a magnitude that should not appear and one that never does.
        EXPECT_EQ(shown, c.shown);
        // Guards against a verdict that rests on too few draws.
        EXPECT_GT(checked, 60);
    }
}

TEST_F(IslandNewsDialogTest, KindsTheVillageDoesNotAllowNeverCome) {
    auto seenKinds = [&] {
        std::set<std::string> titles;
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            kit::RandomGenerator::Seed(seed);
            // Also keeps room for the barrel, which is not drawn once the huts are full.
            for (int slot = 2; slot < kVillagerSlots; ++slot) vm.At(slot).exists = false;  // no babies kept
            NewsProbe probe(1);
            titles.insert(TitleOf(probe.newsText));
        }
        return titles;
    };
    const std::string locusts = TitleOf(Text(318).c_str()), measles = TitleOf(Text(326).c_str());
    const std::string bigWave = TitleOf(Text(324).c_str()), barrel = TitleOf(Text(315).c_str());

    gs.technologyLevels[Technology::Farming].level = 2;
    gs.projects[ProjectId::Beach].done = 1;
    // The first big wave undoes the beach and so rules out another, but one appearance is enough
    // for the set.
    std::set<std::string> all = seenKinds();
    EXPECT_EQ(all.size(), 15u);

    // Farming 1, no child, the beach not yet clean, and no hut for one more baby.
    gs.technologyLevels[Technology::Farming].level = 1;
    gs.projects[ProjectId::Beach].done = 0;
    vm.At(child).exists = false;
    for (int i = 0; i < 7; ++i) Adult();
    ASSERT_FALSE(vm.HasRoomForBaby());
    std::set<std::string> allowed;
    // seenKinds can't be used here: it empties the slots from 2 upward and would remove the adults
    // that fill the huts.
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        kit::RandomGenerator::Seed(seed);
        NewsProbe probe(1);
        allowed.insert(TitleOf(probe.newsText));
        gs.projects[ProjectId::Beach].done = 0;
    }
    // The 15 kinds less the four ruled out.
    EXPECT_EQ(allowed.size(), 11u);
    for (const std::string& title : {locusts, measles, bigWave, barrel}) EXPECT_EQ(allowed.count(title), 0u) << title;
}

// Nobody can work: every living villager drops the work in hand for the water or a rest;
// corpses and free slots are left alone.
TEST_F(IslandNewsDialogTest, TheHeatWaveSendsEveryLivingVillagerOffAtOnce) {
    const int corpse = Adult();
    vm.At(corpse).health = 0;
    const int sick = Adult();
    vm.At(sick).sick = 1;
    for (int slot : {adult, child, sick, corpse}) {
        vm.PushStep(slot, StepOp::Stand, 0, 0, 600, 0, 0);
        vm.BeginStep(slot);
    }
    // A copy, not a reference, so that it keeps the steps and status from before the heat wave.
    const Villager corpseBefore = vm.At(corpse);
    NewsProbe probe(1);
    probe.ApplyNewsEvent(NewsEventKind::HeatWave, 1);
    EXPECT_EQ(TitleOf(probe.newsText), "The Heat Wave");
    const std::string relaxing = Text(418);
    for (int slot : {adult, child, sick}) {
        SCOPED_TRACE(slot);
        const Villager& v = vm.At(slot);
        EXPECT_TRUE(std::string(v.statusText) == "Going swimming" || v.statusText == relaxing) << v.statusText;
        EXPECT_EQ(v.steps[0].op, StepOp::WalkTo);
        // The new plan may hold a Stand step of its own; the old one is recognised by its end
        // time.
        for (const VillagerStep& step : v.steps)
            if (step.op == StepOp::Stand) {
                EXPECT_NE(step.endTime, corpseBefore.steps[0].endTime);
            }
    }
    const Villager& after = vm.At(corpse);
    EXPECT_EQ(after.steps[0].op, StepOp::Stand);
    EXPECT_STREQ(after.statusText, corpseBefore.statusText);
    for (int slot = 4; slot < kVillagerSlots; ++slot) {
        EXPECT_EQ(vm.At(slot).steps[0].op, StepOp::Idle);
        EXPECT_EQ(vm.At(slot).statusText[0], '\0');
    }
}

// The frame is 464 asked, whole tiles made; the text sits in the middle of the room it
// asked for, OK 20 pixels above the bottom; OK closes the dialog with a ping.
TEST_F(IslandNewsDialogTest, TheDialogIsLaidOutAndClosedByOk) {
    NewsProbe probe(3);
    const Rect r = probe.rect;
    const int h = 32;
    // Text height plus 80 for the button's share and 35 of margin: a text 185 high asks for 300.
    // In a frame of 320 the spare 20 is halved, and the text starts 10 below the top.
    const int asked = Font()->GetTextHeight(probe.newsText) + h * 5 / 2 + 35;
    // 464 is not a multiple of 32; the next whole tile gives 15 * 32 = 480, which centred on a
    // screen 800 wide starts at 160.
    EXPECT_EQ(r.GetWidth(), 480);
    EXPECT_EQ(r.GetHeight() % 32, 0);
    EXPECT_GE(r.GetHeight(), asked);
    EXPECT_EQ(r.left, 160);
    EXPECT_EQ(probe.textTop, r.top + (r.GetHeight() - asked) / 2);
    // Relative to the dialog, not the screen: half the frame's 480 less half the button's 127.
    const Rect ok = probe.okButton->GetImpl()->rect;
    EXPECT_EQ(ok.left, 240 - 127 / 2);
    EXPECT_EQ(ok.top, r.GetHeight() - h - 20);
    EXPECT_EQ(probe.FindChild(4), probe.okButton);

    // Another button's id, or another message with the right id, must be left unhandled.
    EXPECT_FALSE(probe.OnMessage(MessageId::ButtonClicked, 2));
    EXPECT_FALSE(probe.OnMessage(MessageId::ButtonClicked + 1, 4));
    // Presses OK from inside the modal loop, where the test itself has no control. Should the
    // click fail, frame 100 ends the loop, so the test fails instead of hanging.
    class Driven : public NewsProbe {
    public:
        Driven() : NewsProbe(2) {}
        void OnUpdate() override {
            ++frames;
            if (frames == 12) OnMessage(MessageId::ButtonClicked, 4);
            if (frames == 100) done = true;
            NewsProbe::OnUpdate();
        }
        int frames = 0;
    };
    Driven shown;
    EXPECT_EQ(shown.DoModal(nullptr, false), 0);
    // Well below 100, which proves that the click closed the dialog and not the emergency stop.
    EXPECT_LT(shown.frames, 30);
}

}  // namespace
