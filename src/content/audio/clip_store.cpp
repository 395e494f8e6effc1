/*
 * Serves clips by path from memory, then from the cache folder, and makes them as a last resort.
 * Every request ends in obtain(), which claims the path under the mutex, does the slow reading or
 * making unlocked, then publishes the result and wakes the waiters. Clips in kept_ stay for good,
 * while held_ has weak references to clips that can be read again from disk. prepareOn() spreads a
 * list of paths over threads that go through the same claims.
 */
#include "content/audio/clip_store.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "content/audio/clip_file.h"

namespace cc {

namespace {
thread_local int tlsSynthesised = 0;
}

int ClipStore::synthesisedOnThisThread() { return tlsSynthesised; }

ClipStore::ClipStore(Maker maker, std::function<bool(std::string_view)> heavy, Streamer streamer)
    : make_(std::move(maker)), stream_(std::move(streamer)), heavy_(std::move(heavy)) {}

// The per-thread count goes up even if the streamer fails, whereas synthesised_ counts successes
// only.
bool ClipStore::streamToFile(std::string_view path, const std::string& file) {
    ClipFileWriter writer(file);
    ++tlsSynthesised;
    return stream_(path, writer);
}

void ClipStore::setCacheFolder(const std::string& folder, const std::string& version) {
    std::lock_guard lock(mutex_);
    folder_ = folder.empty() ? std::string() : folder + "/" + version;
    // Music made before there was a cache has nowhere to come back from: keep it.
    if (folder_.empty())
        for (auto& [path, weak] : held_)
            if (auto clip = weak.lock()) kept_.emplace(path, clip);
}

std::string ClipStore::cacheFolder() const {
    std::lock_guard lock(mutex_);
    return folder_;
}

// Reads folder_, so the caller holds the mutex. The path is flattened into one file name,
// "music/1" giving "music_1.clip", so two paths must not differ only in '/' against '_'.
std::string ClipStore::fileOf(std::string_view path) const {
    if (folder_.empty()) return {};
    std::string name(path);
    std::replace(name.begin(), name.end(), '/', '_');
    return folder_ + "/" + name + ".clip";
}

// Call with the mutex held. Null can also mean that a held clip was known but its last user has
// let go of it.
std::shared_ptr<AudioClip> ClipStore::findLocked(std::string_view path) {
    if (auto k = kept_.find(path); k != kept_.end()) return k->second;
    if (auto h = held_.find(path); h != held_.end()) return h->second.lock();
    return nullptr;
}

void ClipStore::setHandover(Handover handover) {
    std::vector<std::shared_ptr<AudioClip>> inMemory;
    std::shared_ptr<const Handover> h;
    {
        std::lock_guard lock(mutex_);
        if (handover) h = std::make_shared<const Handover>(std::move(handover));
        handover_ = h;
        if (!h) return;
        for (auto& [path, clip] : kept_) inMemory.push_back(clip);
        for (auto& [path, weak] : held_)
            if (auto clip = weak.lock()) inMemory.push_back(clip);
    }
    // Called after the lock is released, so a slow handover does not block the store. The shared
    // pointer keeps the function alive if another call replaces it meanwhile.
    for (const auto& clip : inMemory) (*h)(clip);
}

bool ClipStore::handsOver() const {
    std::lock_guard lock(mutex_);
    return handover_ != nullptr;
}

std::shared_ptr<AudioClip> ClipStore::get(std::string_view path) { return obtain(path, true); }

std::shared_ptr<AudioClip> ClipStore::obtain(std::string_view path, bool forPlay) {
    std::string file;
    std::shared_ptr<const Handover> handover;
    {
        std::unique_lock lock(mutex_);
        // Memory is checked again after each wake-up. If the other thread failed, or made the clip
        // only on disk, nothing is found and this thread takes over the claim.
        for (;;) {
            if (auto clip = findLocked(path)) return clip;
            if (!inProgress_.count(path)) break;
            made_.wait(lock);
        }
        inProgress_.emplace(std::string(path), true);
        file = fileOf(path);
        if (forPlay) handover = handover_;
    }
    const std::string name(path);
    if (!forPlay && !file.empty() && stream_ && heavy_(path) && !clipFileLooksWhole(file)) {
        // Wanted only on disk: made into the file, never whole in memory (a damaged file is
        // replaced, as below). What comes back is nothing: get() reads the file when it plays.
        const bool made = streamToFile(path, file);
        {
            std::lock_guard lock(mutex_);
            if (made) ++synthesised_;
            inProgress_.erase(name);
        }
        // Waiters are woken even after a failure, since they would otherwise sleep on a path
        // nobody is working on.
        made_.notify_all();
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip = file.empty() ? nullptr : readClipFile(file, name);
    const bool fromDisk = clip != nullptr;
    bool onDisk = fromDisk;
    if (!clip) {
        clip = make_(path);
        ++tlsSynthesised;
        if (clip) {
            clip->name = name;
            if (!file.empty()) onDisk = writeClipFile(file, *clip);  // a damaged file is replaced here
        }
    }
    // onDisk is false when the cache file could not be written, and the clip then names no source
    // file.
    if (clip && onDisk && heavy_(path)) {
        // A heavy clip can be played from its file rather than held whole.
        clip->sourceFile = file;
        clip->sourceOffset = clipFileSamplesOffset();
    }
    if (clip && handover) (*handover)(clip);  // before any other thread can see it
    {
        std::lock_guard lock(mutex_);
        if (clip) {
            // With a cache folder, heavy clips and those wanted only on disk are freed once their
            // last user drops them. Without one nothing could bring them back, so everything is
            // kept.
            if (!folder_.empty() && (heavy_(path) || !forPlay)) held_[name] = clip;
            else kept_[name] = clip;
            ++(fromDisk ? loaded_ : synthesised_);
        }
        inProgress_.erase(name);
    }
    // Waiters for all paths share one condition variable; waking a single one might pick a thread
    // that waits for another clip.
    made_.notify_all();
    return clip;
}

std::shared_ptr<AudioClip> ClipStore::getOnWorker(std::string_view path) {
    {
        std::lock_guard lock(mutex_);
        if (auto clip = findLocked(path)) return clip;
    }
    std::shared_ptr<AudioClip> clip;
    // On its own thread, the work does not raise the caller's synthesisedOnThisThread(). The
    // caller still blocks until it is done, which also keeps the captured references valid.
    std::thread worker([&] { clip = get(path); });
    worker.join();
    return clip;
}

bool ClipStore::ready(std::string_view path) {
    std::string file;
    {
        std::lock_guard lock(mutex_);
        if (findLocked(path)) return true;
        file = fileOf(path);
    }
    // The file is examined outside the lock, so disk access does not hold up other threads.
    return !file.empty() && clipFileLooksWhole(file);
}

void ClipStore::prepare(const std::vector<std::string>& paths, int threads) { prepareOn(paths, threads, true); }

void ClipStore::fillCache(const std::vector<std::string>& paths, int threads) { prepareOn(paths, threads, false); }

// Threads draw indices from a shared counter, so a slow clip does not hold back the rest of the
// list. Without a cache folder diskOnly is false for every path, and even fillCache() then loads
// clips for play.
void ClipStore::prepareOn(const std::vector<std::string>& paths, int threads, bool forPlay) {
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < paths.size();) {
            const std::string& p = paths[i];
            bool diskOnly = false;
            {
                std::lock_guard lock(mutex_);
                diskOnly = !folder_.empty() && (heavy_(p) || !forPlay);
            }
            // A track whole on disk is read when it is played, and so is anything wanted only on
            // disk; the rest is made (or read) now.
            if (diskOnly && ready(p)) continue;
            obtain(p, !diskOnly);
        }
    };
    if (paths.empty()) return;
    std::vector<std::thread> pool;
    // The empty list has returned by now, as clamp needs an upper bound of at least 1. Four
    // threads for two paths become two.
    const int n = std::clamp(threads, 1, int(paths.size()));
    for (int t = 0; t < n; ++t) pool.emplace_back(work);
    for (std::thread& t : pool) t.join();
}

int ClipStore::synthesised() const {
    std::lock_guard lock(mutex_);
    return synthesised_;
}

// Tracks that prepareOn() skipped because their file looked whole are not counted, as they were
// not read.
int ClipStore::loaded() const {
    std::lock_guard lock(mutex_);
    return loaded_;
}

}  // namespace cc
