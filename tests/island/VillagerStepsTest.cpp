// VillagerStepsTest.cpp: the step script and the per-frame update: queueing, timing by the
// game clock, poses, corpses and held villagers, ambient sounds, mating, healing, burial.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/RandomGenerator.h"
#include "tests/island/TribeScene.h"

namespace {

// Drives the villager update through small scenes: a test places villagers, queues steps, lets
// frames pass and then reads the villagers and the game state. A script is an array of 30 steps
// whose entry 0 is the current one. PushStep only stores a step, while Queue also begins it when
// it comes first, so some effects show before any Update. For a timed step endTime is a length in
// seconds until the step begins and a clock second afterwards; the value 1 in a begun step marks
// it as over.
class VillagerStepsTest : public TribeScene {
protected:
    // Returns a count rather than a yes or no, so that a second emitter left under the same
    // villager's slot number shows up.
    int EmittersWithKey(int key) {
        int count = 0;
        for (const AmbientEmitter& e : AmbientSounds::Instance()->emitters)
            if (e.used && e.key == key) ++count;
        return count;
    }
    // The tests empty this queue by writing 0 into its entries, so 0 is no use as a text to ask
    // for.
    bool HintQueued(int32_t text) {
        for (int32_t id : gs.hintQueue)
            if (id == text) return true;
        return false;
    }
    // A message queued for another screen counts as missing.
    bool MessageQueued(int32_t text) {
        for (const QueuedMessage& m : gs.messageQueue)
            if (m.textId == text && m.screenId == static_cast<int32_t>(ScreenId::MainGame)) return true;
        return false;
    }
};

// ---- Queueing ----

TEST_F(VillagerStepsTest, AppendFillsTheFirstFreeEntryAndDropsWhenTwentyNineAreInUse) {
    int slot = Place(500, 500);
    // Fills entries 0 to 28, all that an append may use, so the WalkTo below finds no room and is
    // dropped. Each x holds the push number and shows later where an entry has moved.
    for (int i = 0; i < 29; ++i) vm.PushStep(slot, StepOp::Stand, i, 0, 1, 0, 0);
    vm.PushStep(slot, StepOp::WalkTo, 77, 77, 0, 0, 100);
    const Villager& v = vm.At(slot);
    EXPECT_EQ(v.steps[28].x, 28);
    EXPECT_EQ(v.steps[29].op, StepOp::Idle);  // the last entry is only filled from the front

    // Mode 2 moves every entry one place back: the stand with x 0 goes to entry 1 and the one with
    // x 28 to entry 29, which makes the script full.
    vm.PushStep(slot, StepOp::WalkTo, 55, 66, 0, 2, 150);
    EXPECT_EQ(v.steps[0].op, StepOp::WalkTo);
    EXPECT_EQ(v.steps[0].x, 55);
    EXPECT_EQ(v.steps[0].param, 150);
    EXPECT_EQ(v.steps[1].x, 0);
    EXPECT_EQ(v.steps[29].x, 28);

    vm.PushStep(slot, StepOp::WalkTo, 11, 11, 0, 2, 100);  // a full script loses its last entry
    EXPECT_EQ(v.steps[29].x, 27);

    vm.PushStep(slot, StepOp::Stand, 99, 99, 1, 1, 0);  // mode 1 does nothing
    EXPECT_EQ(v.steps[0].x, 11);
}

// Pushes, pops and clears stop at the first empty entry; a long random run of them must
// leave every entry as the same operations done over all 30 entries. The ops used have
// no begin action, so the script alone shows any difference.
TEST_F(VillagerStepsTest, ScriptOperationsMatchTheWholeArrayOnes) {
    int slot = Place(500, 500);
    VillagerStep plain[kStepCount] = {};
    const StepOp ops[] = {StepOp::SetFacing, StepOp::StartSound, StepOp::WorkResult, StepOp::QueueHint};
    // With a fixed seed the operation number in a failure message leads to the same state on the
    // next run.
    kit::RandomGenerator::Seed(77);
    for (int i = 0; i < 20000; ++i) {
        const int what = Random(100);
        if (what < 50) {
            // Of 50 push rolls, 10 go in front, 2 use the mode that does nothing and 38 append.
            const int mode = what < 10 ? 2 : what < 12 ? 1 : 0;
            // Braces evaluate the Random calls from left to right, so the drawn sequence does not
            // depend on the compiler.
            const VillagerStep step{ops[Random(4)], Random(1000), Random(1000), static_cast<uint32_t>(Random(9)), 0,
                                    Random(50)};
            vm.PushStep(slot, step.op, step.x, step.y, step.endTime, mode, step.param);
            if (mode == 0) {
                // The model stops one short of the end, as an append may not take the last entry;
                // if no entry is idle the step is lost.
                for (int e = 0; e < kStepCount - 1; ++e) {
                    if (plain[e].op == StepOp::Idle) {
                        plain[e] = step;
                        break;
                    }
                }
            } else if (mode == 2) {
                // The ranges overlap with the target further back, so the copy has to run from the
                // end; a forward copy would repeat entry 0 throughout. The last entry falls off.
                std::copy_backward(plain, plain + kStepCount - 1, plain + kStepCount);
                plain[0] = step;
            }
        } else if (what < 97) {
            vm.PopStep(slot);
            std::copy(plain + 1, plain + kStepCount, plain);
            plain[kStepCount - 1] = VillagerStep{};
        } else {
            vm.ClearSteps(slot);
            std::fill(plain, plain + kStepCount, VillagerStep{});
        }
        // Compares all 30 entries, so stale steps left behind the first empty one are caught too.
        // It stops at the first difference, because every later state builds on it.
        ASSERT_EQ(std::memcmp(plain, vm.At(slot).steps, sizeof plain), 0) << "after operation " << i;
    }
}

TEST_F(VillagerStepsTest, OneFrameStepsAdvanceOneStepEveryTwoFrames) {
    int slot = Place(500, 500);
    Queue(slot, StepOp::SetCarriedItem, 0, 0, 0, 6);
    Queue(slot, StepOp::SetFacing, 2, 4, 0, 0);
    Queue(slot, StepOp::DropCarriedItem, 0, 0, 0, 0);
    Villager& v = vm.At(slot);
    // Differs from the 2 that the second step will set, so the checks can tell the frame in which
    // that step runs.
    v.facing = 0;
    RunFrames(1);
    EXPECT_EQ(v.carriedItem, static_cast<CarriedItem>(6));
    EXPECT_EQ(v.steps[0].op, StepOp::SetCarriedItem);
    RunFrames(1);
    EXPECT_EQ(v.steps[0].op, StepOp::SetFacing);
    EXPECT_EQ(v.facing, 0);  // the popping frame does not run the next step
    RunFrames(1);
    EXPECT_EQ(v.facing, 2);
    EXPECT_EQ(v.headColumn, 4);
    // Frame 4 pops the facing step and frame 5 drops the item; the pop of that last step takes
    // frame 6.
    RunFrames(2);
    EXPECT_EQ(v.carriedItem, CarriedItem::None);
    RunFrames(1);
    EXPECT_EQ(v.steps[0].op, StepOp::Idle);
    EXPECT_STREQ(v.statusText, "Nothing");
}

TEST_F(VillagerStepsTest, TimedStandEndsInTheFirstFrameAfterItsLastSecond) {
    int slot = Place(500, 500);
    const uint32_t t = Now();
    Queue(slot, StepOp::Stand, 0, 0, 3, 0);
    const Villager& v = vm.At(slot);
    EXPECT_EQ(v.steps[0].endTime, t + 3);
    time.clock.Advance(3);  // second t + 3: still standing
    vm.Update();
    EXPECT_EQ(v.steps[0].op, StepOp::Stand);
    // Reaching endTime is not enough, the clock has to pass it: at t + 3 the stand goes on, at t +
    // 4 the first update pops it.
    time.clock.Advance(1);
    vm.Update();
    EXPECT_EQ(v.steps[0].op, StepOp::Idle);
}

TEST_F(VillagerStepsTest, StepPutInFrontCutsABegunStandShort) {
    int slot = Place(500, 500);
    Queue(slot, StepOp::Stand, 0, 0, 10, 0);
    vm.PushStep(slot, StepOp::SetCarriedItem, 0, 0, 0, 2, 5);
    const Villager& v = vm.At(slot);
    // The push in front turns the begun stand's end back into a length, 1 second in place of the
    // 10 it had. When the stand begins again, that 1 is added to the clock, which gives the Now()
    // + 1 below.
    EXPECT_EQ(v.steps[1].endTime, 1u);
    RunFrames(2);  // the item is set, then popped; the stand begins again
    EXPECT_EQ(v.carriedItem, static_cast<CarriedItem>(5));
    EXPECT_EQ(v.steps[0].op, StepOp::Stand);
    EXPECT_EQ(v.steps[0].endTime, Now() + 1);
}

TEST_F(VillagerStepsTest, StarterAppendingToARunningScriptKeepsTheCurrentStepsEnd) {
    // A timed step under way keeps its end; the starter's steps follow it.
    int slot = Place(500, 500);
    Queue(slot, StepOp::Stand, 0, 0, 3, 0);
    const uint32_t end = Now() + 3;
    vm.StartWaiting(slot);
    const Villager& v = vm.At(slot);
    EXPECT_EQ(v.steps[0].endTime, end);
    // This step has not begun, so the field still holds its plain length of 30 seconds.
    EXPECT_EQ(v.steps[1].endTime, 30u);
    // At 30 frames to the second this carries the clock to end + 1, the first second in which the
    // old stand may be popped. The new stand begins there and counts its 30 seconds from that
    // point, not from when it was queued.
    RunFrames(4 * 30 + 1);
    EXPECT_EQ(v.steps[0].op, StepOp::Stand);
    EXPECT_EQ(v.steps[0].param, 0);  // the wait's stand, begun as the first one ended
    EXPECT_EQ(v.steps[0].endTime, end + 1 + 30);

    // A step the caller queued without beginning it is begun by the starter.
    int other = Place(300, 300);
    // The target lies straight to the right, so the whole speed of 150 appears in velocityX once
    // the walk begins.
    vm.PushStep(other, StepOp::WalkTo, 400, 300, 0, 0, 150);
    vm.StartEmbracing(other);
    EXPECT_EQ(vm.At(other).velocityX, 150);

    // A starter's step put in front of a running stand is begun; the stand is cut short.
    int buryer = Place(700, 300);
    int corpse = Place(900, 300);
    // Zero health is what makes this villager a corpse.
    vm.At(corpse).health = 0;
    Queue(buryer, StepOp::Stand, 0, 0, 10, 0);
    vm.StartBuryingDead(buryer, corpse);
    EXPECT_EQ(vm.At(buryer).steps[0].op, StepOp::WalkTo);
    // The corpse lies to the right, 900 against 700, so a positive speed proves that the walk was
    // begun and not just stored.
    EXPECT_GT(vm.At(buryer).velocityX, 0);
    EXPECT_EQ(vm.At(buryer).steps[1].endTime, 1u);
}

TEST_F(VillagerStepsTest, TimedStepQueuedWithoutBeginningIsPoppedWithoutRunning) {
    int slot = Place(500, 500);
    // The 2 is stored as it is. Since the step is never begun, the update reads it as a clock
    // second long past and pops the wait; the item step then has to wait for the next frame.
    vm.PushStep(slot, StepOp::Wait, 0, 0, 2, 0, 0);
    vm.PushStep(slot, StepOp::SetCarriedItem, 0, 0, 0, 0, 8);
    vm.Update();
    EXPECT_EQ(vm.At(slot).steps[0].op, StepOp::SetCarriedItem);
}

// ---- Poses ----

TEST_F(VillagerStepsTest, StandPosesSetModeFacingAndFrame) {
    struct Case {
        int pose;
        AnimMode mode;
        int facing, head, frame;
    };
    // Each case starts with facing 2 and head column 6, so a row that expects 2 and 6 says the
    // pose leaves the direction alone, while 3, 3 and 1, 1 are forced by the pose.
    const Case cases[] = {
        {0, AnimMode::Walk, 2, 6, 2},        {1, AnimMode::WorkPose, 3, 3, 1},
        {2, AnimMode::Pose, 1, 1, 1},        {5, AnimMode::StandPose, 3, 3, 1},
        {6, AnimMode::GoldenPoseA, 2, 6, 1}, {7, AnimMode::GoldenPoseB, 2, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pose);
        int slot = Place(500, 500);
        Villager& v = vm.At(slot);
        v.facing = 2;
        v.headColumn = 6;
        v.velocityX = 100;
        Queue(slot, StepOp::Stand, 0, 0, 3, c.pose);
        EXPECT_EQ(v.animMode, c.mode);
        EXPECT_EQ(v.facing, c.facing);
        EXPECT_EQ(v.headColumn, c.head);
        EXPECT_EQ(v.animFrame, c.frame);
        EXPECT_EQ(v.velocityX, 0);
        v.exists = false;
    }
}

TEST_F(VillagerStepsTest, WorkPoseSwingsBackAndForthHoldingEachFrameFourteenFrames) {
    int slot = Place(500, 500);
    Queue(slot, StepOp::WorkPose, 0, 0, 100, 0);
    const Villager& v = vm.At(slot);
    std::string seen;
    // One sample is taken at the start of each hold, before the update. A full swing is six holds,
    // 0 1 2 3 2 1, or 84 frames; eight samples therefore show the turn at both ends.
    for (int i = 0; i < 14 * 8; ++i) {
        if (i % 14 == 0) seen += std::to_string(v.animFrame);
        vm.Update();
    }
    EXPECT_EQ(seen, "01232101");
}

TEST_F(VillagerStepsTest, GoldenChildsOwnPoseRunsForwardOnceAndEnds) {
    for (int param : {6, 7}) {
        SCOPED_TRACE(param);
        int slot = Place(500, 500);
        vm.At(slot).familyId = kGoldenChildFamily;
        Queue(slot, StepOp::SecondWorkPose, 0, 0, 100, param);
        const Villager& v = vm.At(slot);
        EXPECT_EQ(v.animFrame, param == 7 ? 4 : 0);
        EXPECT_EQ(v.headColumn, param == 7 ? 5 : 3);
        vm.Update();
        int frames = 1;
        // The pose ends itself by setting endTime to 1 long before its 100 seconds are up. The
        // limit of 1000 keeps a pose that never ends from hanging the test.
        while (v.steps[0].endTime != 1 && frames < 1000) {
            vm.Update();
            ++frames;
        }
        EXPECT_EQ(frames, 14 * 4);  // frames 0..3 or 4..7, then past the last
        EXPECT_EQ(v.animFrame, 0);
        vm.At(slot).exists = false;
    }
}

TEST_F(VillagerStepsTest, NodMovesTheHeadFiveFourFiveSix) {
    int slot = Place(500, 500);
    Villager& v = vm.At(slot);
    // Column 0 is not part of the nod, so any column seen later was set by it. The tick starts at
    // 0 because the samples rely on the head moving in the first of each seven updates; six
    // samples show the cycle of four and its return to 5, 4.
    v.headColumn = 0;
    v.animTick = 0;
    Queue(slot, StepOp::NodPose, 0, 0, 100, 0);
    std::string seen;
    for (int i = 0; i < 7 * 6; ++i) {
        vm.Update();
        if (i % 7 == 0) seen += std::to_string(v.headColumn);
    }
    EXPECT_EQ(seen, "545654");
    EXPECT_EQ(v.facing, 1);
}

TEST_F(VillagerStepsTest, RandomFacesSuitTheFacing) {
    struct Case {
        int facing;
        const char* columns;  // the head columns that occur
    };
    // Column 4 stands in every row because the test marks it as seen beforehand, so its presence
    // does not show that it was drawn.
    const Case cases[] = {{0, "0134"}, {1, "0123456"}, {2, "0123456"}, {3, "0234"}};
    int slot = Place(500, 500);
    Villager& v = vm.At(slot);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.facing);
        v.facing = c.facing;
        v.headColumn = 4;
        bool seen[7] = {};
        seen[4] = true;  // the starting column, kept when nothing is drawn
        // So many draws make it practically certain that each permitted column turns up; the
        // string comparison then catches both a missing column and a forbidden one, such as 2 for
        // facing 0.
        for (int i = 0; i < 2000; ++i) {
            vm.RandomFace(slot, 100);
            seen[v.headColumn] = true;
        }
        std::string columns;
        for (int column = 0; column < 7; ++column)
            if (seen[column]) columns += static_cast<char>('0' + column);
        EXPECT_EQ(columns, c.columns);
    }
    v.headColumn = 4;
    // The second argument is the chance of a new face, and at 0 the column must never change.
    for (int i = 0; i < 200; ++i) vm.RandomFace(slot, 0);
    EXPECT_EQ(v.headColumn, 4);
}

