/*
 * Converts a preference map to text and back. Escaping leaves no raw newline or "=" inside a key
 * or value, and parse() relies on that to split first into lines and then at the equals sign.
 * Parsing stops at the first violation and returns no entries at all, so a caller never sees part
 * of a map.
 */
#include "platform/store/preference_file.h"

namespace cc {

namespace {

bool needsEscape(unsigned char c) { return c < 0x20 || c == 0x7f || c == '\\' || c == '='; }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string PreferenceFile::escape(std::string_view raw) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(raw.size());
    for (char ch : raw) {
        const auto c = static_cast<unsigned char>(ch);
        if (needsEscape(c)) {
            // Always two digits, so the reader knows where an escape ends: "=" becomes \x3D and a
            // newline \x0A.
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

std::optional<std::string> PreferenceFile::unescape(std::string_view escaped) {
    std::string out;
    out.reserve(escaped.size());
    for (size_t i = 0; i < escaped.size(); ++i) {
        const auto c = static_cast<unsigned char>(escaped[i]);
        if (c == '\\') {
            // An escape takes four characters, so the index i + 3 must exist: "\x3D" passes at i =
            // 0, while "\x3" is refused.
            if (i + 3 >= escaped.size()) return std::nullopt;
            if (escaped[i + 1] != 'x') return std::nullopt;
            const int hi = hexValue(escaped[i + 2]), lo = hexValue(escaped[i + 3]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            i += 3;
        } else if (needsEscape(c)) {
            return std::nullopt;  // a raw control byte or "=" where only escapes may be
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string PreferenceFile::serialize(const PreferenceMap& entries) {
    std::string out;
    out.reserve(64 + entries.size() * 48);
    out += kHeader;
    out += '\n';
    for (const auto& [key, value] : entries) {
        out += escape(key);
        out += '=';
        out += escape(value);
        out += '\n';
    }
    out += kTrailer;
    out += '\n';
    return out;
}

std::optional<PreferenceMap> PreferenceFile::parse(std::string_view text) {
    if (text.size() > kMaxFileBytes) return std::nullopt;
    PreferenceMap entries;
    size_t pos = 0;
    bool headerSeen = false, trailerSeen = false;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        // Without a final newline the line runs to the end of the text, and next stops there too,
        // which ends the loop.
        const size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = next;
        // Drops one carriage return at most; one that belongs to a value was written as \x0D and
        // is not affected.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        // Even an empty line counts: "end" with one newline is accepted, with two it is not.
        if (trailerSeen) return std::nullopt;  // nothing may follow the closing line
        if (!headerSeen) {
            if (line != kHeader) return std::nullopt;
            headerSeen = true;
            continue;
        }
        // Cannot be mistaken for an entry, because a key named "end" is written with an equals
        // sign after it.
        if (line == kTrailer) {
            trailerSeen = true;
            continue;
        }
        // The first "=" is the separator; a second one stays in the value, where unescape()
        // refuses it, so "a=b=c" fails.
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        auto key = unescape(line.substr(0, eq));
        auto value = unescape(line.substr(eq + 1));
        if (!key || !value) return std::nullopt;
        // Duplicates are judged on the unescaped key, so "a" and "\x61" clash.
        if (!entries.emplace(std::move(*key), std::move(*value)).second) return std::nullopt;
    }
    if (!trailerSeen) return std::nullopt;
    return entries;
}

}  // namespace cc
