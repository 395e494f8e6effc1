#pragma once
// One game per data folder. Two games saving into one folder would each write back the whole store
// as they loaded it, so one of them would silently lose the other's progress. The first game takes
// an exclusive lock on the file "closecall.lock" in the folder and holds it until it exits (the
// system drops the lock even when the process is killed); a second game finds it taken and is
// told which process holds it.
//
// The lock covers everything the game keeps in the folder (the store, caches); take it before
// anything reads or writes there.

#include <string>

namespace cc {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "closecall.lock";

    enum class Result {
        HELD,         // this process owns the folder
        IN_USE,       // another process holds the lock
        UNAVAILABLE,  // the lock file cannot be made (read-only folder, not a folder); nothing is
                      // locked, and the store will report that it cannot write either
    };

    // Creates the folder when it is missing and takes the lock without waiting.
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Result result() const { return result_; }
    bool held() const { return result_ == Result::HELD; }
    // IN_USE: the holder's process id as it wrote it (0 when unknown). UNAVAILABLE: why.
    long holderPid() const { return holderPid_; }
    const std::string& problem() const { return problem_; }
    // A one-line explanation for the player when the lock is not held.
    std::string message(const std::string& folder) const;

private:
    int fd_ = -1;
    Result result_ = Result::UNAVAILABLE;
    long holderPid_ = 0;
    std::string problem_;
};

}  // namespace cc
