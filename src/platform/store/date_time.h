#pragma once
// A local calendar date-time with 100 ns resolution: ticks since 0001-01-01 00:00:00 in the
// proleptic Gregorian calendar, up to 9999-12-31 23:59:59.9999999. Arithmetic saturates at the
// ends of that range instead of leaving it.

#include <compare>
#include <cstdint>

namespace cc {

struct CivilTime {
    int year = 1, month = 1, day = 1;      // month 1-12, day 1-31
    int hour = 0, minute = 0, second = 0;  // 0-23, 0-59, 0-59
    int64_t subTicks = 0;                  // 100 ns ticks within the second, 0-9999999
};

struct DateTime {
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

    int64_t ticks = 0;

    // Each field is clamped to its range (a day past the month's end runs into the next month).
    static DateTime fromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static bool isValidTicks(int64_t t) { return t >= 0 && t <= kMaxTicks; }

    CivilTime civil() const;
    DateTime addTicks(int64_t delta) const;
    DateTime addSeconds(double seconds) const;
    DateTime addMinutes(double minutes) const { return addSeconds(minutes * 60.0); }
    DateTime addHours(double hours) const { return addSeconds(hours * 3600.0); }
    // Seconds from `earlier` to this instant (negative when this one is earlier).
    double secondsSince(DateTime earlier) const {
        return double(ticks - earlier.ticks) / double(kTicksPerSecond);
    }

    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;
};

}  // namespace cc
