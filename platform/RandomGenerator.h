// RandomGenerator.h: the game's one random stream (15-bit values, seedable by tests).
#pragma once
#include <cstdint>

namespace kit {

// A linear congruential generator giving values 0..32767, like the C library's rand().
class RandomGenerator {
public:
    static void Seed(uint32_t seed);
    // 0..32767. Inline, as are the callers' divisions by their constant ranges: the
    // catch-up draws millions.
    static int Next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7fff);
    }
    static uint32_t State();

private:
    inline static uint32_t state_ = 1;
};

}  // namespace kit
