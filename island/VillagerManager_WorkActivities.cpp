// VillagerManager_WorkActivities.cpp: the activities that practise a skill or produce a
// work result, and the head-shaking refusal. Every starter follows one shape: a taste that
// may refuse the work, the status text, then the script: the place, the work poses and
// sounds, a practice step, the carrying, and the work result behind the practice step, so
// that a failed attempt produces nothing.
#include <initializer_list>

#include "core/GameState.h"
#include "framework/ApplicationBase.h"
#include "island/ScriptBuilder.h"
#include "island/VillagerManager.h"

namespace {

// Status texts of the text table.
constexpr TextId kStatusFishing = 403;
constexpr TextId kStatusEating = 405;
constexpr TextId kStatusWateringField = 406;
constexpr TextId kStatusClearingBlockage = 407;
constexpr TextId kStatusDigging = 414;
constexpr TextId kStatusFixingHuts = 415;
constexpr TextId kStatusFoundingSchool = 416;

constexpr TextId kHintTryingToLearn = 6;
constexpr TextId kHintAttemptingResearch = 9;
constexpr TextId kHintHutInGoodRepair = 59;

constexpr const char* kDirtyWell = "Frustrated by the dirty well";

// Sound effects.
constexpr int kBeaker = 2;
constexpr int kBush = 12;
constexpr int kChisel = 14;
constexpr int kDrop = 19;
constexpr int kDirt = 20;
constexpr int kHammer = 24;
constexpr int kSplash = 59;
constexpr int kStone = 61;
constexpr int kThump = 73;

// Stand poses.
constexpr int kWorkPose = 1;
constexpr int kStandPose = 5;

// What a villager does when a taste makes it refuse the work.
enum class Refusal { ClearOnly, RunAway };

// Asked while a script is being written, so an activity settles on its clean-well or dirty-well
// course before the villager sets out. A change in the project during the walk does not alter
// steps already added.
bool WellDone() { return GameState::Instance()->projects[ProjectId::Well].done != 0; }

// Guards the tables below, which are indexed with hut - 9: 9 gives row 0 and 11 gives row 2. Check
// a number here before using it as an index, since anything else would read outside a table of
// three.
bool KnownHut(int hut) { return hut >= 9 && hut <= 11; }

// The taste gate: when the villager dislikes one of the words and Random(100) < chance
// (100: always, without a draw), it refuses in the given form and the answer is true.
bool RefusesByTaste(VillagerManager& tribe, int slot, std::initializer_list<TasteWord> words, int chance,
                    Refusal refusal) {
    // One disliked word is enough, and the words after it are no longer asked about.
    bool dislikes = false;
    for (TasteWord word : words) dislikes = dislikes || tribe.Dislikes(slot, word);
    if (!dislikes) return false;
    // Draws run from 0 to 99, so with a chance of 75 a draw of 74 refuses and a draw of 75 lets
    // the work go on. At 100 the test stops before Random is called.
    if (chance < 100 && Random(100) >= chance) return false;
    // The old steps go first, so a villager that runs away does not carry on with its former
    // script. The starters call this gate before they create a ScriptBuilder, and must return at
    // once on true or they would add work behind the refusal.
    tribe.ClearSteps(slot);
    if (refusal == Refusal::RunAway) tribe.StartRunningAway(slot);
    return true;
}

// The lily, the rose and the strange plant: looked at from p, worked at from q, left toward e.
void StudyPlant(VillagerManager& tribe, int slot, const char* status, ProjectId plant, Point p, Point q,
                Point e) {
    // The two walks let a plant be viewed from one spot and handled from another; callers with a
    // single spot pass the same point twice. The way the study ends is chosen here, when the
    // script is written, and not on arrival.
    ScriptBuilder s(tribe, slot);
    s.Status(status);
    s.Walk(p.x, p.y).Face(0, 0).Stand(3, kStandPose);
    s.Walk(q.x, q.y)
        .Stand(3, kWorkPose)
        .Swing(3)
        .Sound(kBush)
        .Stand(2, kStandPose)
        .Stop()
        .Stand(3, kWorkPose);
    // A finished project trains healing and yields no work result; an unfinished one yields the
    // result without any practice step. The cast relies on the plant having the same number in
    // ProjectId and WorkResult, so renumbering one enum means renumbering the other.
    if (GameState::Instance()->projects[plant].done)
        s.Practice(SkillType::Healing);
    else
        s.Result(static_cast<WorkResult>(plant));
    s.Walk(e.x, e.y);
    s.Begin();
}

}  // namespace

