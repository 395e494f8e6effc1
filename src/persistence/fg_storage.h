#pragma once
// The four storage units, created together on first use in this order and kept until the
// process ends (or the store is bound again): "settings", "statistics" and "persistent"
// (persistent) and "temporary" (memory only). The game's data lives in persistent().

#include <memory>

#include "persistence/storage_unit.h"

namespace cc {

class PreferenceStore;

class fgStorage {
public:
    static StorageUnit& settings();
    static StorageUnit& statistics();
    static StorageUnit& persistent();
    static StorageUnit& temporary();

    // The preference store the units load from and write to; the units are made again (loaded
    // from it) at their next use. A null store keeps them in memory.
    static void bind(PreferenceStore* store);

private:
    struct Units;
    static Units& units();
    static std::unique_ptr<Units> units_;
    static PreferenceStore* store_;
};

}  // namespace cc
