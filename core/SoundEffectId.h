// SoundEffectId.h: the numbers of the game's 74 sound effects (1 to 74).
#pragma once

// Gives the sound effects fixed numbers and marks off the runs of neighbouring numbers from which
// a voice can be drawn. The enum is unscoped inside a struct, so callers write SoundEffectId::Kiss
// and pass it as an int without a cast. The numbers start at 1 while the effect array and the file
// list of SoundManager start at 0, so number n belongs to entry n - 1. Moving or inserting a
// number therefore means moving its file name as well, and it can also shift a sound into or out
// of a voice group.
struct SoundEffectId {
    enum Value : int {
        BabyGurgle2 = 1,
        Beaker = 2,
        Bird1 = 3,
        Bird1b = 4,
        Bird2 = 5,
        Bird2b = 6,
        Bird3 = 7,
        Bird4 = 8,
        Bird5b = 9,
        Bird6 = 10,
        Insect = 11,
        Bush3 = 12,
        ChimeSlow = 13,
        ChiselLoop = 14,
        Cough1 = 15,
        Cough2 = 16,
        Cough3 = 17,
        Creek1 = 18,
        Drop = 19,
        DirtCrunch2 = 20,
        Drip = 21,
        FemaleNo1 = 22,
        FemaleNo2 = 23,
        HammerWoodLoop = 24,
        Kiss = 25,
        MaleNo1 = 26,
        MaleNo3 = 27,
        MenuButton3 = 28,
        MsgGratz = 29,
        Ocean = 30,
        OhKid1 = 31,
        OhKid2 = 32,
        OhKid3 = 33,
        KisLaugh2 = 34,
        KisWee4 = 35,
        KisWhoah3 = 36,
        KidHey3 = 37,
        KidHum = 38,
        KidYay2 = 39,
        KisHehe = 40,
        KisHuh = 41,
        OhMan2 = 42,
        OhMan3 = 43,
        OhMan4 = 44,
        OhMan5 = 45,
        MaleOh4 = 46,
        MaleHey3 = 47,
        MaleHey7 = 48,
        MaleHey8 = 49,
        MaleHey13 = 50,
        MaleHuh2 = 51,
        OhWoman1 = 52,
        OhWoman2 = 53,
        OhWoman3 = 54,
        OhWoman4 = 55,
        FemaleOh3 = 56,
        FemaleOh4 = 57,
        FemaleOh5 = 58,
        Splash1 = 59,
        Spray = 60,
        StoneB = 61,
        Wind1 = 62,
        Chime3bX = 63,
        Boing = 64,
        Flick = 65,
        Gong1 = 66,
        Hou = 67,
        Ping = 68,
        Pulm = 69,
        Puwump = 70,
        Sock = 71,
        Tap = 72,
        Thump = 73,
        TeachAngelY = 74,
    };

    // GetEffect checks ids against kFirst and kLast, both inclusive, so 0 can stand for no sound:
    // it is refused like any other number outside the range.
    static constexpr int kFirst = 1;
    static constexpr int kLast = 74;
    // Sizes both the effect array and the file list, so it has to equal kLast - kFirst + 1, here
    // 74 - 1 + 1 = 74. For a new effect 75, raise kLast and kCount together: with kLast alone,
    // GetEffect would let 75 through and read entry 74, one past the end of the array.
    static constexpr int kCount = 74;

    // The voice groups picked from at random: coughs, children (31 + family mod 11), men
    // (42 + family mod 10), women (52 + family mod 7), and the refusals of each sex.
    static constexpr int kCoughFirst = Cough1, kCoughLast = Cough3;
    // Both ends belong to the group, so 31 to 41 makes 11 sounds, which is where the divisor 11
    // comes from. Family 25 gives 31 + 25 mod 11 = 34, KisLaugh2. The group is a plain number
    // range: whatever is numbered between the two ends can be picked.
    static constexpr int kChildFirst = OhKid1, kChildLast = KisHuh;
    // 42 to 51 makes 10 sounds: family 25 gives 42 + 25 mod 10 = 47, MaleHey3.
    static constexpr int kManFirst = OhMan2, kManLast = MaleHuh2;
    // 52 to 58 makes 7 sounds: family 13 gives 52 + 13 mod 7 = 58, FemaleOh5, the last of the
    // group.
    static constexpr int kWomanFirst = OhWoman1, kWomanLast = FemaleOh5;
    // The refusals are lists to be indexed with 0 or 1, not ranges, so their numbers need not be
    // neighbours.
    static constexpr int kWomanRefusals[2] = {FemaleNo1, FemaleNo2};
    static constexpr int kManRefusals[2] = {MaleNo1, MaleNo3};
};
