// Synthesis time of every clip and music track, one benchmark each, and of the whole set on all
// cores. With CC_AUDIO_DUMP=DIR set, every clip is also written to DIR as a WAV for listening.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "content/audio/audio_content.h"
#include "platform/audio/wav_file.h"

namespace cc {
namespace {

void BM_SynthesiseClip(benchmark::State& state, std::string path) {
    double seconds = 0;
    for (auto _ : state) {
        auto clip = synthesiseAudio(path);
        seconds = clip ? clip->length() : 0;
        benchmark::DoNotOptimize(clip);
    }
    state.counters["clipSeconds"] = seconds;
}

// Every clip from scratch, spread over the machine's cores (the cache is bypassed).
void BM_SynthesiseEverything(benchmark::State& state) {
    const std::vector<std::string> paths = allAudioPaths();
    const int threads = std::max(1, int(state.range(0)));
    for (auto _ : state) {
        std::atomic<size_t> next{0};
        auto work = [&] {
            for (size_t i; (i = next.fetch_add(1)) < paths.size();) benchmark::DoNotOptimize(synthesiseAudio(paths[i]));
        };
        std::vector<std::thread> pool;
        for (int t = 1; t < threads; ++t) pool.emplace_back(work);
        work();
        for (auto& t : pool) t.join();
    }
    state.counters["clips"] = double(paths.size());
}
BENCHMARK(BM_SynthesiseEverything)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Every clip through the process cache, as the game does it (sorted music-first on 4 threads).
void BM_GenerateAllAudioCached(benchmark::State& state) {
    double wall = 0;
    for (auto _ : state) wall = generateAllAudio(4);
    state.counters["wallSeconds"] = wall;
}
BENCHMARK(BM_GenerateAllAudioCached)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

const bool kRegistered = [] {
    for (const std::string& p : allAudioPaths())
        benchmark::RegisterBenchmark(("BM_SynthesiseClip/" + p).c_str(), BM_SynthesiseClip, p)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    if (const char* dir = std::getenv("CC_AUDIO_DUMP")) {
        for (const std::string& p : allAudioPaths()) {
            auto clip = generateAudio(p);
            std::string file = p;
            std::replace(file.begin(), file.end(), '/', '_');
            writeWav(std::string(dir) + "/" + file + ".wav", {clip->sampleRate, clip->channels, clip->samples});
        }
    }
    return true;
}();

}  // namespace
}  // namespace cc
