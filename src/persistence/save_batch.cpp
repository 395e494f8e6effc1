/*
 * Holds flushes on the preference store bound at construction and releases that same store at
 * destruction, doing nothing without one.
 */
#include "persistence/save_batch.h"

#include "persistence/save_game_manager.h"
#include "platform/store/preference_store.h"

namespace cc {

SaveBatch::SaveBatch() : store_(SaveGameManager::binding().preferences) {
    if (store_) store_->holdFlushes();
}

SaveBatch::~SaveBatch() {
    if (store_) store_->releaseFlushes();
}

}  // namespace cc
