// Every display format with negative, zero and large values.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/ui/number_format.h"
#include "support/case_names.h"

namespace cc {
namespace {

// Feeds formatNumber a table of values and patterns, grouped by kind of pattern, and compares the
// exact text. The parameterised suite runs its one check for each FormatCase in the tables. The
// plain tests after them call the fixed, rounding and grouping functions directly, for inputs the
// tables do not reach, such as more decimals or the ends of the 64-bit range.
struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};
// GoogleTest finds PrintTo through the namespace of its argument, so it has to stay beside
// FormatCase.
void PrintTo(const FormatCase& c, std::ostream* os) { test::printCase(os, "value", c.value, "pattern", c.pattern); }

class NumberFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormat, Formats) {
    const FormatCase c = GetParam();
    EXPECT_EQ(formatNumber(c.value, c.pattern), c.expected) << c.value << " as " << c.pattern;
}

// The sign must not count as a digit: -999 gets no comma, while -12500 becomes -12,500. The last
// value is past 32 bits, so the digits cannot go through an int.
INSTANTIATE_TEST_SUITE_P(
    Grouped, NumberFormat,
    testing::Values(FormatCase{0, "{0:#,###0}", "0"}, FormatCase{7, "{0:#,###0}", "7"},
                    FormatCase{999, "{0:#,###0}", "999"}, FormatCase{1000, "{0:#,###0}", "1,000"},
                    FormatCase{12500, "{0:#,###0}", "12,500"}, FormatCase{-12500, "{0:#,###0}", "-12,500"},
                    FormatCase{-999, "{0:#,###0}", "-999"}, FormatCase{2147483647, "{0:#,###0}", "2,147,483,647"},
                    FormatCase{-2147483648.0, "{0:#,###0}", "-2,147,483,648"},
                    FormatCase{1234567890123.0, "{0:#,###0}", "1,234,567,890,123"}), test::PrintedCaseName());

// Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3. A result that rounds to zero drops
// its sign, as -0.04 does with one decimal, and NaN prints as zero. 9.96 checks that a carry may
// add a digit in front.
INSTANTIATE_TEST_SUITE_P(
    Fixed, NumberFormat,
    testing::Values(FormatCase{0, "f0", "0"}, FormatCase{0, "f1", "0.0"}, FormatCase{0, "f2", "0.00"},
                    FormatCase{2.5, "f0", "3"}, FormatCase{-2.5, "f0", "-3"}, FormatCase{12.345, "f2", "12.35"},
                    FormatCase{0.125, "f2", "0.13"}, FormatCase{1.005, "f2", "1.00"},  // 1.005 is 1.00499… exactly
                    FormatCase{9.96, "f1", "10.0"}, FormatCase{-0.04, "f1", "0.0"}, FormatCase{-0.05, "f1", "-0.1"},
                    FormatCase{-17.25, "f1", "-17.3"}, FormatCase{60000, "f0", "60000"},
                    FormatCase{123456789.129, "f2", "123456789.13"}, FormatCase{1e15, "f0", "1000000000000000"},
                    FormatCase{std::numeric_limits<double>::quiet_NaN(), "f1", "0.0"},
                    // Halves decided on the exact value: 2.675 is 2.67499…, 999.95 is 999.95000…045,
                    // 0.45 is 0.450…011; past 2^52 scaled units and beyond nine decimals the long way.
                    FormatCase{2.675, "f2", "2.67"}, FormatCase{999.95, "f1", "1000.0"}, FormatCase{0.45, "f1", "0.5"},
                    FormatCase{-0.45, "f1", "-0.5"}, FormatCase{1000000000.25, "f1", "1000000000.3"},
                    FormatCase{4503599627370497.0, "f0", "4503599627370497"}, FormatCase{0.123456789, "f9", "0.123456789"},
                    FormatCase{5e-324, "f2", "0.00"}, FormatCase{-5e-324, "f0", "0"}), test::PrintedCaseName());

// This pattern shows nothing for a value that rounds to zero, and nothing for NaN. 0.5 tells the
// rounding apart from half to even, which would give 0 and so an empty text.
INSTANTIATE_TEST_SUITE_P(
    Rounded, NumberFormat,
    testing::Values(FormatCase{0, "#", ""}, FormatCase{0.4, "#", ""}, FormatCase{-0.4, "#", ""},
                    FormatCase{0.5, "#", "1"}, FormatCase{135.5, "#", "136"}, FormatCase{-135.5, "#", "-136"},
                    FormatCase{9999999.2, "#", "9999999"}, FormatCase{std::numeric_limits<double>::quiet_NaN(), "#", ""}), test::PrintedCaseName());

