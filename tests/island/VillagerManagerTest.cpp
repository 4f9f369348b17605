// VillagerManagerTest.cpp: the tribe table: creation and twins, a full table, names and
// tastes, the draw order, packing into the saved village and back, hostile saves, settling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "framework/LogFile.h"
#include "island/RegionMap.h"
#include "island/VillagerManager.h"
#include "platform/RandomGenerator.h"
#include "tests/support/TestSupport.h"

namespace {

// These tests work on the table itself and on its saved form in GameState, without a display. Each
// starts with new singletons and an empty tribe, so the first villagers get slots 0, 1, 2 and so
// on, which many expectations rely on.
class VillagerManagerTest : public GameTestBase {
protected:
    // gs and vm refer to singletons that outlive the test object. Destroying them here keeps
    // villagers, finished projects and saved records from reaching the next test.
    ~VillagerManagerTest() override {
        RegionMap::DestroyInstance();
        VillagerManager::DestroyInstance();
        GameState::DestroyInstance();
        LogFile::DestroyInstance();  // the pictures' load lines went to this test's folder
    }
    GameState& gs = *GameState::Instance();
    VillagerManager& vm = *VillagerManager::Instance();

    // Returns the slot, or -1 when the table is full. Age 400 counts as adult, and the family of
    // -1 lets creation choose one.
    int Adult(Gender gender = Gender::Male) { return vm.CreateVillager(-1, SkillType::None, 0, gender, 400); }

