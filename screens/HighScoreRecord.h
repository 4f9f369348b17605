// HighScoreRecord.h: one record line of the score server's high-score section: a name and
// fourteen numbers (the first non-zero, the other thirteen the player's ranks).
#pragma once
#include <cstdint>
#include <string>

struct HighScoreRecord {
    static constexpr int kValueCount = 14;

    std::string name;
    int32_t values[kValueCount] = {};

    // Value n, counted from 1 as the reply counts them; 0 outside 1..14.
    int32_t Value(int n) const { return n >= 1 && n <= kValueCount ? values[n - 1] : 0; }
};
