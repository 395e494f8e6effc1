/*
 * Keeps a map from identifier to value text and, for a persistent unit, mirrors it in the
 * preference store. The constructor fills the map through Load; after that the getters read memory
 * only. The typed Set overloads turn their value into text and meet in setText, which updates the
 * map and then calls SaveValue. The kind of a value is not recorded, so a getter parses whatever
 * text is there: 0.3 set as a float reads 0 through GetInt.
 */
#include "persistence/storage_unit.h"

#include "persistence/value_text.h"
#include "platform/engine/log.h"
#include "platform/store/preference_store.h"

namespace cc {

// A non-persistent unit drops the store it is given, so the null checks in Load and SaveValue are
// enough to keep it in memory only.
StorageUnit::StorageUnit(std::string pKey, bool pPersistent, PreferenceStore* store)
    : _key(std::move(pKey)), _persistent(pPersistent), store_(pPersistent ? store : nullptr) {
    Load();
}

void StorageUnit::Load() {
    if (!store_) return;
    const std::string* index = store_->find(GetIndexKey());
    if (!index) return;
    // Every piece, including the empty one after the last "%"; pieces without an entry are skipped.
    size_t start = 0;
    // With the index "a%b%", start goes 0, 2, 4; the search from 4 finds nothing, which gives the
    // empty last piece and ends the loop.
    for (;;) {
        const size_t end = index->find(kIndexSeparator, start);
        const std::string_view piece = std::string_view(*index).substr(
            start, end == std::string::npos ? std::string::npos : end - start);
        if (const std::string* value = store_->find(GetSaveKey(piece)))
            _variables.emplace(std::string(piece), *value);
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

void StorageUnit::setText(const std::string& pID, std::string text, bool overwrite) {
    // Tested before the map changes, so a refused identifier leaves memory and store as they were.
    // Stored, "a%b" would load back as the two pieces "a" and "b".
    if (pID.find(kIndexSeparator) != std::string::npos) {
        debugReport("StorageUnit " + _key + ": identifier \"" + pID + "\" holds \"%\"; not stored");
        return;
    }
    auto it = _variables.find(pID);
    if (it == _variables.end()) {
        _variables.emplace(pID, std::move(text));
    } else if (overwrite) {
        it->second = std::move(text);
    }
    if (_persistent) SaveValue(pID);
}

void StorageUnit::Set(const std::string& pID, int32_t value, bool overwrite) {
    setText(pID, ValueText::fromInt(value), overwrite);
}
void StorageUnit::Set(const std::string& pID, float value, bool overwrite) {
    setText(pID, ValueText::fromFloat(value), overwrite);
}
void StorageUnit::Set(const std::string& pID, bool value, bool overwrite) {
    setText(pID, ValueText::fromBool(value), overwrite);
}
void StorageUnit::Set(const std::string& pID, std::string_view value, bool overwrite) {
    setText(pID, std::string(value), overwrite);
}

bool StorageUnit::Has(std::string_view pID) const { return _variables.find(pID) != _variables.end(); }

std::string StorageUnit::GetString(std::string_view pID) const {
    auto it = _variables.find(pID);
    return it == _variables.end() ? std::string() : it->second;
}

int32_t StorageUnit::GetInt(std::string_view pID) const {
    auto it = _variables.find(pID);
    return it == _variables.end() ? 0 : ValueText::toInt(it->second).value_or(0);
}

float StorageUnit::GetFloat(std::string_view pID) const {
    auto it = _variables.find(pID);
    return it == _variables.end() ? 0.0f : ValueText::toFloat(it->second).value_or(0.0f);
}

bool StorageUnit::GetBool(std::string_view pID) const {
    auto it = _variables.find(pID);
    return it == _variables.end() ? false : ValueText::toBool(it->second).value_or(false);
}

std::string StorageUnit::GetSaveKey(std::string_view pID) const {
    std::string k(kKeyPrefix);
    k += _key;
    k += '_';
    k += pID;
    return k;
}

std::string StorageUnit::GetIndexKey() const { return std::string(kIndexPrefix) + _key; }

void StorageUnit::SaveValue(const std::string& pID) {
    if (!store_) return;
    auto it = _variables.find(pID);
    // An identifier absent from the map writes no value, but the index is still rebuilt and
    // flushed.
    if (it != _variables.end()) store_->setString(GetSaveKey(pID), it->second);
    std::string index;
    for (const auto& [id, value] : _variables) {
        index += id;
        index += kIndexSeparator;
    }
    store_->setString(GetIndexKey(), index);
    store_->flush();
}

}  // namespace cc