// Builds a complete script and begins it, so a caller that has already added steps must return
// without calling Begin itself.
void VillagerManager::StartShakingHead(int slot) {
    if (!IsSlot(slot)) return;
    const Villager& v = villagers[slot];
    ScriptBuilder s(*this, slot);
    s.Status("Shaking head");
    // The target is measured from the position held at the time of the call: a villager at (500,
    // 400) is sent to (520, 486). Earlier steps in the script do not shift it.
    s.Face(1, 1).Walk(v.x + 20, v.y + 86).SayNo().Nod(3).Stop();
    s.Begin();
}

// Picks at one of two stretches of bushes, then carries the berries to the store. The second bout
// of picking stands behind the practice step, so it belongs to a successful attempt.
void VillagerManager::StartForaging(int slot) {
    if (!IsSlot(slot)) return;
    if (RefusesByTaste(*this, slot, {TasteWord::Berries, TasteWord::Bushes}, 75, Refusal::RunAway)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Foraging");
    if (villagers[slot].selected) QueueHint(kHintTryingToLearn);
    const int stretch = Random(100);
    const int row = Random(3);
    // Draws 51 to 99 take the first stretch, 49 chances in 100. The row moves the target down in
    // steps of 3 pixels: row 2 gives y = 435 here and y = 465 on the other stretch.
    if (stretch > 50)
        s.Walk({819, 9}, 429 + 3 * row);
    else
        s.Walk({633, 55}, 459 + 3 * row);
    s.Sound(kBush).Swing(5 + Random(3)).Sound(kBush).Work(2).Stop().Practice(SkillType::Farming);
    s.Carry(CarriedItem::Berries).Sound(kBush).Swing(5 + Random(5)).Stop();
    s.Walk({1206, 3}, {1134, 12});  // the food store
    // The result comes after the drop, so the berries count on delivery and not when they are
    // picked.
    s.Sound(kBush).Work(2).Stop().Drop().Result(WorkResult::Berries);
    s.Begin();
}

// Chooses between a big catch and an ordinary one before any step is cast, then shares the casting
// and delivery helpers. Dislike of fish refuses every time, with no draw.
void VillagerManager::StartFishing(int slot) {
    if (!IsSlot(slot)) return;
    if (RefusesByTaste(*this, slot, {TasteWord::Fish}, 100, Refusal::RunAway)) return;
    ScriptBuilder s(*this, slot);
    s.Status(kStatusFishing);
    auto castFrom = [&s](GridCoord x, GridCoord y) {
        for (int i = 0; i < 2; ++i) s.Walk(x, y).Sound(kSplash).Indoors(1).Stop();
    };
    // The food store, now and then by way of the path above the beach.
    auto deliver = [&s](WorkResult result) {
        // Draws 0 to 25 take the detour, which makes 26 chances in 100. The draw happens as the
        // script is written, once per delivery.
        if (Random(100) <= 25) s.Walk({720, 20}, {1350, 20});
        s.Walk({1206, 3}, {1140, 20}).Sound(kBush).Work(1).Drop().Result(result).Stop();
    };
    // The skill is tested first, so no draw is made below 90. From 90 upwards, draws 0 to 20 give
    // the big catch: 21 chances in 100.
    const bool bigCatch = villagers[slot].farmingSkill >= 90 && Random(100) <= 20;
    if (bigCatch) {
        // The big catch has no practice step, so its result does not hang on an attempt
        // succeeding. It starts from the same place as the second of the two ordinary fishing
        // spots.
        castFrom({81, 84}, {1515, 30});
        s.Carry(CarriedItem::FishingB).Walk({366, 48}, {1434, 21});
        deliver(WorkResult::BigCatch);
        s.Wait(10);
    } else {
        if (Random(100) > 50) {
            castFrom({1308, 110}, {1587, 19});
            s.Practice(SkillType::Farming).Carry(CarriedItem::FishingA).Walk({1095, 53}, {1479, 15});
        } else {
            castFrom({81, 84}, {1515, 30});
            s.Practice(SkillType::Farming).Carry(CarriedItem::FishingA).Walk({366, 48}, {1434, 21});
        }
        // Added after both branches, so either spot has its practice step ahead of the delivery.
        deliver(WorkResult::Fish);
    }
    s.Begin();
}

// With job set, the villager takes an extra walk before going to the work place; the research that
// follows is the same either way.
void VillagerManager::StartResearching(int slot, bool job) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Researching");
    if (GameState::Instance()->selectedVillager == slot) QueueHint(kHintAttemptingResearch);
    if (job) s.Walk({696, 8}, {1089, 3});
    s.Walk({486, 76}, {1089, 3}).Sound(kBeaker).Swing(7 + Random(5)).Sound(kBeaker);
    // The result lies ahead of the longer second bout of 10 to 19 swings. Cutting the script short
    // during that bout or the walk away no longer costs the research.
    s.Practice(SkillType::Research).Result(WorkResult::Research).Swing(10 + Random(10)).Stop();
    s.Walk({486, 76}, 1107, 40);
    s.Begin();
}