    // Copies the records as raw bytes, so a comparison also covers what lies behind a name's
    // terminator, which a comparison of the names as strings would miss.
    std::vector<uint8_t> SavedBytes() const {
        const auto* p = reinterpret_cast<const uint8_t*>(gs.savedVillagers);
        return std::vector<uint8_t>(p, p + sizeof gs.savedVillagers);
    }
};

TEST_F(VillagerManagerTest, NewVillagersAreWithinTheirRanges) {
    // A finished school adds a random bonus to some starting skills, which the bounds below take
    // into account.
    gs.projects[ProjectId::School].done = 1;
    for (int i = 0; i < 200; ++i) {
        // An age of -1 asks for a random one, checked below as 0 to 29. The 200 rounds give the
        // random choices many chances to leave their ranges.
        int slot = vm.CreateVillager(-1, SkillType::Healing, 7, Gender::Random, -1);
        ASSERT_EQ(slot, i);
        const Villager& v = vm.At(slot);
        SCOPED_TRACE(i);
        EXPECT_TRUE(v.exists);
        EXPECT_GE(v.x, 795);
        EXPECT_LE(v.x, 1026);
        EXPECT_GE(v.y, 627);
        EXPECT_LE(v.y, 822);
        EXPECT_GE(v.age, 0);
        EXPECT_LE(v.age, 29);
        EXPECT_EQ(v.processedAge, v.age);
        EXPECT_GE(v.familyId, 1);
        EXPECT_LE(v.familyId, 50);
        EXPECT_GE(v.nameIndex, 1);
        EXPECT_LE(v.nameIndex, 100);
        // Row 19 is open to women but not to ordinary men: on the male sheets it belongs to the
        // Golden Child.
        EXPECT_LE(v.faceRow, v.gender == Gender::Female ? 19 : 18);
        EXPECT_LE(v.bodyRow, v.gender == Gender::Female ? 19 : 18);
        EXPECT_EQ(v.health, 90);
        EXPECT_GT(std::strlen(v.name), 0u);
        EXPECT_EQ(v.steps[0].op, StepOp::Stand);
        EXPECT_EQ(v.steps[0].endTime, 2u);
        // The starting skill, then the school's bonus of 0..6.
        EXPECT_GE(v.healingSkill, 7);
        EXPECT_LE(v.healingSkill, 13);
        // Farming starts at 0 and gets at most the bonus, while breeding gets no bonus at all.
        EXPECT_LE(v.farmingSkill, 6);
        EXPECT_EQ(v.breedingSkill, 0);
        // No word twice among the likes or the dislikes, none in both, never "sleeping".
        for (int a = 0; a < 4; ++a) {
            for (int b = 0; b < 4; ++b) {
                if (v.likes[a] != kNoTaste) {
                    EXPECT_NE(v.likes[a], v.dislikes[b]);
                    if (a != b) {
                        EXPECT_NE(v.likes[a], v.likes[b]);
                    }
                }
                if (v.dislikes[a] != kNoTaste && a != b) {
                    EXPECT_NE(v.dislikes[a], v.dislikes[b]);
                }
            }
            // Word 46 is "sleeping", so the bound rules it out. An empty entry passes too, because
            // kNoTaste is below all words.
            EXPECT_LT(v.likes[a], 46);
            EXPECT_LT(v.dislikes[a], 46);
        }
        // Creation leaves the third entry of both lists empty, so code that reads them must skip
        // gaps and not stop at the first one.
        EXPECT_EQ(v.likes[2], kNoTaste);
        EXPECT_EQ(v.dislikes[2], kNoTaste);
    }
}

// The family number overrides the other arguments: Gender::Random becomes male, and the age of 40
// ends up in processedAge while age itself is 100. All five skills are full although no skill was
// asked for.
TEST_F(VillagerManagerTest, GoldenChild) {
    int slot = vm.CreateVillager(kGoldenChildFamily, SkillType::None, 0, Gender::Random, 40);
    const Villager& v = vm.At(slot);
    EXPECT_EQ(Point(v.x, v.y), Point(216, 320));
    for (SkillType t : {SkillType::Farming, SkillType::Breeding, SkillType::Research, SkillType::Building,
                        SkillType::Healing})
        EXPECT_EQ(*v.Skill(t), 100);
    EXPECT_EQ(v.age, 100);
    EXPECT_EQ(v.processedAge, 40);
    EXPECT_EQ(v.health, 100);
    EXPECT_EQ(v.gender, Gender::Male);
    EXPECT_EQ(v.faceRow, 19);
    EXPECT_EQ(v.bodyRow, 19);
}

TEST_F(VillagerManagerTest, TwinsShareTheirLooksAndTakeTheNextName) {
    struct Case {
        int siblingName;
        int twinName;  // 0: a new random one
    };
    // A twin takes the sibling's name index plus one, up to 98. From 98 on the index is drawn anew
    // within 1 to 100, so the last two names are not reached by counting up.
    const Case cases[] = {{1, 2}, {97, 98}, {98, 0}, {100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.siblingName);
        int sibling = Adult(Gender::Female);
        Villager& s = vm.At(sibling);
        // The values set here are easy to recognise, so a field that was not copied shows at once.
        // Preferred job and selection are set to prove the opposite: they must not pass to the
        // twin.
        s.nameIndex = c.siblingName;
        s.likes[0] = 5;
        s.dislikes[1] = 9;
        s.researchSkill = 44;
        s.preferredJob = SkillType::Research;
        s.selected = true;
        int twin = vm.CreateTwin(sibling);
        ASSERT_GE(twin, 0);
        const Villager& t = vm.At(twin);
        if (c.twinName) {
            EXPECT_EQ(t.nameIndex, c.twinName);
        }
        EXPECT_GE(t.nameIndex, 1);
        EXPECT_LE(t.nameIndex, 100);
        EXPECT_EQ(t.familyId, s.familyId);
        EXPECT_EQ(t.gender, Gender::Female);
        EXPECT_EQ(t.faceRow, s.faceRow);
        EXPECT_EQ(t.likes[0], 5);
        EXPECT_EQ(t.dislikes[1], 9);
        EXPECT_EQ(t.researchSkill, 44);
        EXPECT_EQ(t.preferredJob, SkillType::None);
        EXPECT_EQ(t.age, s.age);
        EXPECT_FALSE(t.selected);
        char name[28];
        // The stored name must belong to the twin's own index; a copy of the sibling's text would
        // fail here.
        vm.MakeName(twin, name, sizeof name);
        EXPECT_STREQ(t.name, name);
    }
    // A sibling slot just below or just above the table creates nobody.
    EXPECT_EQ(vm.CreateTwin(-1), -1);
    EXPECT_EQ(vm.CreateTwin(kVillagerSlots), -1);
}

TEST_F(VillagerManagerTest, AFullTableRefusesNewVillagers) {
    for (int i = 0; i < kVillagerSlots; ++i) ASSERT_EQ(Adult(), i);
    // Health 0 makes a corpse but leaves exists set, and free slots are found by exists.
    for (int i = 0; i < kVillagerSlots; i += 2) vm.At(i).health = 0;  // corpses hold their slots
    EXPECT_EQ(Adult(), -1);
    EXPECT_EQ(vm.CreateVillager(kGoldenChildFamily, SkillType::None, 0, Gender::Random, 40), -1);
    EXPECT_EQ(vm.CreateTwin(1), -1);

    // The filler makes sure that the closing entry is really written: a record left untouched
    // would not read as valid = 0.
    std::memset(gs.savedVillagers, 0x5A, sizeof gs.savedVillagers);
    vm.StoreToGameState();
    for (int i = 0; i < kVillagerSlots; ++i) EXPECT_EQ(gs.savedVillagers[i].valid, 1);
    // The saved array has one entry more than the table, so even a full tribe has room for the
    // closing record.
    EXPECT_EQ(gs.savedVillagers[kVillagerSlots].valid, 0);

    // A freed slot is taken again, with nothing left over from its last occupant.
    Villager& old = vm.At(7);
    // The leftovers are written after the slot is freed, just as they would remain in play. Slot 7
    // is the sole free one, so the next villager has to take it.
    old.exists = false;
    old.held = old.selected = true;
    old.idleUntil = 123456;
    ASSERT_EQ(Adult(), 7);
    EXPECT_FALSE(old.held);
    EXPECT_FALSE(old.selected);
    EXPECT_EQ(old.idleUntil, 0u);
}

TEST_F(VillagerManagerTest, LoadingStopsAtTheClosingEntryOrAfterAFullTable) {
    // Marks every record as valid, including the closing one, so that loading finds no end mark
    // and has to stop at the size of the table.
    for (SavedVillager& s : gs.savedVillagers) {
        s = SavedVillager{};
        s.nameIndex = 3;
        s.familyId = 4;
        s.valid = 1;
    }
    vm.LoadFromGameState();
    EXPECT_TRUE(vm.At(kVillagerSlots - 1).exists);

    // The records behind entry 5 still say valid = 1. Slot 6 must stay empty all the same, which
    // shows that loading ends at the first closing entry and that the previous full tribe is gone.
    gs.savedVillagers[5].valid = 0;
    vm.LoadFromGameState();
    EXPECT_TRUE(vm.At(4).exists);
    EXPECT_FALSE(vm.At(5).exists);
    EXPECT_FALSE(vm.At(6).exists);
}

TEST_F(VillagerManagerTest, NamesFromTheLists) {
    struct Case {
        Gender gender;
        int nameIndex;
        const char* name;
    };
    // Index 0 still has a name although creation starts at 1; 101 and -4 lie outside the list and
    // give an empty text.
    const Case cases[] = {
        {Gender::Female, 1, "Aika"}, {Gender::Female, 100, "Zuna"}, {Gender::Female, 24, "Gzifa"},
        {Gender::Male, 1, "Ahi"},    {Gender::Male, 100, "Yahto"},  {Gender::Male, 38, "Gin"},
        {Gender::Male, 0, "Achak"},  {Gender::Male, 101, ""},       {Gender::Female, -4, ""},
    };
    int slot = Adult();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vm.At(slot).gender = c.gender;
        vm.At(slot).nameIndex = c.nameIndex;
        char name[28];
        vm.MakeName(slot, name, sizeof name);
        EXPECT_STREQ(name, c.name);
    }
    // Room for two letters and the terminator, so "Yahto" is cut to "Ya".
    char small[3];
    vm.At(slot).gender = Gender::Male;
    vm.At(slot).nameIndex = 100;
    vm.MakeName(slot, small, sizeof small);
    EXPECT_STREQ(small, "Ya");
}