// ---- The update pass ----

TEST_F(VillagerStepsTest, IdleVillagerDecidesAgainAfterOneToTwoSeconds) {
    int slot = Place(500, 500);
    const Villager& v = vm.At(slot);
    vm.Update();
    // Zero means that no decision is pending. The first idle update sets a deadline, and the
    // update that finds it reached decides and puts the zero back. Unlike a step's endTime, this
    // deadline is due when reached, not only once passed.
    EXPECT_EQ(v.idleUntil, Now() + 1);
    EXPECT_EQ(v.animFrame, 2);
    time.clock.Advance(1);
    vm.Update();  // reached: decides and disarms
    EXPECT_EQ(v.idleUntil, 0u);
    // A decision that leaves the villager idle arms the next one on the following frame.
    vm.ClearSteps(slot);
    vm.Update();
    EXPECT_EQ(v.idleUntil, Now() + 1);
}

TEST_F(VillagerStepsTest, CorpseLiesOnItsGridPlaceWithAnEmptyScript) {
    int slot = Place(300, 300);
    Villager& v = vm.At(slot);
    v.nameIndex = 13;  // 13 mod 8 = 5
    v.familyId = 22;   // 22 mod 8 = 6
    // A walk under way gives the corpse a script to lose, so the empty one below is no accident of
    // the setup.
    Queue(slot, StepOp::WalkTo, 900, 900, 0, 100);
    v.health = 0;
    v.carriedItem = CarriedItem::Tools;
    vm.Update();
    // The places are 30 apart, counted from 783, 603: column 5 adds 150 and row 6 adds 180. The
    // spot where the villager died, 300, 300, plays no part.
    EXPECT_EQ(v.x, 783 + 150);
    EXPECT_EQ(v.y, 603 + 180);
    EXPECT_STREQ(v.statusText, "Decomposing");
    EXPECT_EQ(v.steps[0].op, StepOp::Idle);
    EXPECT_EQ(v.carriedItem, CarriedItem::None);
}

