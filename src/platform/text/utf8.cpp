/*
 * The lead byte decides everything: how many continuation bytes follow, which payload bits it
 * carries and the smallest value that length may encode. Each continuation byte then shifts in six
 * more bits. utf8Length steps with the same decoder, so replacement characters count too.
 */
#include "platform/text/utf8.h"

namespace cc {

char32_t decodeUtf8(std::string_view s, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int extra;
    char32_t cp;
    char32_t minimum;
    if ((b0 & 0xE0) == 0xC0) { extra = 1; cp = b0 & 0x1F; minimum = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { extra = 2; cp = b0 & 0x0F; minimum = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { extra = 3; cp = b0 & 0x07; minimum = 0x10000; }
    else {
        ++pos;
        return kReplacementChar;
    }
    // pos + extra is the index of the last byte needed, so equality already means one byte short.
    if (pos + size_t(extra) >= s.size()) {  // truncated at the end
        ++pos;
        return kReplacementChar;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char b = byte(pos + size_t(i));
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return kReplacementChar;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // A complete sequence with a forbidden value is skipped whole: C0 80 gives one U+FFFD, not
    // two.
    pos += size_t(extra) + 1;
    // Overlong forms, surrogates and values past the Unicode range are not text.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacementChar;
    return cp;
}

size_t utf8Length(std::string_view text) {
    size_t n = 0;
    for (size_t pos = 0; pos < text.size(); ++n) decodeUtf8(text, pos);
    return n;
}

}  // namespace cc
