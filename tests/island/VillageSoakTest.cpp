// VillageSoakTest.cpp: a seeded village lives through sixty days of the game clock, in
// bursts of two-second ticks with every frame between them and in long absences caught
// up at once, at every game speed and stopped, while the player now and then gives jobs
// and the village advances. After every tick the tribe and the stores must be sound and
// the village record must come back unchanged through a save and a load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include "island/TribeSimulation.h"
#include "tests/island/TribeScene.h"

namespace {

constexpr int64_t kDay = 86400;

class VillageSoakTest : public TribeScene {
protected:
    ~VillageSoakTest() override { TribeSimulation::DestroyInstance(); }

    void SetUp() override {
        gs.villagerManager = &vm;
        gs.difficulty = static_cast<int32_t>(Difficulty::Normal);
        gs.gameSpeed = static_cast<int32_t>(GameSpeed::Normal);
        Found();
        gs.slotUsed[0] = 1;
        gs.currentSlot = 1;
        gs.currentScreen = static_cast<int32_t>(ScreenId::MainGame);
        map.Rebuild();
    }

    // A new village that can feed itself: farming known, skilled founders, so that it
    // works, grows, falls sick and heals.
    void Found() {
        gs.NewGame();
        gs.statistics.gameStartTime = 1;
        gs.lastTickTime = static_cast<int32_t>(Now());
        gs.food = 3000;
        gs.technologyLevels[Technology::Farming].level = 2;
        for (Villager& v : vm.villagers) {
            if (!v.IsAlive() || v.IsChild()) continue;
            v.farmingSkill = 40 + Random(50);
            v.breedingSkill = 30 + Random(60);
            v.researchSkill = 20 + Random(60);
            v.buildingSkill = 30 + Random(60);
            v.healingSkill = Random(80);
        }
    }

    // What the player and the village's progress do now and then.
    void Meddle(std::mt19937& rng) {
        auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
        switch (pick(6)) {
            case 0: {
                int slot = vm.RandomLivingVillager(true);
                if (slot >= 0)
                    vm.At(slot).assignedTask = static_cast<AssignedTask>(pick(kAssignedTaskLast + 1));
                break;
            }
            case 1: {
                TechnologyLevel& t = gs.technologyLevels[pick(kTechnologyCount)];
                t.level = std::min(3, t.level + 1);
                break;
            }
            case 2: {
                static constexpr ProjectId kProjects[] = {
                    ProjectId::Cemetery, ProjectId::Beach,  ProjectId::Well,     ProjectId::Garden,
                    ProjectId::Idol,     ProjectId::Temple, ProjectId::MagicFish};
                gs.projects[kProjects[pick(7)]].done = 1;
                break;
            }
            case 3: {
                static constexpr int32_t kSpeeds[] = {3, 6, 10, 6 + kGameSpeedStopped};
                const int32_t speed = kSpeeds[pick(4)];
                TribeSimulation::Instance()->OnSpeedChanged(gs.gameSpeed, speed);
                gs.gameSpeed = speed;
                break;
            }
            case 4: {
                int slot = vm.RandomLivingVillager(false);
                if (slot >= 0) vm.At(slot).sick = 1;
                break;
            }
            default:
                gs.food += 500;
                break;
        }
    }

    void CheckTribe(const std::string& when) {
        SCOPED_TRACE(when);
        int living = 0;
        bool inOrder[kVillagerSlots] = {};
        for (int i = 0; i < kVillagerSlots; ++i) {
            const int slot = vm.drawOrder[i];
            ASSERT_TRUE(VillagerManager::IsSlot(slot));
            ASSERT_FALSE(inOrder[slot]) << "slot " << slot << " twice in the draw order";
            inOrder[slot] = true;
        }
        for (int slot = 0; slot < kVillagerSlots; ++slot) {
            const Villager& v = vm.At(slot);
            if (!v.exists) continue;
            SCOPED_TRACE("slot " + std::to_string(slot));
            living += v.IsAlive();
            ASSERT_GE(v.health, 0);
            ASSERT_LE(v.health, 100);
            ASSERT_TRUE(v.gender == Gender::Male || v.gender == Gender::Female);
            ASSERT_TRUE((v.nameIndex >= 1 && v.nameIndex <= 100));
            ASSERT_TRUE((v.familyId >= 1 && v.familyId <= 50) || v.familyId == kGoldenChildFamily);
            ASSERT_TRUE(v.faceRow >= 0 && v.faceRow <= 19 && v.bodyRow >= 0 && v.bodyRow <= 19);
            ASSERT_TRUE(v.multipleBirth == 0 || v.multipleBirth == 2 || v.multipleBirth == 3);
            ASSERT_TRUE(v.nursingSince >= 0 && v.nursingSince <= v.processedAge);
            ASSERT_NE(std::memchr(v.name, '\0', sizeof v.name), nullptr);
            ASSERT_NE(std::memchr(v.statusText, '\0', sizeof v.statusText), nullptr);
            const int carried = static_cast<int>(v.carriedItem);
            ASSERT_TRUE((carried >= 0 && carried <= 14) || v.carriedItem == CarriedItem::None) << carried;
            for (SkillType t : {SkillType::Farming, SkillType::Breeding, SkillType::Research,
                                SkillType::Building, SkillType::Healing}) {
                ASSERT_GE(*v.Skill(t), 0);
                ASSERT_LE(*v.Skill(t), 100);
            }
            for (int i = 0; i < 4; ++i) {
                ASSERT_TRUE(v.likes[i] >= kNoTaste && v.likes[i] < kTasteWordCount);
                ASSERT_TRUE(v.dislikes[i] >= kNoTaste && v.dislikes[i] < kTasteWordCount);
            }
            for (const VillagerStep& step : v.steps) {
                ASSERT_TRUE(step.op >= StepOp::Idle && step.op <= StepOp::QueueHint);
                if (step.op == StepOp::Bury) {
                    ASSERT_TRUE(VillagerManager::IsSlot(step.param));
                }
            }
            // Caught up: the tick lives every unit it adds.
            if (v.IsAlive()) {
                ASSERT_EQ(v.processedAge, v.age);
            }
        }
        ASSERT_LE(living, kVillagerSlots);
        ASSERT_LT(gs.Population(), 100);  // births stop at 90, a last pair of triplets aside
        ASSERT_TRUE(gs.selectedVillager == -1 || VillagerManager::IsSlot(gs.selectedVillager));
        ASSERT_GE(gs.food, 0);
        ASSERT_GE(gs.berries, 0);
        ASSERT_GE(gs.crops, 0);
        if (gs.Population() > 0) {
            ASSERT_LE(gs.crops, 800);  // a lost tribe's tick ends before the spoiling
        }
        ASSERT_GE(static_cast<int32_t>(gs.techPoints), 0);
        ASSERT_TRUE(gs.gameSpeed == 3 || gs.gameSpeed == 6 || gs.gameSpeed == 10 ||
                    gs.gameSpeed == 6 + kGameSpeedStopped);
        for (const QueuedMessage& m : gs.messageQueue) ASSERT_TRUE(m.textId >= 0 && m.textId < 500);
    }

