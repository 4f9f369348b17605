// RandomGenerator.h: the game's one random stream (15-bit values, seedable by tests).
#pragma once
#include <cstdint>

namespace kit {

// A linear congruential generator giving values 0..32767, like the C library's rand().
class RandomGenerator {
public:
    static void Seed(uint32_t seed);
    static int Next();  // 0..32767
    static uint32_t State();

private:
    static uint32_t state_;
};

}  // namespace kit
