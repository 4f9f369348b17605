// RandomGenerator.cpp: one process-wide stream; same seed, same sequence on every machine.
#include "platform/RandomGenerator.h"

namespace kit {

uint32_t RandomGenerator::state_ = 1;

void RandomGenerator::Seed(uint32_t seed) { state_ = seed; }

int RandomGenerator::Next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7fff);
}

uint32_t RandomGenerator::State() { return state_; }

}  // namespace kit
