// A race's own costs: one physics step of a full race (spawner, 17 traffic cars, trigger volumes,
// the player's car, camera and skids), and the heap allocations of a steady-state race frame.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "assembly/process_state.h"
#include "core/game_state_manager.h"
#include "core/globals.h"
#include "platform/engine/world.h"
#include "platform/headless/headless_host.h"
#include "tools/bot/bot_driver.h"
#include "tools/bot/bot_race_scene.h"
#include "traffic/random_car_spawner.h"

// Every heap allocation of the benchmark binary goes through here and is counted. (GCC takes the
// replacements' malloc/free pairing for a mismatch.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long> gAllocations{0};
}
void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, std::align_val_t a) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t al = std::size_t(a);
    if (void* p = std::aligned_alloc(al, (n + al - 1) / al * al)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) { return operator new(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace cc {
namespace {

constexpr double kStep = 0.02;  // one frame of one physics step

struct FullRace {
    FullRace() : world(host, 11) {
        ProcessState::reset();
        race = buildBotRace(world, {.twoWay = true, .relax = true, .relaxDensity = 17});
        host.setInputDriver([this](InputState& in) { bot.drive(in); });
        // Fill the road: every car of the pool driving, the warm-up and first spawns behind us.
        for (int i = 0; i < 50 * 30 && race.spawner->getActiveTrListSize() < 17; ++i) world.frame(kStep);
        for (int i = 0; i < 50 * 60; ++i) world.frame(kStep);  // a minute: every kind of routine has run
    }
    ~FullRace() { ProcessState::reset(); }
    HeadlessHost host;
    World world;
    BotRace race;
    BotDriver bot{world};
};

void BM_RacePhysicsStep17Traffic(benchmark::State& state) {
    FullRace r;
    long active = 0, steps = 0;
    for (auto _ : state) {
        r.world.frame(kStep);
        active += r.race.spawner->getActiveTrListSize();
        ++steps;
    }
    state.counters["activeTraffic"] = double(active) / double(steps);
    state.counters["pool"] = r.race.spawner->getPoolSize();
}
BENCHMARK(BM_RacePhysicsStep17Traffic)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Heap allocations over 3000 steady-state race frames (a minute of racing); the race must make none.
void BM_RaceFrameAllocations(benchmark::State& state) {
    FullRace r;
    long frames = 0, allocations = 0, framesWithAllocations = 0;
    for (auto _ : state) {
        for (int i = 0; i < 3000; ++i) {
            const long before = gAllocations.load(std::memory_order_relaxed);
            r.world.frame(kStep);
            const long made = gAllocations.load(std::memory_order_relaxed) - before;
            allocations += made;
            framesWithAllocations += made > 0;
            ++frames;
        }
    }
    state.counters["allocsPerFrame"] = double(allocations) / double(frames);
    state.counters["framesWithAllocs"] = double(framesWithAllocations);
    if (allocations > 0) {
        std::fprintf(stderr, "race frames allocated %ld times in %ld frames\n", allocations, frames);
        state.SkipWithError("a steady-state race frame allocated on the heap");
    }
}
BENCHMARK(BM_RaceFrameAllocations)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace cc
