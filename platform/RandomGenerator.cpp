// RandomGenerator.cpp: one process-wide stream; same seed, same sequence on every machine.
#include "platform/RandomGenerator.h"

namespace kit {

void RandomGenerator::Seed(uint32_t seed) { state_ = seed; }

uint32_t RandomGenerator::State() { return state_; }

}  // namespace kit
