#pragma once
// UTF-8 decoding that never fails: a malformed or truncated sequence yields U+FFFD and decoding
// goes on at the next byte.

#include <string_view>

namespace cc {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the code point at text[pos] and advances pos past it. pos must be < text.size().
char32_t decodeUtf8(std::string_view text, size_t& pos);
// Number of code points.
size_t utf8Length(std::string_view text);

}  // namespace cc
