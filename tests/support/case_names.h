#pragma once
// Readable parameterised cases. Each case type gets a PrintTo that names its fields,
//   void PrintTo(const PassCase& c, std::ostream* os) { printCase(os, "speed", c.speed, "gap", c.gap); }
// which prints "speed 100.1, gap 6.9" in failures and ctest's list, and the suite takes
// PrintedCaseName as its name generator, which makes that "speed_100_1_gap_6_9". Print enough of
// a case to tell it from the others: two cases that print alike stop the suite at its start.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <type_traits>

#include "core/game_enums.h"

namespace cc::test {

inline const char* enumName(GameMode m) {
    static constexpr const char* k[] = {"SPRINT", "TIME_ATTACK", "RELAX", "DAILY", "POLICE"};
    return int(m) >= 0 && int(m) < 5 ? k[int(m)] : "mode?";
}
inline const char* enumName(Level l) {
    static constexpr const char* k[] = {"SUBURB", "DESERT", "SNOW", "CITY_NIGHT", "RAINY", "AUTUMN"};
    return int(l) >= 0 && int(l) < 6 ? k[int(l)] : "level?";
}
inline const char* enumName(DifficultyMode d) { return d == DifficultyMode::CIFT_YON ? "two_way" : "one_way"; }
inline const char* enumName(ControllerMode c) {
    return c == ControllerMode::ANALOG ? "tilt" : c == ControllerMode::DIGITAL ? "buttons" : "wheel";
}
inline const char* enumName(AccelerationMode a) { return a == AccelerationMode::AUTO ? "auto" : "manual"; }

template <class T>
void printValue(std::ostream* os, const T& v) {
    if constexpr (std::is_same_v<T, bool>) *os << (v ? "yes" : "no");
    else if constexpr (std::is_enum_v<T>) {
        if constexpr (requires { enumName(v); }) *os << enumName(v);
        else *os << int(v);
    } else if constexpr (std::is_pointer_v<T> && !std::is_same_v<std::decay_t<T>, const char*>) *os << (v ? "set" : "none");
    else *os << v;
}

inline void printCase(std::ostream*) {}
template <class T, class... Rest>
void printCase(std::ostream* os, const char* name, const T& value, const Rest&... rest) {
    *os << name << ' ';
    printValue(os, value);
    if constexpr (sizeof...(rest) > 0) {
        *os << ", ";
        printCase(os, rest...);
    }
}

// A test name from the case's printed text: letters and digits, a minus as "neg", everything else
// one '_'.
struct PrintedCaseName {
    template <class P>
    std::string operator()(const testing::TestParamInfo<P>& info) const {
        const std::string text = testing::PrintToString(info.param);
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            const auto ch = static_cast<unsigned char>(text[i]);
            const bool minus = ch == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
            if (std::isalnum(ch)) out += char(ch);
            else if (minus) out += out.empty() || out.back() == '_' ? "neg" : "_neg";
            else if (!out.empty() && out.back() != '_') out += '_';
        }
        while (!out.empty() && out.back() == '_') out.pop_back();
        return out.empty() ? "case" + std::to_string(info.index) : out;
    }
};

}  // namespace cc::test
