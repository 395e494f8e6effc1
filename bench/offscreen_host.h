#pragma once
// The window the in-process drawing benchmarks draw into: offscreen, 1280 × 720, two rasteriser
// threads unless the environment says otherwise, frames back to back.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/sdl/sdl_host.h"

namespace cc {

constexpr int kBenchWidth = 1280, kBenchHeight = 720;

// Null (the benchmark skipped with the reason) when no OpenGL ES 3 context can be had.
inline std::unique_ptr<SdlHost> offscreenBenchHost(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LP_NUM_THREADS", "2", 0);
    SdlHostConfig cfg;
    cfg.width = kBenchWidth;
    cfg.height = kBenchHeight;
    cfg.vsync = false;
    cfg.paced = false;
    std::string error;
    std::unique_ptr<SdlHost> host = SdlHost::create(cfg, error);
    if (!host) state.SkipWithError(("no OpenGL ES 3 context: " + error).c_str());
    return host;
}

}  // namespace cc
