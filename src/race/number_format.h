#pragma once
// The fixed number formats of the race texts, written into a caller's buffer so a refresh during a
// race builds no strings on the heap.

#include <cstddef>
#include <cstdint>
#include <string>

namespace cc {

// "{0:#,###0}": digit groups of three with ',' ("0" for zero, "-1,234" for negatives).
void formatGrouped(int64_t value, char* out, size_t size);
std::string formatGrouped(int64_t value);
// "f1", "f2": fixed decimals, rounded half away from zero on the printed digit.
void formatFixed(double value, int decimals, char* out, size_t size);
// "#": rounded to an integer, empty for 0.
void formatRounded(double value, char* out, size_t size);
// Nearest integer, halves to even (1234.5 -> 1234, 1235.5 -> 1236).
int64_t roundHalfEven(double value);

}  // namespace cc
