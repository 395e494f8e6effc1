#pragma once
// The device key/value preference store: text entries by key, an existence test, deletion and an
// explicit flush. Everything the game remembers lives in one file in the data directory, loaded
// once when the store opens. A flush writes a temporary file, syncs it, renames it over the old
// file and syncs the directory, so a crash at any moment leaves either the old or the new file.
//
// Every flush writes under its own temporary name, so writers never share a half-written file.
//
// Failures never stop the game: a file that does not parse (and still does not when read again a
// moment later) is moved aside under a timestamped name (kept, never deleted) and the store starts
// empty; a named pipe, device or socket at the file's name is never read from or replaced; a file
// that cannot be read, or a disk that refuses the flush (read-only, full), is reported once and
// the game goes on with what is in memory. Reached by the game through world.service<PreferenceStore>().

#include <string>
#include <string_view>

#include "platform/store/preference_file.h"

namespace cc {

class PreferenceStore {
public:
    static constexpr std::string_view kFileName = "preferences.txt";

    enum class LoadResult {
        MEMORY_ONLY,  // no data directory: nothing is read or written
        FRESH,        // no file yet
        LOADED,
        MOVED_ASIDE,  // the file did not parse; it was renamed and the store starts empty
        UNREADABLE,   // the file could not be read or moved; the store runs on memory only
        NOT_A_FILE,   // a pipe, device or socket (or a link to one) is there; memory only, untouched
    };

    // A store kept in memory only.
    PreferenceStore() = default;
    // Opens the store of a data directory (created at the first flush when missing).
    explicit PreferenceStore(std::string directory);
    PreferenceStore(const PreferenceStore&) = delete;  // the managers and the clock keep pointers
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    // Flushes changes not yet written (the platform's own flush when the application quits).
    ~PreferenceStore();

    bool hasKey(std::string_view key) const;
    // The entry's text, or nullptr; valid until the entry changes.
    const std::string* find(std::string_view key) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    // Writes the entries to disk when they changed since the last flush. False when the disk
    // refused (the entries stay in memory and the next flush tries again).
    bool flush();
    // While a hold is on, a flush only leaves the changes due; the release of the last hold
    // flushes them once, so values changed together reach the disk in the same file. Returns the
    // release's flush result (true while other holds remain).
    void holdFlushes() { ++holds_; }
    bool releaseFlushes();
    bool flushesHeld() const { return holds_ > 0; }

    bool dirty() const { return dirty_; }
    const PreferenceMap& entries() const { return entries_; }
    LoadResult loadResult() const { return loadResult_; }
    const std::string& filePath() const { return path_; }
    const std::string& movedAsidePath() const { return movedAsidePath_; }  // empty unless MOVED_ASIDE
    bool writeFailureReported() const { return writeFailureReported_; }

private:
    void load();
    bool writeFile(const std::string& text, std::string& error) const;
    void reportWriteFailure(const std::string& error);

    std::string directory_;
    std::string path_;
    std::string movedAsidePath_;
    PreferenceMap entries_;
    LoadResult loadResult_ = LoadResult::MEMORY_ONLY;
    bool dirty_ = false;
    bool writable_ = false;
    bool writeFailureReported_ = false;
    int holds_ = 0;
};

}  // namespace cc