// One script serves both planting and harvesting. Harvesting carries crops to the store and yields
// a result, while planting ends in the field with farming practice alone.
void VillagerManager::StartFarmingCrops(int slot) {
    if (!IsSlot(slot)) return;
    if (RefusesByTaste(*this, slot, {TasteWord::Turnips}, 75, Refusal::ClearOnly)) return;
    // Read once and kept for the whole script, so the status text, the length of the work, the
    // carrying and the ending agree even if the crop count changes meanwhile. A count of zero
    // means planting.
    const bool harvesting = GameState::Instance()->crops > 0;
    ScriptBuilder s(*this, slot);
    s.Status(harvesting ? "Harvesting crops" : "Planting crops");
    // One of three strips (c) and four rows (r) of the field, worked 30 pixels at a time.
    const int c = Random(3);
    const int r = 30 * Random(4);
    const uint32_t w = harvesting ? 3 : 2;
    // With c = 2 and r = 90 the villager starts from (600, 1290), then moves on to x = 630, 660
    // and 690 at y = 1320. Those figures are the base positions passed to Walk.
    s.Walk({360 + 120 * c, 10}, 1200 + r);
    if (harvesting) s.Carry(CarriedItem::Crops);
    // Each pass works first and walks afterwards, so the last position still needs the separate
    // work step that follows the loop. That makes four bouts in all, with one practice step for
    // the lot.
    for (int i = 0; i < 3; ++i) s.Sound(kDirt).Work(w).Walk({390 + 120 * c + 30 * i, 10}, 1230 + r);
    s.Sound(kDirt).Work(w).Practice(SkillType::Farming).Stop();
    if (harvesting) {
        if (Random(100) <= 25) s.Walk({720, 20}, {1350, 20});
        s.Walk({1206, 3}, {1140, 20}).Sound(kBush).Work(1).Drop().Result(WorkResult::Crops);
    } else {
        s.Stand(1);
    }
    s.Stop();
    s.Begin();
}

// Fetches water from the well and spreads it along one strip of the field. It ends in farming
// practice and adds no work result.
void VillagerManager::StartWateringCrops(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Watering crops");
    const int r = 30 * Random(4);
    const int c = Random(3);
    s.Walk({1077, 18}, {543, 3});  // the well
    // The check stands behind the walk step, so the villager goes to the well before shaking its
    // head. With the well unfinished, the can is never picked up.
    if (!WellDone()) {
        StartShakingHead(slot);  // behind the walk, and it begins the script
        return;
    }
    s.Sound(kSplash).Stand(2, kWorkPose).Carry(CarriedItem::WateringCan).Stop();
    // With c = 1 and r = 30 the base position is (510, 1260), followed by x = 525, 555 and 585 at
    // y = 1290.
    s.Walk({390 + 120 * c, 10}, 1230 + r);
    for (int i = 0; i < 3; ++i)
        s.Sound(kSplash).Stand(1, kWorkPose).Walk({405 + 120 * c + 30 * i, 10}, 1260 + r);
    // The can is dropped before the practice step, so it is put down whether or not the attempt
    // succeeds.
    s.Sound(kSplash).Stand(1, kWorkPose).Drop().Stop().Practice(SkillType::Farming);
    s.Begin();
}

