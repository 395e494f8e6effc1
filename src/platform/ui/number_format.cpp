/*
 * Formats numbers by rounding first and choosing the sign afterwards from the rounded result,
 * which is how a small negative value loses its minus. The integer formats go through
 * roundHalfAway and its clamping to 64 bits. formatFixed has a fast integer path for moderate
 * values and a digit-string path for the rest. The clock formats share span, which separates the
 * sign from the whole seconds so that division and remainder work on non-negative values.
 */
#include "platform/ui/number_format.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace cc {

namespace {

// As a double this literal rounds up to 2^63, one past the largest int64_t. Comparisons therefore
// use >=, because casting 2^63 itself would be undefined.
constexpr double kInt64Max = 9223372036854775807.0;

int64_t clampToInt64(double v) {
    if (std::isnan(v)) return 0;
    if (v >= kInt64Max) return std::numeric_limits<int64_t>::max();
    // The lower limit is one above the minimum, so the clamped range is symmetric and can be
    // negated.
    if (v <= -kInt64Max) return std::numeric_limits<int64_t>::min() + 1;
    return int64_t(v);
}

// Digits of |v| in decimal, unsigned.
std::string digits(uint64_t u) { return std::to_string(u); }

// The smallest int64_t has no positive counterpart. Adding 1 before negating and again after, in
// unsigned, yields 2^63 without overflow.
uint64_t magnitude(int64_t v) { return v < 0 ? uint64_t(-(v + 1)) + 1 : uint64_t(v); }

// Two is a minimum width: 5 gives "05", 123 gives "123", which formatClock needs for long hours.
std::string twoDigits(int64_t v) {
    char b[24];
    std::snprintf(b, sizeof b, "%02lld", static_cast<long long>(v));
    return b;
}

// Whole seconds toward zero and the sign, for the clock formats.
struct Span {
    bool negative;
    int64_t total;  // whole seconds, >= 0
};
Span span(double seconds) {
    if (std::isnan(seconds)) return {false, 0};
    const bool neg = seconds < 0;
    const double a = std::trunc(std::fabs(seconds));
    // The sign is dropped when no whole second remains: -0.4 s shows as "00:00", not "-00:00".
    return {neg && a > 0, a >= kInt64Max ? std::numeric_limits<int64_t>::max() : int64_t(a)};
}

}  // namespace

int64_t roundHalfAway(double v) {
    if (std::isnan(v)) return 0;
    return clampToInt64(std::round(v));
}

int64_t roundHalfToEven(double v) {
    if (std::isnan(v)) return 0;
    const double f = std::floor(v);
    // floor keeps d in [0, 1) for negatives too: -2.5 has f = -3 and d = 0.5, and as -3 is odd the
    // result is -2.
    const double d = v - f;
    double r;
    if (d > 0.5) r = f + 1;
    else if (d < 0.5) r = f;
    else r = std::fmod(f, 2.0) == 0 ? f : f + 1;
    return clampToInt64(r);
}

std::string formatGrouped(int64_t v) {
    const std::string d = digits(magnitude(v));
    std::string out;
    out.reserve(d.size() + d.size() / 3 + 1);
    if (v < 0) out += '-';
    for (size_t i = 0; i < d.size(); ++i) {
        // A comma goes where the digits left are a multiple of three: 1234567 gets one with 6 left
        // and one with 3 left. i > 0 keeps "123" from starting with one.
        if (i > 0 && (d.size() - i) % 3 == 0) out += ',';
        out += d[i];
    }
    return out;
}

std::string formatGrouped(double v) { return formatGrouped(roundHalfAway(v)); }