TEST_F(VillagerManagerTest, TasteTexts) {
    struct Case {
        std::vector<int32_t> words;
        const char* text;
    };
    // The expected texts begin with a space unless word 0 comes first, so callers have to reckon
    // with it. Empty entries are skipped without leaving a comma, as the case with two gaps shows.
    const Case cases[] = {
        {{}, ""},
        {{0}, "ants"},
        {{1, 5}, " crowds, turnips"},
        {{0, 2}, "ants, resting"},
        {{kNoTaste, 46, kNoTaste, 17}, " sleeping, the ocean"},
        {{45, 44, 43, 42}, " jokes, surprises, lifting, work"},
    };
    int slot = Adult();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Villager& v = vm.At(slot);
        for (int i = 0; i < 4; ++i) {
            v.likes[i] = i < static_cast<int>(c.words.size()) ? c.words[i] : kNoTaste;
            // Filled back to front, so the dislikes hold the same words in reverse and put the
            // gaps in other places.
            v.dislikes[3 - i] = v.likes[i];
        }
        char likes[200], dislikes[200];
        vm.LikesText(slot, likes, sizeof likes);
        EXPECT_STREQ(likes, c.text);
        vm.DislikesText(slot, dislikes, sizeof dislikes);
        // Lengths are compared because reversing moves the missing space of word 0: "ants,
        // resting" and " resting,ants" both have 13 characters.
        EXPECT_EQ(std::strlen(dislikes), std::strlen(c.text));  // the same words, reversed
        for (int32_t w : c.words)
            if (w != kNoTaste) {
                EXPECT_TRUE(vm.Likes(slot, static_cast<TasteWord>(w)));
            }
    }
    // The villager still has the words of the last case, 45 down to 42, in both lists.
    EXPECT_FALSE(vm.Likes(slot, TasteWord::Ants));
    EXPECT_TRUE(vm.Dislikes(slot, TasteWord::Work));
    // " jokes" takes six characters and the terminator. One byte remains, too little for the next
    // word.
    char shortText[8];
    vm.LikesText(slot, shortText, sizeof shortText);
    EXPECT_STREQ(shortText, " jokes");  // words that do not fit are left out whole
}

