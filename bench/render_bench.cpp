// Whole frames of the sandbox drawn by the OpenGL ES renderer at 1280 × 720 on the offscreen
// driver, with Mesa's software rasteriser limited to two threads: logic, culling, drawing,
// presenting and waiting for the rasteriser to finish. The frame target is 16.7 ms.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "content/scenes/sandbox_scene.h"
#include "platform/engine/world.h"
#include "platform/render/mesh_renderer.h"
#include "platform/sdl/gl_renderer.h"
#include "platform/sdl/sdl_host.h"
#include "tools/frame_stats.h"
#include "offscreen_host.h"

namespace cc {
namespace {

constexpr int kFrames = 240;

// Extra copies of the sandbox car along the road, for a scene as busy as a race.
void addTraffic(World& world, int cars) {
    GameObject* car = world.find("SandboxCar");
    if (!car) return;
    auto* r = car->getComponent<MeshRenderer>();
    for (int i = 0; i < cars; ++i) {
        GameObject* o = world.createObject("traffic");
        o->transform().setPosition({float(i % 4) * 10.0f - 15.0f, 0, 20.0f + float(i / 4) * 9.0f});
        auto* copy = o->addComponent<MeshRenderer>();
        copy->mesh = r->mesh;
        copy->materials = r->materials;
    }
}

void runSandbox(benchmark::State& state, int extraCars) {
    std::unique_ptr<SdlHost> host = offscreenBenchHost(state);
    if (!host) return;
    World world(*host, 1);
    registerSandboxScene(world);
    world.scenes().loadScene("sandbox");
    world.scenes().applyPendingLoad(world);
    addTraffic(world, extraCars);
    for (int i = 0; i < 30; ++i) {  // shaders, uploads and the JIT settle
        world.frame(1.0 / 60.0);
        host->endFrame();
        host->finishGpu();
    }
    FrameStats stats;
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) {
            const double t0 = host->now();
            world.frame(1.0 / 60.0);
            host->endFrame();
            host->finishGpu();
            stats.add((host->now() - t0) * 1000.0);
        }
    }
    const RenderStats& rs = host->renderStats();
    state.counters["frameMsMedian"] = stats.median();
    state.counters["frameMsP99"] = stats.p99();
    state.counters["drawCalls"] = rs.drawCalls;
    state.counters["visibleRenderers"] = rs.visibleRenderers;
    state.counters["triangles"] = double(rs.triangles);
}

void BM_SandboxFrame1280x720(benchmark::State& state) { runSandbox(state, 0); }
BENCHMARK(BM_SandboxFrame1280x720)->Unit(benchmark::kMillisecond)->Iterations(1);

// The sandbox with 60 more cars: a busy race's traffic, parked cars and scenery.
void BM_SandboxWith60Cars1280x720(benchmark::State& state) { runSandbox(state, 60); }
BENCHMARK(BM_SandboxWith60Cars1280x720)->Unit(benchmark::kMillisecond)->Iterations(1);

// The sandbox with 300 more cars: hundreds of meshes in view, far more than a race shows.
void BM_SandboxWith300Cars1280x720(benchmark::State& state) { runSandbox(state, 300); }
BENCHMARK(BM_SandboxWith300Cars1280x720)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace cc
