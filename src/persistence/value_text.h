#pragma once
// The text both storage layers keep for each kind of value:
//   int       decimal digits, "-" when negative; read back as a 32-bit integer
//   float     the shortest text that reads back as the same float, always with "." ("0.3",
//             "-56.1"); reading also accepts "," as the separator, so a value written under a
//             comma locale still reads. Non-finite text does not parse.
//   bool      "True" / "False"; read with letter case ignored
//   date-time the decimal text of a 64-bit date-time word (DateTimeWord)
// A parse gives nothing when the whole text is not exactly one value of the kind.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cc {

class ValueText {
public:
    static std::string fromInt(int32_t v);
    static std::string fromFloat(float v);
    static std::string fromBool(bool v) { return v ? "True" : "False"; }
    static std::string fromInt64(int64_t v);

    static std::optional<int32_t> toInt(std::string_view text);
    static std::optional<float> toFloat(std::string_view text);
    static std::optional<bool> toBool(std::string_view text);
    static std::optional<int64_t> toInt64(std::string_view text);
};

}  // namespace cc