TEST_F(VillagerManagerTest, SkillsStayWithinTheirRange) {
    int slot = Adult();
    struct Case {
        SkillType type;
        int delta;
        int expected;
    };
    // The cases build on each other in one slot: 0 + 30 = 30, then 30 + 90 is held at 100, then
    // 100 - 500 is held at 0. The last two types name no skill.
    const Case cases[] = {{SkillType::Farming, 30, 30},  {SkillType::Farming, 90, 100},
                          {SkillType::Farming, -500, 0}, {SkillType::Healing, 5, 5},
                          {SkillType::None, 50, 0},      {static_cast<SkillType>(9), 50, 0}};
    for (const Case& c : cases) {
        vm.AddSkill(slot, c.type, c.delta);
        const int32_t* skill = vm.At(slot).Skill(c.type);
        // Skill gives null for a type without a field, so those cases are judged by the sum after
        // the loop, which shows that no other skill took the change.
        if (skill) {
            EXPECT_EQ(*skill, c.expected);
        }
    }
    const Villager& v = vm.At(slot);
    EXPECT_EQ(v.breedingSkill + v.buildingSkill + v.researchSkill, 0);
    vm.AddSkill(-1, SkillType::Farming, 5);  // no slot: nothing happens
}

TEST_F(VillagerManagerTest, RandomVillagersAreLivingAndOfTheRightAge) {
    // An empty tribe gives -1, so callers must check the result before using it as a slot.
    EXPECT_EQ(vm.RandomLivingVillager(false), -1);
    EXPECT_EQ(vm.RandomLivingChild(), -1);
    int adult = Adult();
    int child = vm.CreateVillager(-1, SkillType::None, 0, Gender::Male, 100);
    int corpse = Adult();
    vm.At(corpse).health = 0;
    // Repeated because the choice is random. With one adult and one child alive, the filtered
    // calls have a single right answer.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(vm.RandomLivingVillager(true), adult);
        EXPECT_EQ(vm.RandomLivingChild(), child);
        EXPECT_NE(vm.RandomLivingVillager(false), corpse);
    }
}

