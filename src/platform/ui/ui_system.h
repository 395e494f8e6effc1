#pragma once
// The interface layer of a World: every widget, the touch handling and the draw list. It is a
// System (input once per frame in the frame slot, after the tweens) and a world service; the first
// widget or tween creates it on a persistent "UIRoot" object, so scenes and tests need no set-up:
//
//     UiSystem* ui = UiSystem::ensure(world);
//     ui->buildDrawList(list);              // the renderer, after the 3D scene
//
// Touches (the mouse is touch 0) go to the touch target under them: highest final depth first,
// later-registered first among equals, skipping widgets outside their clip region and widgets that
// are fully transparent (blockers excepted). A touch keeps its pressed target until it ends; while
// it moves the target gets drags naming the object now under the touch, so a thumb can slide from
// one steering button onto the other.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/system.h"
#include "platform/text/font.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_screen.h"
#include "platform/ui/widget.h"

namespace cc {

class World;
class UiScrollPanel;

class UiSystem : public System {
public:
    explicit UiSystem(World& world);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;  // widgets keep a pointer to it
    UiSystem& operator=(const UiSystem&) = delete;

    // The world's interface layer, created on first use together with the tween system.
    static UiSystem& ensure(World& world);

    World& world() const { return *world_; }
    const UiScreen& screen() const { return screen_; }
    // The CJK font every label uses unless given another; null when no font file could be loaded
    // (labels then measure with estimated advances and draw nothing).
    const Font* font() const { return font_.get(); }
    // A white 64 × 64 image with round corners (radius 32 px), 9-sliced for rounded sprites.
    const Texture* roundedTexture();

    // Updates the screen size, the final alpha, depth and clip of every widget and the depth order,
    // when anything they depend on changed since the last pass (see Widget).
    void layout();
    // Layout passes that did the work (not the ones that found nothing changed), since the layer was made.
    int64_t layoutPasses() const { return layoutPasses_; }
    // The top touch target under a point in interface units, or null.
    Widget* hitTest(Vec2 units) const;
    // Fills list (cleared first) with the visible widgets in depth order; runs layout() first.
    void buildDrawList(UiDrawList& list);

    void frame(World&) override;

    // Widgets in depth order after the last layout (visible or not).
    const std::vector<Widget*>& ordered() const { return order_; }
    // Touches that went down where no widget takes them, since the layer was made.
    int64_t touchesMissed() const { return touchesMissed_; }

private:
    friend class Widget;
    void add(Widget* w);
    void remove(Widget* w);
    void processInput();
    static bool live(const Widget* w);  // active, enabled, not being destroyed

    struct TouchState {
        int fingerId = -1;
        bool active = false;
        Widget* pressed = nullptr;
        Vec2 last{0, 0};
        float travel = 0;         // units moved while held
        bool scrolled = false;    // the touch dragged a scroll panel; no click at release
    };
    TouchState* touchState(int fingerId, bool create);
    void deliverPress(Widget* w, bool down, const UiPointerEvent& e);
    void releaseTouch(TouchState& t, Vec2 pos, bool click);

    World* world_;
    UiScreen screen_;
    std::unique_ptr<Font> font_;
    std::unique_ptr<Texture> rounded_;
    std::vector<Widget*> widgets_;   // registration order
    std::vector<Widget*> order_;     // depth order, rebuilt by layout()
    std::array<TouchState, 10> touches_{};
    uint64_t nextSerial_ = 1;
    uint32_t stamp_ = 0;
    int64_t touchesMissed_ = 0;
    int64_t layoutPasses_ = 0;
    uint64_t hierarchySeen_ = 0;     // the world's hierarchy serial at the last pass
    bool orderStale_ = true;         // widgets came or went since order_ was built
    std::vector<Widget*> changed_;   // alpha or depth changed since the last pass
    bool depthChanged_ = false;      // one of them was a depth
    bool layoutStale_ = true;        // a widget went away, a parent or the screen changed
};

}  // namespace cc
