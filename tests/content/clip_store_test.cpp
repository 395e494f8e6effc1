// The sound store and its disk cache: a clip is made once, read back from the cache by a later
// store, rebuilt when its file is damaged, keyed by the content version, and music leaves memory
// once nothing holds it.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>

#include "content/audio/clip_file.h"
#include "content/audio/clip_store.h"
#include "support/test_world.h"

namespace cc {
namespace {

// A short clip that depends on the path (stereo for music); null for "sfx/none".
std::shared_ptr<AudioClip> shortClip(std::string_view path) {
    if (path == "sfx/none") return nullptr;
    auto c = std::make_shared<AudioClip>();
    c->channels = path.starts_with("music/") ? 2 : 1;
    c->samples.resize(size_t(2000 * c->channels));
    for (size_t i = 0; i < c->samples.size(); ++i) c->samples[i] = int16_t(i * path.size());
    c->loopEnd = 1500;
    return c;
}

bool isMusicPath(std::string_view p) { return p.starts_with("music/"); }

// A store whose maker counts its work.
struct CountingStore {
    std::atomic<int> made{0};
    ClipStore store{[this](std::string_view path) {
                        auto c = shortClip(path);
                        if (c) ++made;
                        return c;
                    },
                    isMusicPath};
};

std::string fileIn(const std::string& folder, const char* version, const char* name) {
    return folder + "/" + version + "/" + name + ".clip";
}

// A first launch that made `clip` and wrote it to the cache in `folder` (version "v1"): the file.
std::string cachedByAFirstLaunch(const std::string& folder, const char* clip, const char* name) {
    CountingStore first;
    first.store.setCacheFolder(folder, "v1");
    first.store.get(clip);
    return fileIn(folder, "v1", name);
}

TEST(ClipStore, ALaterLaunchReadsTheCacheInsteadOfSynthesising) {
    test::TempDir dir;
    {
        CountingStore first;
        first.store.setCacheFolder(dir.path, "v1");
        auto clip = first.store.get("sfx/hit/1");
        ASSERT_TRUE(clip);
        EXPECT_EQ(first.store.get("sfx/hit/1"), clip) << "made once, shared after";
        EXPECT_EQ(first.made, 1);
    }
    CountingStore later;
    later.store.setCacheFolder(dir.path, "v1");
    EXPECT_TRUE(later.store.ready("sfx/hit/1"));
    auto clip = later.store.get("sfx/hit/1");
    ASSERT_TRUE(clip);
    EXPECT_EQ(later.made, 0);
    EXPECT_EQ(later.store.loaded(), 1);
    EXPECT_EQ(clip->name, "sfx/hit/1");
    EXPECT_EQ(clip->samples.size(), 2000u);
    EXPECT_EQ(clip->loopEnd, 1500u);
    EXPECT_EQ(clip->samples[7], int16_t(7 * 9));

    CountingStore otherVersion;
    otherVersion.store.setCacheFolder(dir.path, "v2");
    EXPECT_FALSE(otherVersion.store.ready("sfx/hit/1")) << "another content version has its own cache";
    otherVersion.store.get("sfx/hit/1");
    EXPECT_EQ(otherVersion.made, 1);
}

struct Damage {
    const char* name;
    void (*apply)(const std::string& file);
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedCacheFile : public testing::TestWithParam<Damage> {};

TEST_P(DamagedCacheFile, IsMadeAgainAndReplaced) {
    test::TempDir dir;
    const std::string file = cachedByAFirstLaunch(dir.path, "sfx/crash/2", "sfx_crash_2");
    ASSERT_TRUE(std::filesystem::exists(file));
    GetParam().apply(file);
    EXPECT_EQ(readClipFile(file, "x"), nullptr) << "a damaged file is never taken for a clip";

    CountingStore later;
    later.store.setCacheFolder(dir.path, "v1");
    auto clip = later.store.get("sfx/crash/2");
    ASSERT_TRUE(clip);
    EXPECT_EQ(later.made, 1);
    EXPECT_EQ(clip->samples.size(), 2000u);
    EXPECT_TRUE(readClipFile(file, "x")) << "the rebuilt clip replaced the damaged file";
}

void truncateFile(const std::string& f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) - 10); }
void flipASample(const std::string& f) {
    std::fstream s(f, std::ios::in | std::ios::out | std::ios::binary);
    s.seekp(100);
    s.put('\x7f');
}
void garbageHeader(const std::string& f) {
    std::ofstream(f, std::ios::binary | std::ios::trunc) << "not a clip at all, just text";
}
void emptyFile(const std::string& f) { std::ofstream(f, std::ios::binary | std::ios::trunc); }

INSTANTIATE_TEST_SUITE_P(Cache, DamagedCacheFile,
                         testing::Values(Damage{"Truncated", truncateFile}, Damage{"FlippedSample", flipASample},
                                         Damage{"GarbageHeader", garbageHeader}, Damage{"Empty", emptyFile}),
                         [](const testing::TestParamInfo<Damage>& i) { return std::string(i.param.name); });

TEST(ClipStore, MusicLeavesMemoryWhenNothingHoldsItAndComesBackFromTheCache) {
    test::TempDir dir;
    CountingStore s;
    s.store.setCacheFolder(dir.path, "v1");
    std::weak_ptr<AudioClip> weak;
    {
        auto track = s.store.get("music/3");
        weak = track;
        auto effect = s.store.get("sfx/skid/1");
    }
    EXPECT_TRUE(weak.expired()) << "a track nobody plays is not kept";
    EXPECT_TRUE(s.store.ready("music/3"));
    EXPECT_TRUE(s.store.get("music/3"));
    EXPECT_EQ(s.made, 2) << "the track came back from disk";
}

TEST(ClipStore, PrepareMakesEveryPathOnceOverSeveralThreads) {
    test::TempDir dir;
    CountingStore s;
    s.store.setCacheFolder(dir.path, "v1");
    std::vector<std::string> paths;
    for (int i = 1; i <= 12; ++i) paths.push_back("sfx/pass/" + std::to_string(i));
    paths.push_back("music/1");
    paths.push_back("sfx/pass/1");  // twice
    paths.push_back("sfx/none");    // unknown
    s.store.prepare(paths, 4);
    EXPECT_EQ(s.made, 13);
    for (const std::string& p : paths) EXPECT_EQ(s.store.ready(p), p != "sfx/none") << p;
    s.store.prepare(paths, 4);
    EXPECT_EQ(s.made, 13) << "ready paths are left alone";
}

// A scene prepares its clips as it loads on the main thread: the work goes to worker threads, so
// the loading thread synthesises nothing, whether one thread or several share it; a track taken
// on its own is read or made aside too.
TEST(ClipStore, ThePreparingThreadMakesNothingItself) {
    test::TempDir dir;
    CountingStore s;
    s.store.setCacheFolder(dir.path, "v1");
    const int before = ClipStore::synthesisedOnThisThread();
    s.store.prepare({"sfx/hit/1"}, 1);
    s.store.prepare({"sfx/hit/2", "sfx/hit/3", "sfx/hit/4"}, 4);
    EXPECT_EQ(s.made, 4);
    auto track = s.store.getOnWorker("music/4");
    ASSERT_TRUE(track);
    EXPECT_EQ(track->channels, 2);
    EXPECT_EQ(s.store.getOnWorker("music/4"), track) << "held, so shared";
    EXPECT_EQ(s.made, 5);
    EXPECT_EQ(ClipStore::synthesisedOnThisThread(), before);
    // Asking on this thread for a clip nobody prepared is what the count exists to catch.
    s.store.get("sfx/hit/5");
    EXPECT_EQ(ClipStore::synthesisedOnThisThread(), before + 1);
}

// A handover (a window's sound device) gets each clip brought in for playing once, before anyone
// else: the clips in memory already when it is set, then each new one. A track made only to fill
// the cache goes to nobody.
TEST(ClipStore, TheHandoverGetsEachPlayedClipOnceBeforeItIsHandedOut) {
    test::TempDir dir;
    CountingStore s;
    s.store.setCacheFolder(dir.path, "v1");
    auto early = s.store.get("sfx/hit/1");
    std::vector<std::string> handed;
    s.store.setHandover([&](const std::shared_ptr<AudioClip>& clip) {
        handed.push_back(clip->name);
        clip->releaseSamples();
    });
    EXPECT_EQ(handed, std::vector<std::string>{"sfx/hit/1"}) << "what was in memory goes at once";
    EXPECT_FALSE(early->hasSamples());
    EXPECT_EQ(early->frames(), 2000u);

    auto clip = s.store.get("sfx/hit/2");
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->hasSamples()) << "handed over before get returned";
    EXPECT_EQ(clip->frames(), 2000u);
    EXPECT_EQ(clip->loopEnd, 1500u);
    EXPECT_EQ(s.store.get("sfx/hit/2"), clip);
    s.store.prepare({"sfx/hit/3", "music/5"}, 2);
    auto track = s.store.getOnWorker("music/6");
    ASSERT_TRUE(track);
    EXPECT_EQ(track->frames(), 2000u) << "stereo: 4000 values";
    std::sort(handed.begin(), handed.end());
    EXPECT_EQ(handed, (std::vector<std::string>{"music/6", "sfx/hit/1", "sfx/hit/2", "sfx/hit/3"}));
    EXPECT_TRUE(s.store.ready("music/5"));

