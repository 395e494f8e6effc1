/*
 * Keeps typed settings as text entries in the preference store. Each call builds the prefixed key
 * through keyFor(), and the getters fall back to the caller's default when the text is missing or
 * does not parse.
 */
#include "platform/store/settings_store.h"

#include <charconv>

#include "platform/store/preference_store.h"

namespace cc {

std::string SettingsStore::keyFor(std::string_view name) {
    std::string key(kKeyPrefix);
    key += name;
    return key;
}

int32_t SettingsStore::GetInt(std::string_view name, int32_t defaultValue) const {
    const std::string* text = store_->find(keyFor(name));
    if (!text || text->empty()) return defaultValue;
    int32_t v = 0;
    const char* b = text->data();
    const char* e = b + text->size();
    auto [p, ec] = std::from_chars(b, e, v);
    // The whole text must be a number that fits int32_t: "12" gives 12, while "12a", " 12" and
    // "3000000000" give the default.
    return ec == std::errc() && p == e ? v : defaultValue;
}

void SettingsStore::SetInt(std::string_view name, int32_t value) {
    store_->setString(keyFor(name), std::to_string(value));
}

bool SettingsStore::GetBool(std::string_view name, bool defaultValue) const {
    const std::string* text = store_->find(keyFor(name));
    if (!text) return defaultValue;
    if (*text == "1") return true;
    if (*text == "0") return false;
    return defaultValue;
}

void SettingsStore::SetBool(std::string_view name, bool value) {
    store_->setString(keyFor(name), value ? "1" : "0");
}

bool SettingsStore::Save() { return store_->flush(); }

}  // namespace cc
