// FrameTimerTest.cpp: absolute deadlines, no drift, late frames restart the count.
#include <gtest/gtest.h>

#include "platform/FrameTimer.h"
#include "tests/support/TestSupport.h"

namespace {

TEST(FrameTimer, PacesOnAbsoluteDeadlinesAndRestartsAfterALateFrame) {
    FakeClockScope time;
    time.clock.monotonicMs = 0xFFFFF000u;  // the millisecond clock wraps during the test
    const uint32_t start = time.clock.monotonicMs;
    kit::FrameTimer timer;
    timer.Start(30);
    for (int i = 0; i < 90; ++i) {
        time.clock.monotonicMs += 7;  // work shorter than a frame
        ASSERT_EQ(timer.WaitNextFrame(), kit::FrameTimer::OnTime) << i;
    }
    EXPECT_EQ(time.clock.monotonicMs - start, 3000u);

    // Exactly on the deadline is on time and sleeps nothing.
    const uint32_t onTime = time.clock.monotonicMs;
    time.clock.monotonicMs += 33;
    EXPECT_EQ(timer.WaitNextFrame(), kit::FrameTimer::OnTime);
    EXPECT_EQ(time.clock.monotonicMs, onTime + 33);

    // One millisecond past the next deadline is late: no sleep, and the count starts again
    // from now, so the frame after is a whole period later.
    time.clock.monotonicMs += 35;
    const uint32_t late = time.clock.monotonicMs;
    EXPECT_EQ(timer.WaitNextFrame(), kit::FrameTimer::Late);
    EXPECT_EQ(time.clock.monotonicMs, late);
    EXPECT_EQ(timer.WaitNextFrame(), kit::FrameTimer::OnTime);
    EXPECT_EQ(time.clock.monotonicMs, late + 33);

    // A stopped timer does not pace.
    timer.Start(0);
    const uint32_t stopped = time.clock.monotonicMs;
    EXPECT_EQ(timer.WaitNextFrame(), kit::FrameTimer::OnTime);
    EXPECT_EQ(time.clock.monotonicMs, stopped);
}

}  // namespace