TEST_F(VillagerStepsTest, HeldVillagerKeepsItsScriptUnlessInTheStandPose) {
    int slot = Place(500, 500);
    Queue(slot, StepOp::SetCarriedItem, 0, 0, 0, 4);
    Villager& v = vm.At(slot);
    v.held = true;
    RunFrames(30);
    EXPECT_EQ(v.steps[0].op, StepOp::SetCarriedItem);
    EXPECT_EQ(v.carriedItem, CarriedItem::None);

    vm.ClearSteps(slot);
    Queue(slot, StepOp::Stand, 0, 0, 0, 5);
    Queue(slot, StepOp::SetCarriedItem, 0, 0, 0, 4);
    // Makes the stand overdue, so a single frame is enough to pop it. Pose 5 is the one that gives
    // AnimMode::StandPose, the exception under which a held villager's script goes on.
    v.steps[0].endTime = 1;
    RunFrames(1);
    EXPECT_EQ(v.steps[0].op, StepOp::SetCarriedItem);
}

TEST_F(VillagerStepsTest, ClearStepsKeepsTheBabyOfANursingMother) {
    int slot = Place(500, 500);
    Villager& v = vm.At(slot);
    v.carriedItem = CarriedItem::Baby;
    v.nursingSince = 300;
    v.animMode = AnimMode::WorkPose;
    // Any nonzero value would do; it shows that clearing the script leaves the time of the next
    // decision alone.
    v.idleUntil = 12;
    Queue(slot, StepOp::Wait, 0, 0, 5, 0);
    EXPECT_EQ(v.carriedItem, CarriedItem::Baby);  // waiting keeps it too
    vm.ClearSteps(slot);
    EXPECT_EQ(v.carriedItem, CarriedItem::Baby);
    EXPECT_EQ(v.animMode, AnimMode::Walk);
    EXPECT_EQ(v.idleUntil, 12u);
    // The baby is kept because of nursingSince and not because of the item itself: with 0 the same
    // clear empties the hands.
    v.nursingSince = 0;
    vm.ClearSteps(slot);
    EXPECT_EQ(v.carriedItem, CarriedItem::None);
}

