// VillagerManager_Leisure.cpp: the activities without a skill or a work result: moods and
// the short reactions to a drop, curiosity about the island's mysteries, recreation, and
// the honouring of the dead, the idol and the temple.
//
// Where a script step is taken only by chance ("with Random(100) <= 50"), the chance
// covers every step up to the next "otherwise" or the end of that stretch of the script.
#include "core/GameState.h"
#include "core/ScreenId.h"
#include "framework/ApplicationBase.h"
#include "island/ScriptBuilder.h"
#include "island/VillagerManager.h"

namespace {

// Status texts of the text table.
constexpr TextId kTextCaringForBaby = 393;
constexpr TextId kTextWorriedAboutFood = 394;
constexpr TextId kTextWorriedAboutHousing = 395;
constexpr TextId kTextThinking = 396;
constexpr TextId kTextBored = 397;
constexpr TextId kTextCuriousAboutRock = 398;
constexpr TextId kTextCuriousAboutRuins = 399;
constexpr TextId kTextDancing = 400;
constexpr TextId kTextSitting = 401;
constexpr TextId kTextLeavingWater = 404;
constexpr TextId kTextEnjoyingLagoon = 408;
constexpr TextId kTextConfused = 409;
constexpr TextId kTextHonoringDead = 410;
constexpr TextId kTextAdmiringTreasure = 411;
constexpr TextId kTextPushingBoulder = 417;
constexpr TextId kTextRelaxing = 418;

// Hints and the lesson of a confused villager.
constexpr TextId kHintMoreResearch = 18;
// Queued from inside the plant script by a Hint step, unlike kHintMoreResearch, which
// StartConfused queues while it is still building.
constexpr TextId kHintCouldProduceFruit = 32;
// Serves both as the index into messagePending and as the message that gets queued, so the two
// uses must stay the same number.
constexpr TextId kLessonConfused = 134;

// Below this much food the villagers worry about it.
constexpr int32_t kFoodWorry = 400;

// Walking speeds in hundredths of a pixel per frame, shared between the two axes, so kRun covers
// three pixels a frame in total. They are requests only: BeginWalkTo sets 300 for children who do
// not dislike running and for villagers who like it, and 40 for the old.
constexpr int kSlow = 40;
constexpr int kBrisk = 150;
constexpr int kRun = 300;

// Sounds of the scripts.
constexpr int kSoundBaby = 1;
constexpr int kSoundBush = 12;
constexpr int kSoundCough = 15;  // 15..17
constexpr int kSoundDirt = 20;
constexpr int kSoundSplash = 59;
constexpr int kSoundStone = 61;

constexpr int kItemLoad = 1;
constexpr int kItemLaundry = 5;
constexpr int kItemFlowers = 7;

// base + Random(count): a coordinate off the 3-pixel grid.
int Near(int base, int count) { return base + Random(count); }

// A walk to (xBase + Random(xCount), yBase + Random(yCount)), x drawn first.
void WalkNear(ScriptBuilder& s, int xBase, int xCount, int yBase, int yCount,
              int speed = ScriptBuilder::kWalkSpeed) {
    // Two separate statements fix the order of the draws. As arguments of one call they could be
    // evaluated in either order, and the same random sequence could then give other places.
    const int x = Near(xBase, xCount);
    const int y = Near(yBase, yCount);
    s.Walk(x, y, speed);
}

// The time of birth doubles as a flag here: zero means no baby is being carried.
bool Nursing(const Villager& v) { return v.nursingSince != 0; }

// The garden gives flowers once it is restored.
bool HasFlowers() { return GameState::Instance()->projects[ProjectId::Garden].done != 0; }

// Stops at random points of the garden, now and then pausing at one.
void GardenStops(ScriptBuilder& s, int stops, int speed, uint32_t pauseSeconds, int pausePose) {
    // Each stop draws its own place and then its own chance of a pause, 26 values in 100, so a
    // stroll may have no pause at all or one at every stop.
    for (int i = 0; i < stops; ++i) {
        s.Walk({1350, 84}, {825, 51}, speed);
        if (Random(100) <= 25) s.Stand(pauseSeconds, pausePose);
    }
}

}  // namespace

