/*
 * Scrambles text into alphabet symbols and back. Encode turns UTF-8 into 16-bit codes, combines
 * each with the repeating key and writes two symbols per code; Decode undoes these steps through
 * the reverse table kSymbolIndex and rebuilds UTF-8. Positions count 16-bit codes, not bytes, so
 * both directions must step through the key in the same way. The number and symbol helpers at the
 * end work on single values and are not used by either direction.
 */
#include "persistence/xor_encryption_decryption.h"

#include <array>
#include <cstdint>
#include <vector>

namespace cc {

namespace {

// The highest position used is 3 + 4 * 15 = 63, so the alphabet must have exactly these 64 entries
// for each 4-bit value to have a symbol in each of the four subsets.
static_assert(XOREncryptionDecryption::_b64.size() == 64);

// Inverts the alphabet at compile time; -1 marks a byte that is no symbol, since 0 is a real
// position.
constexpr std::array<int8_t, 256> makeSymbolIndex() {
    std::array<int8_t, 256> index{};
    for (auto& i : index) i = -1;
    for (size_t n = 0; n < XOREncryptionDecryption::_b64.size(); ++n)
        index[static_cast<unsigned char>(XOREncryptionDecryption::_b64[n])] = int8_t(n);
    return index;
}
constexpr std::array<int8_t, 256> kSymbolIndex = makeSymbolIndex();

// UTF-8 to 16-bit character codes; false for malformed UTF-8.
bool toUtf16(std::string_view s, std::vector<uint16_t>& out) {
    out.clear();
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        uint32_t cp = 0;
        size_t len = 0;
        if (b0 < 0x80) {
            cp = b0, len = 1;
        } else if ((b0 & 0xE0) == 0xC0) {
            cp = b0 & 0x1F, len = 2;
        } else if ((b0 & 0xF0) == 0xE0) {
            cp = b0 & 0x0F, len = 3;
        } else if ((b0 & 0xF8) == 0xF0) {
            cp = b0 & 0x07, len = 4;
        } else {
            return false;
        }
        // Checked before the continuation bytes are read, so a sequence cut off at the end of the
        // text is refused rather than read past.
        if (i + len > s.size()) return false;
        for (size_t k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        static constexpr uint32_t kMinForLength[5] = {0, 0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms, codes beyond Unicode and encoded surrogates. For example, C0 80
        // decodes to 0, below the minimum 0x80 for two bytes.
        if (cp < kMinForLength[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        // Codes above 16 bits become a surrogate pair: U+1F600 leaves 0xF600, which splits into
        // 0xD83D and 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(uint16_t(0xD800 + (cp >> 10)));
            out.push_back(uint16_t(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(uint16_t(cp));
        }
        i += len;
    }
    return true;
}

// Does no checking of its own; toUtf8 replaces lone surrogates before calling it.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// 16-bit codes to UTF-8: surrogate pairs join, a lone surrogate becomes U+FFFD.
std::string toUtf8(const std::vector<uint16_t>& codes) {
    std::string out;
    out.reserve(codes.size());
    for (size_t i = 0; i < codes.size(); ++i) {
        const uint32_t c = codes[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < codes.size() && codes[i + 1] >= 0xDC00 &&
            codes[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((c - 0xD800) << 10) + (codes[i + 1] - 0xDC00u));
            ++i;
        } else {
            appendUtf8(out, c >= 0xD800 && c <= 0xDFFF ? 0xFFFD : c);
        }
    }
    return out;
}

}  // namespace

std::optional<std::string> XOREncryptionDecryption::Encode(std::string_view data, std::string_view key) {
    std::vector<uint16_t> chars, keyChars;
    if (!toUtf16(data, chars) || !toUtf16(key, keyChars) || keyChars.empty()) return std::nullopt;
    const int L = int(keyChars.size());
    std::string out;
    out.reserve(chars.size() * 2);
    for (size_t i = 0; i < chars.size(); ++i) {
        // With the one-letter key "k", "A" gives 0x41 ^ 0x6B = 42, plus L = 1 makes 43. Its halves
        // 2 and 11 take positions 0 + 8 = 8 and 1 + 44 = 45.
        const int v = L + (chars[i] ^ keyChars[i % size_t(L)]);
        if (v > 255) return std::nullopt;  // would not fit its 8 bits
        const size_t p = 2 * i;            // symbol position of the high 4 bits
        out += _b64[p % 4 + 4 * size_t(v >> 4)];
        out += _b64[(p + 1) % 4 + 4 * size_t(v & 15)];
    }
    return out;
}

std::string XOREncryptionDecryption::Decode(std::string_view data, std::string_view key) {
    std::vector<uint16_t> keyChars;
    if (!toUtf16(key, keyChars) || keyChars.empty()) return {};
    const int L = int(keyChars.size());
    // Recovers the 4-bit value from a symbol position: 8 at p = 0 gives 2, and 45 at p = 1 gives
    // 11. An unknown symbol has m = -1, which at p mod 4 = 3 yields -1, hence the clamp to 0.
    auto nibble = [&](size_t p) {
        const int m = kSymbolIndex[static_cast<unsigned char>(data[p])];
        const int n = (m - int(p % 4)) / 4;  // truncated toward zero, as the symbol subsets need
        return n < 0 ? 0 : n;
    };
    std::vector<uint16_t> codes;
    codes.reserve(data.size() / 2);
    for (size_t j = 0; 2 * j + 1 < data.size(); ++j) {
        const int v = nibble(2 * j) * 16 + nibble(2 * j + 1);
        // The offset must come off before the XOR, the reverse of Encode's order. Foreign input
        // can make v smaller than L, and the mask then brings the negative result back to a 16-bit
        // code.
        codes.push_back(uint16_t(uint32_t(int(keyChars[j % size_t(L)]) ^ (v - L)) & 0xFFFF));
    }
    return toUtf8(codes);
}

std::string XOREncryptionDecryption::DecToBinary(int value, int length) {
    std::string out;
    if (length <= 0) return out;
    out.resize(size_t(length), '0');
    const auto u = static_cast<unsigned>(value);
    // Stops at 32 because a wider shift is undefined; further places keep their "0". A negative
    // value shows its two's complement bits, so -1 at length 4 gives "1111", and 5 gives "0101".
    for (int i = 0; i < length && i < 32; ++i)
        if (u & (1u << i)) out[size_t(length - 1 - i)] = '1';
    return out;
}

int XOREncryptionDecryption::BinToDec(std::string_view digits) {
    // Keeps the last 31 digits, the low ones, so v cannot overflow an int.
    if (digits.size() > 31) digits = digits.substr(digits.size() - 31);
    int v = 0;
    for (char c : digits) v = v * 2 + (c == '1' ? 1 : 0);
    return v;
}

std::string XOREncryptionDecryption::GetB64FromN(int n) {
    if (n < 0 || n >= 64) return {};
    return std::string(1, _b64[size_t(n)]);
}

// The cast keeps a char with a negative value from indexing before the table.
int XOREncryptionDecryption::GetNFromB64(char c) { return kSymbolIndex[static_cast<unsigned char>(c)]; }

}  // namespace cc