// ---- Ambient sounds of villagers ----

TEST_F(VillagerStepsTest, AVillagerHasAtMostOneSoundAndClearingSilencesIt) {
    int a = Place(500, 500);
    int b = Place(700, 500);
    Queue(a, StepOp::StartSound, 0, 0, 0, 24);
    Queue(a, StepOp::StartSound, 0, 0, 0, 14);
    Queue(b, StepOp::StartSound, 0, 0, 0, 61);
    // Two one-frame steps take two frames each, so by now the second sound, 14, has taken the
    // place of 24.
    RunFrames(4);
    EXPECT_EQ(EmittersWithKey(a), 1);
    EXPECT_EQ(EmittersWithKey(b), 1);
    for (const AmbientEmitter& e : AmbientSounds::Instance()->emitters) {
        if (e.used && e.key == a) {
            EXPECT_EQ(e.sound, 14);
            EXPECT_EQ(e.type, EmitterType::OnceInView);
            EXPECT_EQ(e.x, vm.At(a).x);
        }
    }
    // An emitter keyed by the villager that got there some other way goes as well.
    AmbientSounds::Instance()->AddEmitter(2, a, EmitterType::OnceInView, 0, 0, 0);
    vm.ClearSteps(a);
    EXPECT_EQ(EmittersWithKey(a), 0);
    EXPECT_EQ(EmittersWithKey(b), 1);

    // Leaves b with two emitters, the one from its own step and this one, and the stop step has to
    // remove both.
    AmbientSounds::Instance()->AddEmitter(2, b, EmitterType::OnceInView, 0, 0, 0);
    Queue(b, StepOp::StopSound, 0, 0, 0, 0);
    RunFrames(2);
    EXPECT_EQ(EmittersWithKey(b), 0);
}

