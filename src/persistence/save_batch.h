#pragma once
// Changes saved as one: while a SaveBatch lives, the stored items written through SaveGameManager
// and SecureSaveGameManager stay in memory, and its end writes them to disk in one atomic
// replacement of the store's file. A purchase writes what it bought and the cash that paid for it
// inside one batch, so a crash or a full disk never keeps one without the other. Batches nest.

namespace cc {

class PreferenceStore;

class SaveBatch {
public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;  // one hold, one release
    SaveBatch& operator=(const SaveBatch&) = delete;

private:
    PreferenceStore* store_;
};

}  // namespace cc
