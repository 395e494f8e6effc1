#pragma once
// The 64-bit word a stored date-time is written as: bits 0-61 hold ticks (100 ns since
// 0001-01-01 00:00:00), bits 62-63 the kind (0 = unspecified, 1 = UTC, 2 = local). A local time is
// stored as its UTC instant: ticks = local ticks - the current UTC offset (plus 2^62 when that is
// negative), with bit 63 set, so the word prints as a negative number. Reading turns the instant
// back into local time with the zone's offset at that instant.

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/store/date_time.h"

namespace cc {

class DateTimeWord {
public:
    static constexpr int64_t kTicksMask = (int64_t(1) << 62) - 1;
    static constexpr uint64_t kKindShift = 62;
    static constexpr int64_t kTicksCeiling = int64_t(1) << 62;
    enum Kind : uint64_t { UNSPECIFIED = 0, UTC = 1, LOCAL = 2 };

    // Local minus UTC, in ticks, at a UTC instant.
    using OffsetAt = std::function<int64_t(int64_t utcTicks)>;

    // The word of a local date-time, given the current UTC offset in ticks.
    static int64_t fromLocal(DateTime local, int64_t currentUtcOffsetTicks);
    static int64_t fromUtc(int64_t utcTicks);
    // The local date-time of a word; nothing when the word is out of the calendar's range
    // (kind 3, ticks past 9999-12-31, or a local result outside the range).
    static std::optional<DateTime> toLocal(int64_t word, const OffsetAt& offsetAt);
};

}  // namespace cc