    // The record goes to its file and comes back byte for byte; unpacked into the tribe and
    // packed again it is still the same. The tribe is put back as it was, so that the
    // village lives on undisturbed.
    void CheckRoundTrip() {
        vm.StoreToGameState();
        auto before = std::make_unique<PlayerVillage>(gs.Village());
        ASSERT_TRUE(gs.Save(1));
        auto read = std::make_unique<PlayerVillage>();
        ASSERT_TRUE(gs.ReadSave(read.get(), sizeof(PlayerVillage), 1));
        ASSERT_EQ(std::memcmp(read.get(), before.get(), sizeof(PlayerVillage)), 0);

        gs.Village() = *read;
        gs.RepairLoadedVillage();
        ASSERT_EQ(std::memcmp(&gs.Village(), before.get(), sizeof(PlayerVillage)), 0) << "repair changed it";
        auto tribe = std::make_unique<Tribe>();
        std::copy(std::begin(vm.villagers), std::end(vm.villagers), tribe->villagers);
        vm.LoadFromGameState();
        vm.StoreToGameState();
        std::copy(std::begin(tribe->villagers), std::end(tribe->villagers), vm.villagers);
        ASSERT_EQ(std::memcmp(&gs.Village(), before.get(), sizeof(PlayerVillage)), 0)
            << "unpacking changed it";
    }

    void AfterTick(const std::string& when) {
        CheckTribe(when);
        if (!HasFatalFailure()) CheckRoundTrip();
    }

    struct Tribe {
        Villager villagers[kVillagerSlots];
    };

    TribeSimulation& sim = *TribeSimulation::Instance();
};

TEST_F(VillageSoakTest, SixtyDaysOfBurstsAndAbsencesKeepTheVillageSound) {
    std::mt19937 rng(20240611);
    auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
    const uint32_t start = Now();
    int ticks = 0;
    int absences = 0;
    int maxPopulation = 0;
    int births = 0;
    int cured = 0;
    int lost = 0;
    while (Now() - start < 60 * kDay) {
        const int kind = pick(10);
        if (kind < 5) {
            // The village view: ticks every two seconds, every frame drawn between them.
            for (int t = 0; t < 15; ++t) {
                if (gs.gameSpeed < kGameSpeedStopped)
                    RunFrames(60);
                else
                    time.clock.Advance(2);
                sim.Tick();
                ++ticks;
                AfterTick("burst tick " + std::to_string(ticks));
                if (HasFatalFailure()) return;
            }
        } else {
            // Away: from ten minutes to three days, caught up by one tick. Either the game
            // was closed (saved, loaded again and settled) or the village view was left for
            // a while (its heartbeat runs out and it settles the tribe).
            static constexpr int64_t kAway[] = {600, 3600, 6 * 3600, 10 * 3600, kDay, kDay + 1, 3 * kDay};
            const bool closed = pick(2) == 0;
            if (closed) {
                ASSERT_TRUE(gs.Save(1));
            }
            time.clock.Advance(kAway[pick(7)] + pick(600));
            if (closed) {
                ASSERT_TRUE(gs.Load(1));
            }
            sim.Tick();
            ++ticks;
            ++absences;
            AfterTick("absence tick " + std::to_string(ticks));
            if (HasFatalFailure()) return;
            if (!closed) vm.SettleAll();
        }
        if (pick(3) == 0) Meddle(rng);
        maxPopulation = std::max(maxPopulation, gs.Population());
        if (gs.Population() == 0) {
            // A lost tribe starts over, as the player would.
            births += gs.statistics.babiesMade;
            cured += gs.statistics.peopleCured;
            Found();
            ++lost;
        }
    }
    births += gs.statistics.babiesMade;
    cured += gs.statistics.peopleCured;
    EXPECT_GT(absences, 20);
    EXPECT_GT(ticks, 300);
    EXPECT_GT(births, 0);
    EXPECT_GT(maxPopulation, 6);
    EXPECT_GT(cured, 0);
    RecordProperty("ticks", ticks);
    RecordProperty("births", births);
    RecordProperty("lostTribes", lost);
}

}  // namespace