TEST_F(VillagerManagerTest, DrawOrderTopDownFreeFirstHeldLast) {
    auto make = [&](int y) {
        int slot = Adult();
        vm.At(slot).y = y;
        return slot;
    };
    // Slots follow the order of these calls. The villager at y = 50 is created last, moves ahead
    // of the one at 700 and then stops behind the corpse at 600, because a corpse does not swap
    // with its successor by height.
    int deep = make(500);
    int freed = make(0);
    int high = make(100);
    int held = make(300);
    int corpse = make(600);
    int low = make(700);
    int living = make(50);
    vm.At(freed).exists = false;
    vm.At(held).held = true;
    vm.At(corpse).health = 0;
    vm.SortDrawOrder();
    // Seven are created and one is freed, so the last six entries hold all who exist; the free
    // slots lie in front.
    std::vector<int> tail(vm.drawOrder + kVillagerSlots - 6, vm.drawOrder + kVillagerSlots);
    // The corpse does not sink below the villager standing higher behind it: that one
    // stays drawn after the corpse.
    EXPECT_EQ(tail, (std::vector<int>{high, deep, corpse, living, low, held}));
    std::vector<int> sorted(vm.drawOrder, vm.drawOrder + kVillagerSlots);
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < kVillagerSlots; ++i) ASSERT_EQ(sorted[i], i);  // still every slot once
}

// The sort stops early and reads copied keys; it must give exactly the order of the plain
// 255 passes, whose rule is not a strict ordering (corpses, held villagers, free slots).
TEST_F(VillagerManagerTest, DrawOrderEqualsTheFull255Passes) {
    // The reference for the comparison. It has to stay a plain exchange of neighbours: std::sort
    // requires a strict ordering, which this rule is not.
    auto plainSort = [&](std::vector<int32_t>& order) {
        for (int pass = kVillagerSlots - 1; pass >= 1; --pass)
            for (int j = 0; j < pass; ++j) {
                const Villager& a = vm.At(order[j]);
                const Villager& b = vm.At(order[j + 1]);
                // Two held neighbours swap at each comparison, and so do two free ones. Their
                // final order therefore depends on the number of passes, and a shortcut in the
                // real sort must reproduce that too.
                if (a.held || !b.exists || (a.y > b.y && !b.held && a.IsAlive())) std::swap(order[j], order[j + 1]);
            }
    };
    // The fixed seed makes a failure repeatable; round and frame in the message lead back to it.
    kit::RandomGenerator::Seed(11);
    for (int round = 0; round < 300; ++round) {
        // Round 1 has nobody and round 2 a full table; the others draw 0 to 256.
        int population = round == 1 ? 0 : round == 2 ? kVillagerSlots : Random(257);
        int rows = 1 + Random(round % 3 == 0 ? 8 : 1200);  // few rows: many equal keys
        for (int slot = 0; slot < kVillagerSlots; ++slot) {
            Villager& v = vm.At(slot);
            // Below the population about one slot in twenty is a gap, above it about one in thirty
            // is taken. Rounds 1 and 2 switch this off to stay completely empty and completely
            // full.
            v.exists = slot < population ? (round == 2 || Random(20) != 0) : (round != 1 && Random(30) == 0);
            v.health = Random(6) == 0 ? 0 : 1 + Random(100);
            v.held = Random(40) == 0;
            v.y = Random(rows);
        }
        // Start from the last order (as the game does) or from a shuffle.
        if (round % 4 == 0)
            for (int i = kVillagerSlots - 1; i > 0; --i) std::swap(vm.drawOrder[i], vm.drawOrder[Random(i + 1)]);
        // Then a few frames as in play: some walk, one is freed or picked up between sorts.
        for (int frame = 0; frame < 4; ++frame) {
            // Copied before SortDrawOrder, which sorts drawOrder in place: both sorts must start
            // from the same order.
            std::vector<int32_t> expected(vm.drawOrder, vm.drawOrder + kVillagerSlots);
            plainSort(expected);
            vm.SortDrawOrder();
            ASSERT_EQ(std::vector<int32_t>(vm.drawOrder, vm.drawOrder + kVillagerSlots), expected)
                << "round " << round << " frame " << frame;
            for (int k = 0; k < 10; ++k) vm.At(Random(kVillagerSlots)).y = Random(rows);
            // A removal after frame 1 and a change of held after frame 2 are met by the next
            // frame's sort, which starts from an order that was settled before.
            Villager& changed = vm.At(Random(kVillagerSlots));
            if (frame == 1) changed.exists = false;
            if (frame == 2) changed.held = !changed.held;
        }
    }
}

