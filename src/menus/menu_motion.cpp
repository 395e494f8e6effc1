/*
 * Slides, scales and turns panels through the world's TweenSystem, with options() giving every
 * move the same easing and real-time clock. homes_ ties each sliding panel to its resting place
 * and current tween, and running_ counts the slides under way for busy(). bind() must come before
 * the first move, which needs the world.
 */
#include "menus/menu_motion.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace cc {

void MenuMotion::setHome(GameObject* panel) {
    if (!panel) return;
    if (Home* h = find(panel)) {
        h->position = panel->transform().localPosition();
        return;
    }
    homes_.push_back({panel, panel->transform().localPosition(), 0});
}

MenuMotion::Home* MenuMotion::find(const GameObject* panel) {
    for (Home& h : homes_)
        if (h.panel == panel) return &h;
    return nullptr;
}

Vec3 MenuMotion::home(const GameObject* panel) const {
    for (const Home& h : homes_)
        if (h.panel == panel) return h.position;
    return panel ? panel->transform().localPosition() : Vec3(0);
}

TweenOptions MenuMotion::options(float time, float delay) {
    TweenOptions o;
    o.duration = time;
    o.delay = delay;
    o.ease = Ease::EaseInOutExpo;
    o.ignoreTimeScale = true;
    return o;
}

// A panel without a home gets its present place as home, so it must stand there at its first
// slide. With home y 100, dy 740 leads to 840, and a later dy 0 leads back to 100 even from
// midway.
void MenuMotion::slideTo(GameObject* panel, float dy, float time, float delay, std::function<void()> onDone) {
    if (!panel) return;
    if (!find(panel)) setHome(panel);
    Home* h = find(panel);
    TweenSystem& tweens = TweenSystem::ensure(*world_);
    if (h->tween && tweens.running(h->tween)) {
        tweens.cancel(h->tween);  // the new slide replaces it; its target is absolute
        --running_;
    }
    // An index stays valid when a later setHome() grows homes_ and moves its entries; a Home
    // pointer would not.
    const size_t index = size_t(h - homes_.data());
    TweenOptions o = options(time, delay);
    ++running_;
    o.onCompleteFn = [this, index, done = std::move(onDone)] {
        // The count and the tween id are cleared before done runs, so done can start another slide
        // of this panel.
        --running_;
        homes_[index].tween = 0;
        if (done) done();
    };
    const Vec3 target = h->position + Vec3(0, dy, 0);
    const TweenId id = tweens.moveLocal(*panel, target, o);
    homes_[index].tween = id;
}

// Scales and turns do not enter running_, so busy() does not wait for them.
void MenuMotion::scaleTo(GameObject* o, Vec3 scale, float time) {
    if (o) TweenSystem::ensure(*world_).scaleTo(*o, scale, options(time, 0));
}

void MenuMotion::rotateTo(GameObject* o, float degrees, float time) {
    if (o) TweenSystem::ensure(*world_).rotateTo(*o, {0, 0, degrees}, options(time, 0));
}

}  // namespace cc
