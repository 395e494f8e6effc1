#include "content/audio/audio_content.h"

#include <atomic>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "content/audio/audio_content_version.h"
#include "content/audio/clip_store.h"
#include "content/audio/music_composer.h"
#include "content/audio/sound_effects.h"
#include "platform/engine/heap.h"
#include "platform/engine/world.h"

namespace cc {

const SoundListInfo kSoundLists[11] = {
    {"crashSounds", "sfx/crash", 4},         {"blowOffSounds", "sfx/blowoff", 3},
    {"backfireSounds", "sfx/backfire", 3},   {"skidSounds", "sfx/skid", 4},
    {"hitSounds", "sfx/hit", 4},             {"carHornSounds", "sfx/horn/car", 3},
    {"minibusHornSounds", "sfx/horn/minibus", 2}, {"truckHornSounds", "sfx/horn/truck", 2},
    {"trafficPassSounds", "sfx/pass", 4},    {"policeRadioSounds", "sfx/radio", 5},
    {"thunderSounds", "sfx/thunder", 3},
};

namespace {

using Generator = std::function<std::shared_ptr<AudioClip>()>;

// Every path and how to make its clip.
const std::map<std::string, Generator, std::less<>>& catalogue() {
    static const std::map<std::string, Generator, std::less<>> c = [] {
        std::map<std::string, Generator, std::less<>> m;
        m["music/menu1"] = [] { return synth::musicTrack(0); };
        for (int i = 1; i <= 7; ++i) m["music/" + std::to_string(i)] = [i] { return synth::musicTrack(i); };
        for (int i = 1; i <= synth::kEngineClassCount; ++i)
            m[engineSoundPath(i)] = [i] { return synth::engineLoop(synth::EngineClass(i)); };
        for (int i = 1; i <= 4; ++i) m["sfx/horn/player/" + std::to_string(i)] = [i] { return synth::playerHorn(i); };
        m["sfx/siren/police"] = synth::policeSiren;
        m["sfx/siren/ambulance"] = synth::ambulanceSiren;
        m["sfx/rain"] = synth::rainLoop;
        m["sfx/gui/swoosh"] = synth::uiSwoosh;
        m["sfx/gui/coin"] = synth::uiCoin;
        m["sfx/gui/purchase"] = synth::uiPurchase;
        m["sfx/sandbox"] = synth::uiPurchase;  // the developer sandbox's chime
        const std::function<std::shared_ptr<AudioClip>(int)> lists[11] = {
            synth::crash,   synth::blowOff, synth::backfire,
            synth::skid,    synth::hit,     [](int v) { return synth::trafficHorn(1, v); },
            [](int v) { return synth::trafficHorn(2, v); }, [](int v) { return synth::trafficHorn(3, v); },
            synth::trafficPass, synth::policeRadio, synth::thunder,
        };
        for (int l = 0; l < 11; ++l)
            for (int v = 1; v <= kSoundLists[l].count; ++v)
                m[std::string(kSoundLists[l].prefix) + "/" + std::to_string(v)] = [f = lists[l], v] { return f(v); };
        return m;
    }();
    return c;
}

bool isMusic(std::string_view path) { return path.starts_with("music/"); }

// The track of a music path ("music/menu1" 0, "music/N" N); -1 for any other path.
int musicTrackOf(std::string_view path) {
    if (path == "music/menu1") return 0;
    for (int i = 1; i < synth::kMusicTrackCount; ++i)
        if (path == "music/" + std::to_string(i)) return i;
    return -1;
}

ClipStore& store() {
    static ClipStore s(
        [](std::string_view path) -> std::shared_ptr<AudioClip> {
            const auto& cat = catalogue();
            auto it = cat.find(path);
            return it == cat.end() ? nullptr : it->second();
        },
        isMusic,
        [](std::string_view path, ClipSink& sink) {
            const int track = musicTrackOf(path);
            return track >= 0 && synth::writeMusicTrack(track, sink);
        });
    return s;
}

// Music first: the longest clips, so threads that share the work finish together.
std::vector<std::string> musicFirst(std::vector<std::string> paths) {
    std::stable_partition(paths.begin(), paths.end(), [](const std::string& p) { return isMusic(p); });
    return paths;
}

}  // namespace

std::string engineSoundPath(int engineClass) {
    if (engineClass < 1 || engineClass > synth::kEngineClassCount) engineClass = 1;
    return "sfx/engine/" + std::to_string(engineClass);
}

std::shared_ptr<AudioClip> generateAudio(std::string_view path) {
    if (!catalogue().count(path)) return nullptr;
    // A track is taken as its scene loads (the race's, drawn at random then); reading it, or making
    // it on a first launch, happens off the caller's thread.
    if (isMusic(path)) return store().getOnWorker(path);
    return store().get(path);
}

std::shared_ptr<AudioClip> synthesiseAudio(std::string_view path) {
    const auto& cat = catalogue();
    auto it = cat.find(path);
    if (it == cat.end()) return nullptr;
    std::shared_ptr<AudioClip> clip = it->second();
    clip->name = std::string(path);
    return clip;
}

std::vector<std::string> allAudioPaths() {
    std::vector<std::string> out;
    for (auto& [path, gen] : catalogue()) out.push_back(path);
    return out;
}

double generateAllAudio(int threads) {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<std::string> paths = musicFirst(allAudioPaths());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < paths.size();) store().get(paths[i]);
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < std::max(1, threads); ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int audioWorkerThreads() {
    const unsigned hw = std::thread::hardware_concurrency();
    return std::clamp(int(hw) - 1, 1, 4);
}

void setAudioCacheFolder(const std::string& folder) { store().setCacheFolder(folder, kAudioContentVersion); }

void handAudioClipsTo(std::function<void(const std::shared_ptr<AudioClip>&)> handover) {
    store().setHandover(std::move(handover));
}

void prepareAudio(const std::vector<std::string>& paths) {
    store().prepare(paths, audioWorkerThreads());
    // Handed over, the clips read on the workers left their samples' pages free in the workers'
    // heaps, which the scene building next on this thread would never reuse.
    if (store().handsOver()) returnFreedHeap();
}

bool audioReady(std::string_view path) { return store().ready(path); }

int audioSynthesisedOnThisThread() { return ClipStore::synthesisedOnThisThread(); }

std::vector<std::string> sceneAudioPaths(bool race) {
    std::vector<std::string> out;
    for (const std::string& p : allAudioPaths()) {
        // The menus show the player's car, which carries its engine loop and horn.
        const bool menu = p.starts_with("sfx/gui/") || p == "music/menu1" || p.starts_with("sfx/engine/") ||
                          p.starts_with("sfx/horn/player/");
        if (race ? !isMusic(p) && p != "sfx/sandbox" : menu) out.push_back(p);
    }
    return out;
}

namespace {
// The warm-up's thread; stopAudioWarmUp (or, at the latest, process exit) ends it.
struct WarmUp {
    std::thread thread;
    std::atomic<bool> stop{false};
    void end() {
        stop = true;
        if (thread.joinable()) thread.join();
    }
    ~WarmUp() { end(); }
};
WarmUp& warmUp() {
    static WarmUp w;
    return w;
}
}  // namespace

void startAudioWarmUp() {
    WarmUp& warm = warmUp();
    if (warm.thread.joinable()) return;
    warm.stop = false;
    warm.thread = std::thread([&warm] {
        // A few clips at a time, so that stopping waits for one clip per thread at most. A music
        // track goes into its cache file a block at a time as it is made, holding a few megabytes
        // (its notes sounding, and the seconds where its tail folds onto its start); tracks are
        // made one at a time, so a first launch stays well clear of its memory budget.
        const std::vector<std::string> paths = musicFirst(allAudioPaths());
        const size_t threads = size_t(std::max(1, audioWorkerThreads() - 1));
        for (size_t i = 0; i < paths.size() && !warm.stop;) {
            const size_t n = isMusic(paths[i]) ? 1 : std::min(threads, paths.size() - i);
            const auto from = paths.begin() + std::ptrdiff_t(i);
            store().fillCache({from, from + std::ptrdiff_t(n)}, int(n));
            returnFreedHeap();  // the batch's notes and stems, before the next is made
            i += n;
        }
        returnFreedHeap();
    });
}

void stopAudioWarmUp() { warmUp().end(); }

void registerAudioContent(World& world) {
    // Music is kept by the store only while it plays (it comes back from the disk cache).
    for (auto& [path, gen] : catalogue()) {
        auto factory = [](std::string_view p) { return generateAudio(p); };
        if (isMusic(path)) world.resources().clips().addTransient(path, factory);
        else world.resources().clips().add(path, factory);
    }
}

std::vector<std::shared_ptr<const AudioClip>> soundList(World& world, std::string_view listName) {
    std::vector<std::shared_ptr<const AudioClip>> out;
    for (const SoundListInfo& l : kSoundLists) {
        if (listName != l.name) continue;
        for (int v = 1; v <= l.count; ++v)
            if (auto clip = world.resources().clip(std::string(l.prefix) + "/" + std::to_string(v))) out.push_back(clip);
    }
    return out;
}

}  // namespace cc
