/*
 * Checks that DateTime turns calendar dates into tick counts and back, and that its arithmetic
 * stops at both ends of the calendar instead of wrapping round.
 */
#include "platform/store/date_time.h"

#include <gtest/gtest.h>

#include <array>

namespace cc {
namespace {

struct CivilCase {
    int y, mo, d, h, mi, s;
    int64_t ticks;
};

TEST(DateTime, CalendarDatesMapToTicksSinceYearOne) {
    // The 1990 row by hand: 1989 * 365 days plus 497 - 19 + 4 leap days is 726467 days, times
    // 864000000000 ticks a day. The last row begins a second of 10000000 ticks, hence 9999999
    // below the maximum.
    const CivilCase cases[] = {
        {1, 1, 1, 0, 0, 0, 0},
        {1970, 1, 1, 0, 0, 0, DateTime::kUnixEpochTicks},
        {1990, 1, 1, 0, 0, 0, 627667488000000000},
        {2000, 2, 29, 12, 30, 15, 630874242150000000},
        {9999, 12, 31, 23, 59, 59, DateTime::kMaxTicks - 9999999},
    };
    for (const CivilCase& c : cases) {
        const DateTime t = DateTime::fromCivil(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.ticks, c.ticks) << c.y << "-" << c.mo << "-" << c.d;
        const CivilTime back = t.civil();
        EXPECT_EQ((std::array{back.year, back.month, back.day, back.hour, back.minute, back.second}),
                  (std::array{c.y, c.mo, c.d, c.h, c.mi, c.s}));
    }
}

TEST(DateTime, ArithmeticStaysInsideTheCalendar) {
    const DateTime t = DateTime::fromCivil(2024, 2, 28, 23);
    EXPECT_EQ(t.addHours(2).civil().day, 29);  // leap day
    EXPECT_EQ(t.addMinutes(30).secondsSince(t), 1800.0);
    EXPECT_EQ(DateTime{}.addSeconds(-1).ticks, 0);
    EXPECT_EQ(DateTime{DateTime::kMaxTicks}.addHours(1).ticks, DateTime::kMaxTicks);
    // Converting an out-of-range double to an integer is undefined, so a span this large has to be
    // limited before the conversion.
    EXPECT_EQ(t.addSeconds(1e300).ticks, DateTime::kMaxTicks);
    EXPECT_LT(DateTime::fromCivil(1990, 1, 1), DateTime::fromCivil(2000, 1, 1));
}

}  // namespace
}  // namespace cc
