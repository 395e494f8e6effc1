/*
 * Keeps typed values in the bound preference store as two scrambled copies. Numbers and booleans
 * are first turned into text by ValueText and then share the string path, so SaveString does all
 * the writing. Loads, along with HasKey, go through agreedText, which hands back text only if the
 * two copies decode alike. A store has to be bound first; until then saves do nothing and loads
 * give the caller's default.
 */
#include "persistence/save_helper.h"

#include <optional>

#include "persistence/string_encryptor.h"
#include "persistence/value_text.h"
#include "platform/engine/log.h"
#include "platform/store/preference_store.h"

namespace cc {

PreferenceStore* SaveHelper::store_ = nullptr;

namespace {

// The primary copy's decoded text when both copies exist and agree.
std::optional<std::string> agreedText(const PreferenceStore* store, std::string_view key) {
    // With no store bound the result is the same as for a missing entry, so loads need no check of
    // their own.
    if (!store) return std::nullopt;
    const auto primaryKey = StringEncryptor::EncryptStr(key);
    const auto controlKey = StringEncryptor::EncryptStrControl(key);
    if (!primaryKey || !controlKey) return std::nullopt;
    const std::string* primary = store->find(*primaryKey);
    const std::string* control = store->find(*controlKey);
    if (!primary || !control) return std::nullopt;
    std::string text = StringEncryptor::DecryptStr(*primary);
    // The copies are scrambled differently, so only their decoded texts can be compared. If one
    // decodes to "5" and the other to "6", neither is preferred and the entry counts as absent.
    if (text != StringEncryptor::DecryptStrControl(*control)) return std::nullopt;
    return text;
}

}  // namespace

// The pointer is kept but never deleted here, so the store must stay alive until another bind
// replaces it.
void SaveHelper::bind(PreferenceStore* store) { store_ = store; }

std::string SaveHelper::primaryKeyOf(std::string_view key) {
    return StringEncryptor::EncryptStr(key).value_or("");
}

std::string SaveHelper::controlKeyOf(std::string_view key) {
    return StringEncryptor::EncryptStrControl(key).value_or("");
}

void SaveHelper::SaveString(std::string_view key, std::string_view value) {
    if (!store_) return;
    const auto primaryKey = StringEncryptor::EncryptStr(key);
    const auto controlKey = StringEncryptor::EncryptStrControl(key);
    const auto primary = StringEncryptor::EncryptStr(value);
    const auto control = StringEncryptor::EncryptStrControl(value);
    // All four strings are prepared before the first write. A failure therefore leaves the earlier
    // pair untouched and still matching, rather than one new copy beside an old one.
    if (!primaryKey || !controlKey || !primary || !control) {
        debugReport("SaveHelper: \"" + std::string(key) +
                    "\" has characters the mirrored layer cannot store");
        return;
    }
    // Both writes are needed: after only the first, the copies would differ and the entry would
    // read as its default.
    store_->setString(*primaryKey, *primary);
    store_->setString(*controlKey, *control);
}

void SaveHelper::SaveInt(std::string_view key, int32_t value) { SaveString(key, ValueText::fromInt(value)); }
void SaveHelper::SaveFloat(std::string_view key, float value) {
    SaveString(key, ValueText::fromFloat(value));
}
void SaveHelper::SaveBool(std::string_view key, bool value) { SaveString(key, ValueText::fromBool(value)); }

// True means the copies agree, not that the text parses: LoadInt can still return its default for
// such a key.
bool SaveHelper::HasKey(std::string_view key) { return agreedText(store_, key).has_value(); }

std::string SaveHelper::LoadString(std::string_view key, std::string_view defaultValue) {
    auto text = agreedText(store_, key);
    return text ? std::move(*text) : std::string(defaultValue);
}

int32_t SaveHelper::LoadInt(std::string_view key, int32_t defaultValue) {
    const auto text = agreedText(store_, key);
    // The default covers two cases: no agreed text, and agreed text that does not parse as an
    // integer. The type is not stored, so load a key with the type it was saved as.
    return text ? ValueText::toInt(*text).value_or(defaultValue) : defaultValue;
}

float SaveHelper::LoadFloat(std::string_view key, float defaultValue) {
    const auto text = agreedText(store_, key);
    return text ? ValueText::toFloat(*text).value_or(defaultValue) : defaultValue;
}

bool SaveHelper::LoadBool(std::string_view key, bool defaultValue) {
    const auto text = agreedText(store_, key);
    return text ? ValueText::toBool(*text).value_or(defaultValue) : defaultValue;
}

void SaveHelper::WriteToDisc() {
    if (store_) store_->flush();
}

}  // namespace cc