// Draws water from the creek, so the state of the well does not matter here. There is no practice
// step: the garden result follows from finishing the script.
void VillagerManager::StartWateringField(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status(kStatusWateringField);
    const int n = Random(3);
    s.Walk({270, 30}, {216, 19});  // the creek
    s.Sound(kSplash).Work(2).Stop().Carry(CarriedItem::WateringCan);
    // Three to five rounds of watering, all leading to a single result.
    for (int i = 0; i < n + 3; ++i) s.Walk({1452, 40}, {849, 40}).Sound(kSplash).Work(1);
    s.Drop().Result(WorkResult::Garden).Stop();
    s.Begin();
}

// Practises at the creek, and behind that step lifts a load and takes it to a second place. The
// lagoon result waits until the load is dropped there.
void VillagerManager::StartClearingBlockage(int slot) {
    if (!IsSlot(slot)) return;
    if (RefusesByTaste(*this, slot, {TasteWord::Rocks}, 75, Refusal::RunAway)) return;
    ScriptBuilder s(*this, slot);
    s.Status(kStatusClearingBlockage);
    s.Walk({270, 30}, {216, 19}).Work(1).Stand(1).Swing(2).Practice(SkillType::Building);
    s.Sound(kStone).Work(1).Carry(CarriedItem::Load).Stop();
    s.Walk({1494, 23}, {1086, 24}).Sound(kDirt).Stand(2, kWorkPose).Drop().Result(WorkResult::Lagoon).Stop();
    s.Begin();
}

void VillagerManager::StartCleaningBeach(int slot) {
    if (!IsSlot(slot)) return;
    if (RefusesByTaste(*this, slot, {TasteWord::DriftWood}, 85, Refusal::ClearOnly)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Cleaning up the beach");
    // A shared approach to the beach, after which one of four spots is picked with equal chance.
    s.Walk({369, 38}, {1452, 30});
    switch (Random(4)) {
        case 0:
            s.Walk({240, 38}, {1416, 19});
            break;
        case 1:
            s.Walk({366, 38}, {1446, 29});
            break;
        case 2:
            s.Walk({480, 38}, {1503, 19});
            break;
        default:
            s.Walk({600, 38}, {1530, 29});
            break;
    }
    s.Stand(1, kWorkPose).Stand(1).Work(1).Practice(SkillType::Building);
    s.Sound(kDirt).Carry(CarriedItem::Tools).Stop();
    s.Walk({198, 12}, {996, 26})
        .Walk({129, 6}, {1002, 19})
        .Sound(kBush)
        .Drop()
        .Result(WorkResult::Beach)
        .Stop();
    // The walk back comes after the result, so interrupting it loses nothing.
    s.Walk({198, 12}, {996, 26});
    s.Begin();
}

void VillagerManager::StartDigging(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status(kStatusDigging);
    s.Walk({1104, 29}, {1392, 16});
    // Two bouts of digging with the practice step between them: a failed attempt never gets as far
    // as the second bout and its treasure result.
    s.Work(2).Sound(kDirt).Swing(2 + Random(2)).Stop().Stand(1, kStandPose).Practice(SkillType::Building);
    s.Work(2).Sound(kDirt).Swing(2 + Random(2)).Stop().Stand(1, kStandPose).Result(WorkResult::Treasure);
    s.Begin();
}

void VillagerManager::StartChiseling(int slot, bool job) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Chiseling");
    if (job) s.Walk({378, 5}, {708, 3});
    // Each call draws its own number of swings, 4 to 6, so the three bouts can differ in length.
    auto carve = [&s] { s.Walk({369, 34}, {693, 5}).Sound(kChisel).Swing(4 + Random(3)).Stop(); };
    carve();
    // Placed after the first bout, so the other two and the idol result depend on the attempt.
    s.Practice(SkillType::Building);
    carve();
    carve();
    s.Result(WorkResult::Idol);
    s.Begin();
}

