/*
 * Binds each of the two fixed keys to one encode and decode pair, so a text must be read back by
 * the method that matches its writer.
 */
#include "persistence/string_encryptor.h"

#include "persistence/xor_encryption_decryption.h"

namespace cc {

// The key length is also the offset Encode adds to each code, so a key of another length changes
// the stored symbols even where its letters agree.
static_assert(StringEncryptor::kPrimaryKey.size() == 9 && StringEncryptor::kControlKey.size() == 9);
static_assert(StringEncryptor::kPrimaryKey != StringEncryptor::kControlKey);

std::optional<std::string> StringEncryptor::EncryptStr(std::string_view s) {
    return XOREncryptionDecryption::Encode(s, kPrimaryKey);
}

std::string StringEncryptor::DecryptStr(std::string_view s) {
    return XOREncryptionDecryption::Decode(s, kPrimaryKey);
}

std::optional<std::string> StringEncryptor::EncryptStrControl(std::string_view s) {
    return XOREncryptionDecryption::Encode(s, kControlKey);
}

std::string StringEncryptor::DecryptStrControl(std::string_view s) {
    return XOREncryptionDecryption::Decode(s, kControlKey);
}

}  // namespace cc