// ---- Mating ----

class MatingTest : public VillagerStepsTest {
protected:
    // An initiator standing on a partner who stands still; the initiator begins mating.
    void Meet(int initiator, int partner) {
        // The order matters: Mate begins inside the last Queue call and looks at once for somebody
        // standing at the initiator's place, so the partner's stand and the shared position must
        // be there first.
        Queue(partner, StepOp::Stand, 0, 0, 20, 0);
        vm.At(initiator).x = vm.At(partner).x;
        vm.At(initiator).y = vm.At(partner).y;
        vm.At(initiator).selected = true;
        Queue(initiator, StepOp::Mate, 0, 0, 0, 0);
    }
};

TEST_F(MatingTest, RefusalsGiveTheirHintAndThePartnerRunsAway) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain pointer, so each row can spoil just one
        // of the conditions for mating.
        void (*setup)(Villager& him, Villager& her, GameState& gs);
        int32_t hint;
    };
    const Case cases[] = {
        {"same gender", [](Villager&, Villager& her, GameState&) { her.gender = Gender::Male; }, 26},
        {"sick", [](Villager& him, Villager&, GameState&) { him.sick = 1; }, 23},
        {"nursing", [](Villager&, Villager& her, GameState&) { her.nursingSince = 100; }, 25},
        {"too young", [](Villager&, Villager& her, GameState&) { her.age = 300; }, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Villagers of the previous case are removed and the hints emptied, so neither an old
        // partner nor an old hint can satisfy this case.
        for (Villager& v : vm.villagers) v.exists = false;
        for (int32_t& id : gs.hintQueue) id = 0;
        // Plenty of food rules out the refusal for short food, leaving the row's own reason.
        gs.food = 1000;
        int him = Place(500, 500, 400, Gender::Male);
        int her = Place(700, 700, 400, Gender::Female);
        c.setup(vm.At(him), vm.At(her), gs);
        Meet(him, her);
        EXPECT_TRUE(HintQueued(c.hint));
        // No Update has run: the refusal is settled within Meet, which empties his script and puts
        // a begun walk at speed 300 in place of her 20-second stand.
        EXPECT_EQ(vm.At(him).steps[0].op, StepOp::Idle);
        EXPECT_EQ(vm.At(her).steps[0].op, StepOp::WalkTo);
        EXPECT_EQ(vm.At(her).steps[0].param, 300);
        EXPECT_STREQ(vm.At(her).statusText, "Running away");
        EXPECT_EQ(vm.At(him).velocityX, 0);
        EXPECT_EQ(vm.At(him).facing, 0);
    }
}

