/*
 * Writes race numbers as text, cut to the buffer given, with non-finite input treated as zero.
 */
#include "race/number_format.h"

#include <cmath>
#include <cstdio>

namespace cc {

void formatGrouped(int64_t value, char* out, size_t size) {
    if (size == 0) return;
    char digits[24];
    const bool negative = value < 0;
    // Negated as unsigned, because the magnitude of INT64_MIN does not fit in int64_t.
    uint64_t v = negative ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    int n = 0;
    do {
        digits[n++] = char('0' + v % 10);
        v /= 10;
    } while (v);
    size_t pos = 0;
    auto put = [&](char c) {
        if (pos + 1 < size) out[pos++] = c;
    };
    if (negative) put('-');
    for (int i = n - 1; i >= 0; --i) {
        put(digits[i]);
        // i digits are still to come, so 1234567 gets its commas at i = 6 and i = 3.
        if (i > 0 && i % 3 == 0) put(',');
    }
    out[pos] = 0;
}

std::string formatGrouped(int64_t value) {
    char buf[32];
    formatGrouped(value, buf, sizeof buf);
    return buf;
}

void formatFixed(double value, int decimals, char* out, size_t size) {
    if (!std::isfinite(value)) value = 0;
    std::snprintf(out, size, "%.*f", decimals < 0 ? 0 : decimals, value);
}

void formatRounded(double value, char* out, size_t size) {
    if (size == 0) return;
    const double r = std::isfinite(value) ? std::round(value) : 0;
    // Tested after rounding, so 0.4 also gives the empty text.
    if (r == 0) {
        out[0] = 0;
        return;
    }
    std::snprintf(out, size, "%.0f", r);
}

int64_t roundHalfEven(double value) {
    if (!std::isfinite(value)) return 0;
    const double f = std::floor(value);
    const double diff = value - f;
    int64_t r = int64_t(f);
    // floor makes this hold below zero too: -2.5 gives f = -3, which is odd, so the result is -2.
    if (diff > 0.5 || (diff == 0.5 && (r % 2 != 0))) r += 1;
    return r;
}

}  // namespace cc
