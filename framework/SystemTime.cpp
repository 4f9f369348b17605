// SystemTime.cpp: forwards to the clock and input seams of the platform layer.
#include "framework/SystemTime.h"

#include "platform/Clock.h"
#include "platform/System.h"

uint32_t NowMs() { return kit::GetClock().MonotonicMs(); }
uint32_t MsFromNow(uint32_t ms) { return NowMs() + ms; }
int64_t NowSeconds() { return kit::GetClock().WallSeconds(); }
void SleepMs(uint32_t ms) { kit::GetClock().SleepMs(ms); }
bool IsLeftButtonDown() { return kit::LeftButtonDown(); }