// Seconds are cut, not rounded: 59.99 stays 00:59, and -0.5 becomes zero without a sign. mm:ss
// leaves out whole hours, so 3725 s, which is 1 h 2 min 5 s, shows 02:05. With an hour field the
// hours run on past 24. The 1e30 case stops at the largest int64_t count of seconds,
// 9223372036854775807, which is 2562047788015215 h 30 min 7 s.
INSTANTIATE_TEST_SUITE_P(
    Clocks, NumberFormat,
    testing::Values(FormatCase{0, "mm:ss", "00:00"}, FormatCase{100, "mm:ss", "01:40"},
                    FormatCase{59.99, "mm:ss", "00:59"}, FormatCase{3725, "mm:ss", "02:05"},
                    FormatCase{-5, "mm:ss", "-00:05"}, FormatCase{1e9, "mm:ss", "46:40"}, FormatCase{0, "H:mm:ss", "0:00:00"},
                    FormatCase{7 * 3600 + 5 * 60 + 9, "H:mm:ss", "7:05:09"},
                    FormatCase{47 * 3600, "H:mm:ss", "47:00:00"}, FormatCase{1, "H:mm:ss", "0:00:01"},
                    FormatCase{-3661, "H:mm:ss", "-1:01:01"}, FormatCase{-0.5, "H:mm:ss", "0:00:00"},
                    FormatCase{0, "HH:MM:SS", "00:00:00"}, FormatCase{125, "HH:MM:SS", "00:02:05"},
                    FormatCase{100 * 3600 + 1, "HH:MM:SS", "100:00:01"}, FormatCase{-86399, "HH:MM:SS", "-23:59:59"},
                    FormatCase{1e30, "HH:MM:SS", "2562047788015215:30:07"}), test::PrintedCaseName());

TEST(Fixed, MoreThanNineDecimalsComeFromTheExactExpansion) {
    EXPECT_EQ(formatFixed(0.1, 12), "0.100000000000");
    // The sixteenth decimal is an 8, so rounding up carries through the whole run of nines.
    EXPECT_EQ(formatFixed(-2.675, 15), "-2.675000000000000");  // -2.674999999999999822…
    // A negative number of decimals counts as none, and 1.5 then rounds to 2.
    EXPECT_EQ(formatFixed(1.5, -3), "2");
}

TEST(Rounding, HalvesToEvenAndAway) {
    struct Case {
        double v;
        int64_t even, away;
    };
    // The two functions part only at exact halves whose even neighbour lies nearer zero: 12.5
    // gives 12 and 13, but 13.5 gives 14 both ways. 1e12 + 0.5 is still an exact half in a double.
    for (const Case c : {Case{12.5, 12, 13}, Case{13.5, 14, 14}, Case{-2.5, -2, -3}, Case{0.5, 0, 1}, Case{-0.5, 0, -1},
                         Case{2.4999, 2, 2}, Case{2.5001, 3, 3}, Case{0, 0, 0}, Case{1e12 + 0.5, 1000000000000, 1000000000001}}) {
        EXPECT_EQ(roundHalfToEven(c.v), c.even) << c.v;
        EXPECT_EQ(roundHalfAway(c.v), c.away) << c.v;
    }
    // Casting NaN or infinity straight to int64_t is undefined in C++, so both need a defined
    // answer: zero and the upper limit.
    EXPECT_EQ(roundHalfToEven(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(roundHalfToEven(std::numeric_limits<double>::infinity()), std::numeric_limits<int64_t>::max());
}

TEST(Grouped, IntegerOverloadCoversTheWholeRange) {
    EXPECT_EQ(formatGrouped(int64_t(0)), "0");
    // The minimum has no positive counterpart in int64_t, so negating it before splitting off
    // digits would overflow.
    EXPECT_EQ(formatGrouped(std::numeric_limits<int64_t>::min()), "-9,223,372,036,854,775,808");
    // A detour through double would round this up to end in 808.
    EXPECT_EQ(formatGrouped(std::numeric_limits<int64_t>::max()), "9,223,372,036,854,775,807");
    EXPECT_EQ(formatGrouped(int64_t(-100000)), "-100,000");
}

}  // namespace
}  // namespace cc
