#pragma once
// The mirrored layer: each logical (key, value) pair is kept twice in the preference store,
// scrambled with the primary key under the scrambled key, and with the control key likewise. A
// read succeeds only when both copies exist and unscramble to the same text; otherwise the
// caller's default comes back. That comparison is the only tamper detection: nothing is reported,
// deleted or repaired, and the next save writes both copies again.
//
// Writes never flush; WriteToDisc() does (and so does any unit write or the store at quit).
// Every read goes to the store; the layer keeps no state besides the bound store.

#include <cstdint>
#include <string>
#include <string_view>

namespace cc {

class PreferenceStore;

class SaveHelper {
public:
    static void bind(PreferenceStore* store);

    // A key or value the scrambling cannot carry (see XOREncryptionDecryption) is not written.
    static void SaveString(std::string_view key, std::string_view value);
    static void SaveInt(std::string_view key, int32_t value);
    static void SaveFloat(std::string_view key, float value);
    static void SaveBool(std::string_view key, bool value);

    static bool HasKey(std::string_view key);

    static std::string LoadString(std::string_view key, std::string_view defaultValue);
    static int32_t LoadInt(std::string_view key, int32_t defaultValue);
    static float LoadFloat(std::string_view key, float defaultValue);
    static bool LoadBool(std::string_view key, bool defaultValue);

    static void WriteToDisc();

    // The preference keys of the two copies ("" when the key cannot be scrambled).
    static std::string primaryKeyOf(std::string_view key);
    static std::string controlKeyOf(std::string_view key);

private:
    static PreferenceStore* store_;
};

}  // namespace cc
