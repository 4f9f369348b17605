// FrameTimer.cpp: absolute frame deadlines; late frames restart the count.
#include "platform/FrameTimer.h"

#include "platform/Clock.h"

namespace kit {

void FrameTimer::Start(int fps) {
    fps_ = fps;
    frame_ = 0;
    startMs_ = GetClock().MonotonicMs();
}

FrameTimer::Result FrameTimer::WaitNextFrame() {
    if (fps_ <= 0) return OnTime;
    Clock& clock = GetClock();
    const uint32_t next = frame_ + 1;
    const uint32_t deadline =
        startMs_ + static_cast<uint32_t>(static_cast<uint64_t>(next) * 1000u / static_cast<uint32_t>(fps_));
    const uint32_t now = clock.MonotonicMs();
    const int32_t ahead = static_cast<int32_t>(deadline - now);  // wraps like the clock
    if (ahead < 0) {
        startMs_ = now;
        frame_ = 0;
        return Late;
    }
    if (ahead > 0) clock.SleepMs(static_cast<uint32_t>(ahead));
    // Keep the count small: after a whole second move the origin on by exactly 1000 ms.
    if (next >= static_cast<uint32_t>(fps_)) {
        startMs_ += 1000u;
        frame_ = next - static_cast<uint32_t>(fps_);
    } else {
        frame_ = next;
    }
    return OnTime;
}

}  // namespace kit
