/*
 * Converts between tick counts and calendar fields by way of a whole day number plus the ticks
 * within that day. Both directions clamp to the supported range, and the arithmetic saturates by
 * testing for the limits before it adds or casts.
 */
#include "platform/store/date_time.h"

#include <algorithm>
#include <cmath>

namespace cc {

namespace {

// Days from 0001-01-01 to y-m-d (Gregorian); after H. Hinnant's days_from_civil.
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the year's end.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // For 0001-01-01 the shifted month is 10, giving doy 306; the final 306 subtracted below
    // brings that to day 0.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;  // 0001-01-01 is day 0
}

void civilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing; the last term keeps the final day of a 400-year era
    // in year 399: (146096 - 100 + 4 - 1) / 365 = 399.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(yoe + era * 400 + (month <= 2));
}

int64_t clampTicks(int64_t t) { return std::clamp<int64_t>(t, 0, DateTime::kMaxTicks); }

}  // namespace

DateTime DateTime::fromCivil(int year, int month, int day, int hour, int minute, int second) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Not checked against the month's length: 31 February 2023 comes out as 3 March.
    day = std::clamp(day, 1, 31);
    const int64_t days = daysFromCivil(year, month, day);
    const int64_t secs = int64_t(std::clamp(hour, 0, 23)) * 3600 + int64_t(std::clamp(minute, 0, 59)) * 60 +
                         std::clamp(second, 0, 59);
    return {clampTicks(days * kTicksPerDay + secs * kTicksPerSecond)};
}

CivilTime DateTime::civil() const {
    const int64_t t = clampTicks(ticks);
    CivilTime c;
    civilFromDays(t / kTicksPerDay, c.year, c.month, c.day);
    int64_t rest = t % kTicksPerDay;
    c.hour = int(rest / kTicksPerHour);
    rest %= kTicksPerHour;
    c.minute = int(rest / kTicksPerMinute);
    rest %= kTicksPerMinute;
    c.second = int(rest / kTicksPerSecond);
    c.subTicks = rest % kTicksPerSecond;
    return c;
}

DateTime DateTime::addTicks(int64_t delta) const {
    // Compares with the room left, since the sum itself could overflow.
    if (delta > 0 && ticks > kMaxTicks - delta) return {kMaxTicks};
    if (delta < 0 && ticks < -delta) return {0};
    return {clampTicks(ticks + delta)};
}

DateTime DateTime::addSeconds(double seconds) const {
    if (std::isnan(seconds)) return *this;
    // Rounds to the nearest tick; the range checks on the double come before the cast, which is
    // undefined for values int64_t cannot hold, infinities included.
    const double delta = std::round(seconds * double(kTicksPerSecond));
    if (delta >= double(kMaxTicks)) return {kMaxTicks};
    if (delta <= -double(kMaxTicks)) return {0};
    return addTicks(int64_t(delta));
}

}  // namespace cc