void VillagerManager::StartRestoringRuins(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Restoring the ruins");
    s.Walk({1338, 66}, {1266, 52}).Sound(kChisel).Swing(4 + Random(3)).Stop().Practice(SkillType::Building);
    for (int i = 0; i < 2; ++i) s.Walk({1329, 56}, {1257, 48}).Sound(kChisel).Swing(4 + Random(3)).Stop();
    s.Result(WorkResult::Temple);
    s.Begin();
}

// Hammers at the site, fetches material, returns and puts it down before practising. An unknown
// hut number clears the villager's steps and starts nothing.
void VillagerManager::StartBuildingHut(int slot, int hut, bool job) {
    if (!IsSlot(slot)) return;
    if (!KnownHut(hut)) {
        ClearSteps(slot);
        return;
    }
    struct Site {
        int a, b;
    };
    // Coordinates in units of 3 pixels, scaled up by the helpers below. Hut 9 has its site at
    // (843, 1083) and the place beside it at (915, 1110), because the offsets 24 and 9 are scaled
    // as well.
    static constexpr Site kSites[3] = {{281, 361}, {80, 322}, {81, 402}};
    const Site site = kSites[hut - 9];
    ScriptBuilder s(*this, slot);
    s.Status("Building small hut");
    auto besideSite = [&] { s.Walk({3 * (site.a + 24), 10}, {3 * (site.b + 9), 10}); };
    auto atSite = [&] { s.Walk({3 * site.a, 40}, {3 * site.b, 3}); };
    if (job) besideSite();
    atSite();
    s.Sound(kHammer).Swing(4 + Random(3)).Stop();
    // Decides which material is fetched: a load in 49 cases of 100, otherwise tools. The choice
    // changes the place and the carried item but not the result.
    if (Random(100) > 50)
        s.Walk({1500, 20}, {1080, 30}).Sound(kDirt).Stand(1, kWorkPose).Carry(CarriedItem::Load).Stop();
    else
        s.Walk({126, 10}, {1020, 10}).Sound(kBush).Stand(1, kWorkPose).Carry(CarriedItem::Tools).Stop();
    besideSite();
    atSite();
    s.Sound(kDirt).Stand(1, kWorkPose).Stop().Drop().Practice(SkillType::Building);
    // The hut number doubles as the WorkResult value, so 9 to 11 must stay matched to the hut
    // results in that enum. The closing hammering comes after the result and adds nothing to it.
    s.Result(static_cast<WorkResult>(hut)).Sound(kHammer).Swing(5 + Random(3)).Stop();
    s.Begin();
}

// Looks at the hut from two places, then either reports good repair or goes straight on to fixing
// it. The number is checked before it indexes the table of looks.
void VillagerManager::StartExaminingHut(int slot, int hut) {
    if (!IsSlot(slot)) return;
    if (!KnownHut(hut)) {
        ClearSteps(slot);
        return;
    }
    static constexpr Point kLooks[3][2] = {
        {{864, 1086}, {954, 1086}},
        {{252, 966}, {342, 966}},
        {{252, 1206}, {345, 1206}},
    };
    ScriptBuilder s(*this, slot);
    s.Status("Examining hut");
    for (const Point& look : kLooks[hut - 9])
        s.Walk({look.x, 4}, {look.y, 4}).Stand(2, kWorkPose).Stand(2).Stand(2, kWorkPose).Stand(2);
    // Draws 70 to 99 find the hut in good repair, 30 chances in 100; the other 70 lead to a
    // repair. Each branch begins the script exactly once, which is why there is no Begin after the
    // branches.
    if (Random(100) >= 70) {
        s.Hint(kHintHutInGoodRepair);
        s.Begin();
    } else {
        StartFixingHut(slot, hut);  // appends its script and begins
    }
}