TEST_F(VillagerManagerTest, PackUnpackPackKeepsEveryByte) {
    // The lengths 0 to 27 cover the empty name up to the longest one that fits in 28 bytes with
    // its terminator.
    for (int len = 0; len < 28; ++len) {
        int slot = Adult(len % 2 ? Gender::Female : Gender::Male);
        Villager& v = vm.At(slot);
        std::memset(v.name, 'a' + len % 26, sizeof v.name);  // bytes behind the terminator stay
        v.name[std::min(len, 27)] = '\0';
        v.researchSkill = len;
        // The remainders run through the values 0 to 5 and 0 to 14, the ranges that loading
        // accepts.
        v.preferredJob = static_cast<SkillType>(len % 6);
        v.assignedTask = static_cast<AssignedTask>(len % 15);
        v.agingSeconds = 1000u + len;
        // Above 2147483647, so a detour through a signed 32-bit number would show.
        v.lastAgingTime = 4000000000u;
        v.sick = len % 3;
    }
    int twin = vm.CreateTwin(3);
    vm.CreateTwin(twin);
    Villager& mother = vm.At(4);
    mother.gender = Gender::Female;
    mother.nursingSince = mother.processedAge - 10;
    mother.multipleBirth = 3;
    mother.fatherFamilyId = kGoldenChildFamily;
    mother.childSkillType = SkillType::Healing;
    mother.childSkillValue = 17;
    mother.carriedItem = CarriedItem::Baby;
    vm.At(6).health = 0;
    vm.At(7).health = -30;
    vm.At(8).processedAge -= 200;  // still catching up after an absence
    vm.At(9).age = 250;            // made young again by an island event: processedAge stays ahead
    vm.At(9).farmingSkill = 106;   // a full skill with the school's bonus on top
    vm.CreateVillager(kGoldenChildFamily, SkillType::None, 0, Gender::Random, 40);
    // Gaps in the table: the villagers are renumbered from slot 0 in their order.
    vm.At(0).exists = false;
    vm.At(10).exists = false;
    // Collected in table order, so entry i is the name expected in slot i after the gaps have
    // closed.
    std::vector<std::string> namesBefore;
    for (const Villager& v : vm.villagers)
        if (v.exists) namesBefore.push_back(v.name);

    vm.StoreToGameState();
    std::vector<uint8_t> first = SavedBytes();
    vm.LoadFromGameState();
    for (int slot = 0; slot < kVillagerSlots; ++slot) {
        ASSERT_EQ(vm.At(slot).exists, slot < static_cast<int>(namesBefore.size()));
        if (vm.At(slot).exists) {
            EXPECT_EQ(vm.At(slot).name, namesBefore[slot]);
        }
    }
    // The second packing must equal the first byte for byte. A field that loading drops, clamps or
    // changes, although its value was legal, would show here.
    vm.StoreToGameState();
    EXPECT_EQ(SavedBytes(), first);
}

