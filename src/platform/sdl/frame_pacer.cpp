#include "platform/sdl/frame_pacer.h"

#include <chrono>
#include <thread>

namespace cc {

FramePacer::FramePacer(Clock clock, Sleeper sleeper) : clock_(std::move(clock)), sleep_(std::move(sleeper)) {}

void FramePacer::setTargetFrameRate(int fps) {
    fps_ = fps > 0 ? fps : 60;
    nextTick_ = -1;
}

double FramePacer::waitForNextTick(double presentSeconds, bool vsync) {
    const double p = period();
    double now = clock_();
    if (nextTick_ < 0) {
        nextTick_ = now + p;
        return vsync ? presentSeconds : 0;
    }
    double waited = vsync ? presentSeconds : 0;
    // A present that waited for the display lands on its tick give or take the display's clock;
    // sleeping for that last sliver would miss the next vblank.
    const double slack = vsync ? 0.002 : 0.0;
    if (now < nextTick_ - slack) {
        const double rest = nextTick_ - now;
        sleep_(rest);
        waited += rest;
        now = clock_();
    }
    nextTick_ += p;
    // Behind by more than a tick (a slow frame, a stall): start counting from now, never rush.
    if (nextTick_ < now) nextTick_ = now + p;
    return waited;
}

void preciseSleep(double seconds) {
    using namespace std::chrono;
    const auto end = steady_clock::now() + duration<double>(seconds);
    if (seconds > 0.001) std::this_thread::sleep_for(duration<double>(seconds - 0.0005));
    while (steady_clock::now() < end) std::this_thread::yield();
}

}  // namespace cc