// Guards the pastimes a villager may dislike. On a dislike it empties the script and returns true,
// and the caller must then return at once, leaving the slot without steps. It has to run before
// the ScriptBuilder is made, so that no status or step of the refused activity is set.
bool VillagerManager::RefusesOver(int slot, TasteWord word) {
    if (!Dislikes(slot, word)) return false;
    ClearSteps(slot);
    return true;
}

// ---- Moods and reactions ----

void VillagerManager::StartThinkingWalk(int slot) {
    if (!IsSlot(slot)) return;
    // Read once, because it decides both the status and the speed of the walk.
    const bool nursing = Nursing(villagers[slot]);
    ScriptBuilder s(*this, slot);
    // The first matching worry wins: a nursing mother ignores hunger, and housing counts only when
    // food is sufficient. With 399 food a villager without a baby worries about food; with 400 the
    // housing test is reached.
    if (nursing)
        s.Status(kTextCaringForBaby);
    else if (GameState::Instance()->food < kFoodWorry)
        s.Status(kTextWorriedAboutFood);
    else if (!HasRoomForBaby())
        s.Status(kTextWorriedAboutHousing);
    else
        s.Status(kTextThinking);

    // A round over the village green, one stretch at a time.
    struct Stretch {
        // A base and a count for each axis, as WalkNear takes them. The first stretch, {807, 6,
        // 708, 8}, gives x from 807 to 812 and y from 708 to 715.
        int x, xCount, y, yCount;
    };
    // The order makes the route. The last stretch lies over the first one, around (807, 708), so
    // the round closes where it began; swapping entries would send the villager across the green.
    static constexpr Stretch kRound[13] = {
        {807, 6, 708, 8},   {819, 18, 747, 24}, {843, 18, 777, 24}, {870, 30, 840, 30}, {870, 30, 783, 12},
        {927, 21, 774, 15}, {957, 15, 756, 15}, {972, 12, 708, 39}, {960, 15, 675, 21}, {921, 24, 648, 18},
        {867, 33, 645, 9},  {828, 15, 669, 15}, {807, 18, 708, 24},
    };
    const int speed = nursing ? kSlow : ScriptBuilder::kWalkSpeed;
    for (const Stretch& p : kRound) WalkNear(s, p.x, p.xCount, p.y, p.yCount, speed);
    s.Begin();
}

// Picks a status by the same order of worries as StartThinkingWalk, then alternates between two
// ends of a strip. A nursing mother walks it slowly, others briskly.
void VillagerManager::StartBoredWalk(int slot) {
    if (!IsSlot(slot)) return;
    const bool nursing = Nursing(villagers[slot]);
    ScriptBuilder s(*this, slot);
    if (nursing)
        s.Status(kTextCaringForBaby);
    else if (GameState::Instance()->food < kFoodWorry)
        s.Status(kTextWorriedAboutFood);
    else
        s.Status(HasRoomForBaby() ? kTextBored : kTextWorriedAboutHousing);

    // Back and forth along one band of the village, left and right ends.
    const int speed = nursing ? kSlow : kBrisk;
    // Counted in units of three pixels and drawn once, so that all the laps stay at about the same
    // height. A band of 205 puts every turn at y 615 to 642; the highest band, 254, gives 762 to
    // 789.
    const int band = 205 + Random(50);
    // Each call draws a new point, so the villager does not retrace the same line. The left end
    // spans x 714 to 789.
    auto left = [&] {
        const int x = 714 + 3 * Random(26);
        const int y = 3 * (band + Random(10));
        s.Walk(x, y, speed);
    };
    auto right = [&] {
        // The right end spans x 1002 to 1101, in steps of three.
        const int x = 1002 + 3 * Random(34);
        const int y = 3 * (band + Random(10));
        s.Walk(x, y, speed);
    };
    // The fixed part ends on the right, which is why each extra lap below starts with the left
    // end.
    left();
    if (nursing) s.Sound(kSoundBaby);
    right();
    left();
    s.Stop();
    right();
    left();
    right();
    // Two independent draws, so none, one or two extra laps are added.
    for (int i = 0; i < 2; ++i) {
        if (Random(100) <= 50) {
            left();
            right();
        }
    }
    s.Begin();
}

