// The interface layer's per-frame cost: a HUD-sized tree (panels, sprites, labels with Chinese
// text, a scroll list) laid out and turned into the renderer's draw list, with 20 tweens running.

#include <benchmark/benchmark.h>

#include "platform/engine/world.h"
#include "platform/headless/headless_host.h"
#include "platform/ui/tween_system.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_scroll_panel.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_system.h"

namespace cc {
namespace {

// Ten panels with 15 sprites and a label each, plus 30 sprites in the list, give 150 + 10 + 30 =
// 190 drawn elements; the panels' own widgets and the scroll panel come on top.
void buildHud(World& world) {
    for (int p = 0; p < 10; ++p) {
        GameObject* panel = world.createObject("Panel_" + std::to_string(p));
        panel->addComponent<Widget>()->setDepth(p * 10);
        for (int i = 0; i < 15; ++i) {
            GameObject* o = world.createObject("Sprite", &panel->transform());
            // Sprites 36 wide at a spacing of 40 leave gaps of 4 and run from x = -300 to 260.
            o->transform().setLocalPosition({float(i * 40 - 300), float(p * 60 - 300), 0});
            auto* s = o->addComponent<UiSprite>();
            s->setSize({36, 36});
            // Sprites 0, 5 and 10 of each panel become buttons, 30 in all, so input has targets to
            // consider.
            if (i % 5 == 0) o->addComponent<UiButton>();
        }
        GameObject* l = world.createObject("Value_Score", &panel->transform());
        auto* label = l->addComponent<UiLabel>();
        label->setFontSize(28);
        label->setText("分数 12,345,678 极速超车");
    }
    GameObject* list = world.createObject("wheelScrollPanel");
    auto* sp = list->addComponent<UiScrollPanel>();
    // The list's 30 items at a spacing of 90 take up 2700 units, three times the width of this
    // region, so many of them lie outside it.
    sp->setClipRegion({0, 0, 900, 100});
    for (int n = 0; n < 30; ++n) {
        GameObject* o = world.createObject("wheel" + std::to_string(n), &list->transform());
        o->transform().setLocalPosition({float(90 * n), 0, 0});
        o->addComponent<UiSprite>()->setSize({80, 80});
    }
    TweenSystem& tweens = TweenSystem::ensure(world);
    for (int i = 0; i < 20; ++i) {
        // The lookup is by name and its result is used unchecked, so the panels must already exist
        // under these names. Twenty tweens over ten panels put two on each: i = 3 and i = 13 both
        // move Panel_3.
        GameObject* o = world.find("Panel_" + std::to_string(i % 10));
        TweenOptions opt;
        // Far longer than the benchmark runs, so no tween finishes and all 20 stay active in every
        // timed frame.
        opt.duration = 1e6f;
        opt.ease = Ease::EaseInOutExpo;
        tweens.moveBy(*o, {1152, 0, 0}, opt);
    }
}

// One frame's interface work: tweens, input, layout and the draw list (about 200 widgets).
void BM_UiFrameAndDrawList(benchmark::State& state) {
    HeadlessHost host;
    World world(host, 1);
    buildHud(world);
    UiSystem& ui = UiSystem::ensure(world);
    UiDrawList list;
    world.frame(HeadlessHost::kFrameSeconds);
    // The first build is untimed and the same list is passed in again afterwards, so the loop
    // measures repeated builds and not the first one.
    ui.buildDrawList(list);
    for (auto _ : state) {
        world.frame(HeadlessHost::kFrameSeconds);
        ui.buildDrawList(list);
        benchmark::DoNotOptimize(list.items.data());
    }
    state.counters["items"] = double(list.size());
}
BENCHMARK(BM_UiFrameAndDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cc
