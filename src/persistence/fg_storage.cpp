/*
 * Owns four storage units behind one pointer, all built on the first access to any of them, with
 * the store bound at that moment. Before the first bind() that store is null.
 */
#include "persistence/fg_storage.h"

namespace cc {

struct fgStorage::Units {
    explicit Units(PreferenceStore* store)
        : settings("settings", true, store),
          statistics("statistics", true, store),
          persistent("persistent", true, store),
          temporary("temporary", false, store) {}
    StorageUnit settings, statistics, persistent, temporary;
};

std::unique_ptr<fgStorage::Units> fgStorage::units_;
PreferenceStore* fgStorage::store_ = nullptr;

fgStorage::Units& fgStorage::units() {
    if (!units_) units_ = std::make_unique<Units>(store_);
    return *units_;
}

StorageUnit& fgStorage::settings() { return units().settings; }
StorageUnit& fgStorage::statistics() { return units().statistics; }
StorageUnit& fgStorage::persistent() { return units().persistent; }
StorageUnit& fgStorage::temporary() { return units().temporary; }

void fgStorage::bind(PreferenceStore* store) {
    store_ = store;
    // Destroys the units, so a StorageUnit reference obtained before bind() must not be used after
    // it.
    units_.reset();
}

}  // namespace cc