// A slow, short variant of the moods above. Housing is not looked at here: without a baby and with
// enough food, the villager is simply unsure.
void VillagerManager::StartCaringOrWorrying(int slot) {
    if (!IsSlot(slot)) return;
    const bool nursing = Nursing(villagers[slot]);
    ScriptBuilder s(*this, slot);
    if (nursing)
        s.Status("Caring for baby");
    else if (GameState::Instance()->food < kFoodWorry)
        s.Status("Worried about food");
    else
        s.Status("Unsure what to do");

    s.Walk({777, 79}, {636, 58}, kSlow);
    if (nursing) s.Sound(kSoundBaby);
    s.Stand(2 + Random(5), 2);
    // Only a villager without a baby may move to a second spot and nod. While nursing the test
    // stops before the random draw, so no number is used up.
    if (!nursing && Random(100) <= 50) s.Walk({777, 79}, {636, 58}, kSlow).Nod(4);
    s.Stand(5 + Random(7), 2).Stop();
    s.Begin();
}

void VillagerManager::StartFeelingUnwell(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Not feeling well");
    // One or two rounds, each with its own wandering time of 5 to 14, places and cough.
    const int rounds = 1 + Random(2);
    for (int i = 0; i < rounds; ++i) {
        s.Wander(5 + Random(10), kSlow);
        s.Walk({1260, 39}, {570, 26}, kSlow);
        // Picks one of the three neighbouring cough sounds, 15 to 17.
        s.Sound(kSoundCough + Random(3));
        s.Stand(10, 2);
        s.Walk({1260, 39}, {570, 26}, kSlow);
        s.Stop().Stand(10, 2);
    }
    s.Begin();
}

// The caller chooses the duration. It must not be negative, since the cast to unsigned would turn
// -1 into a huge time.
void VillagerManager::StartSitting(int slot, int seconds) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status(kTextSitting);
    s.Stand(static_cast<uint32_t>(seconds), 2);
    s.Begin();
}

void VillagerManager::StartConfused(int slot) {
    if (!IsSlot(slot)) return;
    GameState& game = *GameState::Instance();
    ScriptBuilder s(*this, slot);
    s.Status(kTextConfused);
    // The flag is cleared before the lesson is queued, so further confused villagers do not queue
    // it again unless something sets the flag anew.
    if (game.messagePending[kLessonConfused]) {
        game.messagePending[kLessonConfused] = 0;
        game.QueueMessage(kLessonConfused, ScreenId::MainGame);
    }
    // Looks about: each look faces a new random way.
    auto look = [&] {
        // One draw serves both arguments. Consecutive looks may draw the same number, in which
        // case the villager does not turn.
        const int f = Random(4);
        s.Face(f, f).Stand(1);
    };
    look();
    look();
    s.SayNo();
    look();
    if (Random(100) <= 50) s.Stand(1, 1).Stand(1);
    s.Stop();
    // Queued right now, while the script is being built, not after the villager has finished
    // looking about.
    QueueHint(kHintMoreResearch);
    s.Begin();
}

void VillagerManager::StartLeavingWater(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status(kTextLeavingWater);
    // Both offsets are drawn once and used for both walks, so the second leads straight down by
    // seven pixels. With a = 350 and b = 10 the targets are (350, 1430) and (350, 1437).
    const int a = 340 + Random(30);
    const int b = Random(30);
    s.Walk(a, 1420 + b, kBrisk).Face(1, 1).Walk(a, 1427 + b).SayNo().Nod(3).Stop();
    s.Begin();
}

