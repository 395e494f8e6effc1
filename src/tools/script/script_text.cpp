/*
 * Turns script text into words, numbers and bytes, and back again, with no state kept between
 * calls. stripComment and splitWords return views into the caller's text, so that text must
 * outlive them, while splitQuoted builds its own strings because it removes escapes. quoteWord
 * produces what splitQuoted and stripComment both understand: a word it has quoted comes back
 * unchanged even with spaces, quotes or "#" in it. Functions that can fail return false.
 */
#include "tools/script/script_text.h"

#include <charconv>
#include <cmath>

namespace cc {

std::string_view stripComment(std::string_view line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        // Skips the escaped character, so \" inside quotes does not end the quoted part and a "#"
        // after it is kept.
        if (line[i] == '\\' && quoted) ++i;
        else if (line[i] == '"') quoted = !quoted;
        else if (line[i] == '#' && !quoted) return line.substr(0, i);
    }
    return line;
}

std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // Trailing blanks leave i equal to start at the end of the line; the test keeps that from
        // adding an empty word.
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

bool parseDouble(std::string_view s, double& out) {
    if (s.empty()) return false;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // Stopping early, as in "1.5x", fails. from_chars also accepts "inf" and "nan", which the last
    // test turns down. out may already be overwritten when the result is false.
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

bool parseInt(std::string_view s, int64_t& out) {
    if (s.empty()) return false;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool parseInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool parseUnsigned(std::string_view s, uint64_t& out) {
    if (s.empty()) return false;
    // For an unsigned type from_chars takes no minus sign, so "-1" fails instead of wrapping
    // round; a value too large for 64 bits fails too.
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

std::string formatDouble(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating zero, so the length comes from r.ptr.
    return std::string(buf, r.ptr);
}

// Words are appended to out without clearing it. On failure, the words before the bad one stay
// there and error is set; on success error is untouched.
bool splitQuoted(std::string_view text, std::vector<std::string>& out, std::string& error) {
    size_t i = 0;
    for (;;) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        if (i >= text.size()) return true;
        std::string word;
        // A quote has meaning only as the first character of a word: a"b is read literally, while
        // "" gives an empty word.
        if (text[i] == '"') {
            ++i;
            bool closed = false;
            while (i < text.size()) {
                const char c = text[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // The character after a backslash is taken as it stands, so \n gives the letter n.
                if (c == '\\' && i < text.size()) word += text[i++];
                else word += c;
            }
            if (!closed) {
                error = "a quoted word is not closed";
                return false;
            }
            if (i < text.size() && text[i] != ' ' && text[i] != '\t') {
                error = "a quoted word must be followed by a space";
                return false;
            }
        } else {
            while (i < text.size() && text[i] != ' ' && text[i] != '\t') word += text[i++];
        }
        out.push_back(std::move(word));
    }
}

std::string quoteWord(std::string_view word) {
    // An empty word needs quotes or it would vanish when split, and "#" needs them or stripComment
    // would cut the line there.
    const bool plain = !word.empty() && word.find_first_of(" \t\"\\#") == std::string_view::npos;
    if (plain) return std::string(word);
    std::string out = "\"";
    for (char c : word) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

std::string encodeBase64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t v = 0;
        // Missing bytes count as zero. The uint8_t cast stops a negative char from spreading its
        // sign bits over the bytes before it.
        for (size_t k = 0; k < 3; ++k) v = v << 8 | (k < n ? uint8_t(bytes[i + k]) : 0u);
        // n bytes fill n + 1 characters and "=" fills the rest: "A" is 0x410000 here, giving 16,
        // 16 and two pads, "QQ==".
        for (size_t k = 0; k < 4; ++k) out += k <= n ? kAlphabet[(v >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

// Empty text is valid and gives empty bytes. After a failure out can hold the groups decoded
// before the bad one.
bool decodeBase64(std::string_view text, std::string& out) {
    out.clear();
    if (text.size() % 4 != 0) return false;
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t v = 0;
        int pad = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            int s = sextet(c);
            // Padding is accepted only in the last two places of the last group. Once one "=" is
            // seen, another character fails through the pad test below, as in "QQ=A".
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                ++pad;
                s = 0;
            } else if (s < 0 || pad) {
                return false;
            }
            v = v << 6 | uint32_t(s);
        }
        for (int k = 0; k < 3 - pad; ++k) out += char((v >> (16 - 8 * k)) & 0xFF);
    }
    return true;
}

}  // namespace cc
