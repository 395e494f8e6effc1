// A race frame in each location, drawn by the OpenGL ES renderer at 1280 × 720 on the offscreen
// driver with Mesa's software rasteriser on two threads: the real level scene with its scenery,
// weather and traffic, the bot driving. Reports the frame times (logic, drawing, the rasteriser's
// work, presenting) and what the scene costs the renderer: draw calls, triangles, quads (particles,
// billboards, pools, flares) and the screen area the blended quads cover.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "content/game_content.h"
#include "content/locations/locations.h"
#include "assembly/process_state.h"
#include "assembly/race_setup.h"
#include "core/game_state_manager.h"
#include "platform/engine/system.h"
#include "platform/engine/world.h"
#include "platform/sdl/gl_renderer.h"
#include "platform/sdl/sdl_host.h"
#include "tools/bot/bot_driver.h"
#include "tools/frame_stats.h"
#include "offscreen_host.h"

namespace cc {
namespace {

constexpr int kWarmUpFrames = 420;  // the countdown and seven seconds of traffic
constexpr int kFrames = 240;

struct BotStep : System {
    BotDriver* bot = nullptr;
    void frame(World& w) override { bot->drive(w.input()); }
};

void runLocation(benchmark::State& state) {
    std::unique_ptr<SdlHost> host = offscreenBenchHost(state);
    if (!host) return;
    std::string error;
    ProcessState::reset();
    World world(*host, 5);
    registerGameContent(world);
    const std::string level = locationId(*locationRecipes()[size_t(state.range(0))]);
    const std::string scene = setUpRaceFromCommandLine("SPRINT", level, 1, false, error);
    GameStateManager::gfxQuality = GfxQuality::HIGH;
    world.scenes().loadScene(scene);
    world.scenes().applyPendingLoad(world);
    BotDriver bot(world);
    BotStep step;
    step.bot = &bot;
    world.addSystem(&step);
    auto frame = [&] {
        world.frame(1.0 / 60.0);
        host->endFrame();
        host->finishGpu();
    };
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    FrameStats stats;
    double drawCalls = 0, triangles = 0, quads = 0, blended = 0;
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) {
            const double t0 = host->now();
            frame();
            stats.add((host->now() - t0) * 1000.0);
            const RenderStats& rs = host->renderStats();
            drawCalls += rs.drawCalls;
            triangles += double(rs.triangles);
            quads += rs.quads;
            blended += rs.blendedPixels / (double(kBenchWidth) * double(kBenchHeight));
        }
    }
    state.SetLabel(level);
    state.counters["frameMsMedian"] = stats.median();
    state.counters["frameMsP99"] = stats.p99();
    state.counters["drawCalls"] = drawCalls / kFrames;
    state.counters["triangles"] = triangles / kFrames;
    state.counters["quads"] = quads / kFrames;
    state.counters["blendedScreens"] = blended / kFrames;  // screen area the blended quads cover
}

// One case per location, in Level order (0 SUBURB .. 5 AUTUMN, then any location added since).
BENCHMARK(runLocation)
    ->Name("BM_LocationRaceFrame1280x720")
    ->DenseRange(0, int(locationRecipes().size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace cc
