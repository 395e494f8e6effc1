#pragma once
// The host services layer's named-setting store: typed values by name, kept in the device
// preference store under "_hostSetting_" + name (integers as decimal text, flags as "1"/"0").
// Setters change memory only; Save() flushes. Reached through world.service<SettingsStore>().

#include <cstdint>
#include <string>
#include <string_view>

namespace cc {

class PreferenceStore;

class SettingsStore {
public:
    static constexpr std::string_view kKeyPrefix = "_hostSetting_";

    explicit SettingsStore(PreferenceStore& store) : store_(&store) {}

    // The stored value, or defaultValue when the name is missing or holds something else.
    int32_t GetInt(std::string_view name, int32_t defaultValue) const;
    void SetInt(std::string_view name, int32_t value);
    bool GetBool(std::string_view name, bool defaultValue) const;
    void SetBool(std::string_view name, bool value);
    // False when the disk refused the flush (the values stay in memory).
    bool Save();

    static std::string keyFor(std::string_view name);

private:
    PreferenceStore* store_;
};

}  // namespace cc