// Can start a script of its own or continue the one written by StartExaminingHut. The repair gives
// building practice but no work result.
void VillagerManager::StartFixingHut(int slot, int hut) {
    if (!IsSlot(slot)) return;
    if (!KnownHut(hut)) {
        ClearSteps(slot);
        return;
    }
    struct Spot {
        int a, b, c;
    };
    // The first working place is (a, b) and the second (a + 90, c). The separate c lets the second
    // place differ in height: hut 11 goes from (252, 1206) to (342, 1194).
    static constexpr Spot kSpots[3] = {{864, 1086, 1086}, {255, 966, 966}, {252, 1206, 1194}};
    const Spot spot = kSpots[hut - 9];
    ScriptBuilder s(*this, slot);
    s.Status("Fixing hut");
    s.Walk({spot.a, 4}, {spot.b, 4}).Swing(2).Stand(1, kWorkPose).Carry(CarriedItem::Tools).Stand(1).Drop();
    s.Sound(kHammer).Stand(2, kWorkPose).Swing(2);
    s.Walk({spot.a + 90, 4}, {spot.c, 4})
        .Stand(2, kWorkPose)
        .Carry(CarriedItem::Tools)
        .Stand(1)
        .Swing(2)
        .Drop();
    s.Stand(1, kWorkPose).Sound(kHammer).Swing(3).Practice(SkillType::Building);  // the hammer plays on
    s.Begin();
}

// Takes no hut number; the places are drawn instead. One route in four visits two places, the
// others stay at one, and all of them end in building practice without a work result.
void VillagerManager::StartFixingHuts(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status(kStatusFixingHuts);
    // Shared by the first two routes. The last route uses the same place but holds its poses for
    // other lengths, so it writes out its own steps.
    auto rightHut = [&s] { s.Walk({1221, 10}, {954, 20}).Sound(kHammer).Stand(3, kWorkPose).Swing(2); };
    switch (Random(4)) {
        case 0:
            s.Walk({894, 4}, {1302, 4}).Sound(kHammer).Stand(3, kWorkPose).Swing(2);
            rightHut();
            break;
        case 1:
            rightHut();
            break;
        case 2:
            s.Walk({900, 10}, {1290, 10}).Sound(kHammer).Stand(2, kWorkPose).Swing(2);
            s.Sound(kHammer).Stand(3, kWorkPose).Stand(3, kStandPose);
            break;
        default:
            s.Walk({1221, 10}, {954, 20}).Sound(kHammer).Stand(4, kWorkPose).Swing(2);
            s.Sound(kHammer).Stand(2, kWorkPose).Stand(4, kStandPose);
            break;
    }
    s.Stop().Indoors(3).Drop().Practice(SkillType::Building);
    // After the repair, draws 81 to 99 wait and leave one way, 19 chances in 100; the rest leave
    // the other way.
    if (Random(100) > 80)
        s.Wait(2).Walk({210, 10}, {1230, 10});
    else
        s.Walk({540, 20}, {1110, 10});
    s.Begin();
}

// Reports the school result twice in one script, once after each bout of work, so an interruption
// between them keeps the first. No practice step stands in front of either.
void VillagerManager::StartFoundingSchool(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status(kStatusFoundingSchool);
    s.Walk(609, 967);
    // The spot falls within x = 727 to 757 and y = 946 to 952.
    const int x = 727 + Random(31);  // a 1-pixel spread here, not the usual 3
    const int y = 946 + Random(7);
    s.Walk(x, y).Sound(kHammer).Swing(2).Stand(2, kWorkPose).Result(WorkResult::School);
    s.Sound(kThump).Swing(2).Sound(kHammer).Result(WorkResult::School).Stop();
    s.Begin();
}

void VillagerManager::StartUncoveringWell(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Uncovering the well");
    // The first of two well results, given at the well itself. The second follows once the tools
    // have been carried aside and dropped, so a full script reports twice.
    s.Walk({1077, 18}, {543, 3}).Sound(kDrop).Stand(2, kWorkPose).Result(WorkResult::Well);
    s.Carry(CarriedItem::Tools).Stop();
    s.Walk(1189, 566).Sound(kDrop).Stand(1, kWorkPose).Stop().Drop().Result(WorkResult::Well);
    s.Begin();
}

void VillagerManager::StartStudyingMedicalCactus(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Studying medical cactus");
    const int x = 886 + Random(29);
    s.Walk(x, 215);
    // The three variants differ in poses, swings and sounds; what the study yields is settled
    // afterwards and is the same for all of them.
    switch (Random(3)) {
        case 0:
            s.Stand(3, kStandPose).Face(0, 3).Swing(3).Sound(kBush).Stand(2, kStandPose).Stop();
            break;
        case 1:
            s.Sound(kBush).Stand(3, kWorkPose).Swing(5).Stop();
            break;
        default:
            s.Sound(kBush).Stand(3, kWorkPose).Swing(4).Sound(kBush).Stand(2, kWorkPose).Stop();
            break;
    }
    // Once the plant is understood, studying it trains healing instead.
    if (GameState::Instance()->projects[ProjectId::MedicalCactus].done)
        s.Practice(SkillType::Healing);
    else
        s.Result(WorkResult::MedicalCactus);
    s.Begin();
}