TEST_F(VillagerManagerTest, AHostileRecordLoadsIntoAValidTribe) {
    SavedVillager& s = gs.savedVillagers[0];
    // Each 32-bit field becomes 2139062143. The valid field is nonzero as well, so the record
    // counts as a villager and is loaded.
    std::memset(&s, 0x7F, sizeof s);  // every field far out of range, the name unterminated
    s.age = 5000;
    s.processedAge = -2000000000;
    s.nursingSince = 999999;
    // One word below the allowed range and one above it.
    s.likes[1] = -7;
    s.dislikes[2] = 47;
    gs.savedVillagers[1] = SavedVillager{};
    std::memset(&gs.savedVillagers[1], 0x80, sizeof gs.savedVillagers[1]);  // large negatives
    gs.savedVillagers[1].valid = 1;
    gs.savedVillagers[2].valid = 0;
    // These flags belong to play and not to the record. They are set beforehand to show that
    // loading resets the slot instead of writing over parts of it.
    Villager& stale = vm.At(0);
    stale.selected = stale.held = true;
    stale.idleUntil = 77;

    vm.LoadFromGameState();
    for (int slot = 0; slot < 2; ++slot) {
        SCOPED_TRACE(slot);
        const Villager& v = vm.At(slot);
        ASSERT_TRUE(v.exists);
        EXPECT_FALSE(v.selected);
        EXPECT_FALSE(v.held);
        EXPECT_EQ(v.idleUntil, 0u);
        EXPECT_LT(std::strlen(v.name), sizeof v.name);
        EXPECT_LE(v.health, 100);
        EXPECT_GE(v.age, 0);
        EXPECT_LE(v.processedAge, v.age);
        EXPECT_LE(v.age - v.processedAge, 480);  // the most one absence can add at double speed
        // Nursing cannot have begun later than the age reached so far, so 999999 has to be brought
        // down.
        EXPECT_GE(v.nursingSince, 0);
        EXPECT_LE(v.nursingSince, v.processedAge);
        EXPECT_TRUE(v.gender == Gender::Male || v.gender == Gender::Female);
        EXPECT_TRUE(v.multipleBirth == 0 || v.multipleBirth == 2 || v.multipleBirth == 3);
        EXPECT_TRUE(v.faceRow >= 0 && v.faceRow <= 19 && v.bodyRow >= 0 && v.bodyRow <= 19);
        EXPECT_TRUE(v.nameIndex >= 1 && v.nameIndex <= 100);
        EXPECT_TRUE((v.familyId >= 1 && v.familyId <= 50) || v.familyId == kGoldenChildFamily);
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(v.likes[i] >= kNoTaste && v.likes[i] < kTasteWordCount);
            EXPECT_TRUE(v.dislikes[i] >= kNoTaste && v.dislikes[i] < kTasteWordCount);
        }
        EXPECT_TRUE(static_cast<int>(v.assignedTask) >= 0 && static_cast<int>(v.assignedTask) <= 14);
        EXPECT_TRUE(static_cast<int>(v.preferredJob) >= 0 && static_cast<int>(v.preferredJob) <= 5);
        EXPECT_TRUE(static_cast<int>(v.childSkillType) >= 0 && static_cast<int>(v.childSkillType) <= 5);
        EXPECT_TRUE(v.childSkillValue >= 0 && v.childSkillValue <= 100);
        for (SkillType t : {SkillType::Farming, SkillType::Breeding, SkillType::Research, SkillType::Building,
                            SkillType::Healing}) {
            EXPECT_GE(*v.Skill(t), 0);
            // A full skill of 100 may carry the school's bonus of up to 6, so loading must let 106
            // through.
            EXPECT_LE(*v.Skill(t), 106);
        }
        char text[200];
        // Run for the loaded word indices alone: the text is overwritten by MakeName, and just the
        // name is checked.
        vm.LikesText(slot, text, sizeof text);
        vm.MakeName(slot, text, sizeof text);
        EXPECT_GT(std::strlen(text), 0u);
    }
    EXPECT_FALSE(vm.At(2).exists);
}

