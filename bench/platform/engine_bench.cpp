// The engine's own costs: a frame of a busy scene, and trigger detection.

#include <benchmark/benchmark.h>

#include "platform/engine/collider.h"
#include "platform/engine/world.h"
#include "platform/headless/headless_host.h"

namespace cc {
namespace {

// A cheap load for both callbacks: update turns the angle by 90 per second of frame time, while
// fixedUpdate moves the shared transform. Spinners on one object add up, so four of them shift it
// by 0.04 along z in each fixed update.
struct Spinner : Component {
    float angle = 0;
    void update() override { angle += time().deltaTime * 90.0f; }
    void fixedUpdate() override { transform().setLocalPosition(transform().localPosition() + Vec3(0, 0, 0.01f)); }
};

// The routine alternates a timed wait with a one-frame wait and has no way out of its loop, so the
// number of live routines holds steady while frames are timed.
struct Waiter : Component {
    Routine loop() {
        for (;;) {
            co_await waitSeconds(0.05);
            co_await nextFrame();
        }
    }
    void start() override { startRoutine(loop()); }
};

// One frame with 1000 components on 250 objects and 200 live routines.
void BM_FrameWith1000Components(benchmark::State& state) {
    HeadlessHost host;
    World world(host, 1);
    for (int i = 0; i < 250; ++i) {
        GameObject* o = world.createObject("obj");
        for (int k = 0; k < 4; ++k) {
            // The first 50 objects get one waiter and three spinners, the other 200 four spinners:
            // 50 + 150 + 800 = 1000.
            if (i < 50 && k == 0) o->addComponent<Waiter>();
            else o->addComponent<Spinner>();
        }
    }
    // 200 routines: 50 waiters plus 150 started from a helper.
    GameObject* r = world.createObject("routines");
    // These waiters come on top of the 1000 components above, so 1150 are added in all.
    for (int i = 0; i < 150; ++i) r->addComponent<Waiter>();
    // An untimed frame first keeps one-off work of the first frame out of the figures.
    world.frame(HeadlessHost::kFrameSeconds);
    for (auto _ : state) world.frame(HeadlessHost::kFrameSeconds);
    state.counters["routines"] = double(world.routines().liveCount());
    state.counters["components"] = double(world.componentCount());
}
BENCHMARK(BM_FrameWith1000Components)->Unit(benchmark::kMicrosecond);

// Handling stay as well as enter means an overlap that lasts is counted along with a new one.
struct Counter : Component {
    int events = 0;
    void onTriggerEnter(Collider&) override { ++events; }
    void onTriggerStay(Collider&) override { ++events; }
};

// Trigger detection over 100 volumes on 50 cars, about half of them touching a neighbour.
void BM_Triggers100Volumes(benchmark::State& state) {
    HeadlessHost host;
    World world(host, 1);
    for (int i = 0; i < 50; ++i) {
        GameObject* car = world.createObject("car");
        // Cars stand four to a row, 12 apart across and 14 apart along: car 5 is at x = 1 * 12 -
        // 18 = -6 and z = 14.
        car->transform().setPosition({float(i % 4) * 12.0f - 18.0f, 0, float(i / 4) * 14.0f});
        for (int k = 0; k < 2; ++k) {
            GameObject* v = world.createObject(k ? "front" : "back", &car->transform());
            // The front volume of a car at z = 0 is centred at 5 and the back one of the car in
            // the next row at 14 - 5 = 9, only 4 apart against a depth of 8.
            v->transform().setLocalPosition({0, 0, k ? 5.0f : -5.0f});
            v->addComponent<Collider>(Vec3(0), Vec3(10, 4, 8));
            v->addComponent<Counter>();
        }
    }
    world.frame(HeadlessHost::kFrameSeconds);
    // Only the physics step is timed, and nothing in this scene moves the cars between steps.
    for (auto _ : state) world.physics().step();
    state.counters["volumes"] = double(world.physics().colliderCount());
    state.counters["overlaps"] = double(world.physics().overlapCount());
}
BENCHMARK(BM_Triggers100Volumes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cc
