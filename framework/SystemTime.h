// SystemTime.h: the small time and input helpers every part uses.
#pragma once
#include <cstdint>

uint32_t NowMs();                // milliseconds of the monotonic clock
uint32_t MsFromNow(uint32_t ms);  // a deadline: NowMs() + ms
int64_t NowSeconds();            // wall-clock seconds, like time()
void SleepMs(uint32_t ms);
bool IsLeftButtonDown();         // asked of the window system, not of the event queue