// ---- Curiosity and recreation ----

void VillagerManager::StartCuriousAboutRock(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status(kTextCuriousAboutRock);
    // One to three visits. Place and gesture are drawn separately for each, so the same spot can
    // come up twice in a row.
    const int visits = 1 + Random(3);
    for (int i = 0; i < visits; ++i) {
        switch (Random(3)) {
            case 0:
                s.Walk(484, 695);
                break;
            case 1:
                s.Walk({360, 40}, {690, 20});
                break;
            default:
                s.Walk({480, 10}, {600, 30});
                break;
        }
        switch (Random(5)) {
            case 0:
                s.Stand(3, 5).Face(0, 3).Stand(3, 5);
                break;
            case 1:
                s.Stand(5, 5).Stand(5);
                break;
            case 2:
                s.Stand(5, 5);
                break;
            case 3:
                s.Stand(2, 5);
                break;
            default:
                s.Stand(5, 5).Face(3, 3);
                break;
        }
    }
    s.Begin();
}

// A fixed tour through the ruins with two places where chance picks the behaviour. Both choices
// rejoin the route, so later steps can rely on neither.
void VillagerManager::StartCuriousAboutRuins(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status(kTextCuriousAboutRuins);
    s.Walk({1290, 20}, {1230, 20}).Stand(2);
    s.Walk({1350, 50}, {1200, 10});
    s.Walk({1410, 10}, {1320, 20});
    // True for 31 to 99, so the long look is taken about seven times in ten.
    if (Random(100) > 30)
        s.Stand(10);
    else
        s.Stand(2, 1);
    s.Stand(3, 5);
    s.Walk({1410, 30}, {1320, 10});
    s.Walk({1500, 20}, {1290, 10});
    s.Walk({1560, 30}, {1320, 10});
    s.Walk({1530, 20}, {1380, 20});
    // Either detour, the upper one in 79 of 100 draws, is followed by the same walk away from the
    // ruins.
    if (Random(100) > 20)
        s.Walk({1350, 50}, {1440, 40}).Stand(10);
    else
        s.Walk({1410, 20}, {1410, 10}).Swing(2).Stand(2);
    s.Walk({1050, 20}, {1290, 10});
    s.Begin();
}

// Two viewing spots with nearly the same behaviour; only the first one ends with an additional
// rest in pose 2.
void VillagerManager::StartCuriousAboutCreek(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Curious about the creek");
    if (Random(100) > 50)
        s.Walk({300, 20}, {180, 10}).Face(3, 3).Stand(2).Stand(2, 5).Stand(4, 2);
    else
        s.Walk({330, 10}, {261, 20}).Face(3, 3).Stand(2).Stand(2, 5);
    s.Begin();
}

// Starts from one exact point, visits three random places in the field and leaves by one of two
// ways, the first in 69 of 100 draws.
void VillagerManager::StartCuriousAboutField(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Curious about the field");
    s.Walk(1231, 741);
    s.Walk({1410, 60}, {810, 20}).Stand(4, 1);
    s.Walk({1560, 10}, {780, 60}).Stand(4, 1);
    s.Walk({1380, 60}, {810, 50}).Stand(4);
    if (Random(100) > 30)
        s.Walk({1200, 50}, {1020, 20});
    else
        s.Walk({1230, 30}, {780, 20});
    s.Begin();
}

void VillagerManager::StartCuriousAboutCactus(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Curious about the cactus");
    s.Walk({870, 38}, {216, 5});
    // Four equally likely ways of looking, all at the place reached by the single walk above.
    switch (Random(4)) {
        case 0:
            s.Stand(3, 5).Face(0, 3).Stand(3, 5);
            break;
        case 1:
            s.Stand(5, 5);
            break;
        case 2:
            s.Stand(3, 5).Face(3, 0).Stand(3, 5);
            break;
        default:
            s.Stand(3, 5).Face(0, 3).Stand(2, 5).Face(3, 3).Stand(2, 5);
            break;
    }
    s.Begin();
}

