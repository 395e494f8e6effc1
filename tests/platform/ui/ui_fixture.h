#pragma once
// A headless world with its interface layer, helpers that build widgets in interface units and
// touches scripted one frame at a time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/ui_system.h"
#include "support/test_world.h"

namespace cc::test {

class UiFixture : public ::testing::Test {
protected:
    TestWorld tw;
    World& world = tw.world;
    UiSystem& ui = UiSystem::ensure(tw.world);

    template <class W>
    W* make(const std::string& name, Vec2 pos, Vec2 size, int depth = 0, GameObject* parent = nullptr) {
        GameObject* o = world.createObject(name, parent ? &parent->transform() : nullptr);
        o->transform().setLocalPosition({pos.x, pos.y, 0});
        W* w = o->addComponent<W>();
        w->setSize(size);
        w->setDepth(depth);
        return w;
    }

    Vec2 px(Vec2 units) const { return ui.screen().unitsToPixel(units); }
    // Each runs one frame with the touch change applied at its start.
    void down(Vec2 units, int finger = 0) { at([=, this](InputState& in) { in.touchDown(finger, px(units)); }); }
    void move(Vec2 units, int finger = 0) { at([=, this](InputState& in) { in.touchMove(finger, px(units)); }); }
    void up(Vec2 units, int finger = 0) { at([=, this](InputState& in) { in.touchUp(finger, px(units)); }); }
    void tap(Vec2 units) {
        down(units);
        up(units);
    }
    void at(std::function<void(InputState&)> fn) {
        tw.host.scheduleInput(world.time().frameCount + 1, std::move(fn));
        tw.frames(1);
    }
};

}  // namespace cc::test
