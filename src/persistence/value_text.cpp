/*
 * Converts numbers and booleans to the stored text and back. The number parsers share parseWhole,
 * which accepts a text only if it is used up to its last character; toFloat first rewrites the
 * forms that parser would refuse. Failure is an empty optional, so callers choose their own
 * default.
 */
#include "persistence/value_text.h"

#include <charconv>
#include <cmath>

namespace cc {

namespace {

// from_chars skips no blanks, takes no leading "+" and reports overflow, so " 7", "+7" and, for 32
// bits, "2147483648" all give nothing. Comparing p with e refuses leftovers such as the "a" in
// "12a".
template <class T>
std::optional<T> parseWhole(std::string_view text) {
    if (text.empty()) return std::nullopt;
    T v{};
    const char* b = text.data();
    const char* e = b + text.size();
    auto [p, ec] = std::from_chars(b, e, v);
    if (ec != std::errc() || p != e) return std::nullopt;
    return v;
}

// Folds only A-Z, so the result does not depend on the process locale.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

std::string ValueText::fromInt(int32_t v) { return std::to_string(v); }

std::string ValueText::fromInt64(int64_t v) { return std::to_string(v); }

std::string ValueText::fromFloat(float v) {
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec != std::errc()) return "0";
    return std::string(buf, p);
}

std::optional<int32_t> ValueText::toInt(std::string_view text) { return parseWhole<int32_t>(text); }

std::optional<int64_t> ValueText::toInt64(std::string_view text) { return parseWhole<int64_t>(text); }

std::optional<float> ValueText::toFloat(std::string_view text) {
    if (text.empty() || text.size() > 64) return std::nullopt;
    // from_chars reads one fixed format whatever the process locale; a single "," is taken as
    // the decimal separator of a comma locale.
    std::string s(text);
    const size_t comma = s.find(',');
    if (comma != std::string::npos) {
        // "1,5" becomes "1.5", while "1,234.5" and "1,2,3" are refused because their separators
        // are ambiguous.
        if (s.find('.') != std::string::npos || s.find(',', comma + 1) != std::string::npos)
            return std::nullopt;
        s[comma] = '.';
    }
    // from_chars refuses a leading "+", so it is removed here. The next test keeps "+-5" from
    // passing as -5; a lone "+" becomes empty and fails in parseWhole.
    if (s[0] == '+') {
        s.erase(0, 1);
        if (!s.empty() && s[0] == '-') return std::nullopt;
    }
    auto v = parseWhole<float>(s);
    // from_chars also reads "inf" and "nan", which are turned away here.
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::optional<bool> ValueText::toBool(std::string_view text) {
    if (equalsIgnoringCase(text, "true")) return true;
    if (equalsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace cc