void VillagerManager::StartSeeingSomethingUnusual(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Sees something unusual...");
    // The harder the game, the wider the search.
    const int32_t difficulty = GameState::Instance()->difficulty;
    const int spread = difficulty == static_cast<int32_t>(Difficulty::Easy)   ? 25
                       : difficulty == static_cast<int32_t>(Difficulty::Hard) ? 45
                                                                              : 35;
    // The spread goes into both axes, so the searched area grows in width and height alike. Each
    // of the five looks draws a new place.
    for (int i = 0; i < 5; ++i) s.Walk({1134, spread}, {1341, spread}).Stand(2).Stand(2, 1);
    s.Begin();
}

void VillagerManager::StartPushingBoulder(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status(kTextPushingBoulder);
    WalkNear(s, 1049, 55, 198, 9);
    // Two of the three outcomes end in a shove; only the first has the sound of dirt, and the last
    // is just looking. No work result is set, so the boulder's project is not advanced by this
    // script.
    switch (Random(3)) {
        case 0:
            s.Stand(3, 5).Face(0, 3).Sound(kSoundDirt).Swing(5).Stop();
            break;
        case 1:
            s.Stand(3, 5).Swing(5);
            break;
        default:
            s.Stand(5, 5);
            break;
    }
    s.Begin();
}

void VillagerManager::StartRelaxing(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status(kTextRelaxing);
    // Three resting places. The first two are for a long rest of 20 to 39 in pose 2, the third for
    // a fixed 10 in pose 5.
    switch (Random(3)) {
        case 0:
            WalkNear(s, 72, 10, 1310, 10);
            s.Stand(20 + Random(20), 2);
            break;
        case 1:
            WalkNear(s, 264, 10, 507, 20);
            s.Stand(20 + Random(20), 2);
            break;
        default:
            WalkNear(s, 1235, 30, 1508, 30);
            s.Stand(10, 5);
            break;
    }
    s.Begin();
}

void VillagerManager::StartExercising(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Exercising");
    // True for 80 to 99, so one draw in five lifts stones and the others run.
    if (Random(100) >= 80) {
        // Lifting stones by the lagoon's outflow.
        s.Walk({1260, 23}, {1008, 29});
        s.Walk({1497, 22}, {1107, 11});
        // Every round ends with Drop before the next stone is taken up, so the villager leaves
        // empty-handed.
        for (int i = 0; i < 3; ++i) {
            s.Work(1).Carry(kItemLoad).Sound(kSoundStone).Stand(1).Drop();
            s.Work(1).Sound(kSoundDirt).Stand(1);
        }
        s.Stop();
    } else {
        // A run around the island.
        s.Walk({1020, 36}, {294, 37});
        // Only the five legs from here on are run; the approach before them and the way back to
        // the village after them use the default speed.
        s.Walk({1266, 28}, {510, 30}, kRun);
        s.Walk({1194, 34}, {1500, 21}, kRun);
        s.Walk({213, 8}, {1347, 9}, kRun);
        s.Walk({210, 10}, {510, 10}, kRun);
        s.Walk({546, 27}, {513, 9}, kRun);
        s.Walk({813, 60}, {639, 60});
        s.Stand(3, 2);
    }
    s.Begin();
}

void VillagerManager::StartDancing(int slot) {
    if (!IsSlot(slot)) return;
    if (RefusesOver(slot, TasteWord::Dancing)) return;
    ScriptBuilder s(*this, slot);
    s.Status(kTextDancing);
    // About one dance in four is the long form, with two swings set between three waits. Its parts
    // add up to between 11 and 30, against 5 to 14 for the plain form. Both use the same dancing
    // ground.
    if (Random(100) > 75) {
        WalkNear(s, 532, 107, 526, 68, kBrisk);
        s.Wait(2 + Random(5));
        s.Swing(2 + Random(2));
        s.Wait(2 + Random(10));
        s.Swing(2 + Random(2));
        s.Wait(3 + Random(5));
    } else {
        WalkNear(s, 532, 107, 526, 68, kBrisk);
        s.Wait(5 + Random(10));
    }
    s.Begin();
}

