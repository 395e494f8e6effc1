// What the race's interface costs the software rasteriser: a HUD like the race's (four glass
// touch controls 9-sliced from "hud/control_button", rounded panels, labels) drawn by the
// interface renderer at 1280 × 720 over a cleared screen, waiting for the rasteriser each time.
// Mesa's software rasteriser runs two threads, as in the frame benchmarks. This machine's speed
// swings from minute to minute: compare the minimum of the repetitions. Milliseconds per HUD.

#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "content/hud/hud_art.h"
#include "platform/engine/world.h"
#include "platform/sdl/gl_resources.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/ui_renderer.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_system.h"
#include "offscreen_host.h"

namespace cc {
namespace {

void buildRaceLikeHud(World& world) {
    registerHudArt(world);
    const auto sprite = [&](Vec2 at, Vec2 size, Color c) {
        GameObject* o = world.createObject("hud");
        o->transform().setLocalPosition({at.x, at.y, 0});
        auto* s = o->addComponent<UiSprite>();
        s->setSize(size);
        s->setColor(c);
        return s;
    };
    const auto label = [&](Vec2 at, const char* text, float size) {
        GameObject* o = world.createObject("label");
        o->transform().setLocalPosition({at.x, at.y, 0});
        auto* l = o->addComponent<UiLabel>();
        l->setText(text);
        l->setFontSize(size);
        l->setColor({1, 1, 1, 0.9f});
    };
    // The touch controls along the bottom, as the race lays them out (1024 × 768 units).
    const Vec2 controls[4] = {{-580, -250}, {-400, -250}, {400, -270}, {580, -230}};
    const Color tints[4] = {{0.55f, 0.62f, 0.78f, 0.42f}, {0.55f, 0.62f, 0.78f, 0.42f}, {0.95f, 0.25f, 0.2f, 0.55f},
                            {0.25f, 0.85f, 0.35f, 0.55f}};
    for (int i = 0; i < 4; ++i) {
        UiSprite* s = sprite(controls[i], {i < 2 ? 150.0f : 170.0f, i == 3 ? 210.0f : 150.0f}, tints[i]);
        s->setSpriteName("hud/control_button");
        s->setType(UiSprite::Type::Sliced);
        s->borderScale = 0.7f;
    }
    // Rounded panels behind the figures and the small buttons.
    const Vec2 panels[6] = {{-520, 330}, {-540, 250}, {0, 330}, {600, 330}, {580, 0}, {520, -100}};
    const Vec2 sizes[6] = {{260, 70}, {200, 50}, {180, 70}, {70, 70}, {110, 55}, {210, 80}};
    for (int i = 0; i < 6; ++i) sprite(panels[i], sizes[i], {0.04f, 0.05f, 0.1f, 0.7f})->setCornerRadius(12);
    label({-560, 340}, "得分", 20);
    label({-480, 315}, "85", 36);
    label({0, 315}, "96.1", 36);
    label({520, -100}, "101 公里/时", 34);
    label({-580, -250}, "◀", 34);
    label({-400, -250}, "▶", 34);
    label({400, -270}, "刹车", 34);
    label({580, -230}, "油门", 34);
}

constexpr int kLayers = 8;

void BM_RaceHudDrawn(benchmark::State& state) {
    std::unique_ptr<SdlHost> host = offscreenBenchHost(state);
    if (!host) return;
    std::string error;
    World world(*host, 1);
    buildRaceLikeHud(world);
    UiDrawList list;
    UiSystem::ensure(world).buildDrawList(list);
    GlTextureCache textures;
    UiRenderer ui(textures, error);
    if (!ui.ok()) {
        state.SkipWithError(error.c_str());
        return;
    }
    const auto draw = [&] {
        glClearColor(0.1f, 0.1f, 0.12f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glFinish();  // the clear is not the interface's
        // Several times over, so the rasteriser's fill outweighs its start and finish.
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kLayers; ++i) ui.render(list, kBenchWidth, kBenchHeight);
        glFinish();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / kLayers;
    };
    for (int i = 0; i < 20; ++i) draw();  // shaders, uploads and the JIT settle
    for (auto _ : state) state.SetIterationTime(draw());
    const double screen = double(kBenchWidth) * double(kBenchHeight);
    state.counters["filledScreens"] = ui.filledPixels() / screen;
    state.counters["texturedScreens"] = ui.texturedPixels() / screen;
    state.counters["draws"] = ui.drawCalls();
}
BENCHMARK(BM_RaceHudDrawn)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace cc
