#include "persistence/xor_encryption_decryption.h"

#include <gtest/gtest.h>

#include <set>

#include "persistence/string_encryptor.h"

namespace cc {
namespace {

using X = XOREncryptionDecryption;

TEST(XOREncryptionDecryption, TheAlphabetIs64DistinctPrintableSymbols) {
    const std::set<char> symbols(X::_b64.begin(), X::_b64.end());
    EXPECT_EQ(symbols.size(), 64u);
    for (char c : X::_b64) EXPECT_TRUE(c > ' ' && c < 127) << c;
    for (int n = 0; n < 64; ++n) EXPECT_EQ(X::GetNFromB64(X::GetB64FromN(n)[0]), n);
    EXPECT_EQ(X::GetNFromB64('%'), -1);
    EXPECT_EQ(X::GetB64FromN(64), "");
    EXPECT_EQ(X::GetB64FromN(-1), "");
}

TEST(XOREncryptionDecryption, TheKeysAreNineDifferentLowerCaseLetters) {
    for (std::string_view k : {StringEncryptor::kPrimaryKey, StringEncryptor::kControlKey}) {
        EXPECT_EQ(k.size(), 9u);
        for (char c : k) EXPECT_TRUE(c >= 'a' && c <= 'z');
    }
    EXPECT_NE(StringEncryptor::kPrimaryKey, StringEncryptor::kControlKey);
}

TEST(XOREncryptionDecryption, EncodingsDecodeBackAndUseTheSymbolSubsetOfTheirPosition) {
    const std::string texts[] = {"",
                                 "a",
                                 "True",
                                 "False",
                                 "0.3",
                                 "-56.1",
                                 "2147483647",
                                 "ab5763f02xq9",
                                 "a longer text that wraps around the nine letters of a key",
                                 std::string("\0\x01\x7f", 3),
                                 "caf\xC3\xA9 \xC3\x80"};
    for (std::string_view key : {StringEncryptor::kPrimaryKey, StringEncryptor::kControlKey}) {
        for (const std::string& s : texts) {
            const auto e = X::Encode(s, key);
            ASSERT_TRUE(e) << s;
            EXPECT_EQ(X::Decode(*e, key), s);
            // Two symbols per character (é and À are one character each, two bytes in UTF-8).
            const size_t chars = s == "caf\xC3\xA9 \xC3\x80" ? 6 : s.size();
            EXPECT_EQ(e->size(), 2 * chars) << s;
            for (size_t p = 0; p < e->size(); ++p)
                EXPECT_EQ(X::GetNFromB64((*e)[p]) % 4, int(p % 4)) << s << " @" << p;
        }
    }
    EXPECT_EQ(X::Encode("", StringEncryptor::kPrimaryKey), "");
}

TEST(XOREncryptionDecryption, FollowsTheBitLayoutOfTheScrambling) {
    // 'A' (65) against 't' (116): 9 + (65 ^ 116) = 62 = 0011 1110 -> A[0 + 4*3], A[1 + 4*14].
    const auto e = X::Encode("A", "tdiqulrah");
    ASSERT_TRUE(e);
    EXPECT_EQ(*e, X::GetB64FromN(12) + X::GetB64FromN(57));
    EXPECT_EQ(X::DecToBinary(62, 8), "00111110");
    EXPECT_EQ(X::BinToDec("00111110"), 62);
    EXPECT_EQ(X::DecToBinary(5, 3), "101");
    EXPECT_EQ(X::DecToBinary(0, 4), "0000");
}

TEST(XOREncryptionDecryption, RefusesCharactersThatDoNotFitEightBits) {
    const std::string_view key = StringEncryptor::kPrimaryKey;
    EXPECT_FALSE(X::Encode("\xE4\xB8\xAD", key));        // U+4E2D
    EXPECT_FALSE(X::Encode("ok\xF0\x9F\x98\x80", key));  // outside the 16-bit range
    // Against the key letter 't' (0x74): U+00FF gives 9 + 0x8B, which fits; U+0083 gives
    // 9 + 0xF7 = 256, which does not.
    EXPECT_TRUE(X::Encode("\xC3\xBF", key));
    EXPECT_FALSE(X::Encode("\xC2\x83", key));
    EXPECT_FALSE(X::Encode("\xC3", key));  // malformed UTF-8
    EXPECT_FALSE(X::Encode("abc", ""));
}

TEST(XOREncryptionDecryption, KeysOutsideTheBasicPlaneStillRoundTrip) {
    // A key character beyond U+FFFF is two 16-bit codes; the same text XORs to 0 and fits.
    const std::string_view key = "\xF0\x96\x96\x96";
    const auto e = X::Encode("\xF0\x96\x96\x96", key);
    ASSERT_TRUE(e);
    EXPECT_EQ(X::Decode(*e, key), "\xF0\x96\x96\x96");
}

TEST(XOREncryptionDecryption, DecodesAnythingWithoutFailing) {
    const std::string_view key = StringEncryptor::kPrimaryKey;
    // Symbols outside the alphabet count as 0, a trailing odd symbol is dropped.
    EXPECT_EQ(X::Decode("%%", key), X::Decode(X::GetB64FromN(0) + X::GetB64FromN(0), key));
    EXPECT_EQ(X::Decode(*X::Encode("hi", key) + "P", key), "hi");
    EXPECT_EQ(X::Decode("", key), "");
    // 4-bit value 0 in both halves: v - 9 < 0, the character is the low 16 bits of the XOR.
    EXPECT_EQ(X::Decode(X::GetB64FromN(0) + X::GetB64FromN(1), key), "\xEF\xBE\x83");  // U+FF83
    EXPECT_EQ(X::Decode("abc", ""), "");
}

}  // namespace
}  // namespace cc
