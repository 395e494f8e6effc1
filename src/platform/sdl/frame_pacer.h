#pragma once
// Holds the loop at a target frame rate. With vsync the present already waited for the display and
// the pacer only sleeps when the display runs faster than the target; without vsync (the offscreen
// driver, a compositor that ignores the swap interval) it sleeps the rest of each tick itself.

#include <functional>

namespace cc {

class FramePacer {
public:
    using Clock = std::function<double()>;        // monotonic seconds
    using Sleeper = std::function<void(double)>;  // sleeps about that many seconds

    FramePacer(Clock clock, Sleeper sleeper);

    // Frames per second; 0 or less means the default of 60.
    void setTargetFrameRate(int fps);
    int targetFrameRate() const { return fps_; }
    double period() const { return 1.0 / fps_; }

    // Called once per frame after presenting; returns the seconds spent waiting for the tick.
    // presentSeconds is how long the present took (vsync blocks inside it).
    double waitForNextTick(double presentSeconds, bool vsync);

private:
    Clock clock_;
    Sleeper sleep_;
    int fps_ = 60;
    double nextTick_ = -1;
};

// Sleeps most of the interval and yields through the last half millisecond, for an exact wake-up.
void preciseSleep(double seconds);

}  // namespace cc
