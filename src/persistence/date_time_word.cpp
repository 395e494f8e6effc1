/*
 * Packs a date-time and its kind into one 64-bit word and unpacks it again. Writing a local time
 * subtracts the offset given by the caller; reading asks offsetAt for the offset at the stored
 * instant and adds it. Local times outside the calendar are clamped when written, while a word
 * outside it gives nothing when read.
 */
#include "persistence/date_time_word.h"

#include <algorithm>

namespace cc {

namespace {

// Real zones are within a day of UTC; anything else is taken as no offset at all.
int64_t offsetOf(const DateTimeWord::OffsetAt& offsetAt, int64_t utcTicks) {
    if (!offsetAt) return 0;
    const int64_t o = offsetAt(utcTicks);
    return o >= -DateTime::kTicksPerDay && o <= DateTime::kTicksPerDay ? o : 0;
}

}  // namespace

int64_t DateTimeWord::fromLocal(DateTime local, int64_t currentUtcOffsetTicks) {
    const int64_t offset = std::clamp(currentUtcOffsetTicks, -DateTime::kTicksPerDay, DateTime::kTicksPerDay);
    int64_t ticks = std::clamp<int64_t>(local.ticks, 0, DateTime::kMaxTicks) - offset;
    // Local tick 0 at UTC+1 becomes -36000000000; adding 2^62 makes it fit the unsigned 62 bits,
    // and toLocal() takes it off again.
    if (ticks < 0) ticks += kTicksCeiling;
    ticks &= kTicksMask;
    return int64_t(uint64_t(ticks) | (uint64_t(LOCAL) << kKindShift));
}

int64_t DateTimeWord::fromUtc(int64_t utcTicks) {
    return int64_t((uint64_t(utcTicks) & uint64_t(kTicksMask)) | (uint64_t(UTC) << kKindShift));
}

std::optional<DateTime> DateTimeWord::toLocal(int64_t word, const OffsetAt& offsetAt) {
    // Shifted unsigned, because a LOCAL word is negative and a signed shift would carry the sign
    // bit into the kind.
    const uint64_t kind = uint64_t(word) >> kKindShift;
    int64_t ticks = word & kTicksMask;
    switch (kind) {
        case UNSPECIFIED:
            if (!DateTime::isValidTicks(ticks)) return std::nullopt;
            return DateTime{ticks};
        case UTC: {
            if (!DateTime::isValidTicks(ticks)) return std::nullopt;
            const int64_t local = ticks + offsetOf(offsetAt, ticks);
            if (!DateTime::isValidTicks(local)) return std::nullopt;
            return DateTime{local};
        }
        case LOCAL: {
            // A UTC instant just before 0001-01-01 was wrapped by 2^62 when written.
            if (ticks > kTicksCeiling - DateTime::kTicksPerDay) ticks -= kTicksCeiling;
            // Up to a day below zero passes here, since adding the offset can still bring the
            // local result into range.
            if (ticks > DateTime::kMaxTicks || ticks < -DateTime::kTicksPerDay) return std::nullopt;
            const int64_t local = ticks + offsetOf(offsetAt, ticks);
            if (!DateTime::isValidTicks(local)) return std::nullopt;
            return DateTime{local};
        }
        default:
            return std::nullopt;
    }
}

}  // namespace cc
