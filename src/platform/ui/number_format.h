#pragma once
// The number display formats of the interface, as pure functions. Rounding to a number of decimals
// is half away from zero on the exact value of the double (as the formatters the layouts were made
// for do); roundHalfToEven is there for the places that round halves to even. The grouping
// separator is always "," (the interface is Chinese; a locale-dependent separator would change the
// layout). A result that rounds to zero never shows a minus sign. NaN shows as 0 (empty for "#"),
// infinities as the largest integer of the format.

#include <cstdint>
#include <string>
#include <string_view>

namespace cc {

// "{0:#,###0}": digits grouped by threes with ",", at least one digit, a leading minus.
std::string formatGrouped(int64_t v);
std::string formatGrouped(double v);  // rounded to an integer first
// "f0", "f1", "f2": fixed decimals, no grouping.
std::string formatFixed(double v, int decimals);
// "#": rounded to an integer, no grouping; empty when that is 0.
std::string formatRounded(double v);
// "mm:ss": the minutes within the hour and the seconds, two digits each (3725 s → "02:05").
std::string formatMinutesSeconds(double seconds);
// "H:mm:ss": whole hours unpadded, then minutes and seconds (7 h 5 min 9 s → "7:05:09"; 49 h → "49:00:00").
std::string formatHoursMinutesSeconds(double seconds);
// "HH:MM:SS": whole hours at least two digits (125 s → "00:02:05").
std::string formatClock(double seconds);
// Seconds are whole seconds toward zero; a negative duration shows a leading minus and its size.

// Dispatches a pattern string ("f1", "#", "{0:#,###0}", "mm:ss", "H:mm:ss", "HH:MM:SS"); any other
// pattern formats with "f2".
std::string formatNumber(double v, std::string_view pattern);

// Nearest integer, halves to the even one (12.5 → 12, 13.5 → 14, −2.5 → −2).
int64_t roundHalfToEven(double v);
// Nearest integer, halves away from zero (12.5 → 13, −2.5 → −3).
int64_t roundHalfAway(double v);

}  // namespace cc
