// What a player sees, measured the honest way: frames of a bot-driven race in each of the six
// locations and in the police chase, each timed until its picture is shown (the rasteriser's work
// and the swap included), drawn back to back (--uncapped) at 1280 × 720; the race scene's load
// and the title's start-up after the first launch (sound cache filled); resident memory of a
// windowed race, and its peak on a first launch; and how many times faster than real time a
// headless race runs in every mode.
//
// Targets: fps ≥ 60 with frameMsP99 ≤ 25 in every race; sceneLoadMs ≤ 150; title startupMs ≤
// 1000; residentMB and peakResidentMB ≤ 150; realTimeFactor ≥ 1000.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game_runs.h"

namespace cc {
namespace {

constexpr const char* kFrames = "900";  // 15 s of racing at 60 fps

void copyFigures(benchmark::State& state, const bench::GameRun& run, const std::vector<const char*>& keys) {
    if (run.exitCode != 0) {
        state.SkipWithError("the game did not run (no OpenGL ES 3 context?)");
        return;
    }
    for (const char* k : keys) state.counters[k] = run.figure(k);
}

void raceFrame(benchmark::State& state, const char* mode, const char* level) {
    bench::GameRun run;
    for (auto _ : state) {
        // A short first launch fills the sound cache, as a player's first race would.
        bench::runGame({"--race", "--mode", mode, "--level", level, "--bot", "--seed", "5", "--frames", "30"}, "race");
        run = bench::runGame({"--race", "--mode", mode, "--level", level, "--bot", "--seed", "5", "--uncapped",
                              "--frames", kFrames},
                             "race");
    }
    copyFigures(state, run,
                {"fps", "frameMsMedian", "frameMsP99", "frameMsMax", "cpuMsPerFrame", "drawCalls", "interfaceDrawCalls",
                 "triangles", "interfaceFilledScreens", "blendedFilledScreens", "sceneSubmitMs", "interfaceSubmitMs",
                 "rasteriserWaitMs", "swapMs", "sceneLoadMs", "residentMB"});
}

struct RaceCase {
    const char* mode;
    const char* level;
};
const RaceCase kRaces[] = {{"SPRINT", "SUBURB"}, {"SPRINT", "DESERT"},     {"SPRINT", "SNOW"},
                           {"SPRINT", "CITY_NIGHT"}, {"SPRINT", "RAINY"}, {"SPRINT", "AUTUMN"},
                           {"POLICE", "SUBURB"}};

const bool kRaceFrames = [] {
    for (const RaceCase& c : kRaces)
        benchmark::RegisterBenchmark((std::string("BM_RaceFrame1280x720/") + c.mode + "/" + c.level).c_str(),
                                     [c](benchmark::State& s) { raceFrame(s, c.mode, c.level); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->UseRealTime();
    return true;
}();

// The race scene's build and first frame, and the whole start-up to its first picture, on a
// launch after the first (the sound cache is whole).
void BM_RaceSceneLoadAfterFirstLaunch(benchmark::State& state) {
    bench::GameRun run;
    for (auto _ : state) {
        // The same seed draws the same race track, which the first launch put in the cache.
        bench::runGame({"--race", "--mode", "SPRINT", "--level", "RAINY", "--seed", "5", "--frames", "10"}, "load");
        run = bench::runGame({"--race", "--mode", "SPRINT", "--level", "RAINY", "--seed", "5", "--frames", "10"}, "load");
    }
    copyFigures(state, run, {"sceneLoadMs", "startupMs"});
}
BENCHMARK(BM_RaceSceneLoadAfterFirstLaunch)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The title page: start-up until its first picture (it takes touches from then on).
void BM_TitleStartup(benchmark::State& state) {
    bench::GameRun first, later;
    for (auto _ : state) {
        first = bench::runGame({"--frames", "10"}, "title", true);
        later = bench::runGame({"--frames", "10"}, "title");
    }
    state.counters["firstLaunchStartupMs"] = first.figure("startupMs");
    state.counters["startupMs"] = later.figure("startupMs");
}
BENCHMARK(BM_TitleStartup)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Resident memory at the end of a minute's windowed race: the police chase in the rain (the
// busiest scene) and CITY_NIGHT (the most vertices), each silent (a machine without a sound
// device) and with OpenAL playing (its wave output into a file, so any machine has it), where the
// clips live in OpenAL's buffers.
void windowedRaceMemory(benchmark::State& state, const char* mode, const char* level, bool withSound) {
    bench::GameRun run;
    std::vector<std::string> args = {"--race", "--mode", mode, "--level", level, "--bot", "--seed", "5", "--uncapped",
                                     "--seconds", "60"};
    if (withSound)
        args.insert(args.end(), {"--audio-capture", (std::filesystem::temp_directory_path() / "closecall-bench-race.wav").string()});
    for (auto _ : state) run = bench::runGame(args, "race");
    copyFigures(state, run, {"residentMB", "peakResidentMB"});
}

const bool kWindowedRaceMemory = [] {
    for (const auto& [mode, level] : {std::pair{"POLICE", "RAINY"}, std::pair{"SPRINT", "CITY_NIGHT"}})
        for (bool sound : {false, true})
            benchmark::RegisterBenchmark(
                (std::string("BM_WindowedRaceMemory/") + mode + "/" + level + (sound ? "/WithSound" : "")).c_str(),
                [mode, level, sound](benchmark::State& s) { windowedRaceMemory(s, mode, level, sound); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->UseRealTime();
    return true;
}();

// A player's very first launch straight into a race, as played (no --seconds: every clip of the
// game is made in the background meanwhile), with sound (OpenAL's wave output), quit after 40 s:
// the peak includes the sound cache's making.
void BM_FirstLaunchRaceMemory(benchmark::State& state) {
    bench::GameRun run;
    const std::string wav = (std::filesystem::temp_directory_path() / "closecall-bench-first.wav").string();
    for (auto _ : state)
        run = bench::runGame({"--race", "--mode", "POLICE", "--level", "RAINY", "--bot", "--seed", "5", "--audio-capture", wav},
                             "first", true, 40);
    copyFigures(state, run, {"residentMB", "peakResidentMB", "sceneLoadMs", "soundsMadeInPlay"});
}
BENCHMARK(BM_FirstLaunchRaceMemory)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Game seconds per wall second of a headless bot race's frames (sounds from the cache, a data
// folder kept across runs as a player's is): the median and the least of three runs, as one run
// on a shared machine says little. Every mode in its stored location, and the two modes in the
// location that costs most (rain and thunder).
void headlessSpeed(benchmark::State& state, const char* mode, const char* level) {
    std::vector<std::string> args = {"--headless", "--race", "--mode", mode, "--bot", "--seed", "3"};
    if (level) args.insert(args.end(), {"--level", level});
    auto with = [&args](const char* key, const char* value) {
        std::vector<std::string> a = args;
        a.insert(a.end(), {key, value});
        return a;
    };
    bench::GameRun run;
    std::vector<double> factors;
    for (auto _ : state) {
        bench::runGame(with("--frames", "60"), "headless");
        for (int i = 0; i < 3; ++i) {
            run = bench::runGame(with("--seconds", "300"), "headless");
            factors.push_back(run.figure("realTimeFactor"));
        }
    }
    copyFigures(state, run, {"gameSeconds", "wallSeconds"});
    if (run.exitCode != 0 || factors.empty()) return;
    std::sort(factors.begin(), factors.end());
    state.counters["realTimeFactor"] = factors[factors.size() / 2];
    state.counters["realTimeFactorLeast"] = factors.front();
}

const bool kHeadless = [] {
    const RaceCase cases[] = {{"SPRINT", nullptr}, {"TIME_ATTACK", nullptr}, {"RELAX", nullptr}, {"DAILY", nullptr},
                              {"POLICE", nullptr}, {"SPRINT", "RAINY"},      {"POLICE", "RAINY"}};
    for (const RaceCase& c : cases)
        benchmark::RegisterBenchmark(
            (std::string("BM_HeadlessRealTimeFactor/") + c.mode + (c.level ? std::string("/") + c.level : "")).c_str(),
            [c](benchmark::State& s) { headlessSpeed(s, c.mode, c.level); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->UseRealTime();
    return true;
}();

}  // namespace
}  // namespace cc
