/*
 * Turns the raw sums gathered during a run into summary entries. Frame times and the rate go into
 * typed fields, the rest into the extra list as ready-made number text. The summary's game and
 * wall seconds must be set before fill is called, because the real-time factor is computed from
 * them.
 */
#include "tools/run_figures.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "tools/process_memory.h"
#include "tools/run_summary.h"

namespace cc {

namespace {

std::string fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// Set during static initialisation, before main, so start-up work done in main is included in
// processSeconds.
const auto kProcessStart = std::chrono::steady_clock::now();

}  // namespace

double processSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProcessStart).count();
}

void RunFigures::fill(RunSummary& s) const {
    // Without samples the fields stay unset and appear as null, not as a misleading 0 ms.
    if (frames.count()) {
        s.frameMsMedian = frames.median();
        s.frameMsP99 = frames.p99();
    }
    if (presenting && frames.count() > 1) s.fps = presents.fps();
    auto add = [&](const char* key, const std::string& v) { s.extra.emplace_back(key, v); };
    add("frameMsMax", fixed(frames.max(), 2));
    add("playFrameMsMax", fixed(playFrameMsMax, 2));
    add("playFrameCpuMsMax", fixed(playFrameCpuMsMax, 2));
    add("soundsMadeInPlay", std::to_string(soundsMadeInPlay));
    add("startupMs", fixed(startupMs, 1));
    add("sceneLoadMs", fixed(sceneLoadMs, 1));
    // The CPU time covers all threads, so this can exceed the duration of a frame when several run
    // in parallel.
    if (frames.count()) add("cpuMsPerFrame", fixed(loopCpuSeconds * 1000.0 / double(frames.count()), 2));
    // 600 game seconds in 20 wall seconds give 30.0; the test avoids a division by zero.
    add("realTimeFactor", s.wallSeconds > 0 ? fixed(s.gameSeconds / s.wallSeconds, 1) : "null");
    // Averages need at least one drawn frame; a run that drew none leaves these keys out
    // altogether instead of writing null.
    if (drawnFrames > 0) {
        const double n = double(drawnFrames);
        add("drawCalls", fixed(double(sceneDrawCalls) / n, 1));
        add("interfaceDrawCalls", fixed(double(interfaceDrawCalls) / n, 1));
        add("triangles", fixed(double(triangles) / n, 0));
        add("interfaceFilledScreens", fixed(interfaceFilledScreens / n, 2));
        add("blendedFilledScreens", fixed(blendedFilledScreens / n, 2));
        add("fedFrameShare", fixed(double(fedFrames) / n, 2));
        add("sceneSubmitMs", fixed(sceneSubmitSeconds * 1000.0 / n, 2));
        add("interfaceSubmitMs", fixed(interfaceSubmitSeconds * 1000.0 / n, 2));
        add("rasteriserWaitMs", fixed(rasteriserWaitSeconds * 1000.0 / n, 2));
        add("swapMs", fixed(swapSeconds * 1000.0 / n, 2));
    }
    add("residentMB", fixed(double(residentBytes()) / (1024.0 * 1024.0), 1));
    add("peakResidentMB", fixed(double(peakResidentBytes()) / (1024.0 * 1024.0), 1));
}

}  // namespace cc
