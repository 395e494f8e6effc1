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

// Game seconds per wall second of a headless bot race (the loop only, sounds from the cache).
void headlessSpeed(benchmark::State& state, const char* mode) {
    bench::GameRun run;
    for (auto _ : state) {
        bench::runGame({"--headless", "--race", "--mode", mode, "--bot", "--seed", "3", "--frames", "60"}, "headless");
        run = bench::runGame({"--headless", "--race", "--mode", mode, "--bot", "--seed", "3", "--seconds", "300"},
                             "headless");
    }
    copyFigures(state, run, {"realTimeFactor", "gameSeconds", "wallSeconds"});
}

const bool kHeadless = [] {
    for (const char* mode : {"SPRINT", "TIME_ATTACK", "RELAX", "DAILY", "POLICE"})
        benchmark::RegisterBenchmark((std::string("BM_HeadlessRealTimeFactor/") + mode).c_str(),
                                     [mode](benchmark::State& s) { headlessSpeed(s, mode); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->UseRealTime();
    return true;
}();

}  // namespace
}  // namespace cc