TEST_F(MatingTest, RefusalForShortFoodIsAHintOnlyWhileThePopulationIsBelowNinety) {
    // Food short and the roll above 25 refuses; the hint says so.
    int him = Place(500, 500, 400, Gender::Male);
    int her = Place(700, 700, 400, Gender::Female);
    gs.food = 10;
    bool refused = false;
    // The refusal depends on a random roll, so the meeting is repeated until one is refused. An
    // attempt that is let through leaves Mate in entry 0 and is undone at the top of the next
    // round.
    for (int attempt = 0; attempt < 20 && !refused; ++attempt) {
        for (int32_t& id : gs.hintQueue) id = 0;
        vm.ClearSteps(him);
        vm.ClearSteps(her);
        // A successful attempt sets this field, and she would then be refused as nursing, with
        // hint 25 in place of the 22 this test is after.
        vm.At(her).nursingSince = 0;
        Meet(him, her);
        refused = vm.At(him).steps[0].op == StepOp::Idle;
    }
    ASSERT_TRUE(refused);
    EXPECT_TRUE(HintQueued(22));
}

TEST_F(MatingTest, DeadPartnerGivesItsOwnHintFirst) {
    int him = Place(500, 500, 400, Gender::Male);
    // The partner is male as well as dead, so two hints are due. Finding 40 before 26 shows that
    // the check for death comes first and does not stop the later ones.
    int her = Place(700, 700, 400, Gender::Male);
    vm.At(her).health = 0;
    Meet(him, her);
    EXPECT_EQ(gs.hintQueue[0], 40);
    EXPECT_EQ(gs.hintQueue[1], 26);
}

TEST_F(MatingTest, SuccessSendsBothIndoorsAndTheMotherExpects) {
    int him = Place(500, 500, 400, Gender::Male);
    int her = Place(700, 700, 400, Gender::Female);
    vm.At(him).familyId = 17;
    // Set before Meet because the result is settled there. Her nursingSince is taken from this
    // value, 420, and not from her age of 400; the distinct numbers tell the two apart.
    vm.At(her).processedAge = 420;
    gs.messagePending[111] = 1;  // the first baby always comes
    Meet(him, her);

    const Villager& v = vm.At(him);
    EXPECT_EQ(v.steps[0].op, StepOp::Mate);
    EXPECT_EQ(v.steps[1].op, StepOp::Wait);  // going indoors waits behind the mating
    EXPECT_EQ(vm.At(her).steps[0].op, StepOp::Wait);
    EXPECT_EQ(vm.At(her).steps[0].endTime, Now() + 1);  // begun
    EXPECT_EQ(vm.At(her).nursingSince, 420);
    EXPECT_EQ(vm.At(her).fatherFamilyId, 17);
    EXPECT_EQ(gs.statistics.babiesMade, 1);
    EXPECT_EQ(gs.messagePending[111], 0);
    EXPECT_TRUE(MessageQueued(111));

    vm.Update();
    // The update above was the first, so i is the number of updates done once the loop body has
    // run. Up to 15 the walk mode stays, from 16 to 30 the mating pose shows.
    for (int i = 2; i < 31; ++i) {
        vm.Update();
        EXPECT_EQ(v.animMode, i >= 16 ? AnimMode::SecondWorkPose : AnimMode::Walk) << i;
        ASSERT_EQ(v.steps[0].op, StepOp::Mate) << i;
    }
    vm.Update();  // the 31st frame ends it
    EXPECT_EQ(v.steps[0].op, StepOp::Wait);
}