void VillagerManager::StartRainDancing(int slot) {
    if (!IsSlot(slot)) return;
    if (RefusesOver(slot, TasteWord::Dancing)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Rain dancing");
    s.Walk({390, 100}, {1230, 20}).Wait(10);
    s.Begin();
}

// With job set, the villager first goes to the spot on the shore to which every swimmer returns
// afterwards.
void VillagerManager::StartSwimming(int slot, bool job) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Going swimming");
    if (job) s.Walk({420, 50}, {1380, 20});
    // This walk has to end in the water: BeginSwim drops its step at once if the feet are not on a
    // water cell, and the villager would turn back without swimming.
    s.Walk({30, 90}, {1500, 50}, kBrisk);
    s.Swim(5 + Random(10));
    s.Walk({420, 50}, {1380, 20});
    s.Begin();
}

void VillagerManager::StartEnjoyingLagoon(int slot) {
    if (!IsSlot(slot)) return;
    // A dislike of swimming does more than RefusesOver: the script is emptied and the villager
    // runs away, instead of being left with nothing to do.
    if (Dislikes(slot, TasteWord::Swimming)) {
        ClearSteps(slot);
        StartRunningAway(slot);
        return;
    }
    ScriptBuilder s(*this, slot);
    s.Status(kTextEnjoyingLagoon);
    s.Walk({255, 20}, {369, 20});
    s.Swim(5 + Random(10));
    s.Begin();
}