namespace {
// |v| × 10^decimals rounded half away from zero, exactly, when it is below 2^52 (then q + 0.5
// is a double and each fused multiply-add below gives the exact sign of a·p − c); false otherwise.
bool scaledRounded(double a, int decimals, uint64_t& out) {
    static constexpr double kPow10[] = {1, 10, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    if (decimals > 9) return false;
    const double p = kPow10[decimals];
    if (!(a * p < 4e15)) return false;
    double q = std::floor(a * p);  // the product's rounding may land one off the exact floor
    // fma rounds once, after the subtraction, so its sign shows whether q lies above the true
    // product.
    if (std::fma(a, p, -q) < 0) q -= 1;
    else if (std::fma(a, p, -(q + 1)) >= 0) q += 1;
    // Ties go up, and near-ties are judged on the stored value: 0.125 at two decimals is exactly
    // 12.5 and gives 13, while 1.005 is stored slightly low and gives 100.
    if (std::fma(a, p, -(q + 0.5)) >= 0) q += 1;
    out = uint64_t(q);
    return true;
}
}  // namespace

std::string formatFixed(double v, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 15) decimals = 15;
    if (std::isnan(v)) v = 0;
    if (std::isinf(v)) v = v > 0 ? kInt64Max : -kInt64Max;
    // The figures a HUD shows every frame (distances, health) without printing 30 digits.
    if (uint64_t n; scaledRounded(std::fabs(v), decimals, n)) {
        // n is already rounded, so -0.001 at two decimals prints "0.00".
        const bool negative = v < 0 && n > 0;
        char buf[32];
        char* const end = buf + sizeof buf;
        char* at = end;
        // Digits are written backwards from the buffer's end. The do-while below writes at least
        // one integer digit, so n = 5 with two decimals becomes "0.05".
        for (int i = 0; i < decimals; ++i, n /= 10) *--at = char('0' + n % 10);
        if (decimals > 0) *--at = '.';
        do *--at = char('0' + n % 10);
        while (n /= 10);
        if (negative) *--at = '-';
        return std::string(at, end);
    }
    // The exact decimal expansion, then half-away-from-zero rounding on its digits.
    char buf[512];
    // Thirty extra digits keep snprintf's own rounding far from the digit tested below. The
    // longest result, 309 integer digits, a point and 45 decimals, fits the buffer.
    std::snprintf(buf, sizeof buf, "%.*f", decimals + 30, std::fabs(v));
    std::string s(buf);
    const size_t dot = s.find('.');
    std::string intPart = s.substr(0, dot);
    std::string frac = dot == std::string::npos ? std::string() : s.substr(dot + 1);
    std::string kept = intPart + frac.substr(0, size_t(decimals));
    const bool up = frac.size() > size_t(decimals) && frac[size_t(decimals)] >= '5';
    if (up) {
        // Carries the rounding through trailing nines. If all digits were nines a 1 is put in
        // front, and intDigits, computed afterwards, gives it to the integer part: 9.99999999999
        // at ten decimals becomes "10.0000000000".
        int i = int(kept.size()) - 1;
        for (; i >= 0; --i) {
            if (kept[size_t(i)] == '9') kept[size_t(i)] = '0';
            else {
                ++kept[size_t(i)];
                break;
            }
        }
        if (i < 0) kept.insert(kept.begin(), '1');
    }
    const size_t intDigits = kept.size() - size_t(decimals);
    std::string out = kept.substr(0, intDigits);
    if (decimals > 0) out += '.' + kept.substr(intDigits);
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    if (v < 0 && !zero) out.insert(out.begin(), '-');
    return out;
}

std::string formatRounded(double v) {
    const int64_t r = roundHalfAway(v);
    return r == 0 ? std::string() : std::to_string(r);
}

std::string formatMinutesSeconds(double seconds) {
    const Span s = span(seconds);
    return std::string(s.negative ? "-" : "") + twoDigits((s.total / 60) % 60) + ":" + twoDigits(s.total % 60);
}

std::string formatHoursMinutesSeconds(double seconds) {
    const Span s = span(seconds);
    return std::string(s.negative ? "-" : "") + std::to_string(s.total / 3600) + ":" +
           twoDigits((s.total / 60) % 60) + ":" + twoDigits(s.total % 60);
}

std::string formatClock(double seconds) {
    const Span s = span(seconds);
    return std::string(s.negative ? "-" : "") + twoDigits(s.total / 3600) + ":" + twoDigits((s.total / 60) % 60) +
           ":" + twoDigits(s.total % 60);
}

std::string formatNumber(double v, std::string_view p) {
    if (p == "{0:#,###0}" || p == "#,###0") return formatGrouped(v);
    if (p == "#") return formatRounded(v);
    if (p == "mm:ss") return formatMinutesSeconds(v);
    if (p == "H:mm:ss") return formatHoursMinutesSeconds(v);
    if (p == "HH:MM:SS") return formatClock(v);
    // Exactly one digit is accepted, so "F3" gives three decimals but "f10" falls through to two.
    if (p.size() == 2 && (p[0] == 'f' || p[0] == 'F') && p[1] >= '0' && p[1] <= '9') return formatFixed(v, p[1] - '0');
    return formatFixed(v, 2);
}

}  // namespace cc