TEST_F(MatingTest, NobodyStandingThereEndsTheMatingStep) {
    int him = Place(500, 500, 400, Gender::Male);
    int her = Place(500, 500, 400, Gender::Female);
    Queue(her, StepOp::WalkTo, 900, 900, 0, 100);  // walking, not standing
    // PushStep is used so that both steps are stored before Mate begins. When it finds nobody,
    // Mate removes only itself and the item step moves up; a cleared script would show Idle
    // instead.
    vm.PushStep(him, StepOp::Mate, 0, 0, 0, 0, 0);
    vm.PushStep(him, StepOp::SetCarriedItem, 0, 0, 0, 0, 2);
    vm.BeginStep(him);
    EXPECT_EQ(vm.At(him).steps[0].op, StepOp::SetCarriedItem);
    EXPECT_EQ(vm.At(her).steps[0].op, StepOp::WalkTo);
}

// ---- Healing ----

TEST_F(VillagerStepsTest, HealingCuresTheWaitingPatientWhoSitsDown) {
    struct Case {
        bool herbMastery;
        int startHealth;
        int minHealth, maxHealth;
    };
    // Without the mastery health stays at 50. With it the patient gains 10 to 29 points, so 50
    // ends between 60 and 79, while 95 would pass 100 and is held there.
    for (const Case& c : {Case{false, 50, 50, 50}, Case{true, 50, 60, 79}, Case{true, 95, 100, 100}}) {
        SCOPED_TRACE(c.startHealth);
        // All healers and patients are placed on the same spot, so those of an earlier case could
        // be mistaken for the new patient.
        for (Villager& v : vm.villagers) v.exists = false;
        gs.projects[ProjectId::HerbMastery].done = c.herbMastery;
        gs.statistics.peopleCured = 0;
        // A 1 means the message is still owed. The first cure queues it and sets the flag to 0, so
        // each case has to set it again.
        gs.messagePending[113] = 1;
        int healer = Place(500, 500);
        int patient = Place(500, 500);
        vm.At(patient).sick = 1;
        vm.At(patient).health = c.startHealth;
        Queue(patient, StepOp::Stand, 0, 0, 30, 0);
        vm.PushStep(healer, StepOp::Heal, 0, 0, 0, 0, 0);
        vm.PushStep(healer, StepOp::SetCarriedItem, 0, 0, 0, 0, 9);
        vm.BeginStep(healer);

        EXPECT_EQ(vm.At(patient).sick, 0);
        EXPECT_GE(vm.At(patient).health, c.minHealth);
        EXPECT_LE(vm.At(patient).health, c.maxHealth);
        EXPECT_EQ(gs.statistics.peopleCured, 1);
        // The 30-second stand in pose 0 has been replaced by one in pose 2, already begun, that
        // ends 15 seconds from now.
        EXPECT_EQ(vm.At(patient).steps[0].op, StepOp::Stand);
        EXPECT_EQ(vm.At(patient).steps[0].param, 2);
        EXPECT_EQ(vm.At(patient).steps[0].endTime, Now() + 15);
        EXPECT_EQ(vm.At(healer).steps[0].op, StepOp::SetCarriedItem);
        EXPECT_TRUE(MessageQueued(113));
        EXPECT_EQ(gs.messagePending[113], 0);
    }
}

TEST_F(VillagerStepsTest, HealingSomeoneWellOrNobodyClearsTheScripts) {
    gs.messagePending[129] = 1;
    int healer = Place(500, 500);
    int patient = Place(500, 500);
    Queue(patient, StepOp::Stand, 0, 0, 30, 0);
    // The patient is not sick. Healing is settled as this step begins, so both scripts are empty
    // before any Update.
    Queue(healer, StepOp::Heal, 0, 0, 0, 0);
    EXPECT_EQ(vm.At(patient).steps[0].op, StepOp::Idle);
    EXPECT_EQ(vm.At(healer).steps[0].op, StepOp::Idle);
    EXPECT_TRUE(MessageQueued(129));

    // The first attempt left the patient without a stand, so nobody is waiting now. Unlike Mate, a
    // failed Heal drops the whole script, including the item step behind it.
    vm.PushStep(healer, StepOp::Heal, 0, 0, 0, 0, 0);
    vm.PushStep(healer, StepOp::SetCarriedItem, 0, 0, 0, 0, 9);
    vm.BeginStep(healer);
    EXPECT_EQ(vm.At(healer).steps[0].op, StepOp::Idle);
    EXPECT_EQ(gs.statistics.peopleCured, 0);
}