void VillagerManager::StartStudyingStrangeLily(int slot) {
    if (!IsSlot(slot)) return;
    StudyPlant(*this, slot, "Studying strange lily", ProjectId::StrangeLily, {1531, 558}, {1531, 558},
               {1157, 655});
}

void VillagerManager::StartStudyingRareRose(int slot) {
    if (!IsSlot(slot)) return;
    StudyPlant(*this, slot, "Studying rare rose", ProjectId::RareRose, {1559, 1129}, {1559, 1129},
               {1332, 1038});
}

// Unlike the lily and the rose, this plant is viewed from one point and worked at from another, 34
// pixels to the left.
void VillagerManager::StartStudyingStrangePlant(int slot) {
    if (!IsSlot(slot)) return;
    StudyPlant(*this, slot, "Studying strange plant", ProjectId::StrangePlant, {224, 609}, {190, 607},
               {608, 689});
}

// The outcome is drawn while the script is written, so the swim looks the same whether or not a
// fish will be caught. No skill is read or practised.
void VillagerManager::StartHuntingStrangeFish(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Hunting a strange fish!");
    s.Walk({255, 20}, {369, 20});  // the lagoon
    s.Swim(5 + Random(10)).Sound(kSplash).Indoors(1).Stop().Swim(5);
    // Draws 21 to 99 come back empty-handed, 79 chances in 100, and yield no result. The remaining
    // 21 carry the spear to the food store, where the catch counts after the drop.
    if (Random(100) > 20) {
        s.Walk(465, 438).Nod(4);
    } else {
        s.Sound(kSplash).Indoors(1).Stop().Carry(CarriedItem::Spear).Walk(465, 438);
        s.Walk({1206, 3}, {1140, 20})
            .Sound(kBush)
            .Stand(1, kWorkPose)
            .Drop()
            .Result(WorkResult::MagicFish)
            .Stop();
        s.Wait(10);
    }
    s.Begin();
}

// Visits the patch first and then the well. With the well unfinished the script ends there under a
// new status text, with no watering and no result.
void VillagerManager::StartWateringStrangePatch(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Trying to water strange patch");
    const int n = Random(3);
    s.Walk(1231, 741);
    if (!WellDone()) {
        s.Status(kDirtyWell);
        s.Walk({1077, 18}, {543, 3}).Stand(3);
    } else {
        s.Walk({1077, 18}, {543, 3})
            .Sound(kSplash)
            .Stand(2, kWorkPose)
            .Carry(CarriedItem::WateringCan)
            .Stop();
        // Three to five rounds, with the can kept in hand until the last is over. One result
        // covers them all, however many were drawn.
        for (int i = 0; i < n + 3; ++i)
            s.Walk({1452, 40}, {849, 40}).Sound(kSplash).Stand(1, kWorkPose).Stop();
        s.Drop().Result(WorkResult::StrangePatch);
    }
    s.Begin();
}

void VillagerManager::StartEating(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status(kStatusEating);
    s.Walk({1122, 12}, {1203, 5});  // the food store
    s.Sound(kDirt).Swing(2 + Random(2)).Stop().Stand(1, kStandPose);
    // The result sits at the start of the second bout, so a meal broken off during the first does
    // not count, while one broken off later does.
    s.Sound(kDirt).Result(WorkResult::Eating).Swing(2 + Random(2)).Stop().Stand(1, kStandPose);
    s.Begin();
}

// Both courses walk to the same well and differ in status text and in what happens there. Neither
// adds a practice step or a work result.
void VillagerManager::StartDrinkingWellWater(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    if (WellDone()) {
        s.Status("Drinking well water");
        s.Walk({1077, 18}, {543, 3}).Sound(kSplash).Stand(2, kWorkPose).Stop();
    } else {
        s.Status(kDirtyWell);
        s.Walk({1077, 18}, {543, 3}).Stand(3);
    }
    s.Begin();
}