    // Whatever was handed over, the cache holds every sample: a later launch reads them back.
    for (const char* name : {"sfx_hit_2", "sfx_hit_3", "music_5", "music_6"}) {
        auto back = readClipFile(fileIn(dir.path, "v1", name), "x");
        ASSERT_TRUE(back) << name;
        EXPECT_TRUE(back->hasSamples()) << name;
    }
    s.store.setHandover(nullptr);
    EXPECT_TRUE(s.store.get("sfx/hit/4")->hasSamples()) << "without a handover the samples stay";
}

// A damaged cache file is made again and written whole before the new clip is handed over.
TEST(ClipStore, ADamagedFileIsRebuiltWholeBeforeItsSamplesAreHandedOver) {
    test::TempDir dir;
    const std::string file = cachedByAFirstLaunch(dir.path, "sfx/crash/3", "sfx_crash_3");
    flipASample(file);
    CountingStore later;
    later.store.setCacheFolder(dir.path, "v1");
    int handed = 0;
    later.store.setHandover([&](const std::shared_ptr<AudioClip>& clip) {
        ++handed;
        clip->releaseSamples();
    });
    auto clip = later.store.get("sfx/crash/3");
    ASSERT_TRUE(clip);
    EXPECT_EQ(later.made, 1);
    EXPECT_EQ(handed, 1);
    EXPECT_EQ(clip->frames(), 2000u);
    auto rebuilt = readClipFile(file, "x");
    ASSERT_TRUE(rebuilt) << "the rebuilt clip replaced the damaged file";
    ASSERT_EQ(rebuilt->samples.size(), 2000u);
    EXPECT_EQ(rebuilt->samples[7], int16_t(7 * 11));
}