TEST_F(VillagerManagerTest, SettlingPushesChildrenOutOfWaterAndEveryoneOutOfObstacles) {
    RegionMap& map = *RegionMap::Instance();
    map.FillSpot(Rect(300, 300, 600, 600), MapSpot::Water);
    map.FillSpot(Rect(1000, 1300, 1200, 1500), MapSpot::GiantRock);
    // Everyone gets a fresh decision, whose first walks are skipped ahead; whatever that
    // decision was, nobody may end inside an obstacle and no child but the Golden Child
    // in the water.
    struct Case {
        const char* what;
        int age;
        int familyId;
        Point feet;
        bool waterAllowed;
    };
    const Case cases[] = {
        {"child in water", 100, 5, {400, 400}, false},
        {"adult in water", 400, 5, {400, 400}, true},
        {"Golden Child in water", 100, kGoldenChildFamily, {400, 400}, true},
        {"adult in a rock", 400, 5, {1100, 1400}, true},
        {"child on open ground", 100, 5, {700, 700}, false},
    };
    std::vector<int> slots;
    for (const Case& c : cases) {
        int slot = vm.CreateVillager(c.familyId, SkillType::None, 0, Gender::Male, c.age);
        Villager& v = vm.At(slot);
        v.age = c.age;
        // The table gives the feet, which lie at (x + 20, y + 65), so the position is worked back
        // from them.
        v.x = c.feet.x - 20;
        v.y = c.feet.y - 65;
        slots.push_back(slot);
    }
    int corpse = Adult();
    vm.At(corpse).health = 0;
    vm.SettleAll();
    for (size_t i = 0; i < slots.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const Villager& v = vm.At(slots[i]);
        int32_t code = static_cast<int32_t>(map.SpotAt(v.x + 20, v.y + 65));
        // Codes 1 to 14 are the obstacles. Water lies outside that range and is checked
        // separately, since adults and the Golden Child may stay in it.
        EXPECT_FALSE(code >= 1 && code <= 14) << code;
        if (!c.waterAllowed) {
            EXPECT_NE(code, static_cast<int32_t>(MapSpot::Water));
        }
    }
    // A corpse makes no decision, so its push shows alone: diagonally toward (795, 1122),
    // two pixels per axis a push, until it lies on open ground.
    const Point rock(1100, 1400);
    int buried = Adult();
    vm.At(buried).health = 0;
    vm.At(buried).x = rock.x - 20;
    vm.At(buried).y = rock.y - 65;
    vm.SettleAll();
    // Back from the position to the feet, which decide what the villager stands on.
    Point feet(vm.At(buried).x + 20, vm.At(buried).y + 65);
    EXPECT_NE(feet, rock);
    EXPECT_TRUE(map.SpotAt(feet.x, feet.y) == MapSpot::Ground);
    // Each push moves both axes by the same amount, and neither has reached its goal when the rock
    // ends, so the distances are equal. From (1080, 1335) the way to (795, 1122) leads up and to
    // the left.
    EXPECT_EQ(std::abs(feet.x - rock.x), std::abs(feet.y - rock.y));
    EXPECT_LT(std::abs(feet.x - 20 - 795), std::abs(rock.x - 20 - 795));
    // The first corpse went through both calls and still has no step to carry out.
    EXPECT_EQ(vm.At(corpse).steps[0].op, StepOp::Idle);
}

}  // namespace
