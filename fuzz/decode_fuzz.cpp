// Decode takes whatever the preference file holds; it must never fail, and Encode must give back
// exactly what it was given.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "persistence/string_encryptor.h"
#include "persistence/xor_encryption_decryption.h"

using cc::StringEncryptor;
using cc::XOREncryptionDecryption;

namespace {

// Walks the text one character at a time: the lead byte's high bits give the length, and each byte
// after it must have the form 10xxxxxx. A stray continuation byte gives length 0 and fails, as
// does a character cut off by the end.
bool validUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const size_t len = b < 0x80             ? 1
                           : (b & 0xE0) == 0xC0 ? 2
                           : (b & 0xF0) == 0xE0 ? 3
                           : (b & 0xF8) == 0xF0 ? 4
                                                : 0;
        if (len == 0 || i + len > s.size()) return false;
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += len;
    }
    return true;
}

void check(bool ok) {
    if (!ok) std::abort();
}

// Encode may refuse a text, which leaves nothing to compare. Otherwise Decode with the same key
// must return it, and the character at position p must have a value whose remainder by 4 is p % 4:
// at position 6 that is 2.
void roundTrip(std::string_view text, std::string_view key) {
    const auto e = XOREncryptionDecryption::Encode(text, key);
    if (!e) return;
    check(XOREncryptionDecryption::Decode(*e, key) == text);
    for (size_t p = 0; p < e->size(); ++p)
        check(XOREncryptionDecryption::GetNFromB64((*e)[p]) % 4 == int(p % 4));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    // The first byte picks the key: the game's two, or a key taken from the input itself.
    const uint8_t pick = data[0];
    std::string_view input = all.substr(1);
    std::string_view key = pick % 3 == 0   ? StringEncryptor::kPrimaryKey
                           : pick % 3 == 1 ? StringEncryptor::kControlKey
                                           : "";
    if (key.empty()) {
        // With a first byte of 5 the key is the next 1 + 5 = 6 bytes, or fewer if the input is
        // shorter; they are then removed, so the key isn't decoded too.
        const size_t keyLength = std::min<size_t>(input.size(), 1 + pick % 16);
        key = input.substr(0, keyLength);
        input.remove_prefix(keyLength);
    }
    const std::string decoded = XOREncryptionDecryption::Decode(input, key);
    check(validUtf8(decoded));
    roundTrip(decoded, key);
    roundTrip(input, key);
    return 0;
}