// Filling the cache (a played launch's warm-up) makes what is missing onto disk and brings
// nothing into memory, or to a handover, that no scene asked for: a later get reads it back.
TEST(ClipStore, FillingTheCacheKeepsNothingNobodyHolds) {
    test::TempDir dir;
    CountingStore s;
    s.store.setCacheFolder(dir.path, "v1");
    auto played = s.store.get("sfx/pass/1");
    int handed = 0;
    s.store.setHandover([&](const std::shared_ptr<AudioClip>&) { ++handed; });
    handed = 0;
    s.store.fillCache({"sfx/pass/1", "sfx/pass/2", "sfx/pass/3", "music/1"}, 2);
    EXPECT_EQ(s.made, 4) << "each missing clip made once";
    EXPECT_EQ(handed, 0);
    for (const char* name : {"sfx_pass_2", "sfx_pass_3", "music_1"})
        EXPECT_TRUE(clipFileLooksWhole(fileIn(dir.path, "v1", name))) << name;
    s.store.fillCache({"sfx/pass/2", "music/1"}, 2);
    EXPECT_EQ(s.made, 4) << "whole on disk: left alone";
    const int loadedBefore = s.store.loaded();
    auto later = s.store.get("sfx/pass/2");
    ASSERT_TRUE(later);
    EXPECT_EQ(s.store.loaded(), loadedBefore + 1) << "not kept in memory: read back from the cache";
    EXPECT_EQ(handed, 1) << "handed over once a scene asks for it";
    EXPECT_EQ(s.store.get("sfx/pass/1"), played);
}

