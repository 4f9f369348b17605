// Clock.cpp: the system clock and the process-wide clock slot.
#include "platform/Clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace kit {

// Answers time requests from the standard library and keeps the pointer through which GetClock
// reaches the current clock.
int64_t SystemClock::WallSeconds() { return static_cast<int64_t>(std::time(nullptr)); }

uint32_t SystemClock::MonotonicMs() {
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, so the value wraps after about 49.7 days.
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void SystemClock::SleepMs(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

namespace {
SystemClock g_systemClock;
Clock* g_clock = &g_systemClock;
}  // namespace

Clock& GetClock() { return *g_clock; }

// Only the pointer is stored, so an installed clock must outlive its use here.
void SetClock(Clock* clock) { g_clock = clock ? clock : &g_systemClock; }

}  // namespace kit
