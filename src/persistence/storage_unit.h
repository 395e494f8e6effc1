#pragma once
// One named unit of stored values: identifier -> value text in memory, and for a persistent unit
// the same in the preference store under "_quennel_" + unit + "_" + identifier, with the index
// entry "_quennel_allkeys_" + unit listing every identifier followed by "%". Every Set on a
// persistent unit rewrites the index and flushes the store (callers save on user actions, at the
// end of a race and at start-up, never per frame).

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace cc {

class PreferenceStore;

class StorageUnit {
public:
    static constexpr std::string_view kKeyPrefix = "_quennel_";
    static constexpr std::string_view kIndexPrefix = "_quennel_allkeys_";
    static constexpr char kIndexSeparator = '%';

    // Loads the unit from store when it is persistent; a null store keeps it in memory only.
    StorageUnit(std::string pKey, bool pPersistent, PreferenceStore* store = nullptr);
    StorageUnit(const StorageUnit&) = delete;  // the units are static and handed out by reference
    StorageUnit& operator=(const StorageUnit&) = delete;

    // Stores the value's text when pID is absent or overwrite is true; then, for a persistent
    // unit, SaveValue(pID) (even when nothing changed). An identifier holding "%" would break the
    // index, so it is refused.
    void Set(const std::string& pID, int32_t value, bool overwrite);
    void Set(const std::string& pID, float value, bool overwrite);
    void Set(const std::string& pID, bool value, bool overwrite);
    void Set(const std::string& pID, std::string_view value, bool overwrite);
    void Set(const std::string& pID, const char* value, bool overwrite) {
        Set(pID, std::string_view(value), overwrite);
    }

    bool Has(std::string_view pID) const;
    std::string GetString(std::string_view pID) const;  // "" when absent
    int32_t GetInt(std::string_view pID) const;         // 0 when absent or not an integer
    float GetFloat(std::string_view pID) const;         // 0 when absent or not a number
    bool GetBool(std::string_view pID) const;           // false when absent or not "True"/"False"
    std::string GetSaveKey(std::string_view pID) const;
    std::string GetIndexKey() const;
    const std::map<std::string, std::string, std::less<>>& GetAll() const { return _variables; }
    const std::string& StorageKey() const { return _key; }
    bool persistent() const { return _persistent; }

    // Writes the identifier's text and the rebuilt index to the store, then flushes it.
    void SaveValue(const std::string& pID);

private:
    void Load();
    void setText(const std::string& pID, std::string text, bool overwrite);

    std::string _key;
    bool _persistent;
    PreferenceStore* store_;
    std::map<std::string, std::string, std::less<>> _variables;
};

}  // namespace cc
