/*
 * Runs timed changes of transforms, widget colours and plain values. The starting calls queue a
 * State through add; frame then advances each one, lets begin capture the start value once the
 * delay has passed, writes the interpolated value through apply and fires the completion. States
 * refer to objects by id and look them up every frame, so a tween ends quietly when its owner is
 * gone. Cancelling and finishing just mark a state dead; frame erases dead states after its loop,
 * so indexes do not shift while callbacks run.
 */
#include "platform/ui/tween_system.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/world.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widget.h"

namespace cc {

namespace {
Vec4 toVec4(const Color& c) { return {c.r, c.g, c.b, c.a}; }
Color toColor(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }
// The end angle nearest to `from` (degrees), so a rotation takes the short way round.
float nearestAngle(float from, float to) {
    // fmod keeps the sign and leaves |d| below 360, so one correction is enough. From 350 to 10: d
    // = -340, then 20, and the end is 370.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return from + d;
}
}  // namespace

TweenSystem& TweenSystem::ensure(World& world) {
    if (TweenSystem* t = world.service<TweenSystem>()) return *t;
    // Relied on to register the TweenSystem that the next line fetches.
    UiSystem::ensure(world);
    return *world.service<TweenSystem>();
}

TweenId TweenSystem::add(Kind kind, GameObject* owner, Vec4 to, const TweenOptions& o) {
    State& s = tweens_.emplace_back();
    s.id = nextId_++;
    s.kind = kind;
    // Id 0 stands for no owner; frame then skips the lookup.
    s.owner = owner ? owner->id() : 0;
    s.opt = o;
    s.completeTarget = o.completeTarget ? o.completeTarget->id() : 0;
    s.opt.completeTarget = nullptr;  // kept by id: the target may be gone by the end
    // A zero duration is allowed: the first step after the delay counts as done, so frame does not
    // divide by it.
    s.opt.duration = std::max(o.duration, 0.0f);
    s.opt.delay = std::max(o.delay, 0.0f);
    s.to = to;
    return s.id;
}

TweenId TweenSystem::moveLocal(GameObject& obj, Vec3 to, const TweenOptions& o) {
    return add(Kind::MoveLocal, &obj, Vec4(to, 0), o);
}
TweenId TweenSystem::moveBy(GameObject& obj, Vec3 delta, const TweenOptions& o) {
    // The delta sits in State::to until begin turns it into an absolute end position.
    return add(Kind::MoveBy, &obj, Vec4(delta, 0), o);
}
TweenId TweenSystem::move(GameObject& obj, Vec3 worldTo, const TweenOptions& o) {
    return add(Kind::MoveWorld, &obj, Vec4(worldTo, 0), o);
}
TweenId TweenSystem::scaleTo(GameObject& obj, Vec3 to, const TweenOptions& o) {
    return add(Kind::Scale, &obj, Vec4(to, 0), o);
}
TweenId TweenSystem::rotateTo(GameObject& obj, Vec3 euler, const TweenOptions& o) {
    return add(Kind::Rotate, &obj, Vec4(euler, 0), o);
}
TweenId TweenSystem::colorTo(Widget& w, Color to, const TweenOptions& o) {
    return add(Kind::Color, &w.gameObject(), toVec4(to), o);
}
TweenId TweenSystem::colorFromTo(Widget& w, Color from, Color to, const TweenOptions& o) {
    // Applied at once, so the widget shows this colour during the delay; begin reads the start
    // colour from the widget later.
    w.setColor(from);
    return colorTo(w, to, o);
}
TweenId TweenSystem::alphaTo(Widget& w, float to, const TweenOptions& o) {
    return add(Kind::Alpha, &w.gameObject(), Vec4(to), o);
}

TweenId TweenSystem::value(GameObject* owner, float from, float to, std::function<void(float)> set,
                           const TweenOptions& o) {
    const TweenId id = add(Kind::Value, owner, Vec4(to), o);
    // back() is the state add has just appended. Its start value has to be set here because begin
    // leaves from alone for the value kinds.
    tweens_.back().from = Vec4(from);
    tweens_.back().setFloat = std::move(set);
    return id;
}

TweenId TweenSystem::valueColor(GameObject* owner, Color from, Color to, std::function<void(const Color&)> set,
                                const TweenOptions& o) {
    const TweenId id = add(Kind::ValueColor, owner, toVec4(to), o);
    tweens_.back().from = toVec4(from);
    tweens_.back().setColor = std::move(set);
    return id;
}

// Marks without erasing, since a callback may call this while frame is looping. The value stays
// where it was and no completion runs.
void TweenSystem::cancel(TweenId id) {
    for (State& s : tweens_)
        if (s.id == id) s.dead = true;
}

void TweenSystem::cancelAll(const GameObject& obj) {
    for (State& s : tweens_)
        if (s.owner == obj.id()) s.dead = true;
}

bool TweenSystem::running(TweenId id) const {
    // A finished or cancelled state can remain in the list until frame erases it, and it counts as
    // not running.
    for (const State& s : tweens_)
        if (s.id == id) return !s.dead;
    return false;
}

size_t TweenSystem::count() const {
    return size_t(std::count_if(tweens_.begin(), tweens_.end(), [](const State& s) { return !s.dead; }));
}

void TweenSystem::begin(State& s, GameObject* obj) {
    // Marks the start as captured, so later frames keep interpolating from the same value.
    s.started = true;
    if (!obj) return;
    Transform& t = obj->transform();
    switch (s.kind) {
        case Kind::MoveLocal: s.from = Vec4(t.localPosition(), 0); break;
        case Kind::MoveBy:
            s.from = Vec4(t.localPosition(), 0);
            // The end is fixed from the position at the first step, not at the call, so movement
            // during the delay is included.
            s.to = s.from + s.to;
            break;
        case Kind::MoveWorld: s.from = Vec4(t.position(), 0); break;
        case Kind::Scale: s.from = Vec4(t.localScale(), 0); break;
        case Kind::Rotate: {
            const Vec3 e = t.localEulerAngles();
            s.from = Vec4(e, 0);
            // Each axis takes its own short way, so the stored end may lie outside 0 to 360, such
            // as 370 for 10.
            s.to = {nearestAngle(e.x, s.to.x), nearestAngle(e.y, s.to.y), nearestAngle(e.z, s.to.z), 0};
            break;
        }
        case Kind::Color:
            if (Widget* w = obj->getComponent<Widget>()) s.from = toVec4(w->color());
            break;
        case Kind::Alpha:
            if (Widget* w = obj->getComponent<Widget>()) s.from = Vec4(w->alpha());
            break;
        case Kind::Value:
        case Kind::ValueColor: break;
    }
}

void TweenSystem::apply(State& s, GameObject* obj, float k) {
    // k goes outside [0..1] with the back and elastic curves, so v can pass either end.
    const Vec4 v = s.from + (s.to - s.from) * k;
    switch (s.kind) {
        case Kind::MoveLocal:
        case Kind::MoveBy: obj->transform().setLocalPosition(Vec3(v)); break;
        case Kind::MoveWorld: obj->transform().setPosition(Vec3(v)); break;
        case Kind::Scale: obj->transform().setLocalScale(Vec3(v)); break;
        case Kind::Rotate: obj->transform().setLocalEulerAngles(Vec3(v)); break;
        case Kind::Color:
            if (Widget* w = obj->getComponent<Widget>()) w->setColor(toColor(v));
            break;
        case Kind::Alpha:
            if (Widget* w = obj->getComponent<Widget>()) w->setAlpha(v.x);
            break;
        case Kind::Value:
            if (s.setFloat) s.setFloat(v.x);
            break;
        case Kind::ValueColor:
            if (s.setColor) s.setColor(toColor(v));
            break;
    }
}

void TweenSystem::frame(World& world) {
    const Time& time = world.time();
    // Index loop: completions may start new tweens, which step from this frame on.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i].dead) continue;
        GameObject* obj = nullptr;
        if (tweens_[i].owner) {
            obj = world.findById(tweens_[i].owner);
            if (!obj) {  // its object is gone: so is the tween, without completion
                tweens_[i].dead = true;
                continue;
            }
        }
        const bool needsObject = tweens_[i].kind != Kind::Value && tweens_[i].kind != Kind::ValueColor;
        // For these kinds apply uses obj without a test, so a state with no owner must stop here.
        if (needsObject && !obj) {
            tweens_[i].dead = true;
            continue;
        }
        State& s = tweens_[i];
        // elapsed includes the delay. Tweens with ignoreTimeScale keep their pace when game time
        // is slowed or stopped.
        s.elapsed += s.opt.ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
        if (s.elapsed < s.opt.delay) continue;
        if (!s.started) begin(s, obj);
        // Time beyond the delay counts towards the run: with delay 0.5, duration 1 and elapsed
        // 0.75, the first step is already at t = 0.25.
        const double run = s.elapsed - s.opt.delay;
        const bool done = run >= s.opt.duration;
        const float k = done ? 1.0f : ease(s.opt.ease, float(run / s.opt.duration));
        // The back and elastic curves overshoot; the end value is exact.
        apply(s, obj, done ? 1.0f : k);
        if (!done) continue;
        // Marked before the callbacks run, so running(id) is false and count() leaves it out
        // inside its own completion.
        s.dead = true;
        // Copy the completion out: it may add tweens and move this one in memory.
        const uint64_t target = s.completeTarget;
        std::string handler = std::move(s.opt.onComplete);
        HandlerArg arg = std::move(s.opt.completeArg);
        std::function<void()> fn = std::move(s.opt.onCompleteFn);
        // The message needs both a handler name and a target that still exists; fn runs after it,
        // whether or not the message was sent.
        if (!handler.empty() && target)
            if (GameObject* t = world.findById(target)) t->sendMessage(handler, arg);
        if (fn) fn();
    }
    std::erase_if(tweens_, [](const State& s) { return s.dead; });
}

}  // namespace cc
