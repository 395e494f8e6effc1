#pragma once
// A TimeSource whose readings are set by hand: tests and tools that need to move the device
// clock (back, forward, across zones) and let monotonic time pass.

#include <cstdint>

#include "platform/store/date_time.h"
#include "platform/store/time_source.h"

namespace cc {

class ManualTimeSource : public TimeSource {
public:
    // The device clock reads `local` in a zone `utcOffsetHours` ahead of UTC.
    ManualTimeSource(DateTime local, double utcOffsetHours) { setLocal(local, utcOffsetHours); }

    int64_t utcNowTicks() const override { return utc_; }
    double monotonicSeconds() const override { return monotonic_; }
    int64_t utcOffsetTicks(int64_t) const override { return offset_; }

    // Real time passes: both clocks advance.
    void advance(double seconds) {
        utc_ = DateTime{utc_}.addSeconds(seconds).ticks;
        monotonic_ += seconds;
    }
    // The player sets the device clock; monotonic time is unaffected.
    void setDeviceClock(DateTime local) { utc_ = local.ticks - offset_; }
    void shiftDeviceClock(double seconds) { utc_ = DateTime{utc_}.addSeconds(seconds).ticks; }
    // The zone changes (travel, daylight saving); the instant stays.
    void setUtcOffsetHours(double hours) { offset_ = int64_t(hours * double(DateTime::kTicksPerHour)); }
    void setLocal(DateTime local, double utcOffsetHours) {
        setUtcOffsetHours(utcOffsetHours);
        utc_ = local.ticks - offset_;
    }
    // A new process: the monotonic clock starts over from an arbitrary origin.
    void restartMonotonic(double origin = 1000) { monotonic_ = origin; }

private:
    int64_t utc_ = 0;
    int64_t offset_ = 0;
    double monotonic_ = 1000;
};

}  // namespace cc
