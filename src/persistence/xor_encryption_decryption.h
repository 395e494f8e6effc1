#pragma once
// The scrambling of the mirrored layer. Each character (a 16-bit code; texts are UTF-8 here) is
// XORed with the key character at its position, offset by the key length L, written as 8 bits,
// and every 4 bits become one symbol of the alphabet: symbol p is _b64[p mod 4 + 4 n] for the
// 4-bit value n. So an encoding is exactly twice as long as its input, and Decode(Encode(s)) == s.
//
// Encode refuses (gives nothing) a text whose offset XOR does not fit 8 bits: any character at or
// above U+0100, and near-U+00FF characters against some key letters. It never corrupts them.
// Decode accepts anything: a symbol outside the alphabet counts as 0, a trailing odd symbol is
// ignored, and every result is valid UTF-8 (a lone surrogate code becomes U+FFFD).

#include <optional>
#include <string>
#include <string_view>

namespace cc {

class XOREncryptionDecryption {
public:
    // The 64 symbols, at positions 0-63. Fixed for the life of the game: changing a single symbol
    // or their order makes every mirrored entry on every device read as absent (orphans every
    // saved game). None of them needs escaping in the preference file.
    static constexpr std::string_view _b64 =
        "PNF73zXwJhu4qOmMlAEnc6jIW2H_K5V9aQDZyL-eTxv1p0iCRrdk8StfsGgYboBU";

    static std::optional<std::string> Encode(std::string_view data, std::string_view key);
    static std::string Decode(std::string_view data, std::string_view key);

    // value as exactly `length` base-2 digits, most significant first (its low `length` bits).
    static std::string DecToBinary(int value, int length);
    // Base-2 text to its value; characters other than "1" count as 0; at most 31 digits are read.
    static int BinToDec(std::string_view digits);
    // The one-symbol text _b64[n]; empty when n is outside 0-63.
    static std::string GetB64FromN(int n);
    // The position of c in _b64, or -1.
    static int GetNFromB64(char c);
};

}  // namespace cc