// A store whose heavy clips can also be made straight into a file, in small pieces.
struct StreamingStore {
    std::atomic<int> made{0}, streamed{0};
    ClipStore store{[this](std::string_view path) {
                        ++made;
                        return shortClip(path);
                    },
                    isMusicPath,
                    [this](std::string_view path, ClipSink& sink) {
                        ++streamed;
                        auto c = shortClip(path);
                        if (!sink.begin({c->sampleRate, c->channels, c->frames(), c->loopStart, c->loopEnd})) return false;
                        for (size_t at = 0; at < c->samples.size(); at += 333)
                            if (!sink.write(c->samples.data() + at, std::min<size_t>(333, c->samples.size() - at))) return false;
                        return sink.finish();
                    }};
};

TEST(ClipStore, MusicMadeForTheCacheGoesStraightIntoItsFileAndADamagedOneIsMadeAgain) {
    test::TempDir dir;
    StreamingStore s;
    s.store.setCacheFolder(dir.path, "v1");
    s.store.fillCache({"music/2", "sfx/pass/1"}, 2);
    EXPECT_EQ(s.streamed, 1);
    EXPECT_EQ(s.made, 1) << "the effect made as a clip, the track only into its file";
    const std::string file = fileIn(dir.path, "v1", "music_2");
    auto back = readClipFile(file, "x");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->samples.size(), 4000u);
    EXPECT_EQ(back->samples[7], int16_t(7 * 7));
    EXPECT_EQ(back->loopEnd, 1500u);

    truncateFile(file);
    s.store.fillCache({"music/2"}, 1);
    EXPECT_EQ(s.streamed, 2) << "a torn file is made again";
    EXPECT_TRUE(readClipFile(file, "x"));
    flipASample(file);
    auto played = s.store.get("music/2");
    ASSERT_TRUE(played);
    EXPECT_EQ(played->samples[50], int16_t(50 * 7)) << "a file failing its checksum is never played";
    EXPECT_EQ(s.made, 2) << "made again, in memory, to be played";
    EXPECT_EQ(played->sourceFile, file) << "a track whole on disk can be played from its file";
    EXPECT_EQ(played->sourceOffset, clipFileSamplesOffset());
    EXPECT_TRUE(s.store.get("sfx/pass/1")->sourceFile.empty()) << "effects are played from memory";
    EXPECT_TRUE(readClipFile(file, "x")) << "and is replaced";
}

TEST(ClipStore, WithoutACacheFolderEverythingStaysInMemory) {
    CountingStore s;
    std::weak_ptr<AudioClip> weak = s.store.get("music/2");
    EXPECT_FALSE(weak.expired());
    EXPECT_EQ(s.store.get("sfx/none"), nullptr);
}

}  // namespace
}  // namespace cc
