// Clock.h: the process-wide clock seam (wall seconds, monotonic milliseconds, sleep).
#pragma once
#include <cstdint>

namespace kit {

// Where the game asks for time; tests install a fake so nothing waits for real time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t WallSeconds() = 0;    // like time(): seconds since 1970
    virtual uint32_t MonotonicMs() = 0;   // milliseconds of a steady clock, wraps like timeGetTime
    virtual void SleepMs(uint32_t ms) = 0;
};

// The real system clock.
class SystemClock : public Clock {
public:
    int64_t WallSeconds() override;
    uint32_t MonotonicMs() override;
    void SleepMs(uint32_t ms) override;
};

// A clock that only moves when told to; SleepMs advances it instead of waiting.
class FakeClock : public Clock {
public:
    int64_t wallSeconds = 1'700'000'000;
    uint32_t monotonicMs = 0;
    int64_t WallSeconds() override { return wallSeconds; }
    uint32_t MonotonicMs() override { return monotonicMs; }
    void SleepMs(uint32_t ms) override { monotonicMs += ms; }
    void Advance(int64_t seconds) { wallSeconds += seconds; monotonicMs += static_cast<uint32_t>(seconds * 1000); }
};

Clock& GetClock();
// Installs a clock (null restores the system clock). The caller keeps ownership.
void SetClock(Clock* clock);

}  // namespace kit
