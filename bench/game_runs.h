#pragma once
// Whole runs of the game binary for the benchmarks that measure what a player sees: a race frame
// (timed until the picture is shown), scene load and start-up times, resident memory and the
// speed of headless runs. Each run is a fresh process, so one run's memory or caches never bias
// the next; its --summary keys become the benchmark's counters.
//
// The window goes wherever SDL finds a display: under `xvfb-run ./bench.sh` an X window (as the
// player sees it), otherwise SDL's offscreen driver. Mesa's llvmpipe gets two threads unless
// LP_NUM_THREADS says otherwise.

#include <map>
#include <string>
#include <vector>

namespace cc::bench {

struct GameRun {
    int exitCode = -1;
    std::map<std::string, double> figures;  // the summary's numeric keys
    double figure(const std::string& key) const;  // -1 when missing or null
};

// Runs the game with args (--summary - is added) in a data folder of its own, kept across runs
// with the same folderKey so the second launch finds the first's sound cache; fresh empties the
// folder first (a first launch). With wallSeconds the run is ended after that long by SIGTERM,
// as a player quitting would (for runs played without --seconds or --frames); exitCode is then
// 0 when it stopped cleanly.
GameRun runGame(const std::vector<std::string>& args, const std::string& folderKey, bool fresh = false,
                double wallSeconds = 0);

}  // namespace cc::bench
