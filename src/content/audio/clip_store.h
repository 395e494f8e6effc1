#pragma once
// The process-wide store of synthesised clips. A clip is asked for by path; the store hands out the
// one in memory, or reads it from the sound cache on disk, or synthesises it (and writes it to the
// cache). Sound effects stay in memory once made; music tracks, a few megabytes each, stay only
// while something holds them, and come back from the disk cache in milliseconds.
//
// The cache is a folder in the data folder keyed by the content version (a hash of the sources
// that make the sounds), so a new build with other sounds never plays old files; a damaged file is
// made again and replaced. Without a cache folder (tests) every clip stays in memory.
//
// A heavy clip made only to fill the cache goes straight into its file as it is made, when the
// store has a streamer for it, and is never held whole in memory.
//
// Thread-safe: a clip being made by one thread is waited for by the others, never made twice.
//
// A handover, when set, is given every clip the store brings into memory for playing, before
// anyone else sees it: a sound device with buffers of its own copies the samples there and frees
// the clip's, a silent game frees them at once. The clip keeps its length either way. A heavy clip
// whole in the cache names its file (AudioClip::sourceFile), so a device may stream it from there.

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "content/audio/clip_sink.h"
#include "platform/engine/audio_clip.h"

namespace cc {

class ClipStore {
public:
    using Maker = std::function<std::shared_ptr<AudioClip>(std::string_view path)>;
    using Handover = std::function<void(const std::shared_ptr<AudioClip>& clip)>;
    // Makes the clip of a path into sink as it goes; false when it cannot (or the sink failed).
    using Streamer = std::function<bool(std::string_view path, ClipSink& sink)>;

    // maker synthesises the clip of a path (null for an unknown path); heavy(path) tells which
    // clips are only kept while held (music); streamer, if given, makes heavy clips into files.
    ClipStore(Maker maker, std::function<bool(std::string_view)> heavy, Streamer streamer = {});

    // Sets (or, with an empty folder, clears) where the cache lives: folder/<version>/.
    void setCacheFolder(const std::string& folder, const std::string& version);
    std::string cacheFolder() const;
    // Sets (or, with an empty one, clears) the handover; the clips in memory now are handed over
    // at once. Clips released stay released.
    void setHandover(Handover handover);
    bool handsOver() const;

    // The clip of path, made now if it has to be; null for an unknown path.
    std::shared_ptr<AudioClip> get(std::string_view path);
    // The same, but read or made on a worker thread while the caller waits: a scene taking a music
    // track as it loads never synthesises on its own thread.
    std::shared_ptr<AudioClip> getOnWorker(std::string_view path);
    // Makes sure every path can be had at once: effects in memory, music in memory or whole in the
    // cache. The work is spread over `threads` worker threads while the caller waits (so a scene
    // loading on the main thread never synthesises there); returns when done.
    void prepare(const std::vector<std::string>& paths, int threads);
    // Makes sure every path is whole in the cache, making what is missing (as prepare, on worker
    // threads) without keeping anything in memory that nobody holds. Without a cache it is prepare.
    void fillCache(const std::vector<std::string>& paths, int threads);
    // True when get(path) would not synthesise.
    bool ready(std::string_view path);

    int synthesised() const;  // clips made from scratch by this store so far
    // Clips made from scratch by any store on the calling thread (a frame loop checks it made none).
    static int synthesisedOnThisThread();
    int loaded() const;       // clips read from the disk cache so far

private:
    std::string fileOf(std::string_view path) const;
    std::shared_ptr<AudioClip> findLocked(std::string_view path);
    // get(); a clip brought in only for the cache (forPlay false) is handed to nobody and, with a
    // cache to come back from, kept only while held.
    std::shared_ptr<AudioClip> obtain(std::string_view path, bool forPlay);
    void prepareOn(const std::vector<std::string>& paths, int threads, bool forPlay);

    // Makes a heavy clip straight into its cache file; true when the file is whole.
    bool streamToFile(std::string_view path, const std::string& file);

    Maker make_;
    Streamer stream_;
    std::function<bool(std::string_view)> heavy_;
    mutable std::mutex mutex_;
    std::condition_variable made_;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> kept_;
    std::map<std::string, std::weak_ptr<AudioClip>, std::less<>> held_;
    std::map<std::string, bool, std::less<>> inProgress_;
    std::string folder_;
    std::shared_ptr<const Handover> handover_;
    int synthesised_ = 0, loaded_ = 0;
};

}  // namespace cc