// ---- Burial ----

TEST_F(VillagerStepsTest, BurialFreesTheCorpseIntoTheFirstFreeGrave) {
    int buryer = Place(500, 500);
    int corpse = Place(600, 600);
    Villager& dead = vm.At(corpse);
    dead.health = 0;
    dead.age = 777;
    dead.healingSkill = 64;
    dead.selected = true;
    gs.selectedVillager = corpse;
    std::strcpy(dead.name, "Kaimi");
    // Any nonzero age at death marks a grave as in use, so the search passes entry 0 and fills
    // entry 1.
    gs.graves[0].ageAtDeath = 500;  // taken
    Queue(buryer, StepOp::Bury, 0, 0, 0, corpse);
    vm.Update();

    EXPECT_FALSE(vm.At(corpse).exists);
    EXPECT_EQ(gs.selectedVillager, -1);
    EXPECT_EQ(gs.graves[0].ageAtDeath, 500u);
    EXPECT_EQ(gs.graves[1].ageAtDeath, 777u);
    EXPECT_EQ(gs.graves[1].bestSkill, 64);
    EXPECT_EQ(gs.graves[1].bestSkillType, static_cast<int32_t>(SkillType::Healing));
    EXPECT_STREQ(gs.graves[1].name, "Kaimi");
    // The burial is done within one update, but the step stays in front, marked as over, for a
    // later update to pop.
    EXPECT_EQ(vm.At(buryer).steps[0].endTime, 1u);
    LogFile::DestroyInstance();  // closes the file
    // Slot 1 in the text follows from the buryer and the corpse being the first two placed. That
    // the corpse still exists there shows the line is written before it is removed.
    std::string log = folder.ReadText("brcLog.txt");
    EXPECT_NE(
        log.find("is attempting to bury Kaimi. Corpse exists is 1, corpse idx is 1 and corpse health is 0."),
        std::string::npos);
}

TEST_F(VillagerStepsTest, BurialWithEveryGraveTakenStillRemovesTheCorpse) {
    for (GraveRecord& g : gs.graves) g.ageAtDeath = 1;
    int buryer = Place(500, 500);
    int corpse = Place(600, 600);
    // Health below zero counts as dead just as zero does.
    vm.At(corpse).health = -3;
    Queue(buryer, StepOp::Bury, 0, 0, 0, corpse);
    vm.Update();
    EXPECT_FALSE(vm.At(corpse).exists);
    for (const GraveRecord& g : gs.graves) EXPECT_EQ(g.ageAtDeath, 1u);
}

TEST_F(VillagerStepsTest, BurialOfAVanishedCorpseClearsTheBuryerAndEndsThePass) {
    int buryer = Place(500, 500);
    int corpse = Place(600, 600);
    // Placed last, so its slot comes after the buryer's and a pass that stops at the buyer's slot,
    // the buryer's own, does not reach it.
    int later = Place(700, 700);
    vm.At(corpse).exists = false;
    Queue(buryer, StepOp::Bury, 0, 0, 0, corpse);
    // Tells a clear from a pop: if only the burial were removed, this step would be in front
    // instead of Idle.
    Queue(buryer, StepOp::SetCarriedItem, 0, 0, 0, 3);
    Queue(later, StepOp::SetCarriedItem, 0, 0, 0, 8);
    vm.Update();
    EXPECT_EQ(vm.At(buryer).steps[0].op, StepOp::Idle);
    EXPECT_EQ(vm.At(later).carriedItem, CarriedItem::None);  // not updated this frame
    vm.Update();
    EXPECT_EQ(vm.At(later).carriedItem, static_cast<CarriedItem>(8));
    LogFile::DestroyInstance();
    EXPECT_NE(folder.ReadText("brcLog.txt").find("Corpse exists is 0, corpse idx is 1"), std::string::npos);

    // The parameter is used as a slot number, so one outside the range has to end as a vanished
    // corpse does, with the script cleared.
    Queue(buryer, StepOp::Bury, 0, 0, 0, 9999);  // no slot at all
    vm.Update();
    EXPECT_EQ(vm.At(buryer).steps[0].op, StepOp::Idle);
}

// ---- Hints ----

TEST_F(VillagerStepsTest, HintStepQueuesOnlyForTheSelectedVillager) {
    int a = Place(500, 500);
    int b = Place(600, 600);
    vm.At(b).selected = true;
    Queue(a, StepOp::QueueHint, 0, 0, 0, 41);
    Queue(b, StepOp::QueueHint, 0, 0, 0, 42);
    // Both steps run in this one update; the one for a is spent without a hint because a is not
    // selected.
    vm.Update();
    EXPECT_FALSE(HintQueued(41));
    EXPECT_TRUE(HintQueued(42));
}

}  // namespace
