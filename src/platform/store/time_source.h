#pragma once
// Where the trusted clock gets its readings: the device's wall clock (which the player may set
// to any time), a monotonic clock, and the local time zone.

#include <cstdint>

namespace cc {

class TimeSource {
public:
    virtual ~TimeSource() = default;
    // The device clock as UTC, in 100 ns ticks since 0001-01-01 (see DateTime).
    virtual int64_t utcNowTicks() const = 0;
    // Seconds on a clock that never goes back within the process (counts device sleep where the
    // system can); its origin is arbitrary.
    virtual double monotonicSeconds() const = 0;
    // Local time minus UTC at the UTC instant given, in ticks (daylight saving included).
    virtual int64_t utcOffsetTicks(int64_t utcTicks) const = 0;
};

// The system's clocks and its configured time zone (TZ).
class SystemTimeSource : public TimeSource {
public:
    int64_t utcNowTicks() const override;
    double monotonicSeconds() const override;
    int64_t utcOffsetTicks(int64_t utcTicks) const override;
};

}  // namespace cc
