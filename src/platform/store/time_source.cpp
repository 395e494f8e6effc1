/*
 * Reads the system clocks and time zone, converting wall time between Unix seconds and DateTime
 * ticks.
 */
#include "platform/store/time_source.h"

#include <ctime>

#include "platform/store/date_time.h"

namespace cc {

int64_t SystemTimeSource::utcNowTicks() const {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    // A tick is 100 ns, so the nanoseconds are divided by 100; 1,500 ns adds 15 ticks.
    return DateTime::kUnixEpochTicks + int64_t(ts.tv_sec) * DateTime::kTicksPerSecond + ts.tv_nsec / 100;
}

double SystemTimeSource::monotonicSeconds() const {
    timespec ts{};
#ifdef CLOCK_BOOTTIME
    // CLOCK_BOOTTIME counts time spent suspended; CLOCK_MONOTONIC is the fallback where this call
    // fails.
    if (clock_gettime(CLOCK_BOOTTIME, &ts) == 0) return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
#endif
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

int64_t SystemTimeSource::utcOffsetTicks(int64_t utcTicks) const {
    std::time_t t = std::time_t((utcTicks - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) {
        // An instant that localtime_r cannot convert gets the zone's present offset.
        t = std::time(nullptr);
        if (!localtime_r(&t, &tm)) return 0;
    }
    return int64_t(tm.tm_gmtoff) * DateTime::kTicksPerSecond;
}

}  // namespace cc