void VillagerManager::StartEnjoyingGarden(int slot) {
    if (!IsSlot(slot)) return;
    if (RefusesOver(slot, TasteWord::Flowers)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Enjoying the garden");
    // Three to five slow stops, with pauses long enough to rest in pose 2.
    GardenStops(s, 3 + Random(3), kSlow, 5, 2);
    s.Begin();
}

void VillagerManager::StartChasingButterflies(int slot) {
    if (!IsSlot(slot)) return;
    if (RefusesOver(slot, TasteWord::Butterflies)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Chasing butterflies");
    // The same garden area as in StartEnjoyingGarden, but at a run, with three to six stops and
    // pauses of just one.
    GardenStops(s, 3 + Random(4), kRun, 1, 0);
    s.Begin();
}

void VillagerManager::StartEnjoyingMagicFruit(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Enjoying magic fruit");
    s.Walk(610, 213);
    for (int i = 0; i < 2; ++i) {
        s.Sound(kSoundDirt);
        s.Swing(2 + Random(2));
        s.Stop().Stand(1, 5);
    }
    s.Begin();
}

// The hint stands at the end of the script, behind all the looking, so a villager who is
// interrupted earlier does not reach it.
void VillagerManager::StartStudyingFruitlessPlant(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Studying fruitless plant");
    s.Walk(635, 208).Face(0, 0).Stand(3, 5);
    s.Walk(632, 205).Stand(3, 1).Stand(2, 5).Stand(3, 1).Stand(2, 5).Stand(3);
    s.Hint(kHintCouldProduceFruit);
    s.Begin();
}

void VillagerManager::StartAdmiringTreasure(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status(kTextAdmiringTreasure);
    s.Walk({1122, 17}, {1425, 3}).Face(0, 0).Stand(3, 5);
    if (Random(100) <= 50) s.Stand(3, 1).Stand(3, 5);
    s.Begin();
}

// The load is taken up and put down in step with the two visits indoors: Carry follows the first
// stay, so the laundry shows when the villager comes out, and Drop follows the second. Moving
// either would show the laundry at the wrong time.
void VillagerManager::StartLaundry(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Laundry");
    // Fetches the laundry from the hut ...
    WalkNear(s, 854, 48, 1328, 21);
    s.Sound(kSoundBush).Indoors(3).Carry(kItemLaundry).Stop();
    // ... washes it at the creek ...
    s.Walk({438, 19}, {1176, 9});
    // An even choice between two washing places at the creek.
    if (Random(2) == 0)
        WalkNear(s, 390, 4, 381, 10);
    else
        s.Walk({294, 10}, {480, 3});
    // The splash is set before each of the two bouts of work, because one sound step does not
    // cover both.
    s.Sound(kSoundSplash).Work(6).Swing(2).Sound(kSoundSplash).Work(6).Stop();
    // ... and brings it back in.
    s.Walk({843, 16}, {1317, 7});
    s.Sound(kSoundBush).Indoors(3).Stop().Drop();
    s.Begin();
}

// ---- Honouring ----

void VillagerManager::StartHonoringDead(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status(kTextHonoringDead);
    // Flowers are brought only if the garden is restored and the villager does not dislike them;
    // otherwise the visit still takes place, without the way through the garden.
    if (HasFlowers() && !Dislikes(slot, TasteWord::Flowers)) {
        s.Walk({1200, 33}, {750, 23});
        s.Walk({1452, 40}, {849, 40}).Stand(1, 1).Carry(kItemFlowers).Sound(kSoundDirt);
        s.Walk({1200, 30}, {720, 30}).Stop();
        // The flowers are put down before the long silence of 10, which both branches share.
        s.Walk({1326, 50}, {240, 10}).Drop().Stand(2, 1).Stand(10, 5);
        // Places the slow walk at x 1320 to 1467 in steps of three and y 280 to 298 in steps of
        // two, with x drawn first.
        const int x = 1320 + 3 * Random(50);
        const int y = 280 + 2 * Random(10);
        s.Walk(x, y, kSlow);
    } else {
        s.Walk({1200, 30}, {720, 30});
        s.Walk({1326, 50}, {240, 10}).Stand(10, 5);
        s.Walk({1320, 50}, {420, 10}, kSlow);
    }
    s.Walk({1020, 30}, {600, 30});
    s.Begin();
}

// A visit in two parts: an optional way through the garden for flowers, then one of three forms of
// homage. Only the state of the garden decides about the flowers; the villager's own taste is
// asked just for the dance.
void VillagerManager::StartHonoringIdol(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Honoring the Idol");
    if (HasFlowers()) s.Walk({1452, 40}, {849, 40}).Work(1).Carry(kItemFlowers).Sound(kSoundDirt);
    s.Walk({360, 40}, {696, 20}).Stand(1, 1).Drop().Stop();
    switch (Random(3)) {
        case 0:
            // For a villager who dislikes dancing this case adds nothing, and the visit ends once
            // the offering is laid down.
            if (!Dislikes(slot, TasteWord::Dancing)) s.Wait(10);
            break;
        case 1:
            s.Work(8);
            break;
        default:
            // Five short bows with a pause after each, ten in total, against the single stretch of
            // eight in the case above.
            for (int i = 0; i < 5; ++i) s.Work(1).Stand(1);
            break;
    }
    s.Begin();
}

// Built like StartHonoringIdol, with the same chances, but the homage consists of standing in pose
// 1 where the idol's script uses Work.
void VillagerManager::StartHonoringTemple(int slot) {
    if (!IsSlot(slot)) return;
    ScriptBuilder s(*this, slot);
    s.Status("Honoring the temple");
    if (HasFlowers()) s.Walk({1452, 40}, {849, 40}).Stand(1, 1).Carry(kItemFlowers).Sound(kSoundDirt);
    // Drop comes before the homage is chosen, so the hands are free in all three cases.
    s.Walk({1323, 67}, {1428, 17}).Stand(1, 1).Drop().Stop();
    switch (Random(3)) {
        case 0:
            if (!Dislikes(slot, TasteWord::Dancing)) s.Wait(10);
            break;
        case 1:
            s.Stand(8, 1);
            break;
        default:
            for (int i = 0; i < 5; ++i) s.Stand(1, 1).Stand(1);
            break;
    }
    s.Begin();
}
