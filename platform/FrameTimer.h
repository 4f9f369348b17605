// FrameTimer.h: paces frames on absolute deadlines of the monotonic clock (kit::GetClock).
// A frame that is already late restarts the count from now and reports it instead of
// catching up with a burst of frames.
#pragma once
#include <cstdint>

namespace kit {

class FrameTimer {
public:
    enum Result { OnTime = 0, Late = 1 };

    // Starts counting frames of 1/fps seconds from now; fps <= 0 stops pacing.
    void Start(int fps);
    // Sleeps until the next frame is due; Late when it was due already.
    Result WaitNextFrame();
    int FrameRate() const { return fps_; }

private:
    int fps_ = 0;
    uint32_t startMs_ = 0;
    uint32_t frame_ = 0;  // frames since startMs_, below fps_
};

}  // namespace kit
