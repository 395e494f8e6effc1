#pragma once
// The tween facility: moves (local, relative or absolute), scales, rotations, widget colour and
// alpha, and float values with a per-step setter (audio volumes, counters). Each tween has a
// duration, a delay, an ease kind and optionally runs on real time, unaffected by the time scale
// (a paused game's menus); the others run on game time and stand still while the game is paused.
// Start values are taken when the delay ends. When a tween finishes it sets its exact end value,
// then runs its completion: a handler by name on a target object (with an optional argument)
// and/or a callback. A tween dies with its object: once the object is destroyed it stops at once
// and its completion never runs. Tweens step in the frame's systems slot, after update and the
// routines; a tween started during a frame already advances in that frame.
//
//     TweenOptions o{.duration = 0.35f, .ease = Ease::EaseInQuad, .ignoreTimeScale = true};
//     o.completeTarget = hud; o.onComplete = "afterDailyContinueAnim";
//     tweens.moveLocal(*panel, {0, 15, 0}, o);

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/handler.h"
#include "platform/engine/math.h"
#include "platform/engine/system.h"
#include "platform/ui/ease.h"

namespace cc {

class GameObject;
class Widget;
class World;

using TweenId = uint64_t;  // 0 = none

struct TweenOptions {
    float duration = 1;            // seconds; 0 finishes at the next step
    float delay = 0;               // seconds before it starts, on the same clock
    Ease ease = Ease::Linear;
    bool ignoreTimeScale = false;  // true: real time
    GameObject* completeTarget = nullptr;  // the object whose components get onComplete
    std::string onComplete;                // handler name; empty = none
    HandlerArg completeArg;                // passed to the handler
    std::function<void()> onCompleteFn;
};

class TweenSystem : public System {
public:
    explicit TweenSystem(World& world) : world_(&world) {}
    TweenSystem(const TweenSystem&) = delete;  // tweens refer back to their system's world
    TweenSystem& operator=(const TweenSystem&) = delete;

    // The world's tween system (created with the interface layer on first use).
    static TweenSystem& ensure(World& world);

    TweenId moveLocal(GameObject& obj, Vec3 to, const TweenOptions& o);  // local position
    TweenId moveBy(GameObject& obj, Vec3 delta, const TweenOptions& o);  // relative, local space
    TweenId move(GameObject& obj, Vec3 worldTo, const TweenOptions& o);  // absolute world position
    TweenId scaleTo(GameObject& obj, Vec3 to, const TweenOptions& o);    // local scale
    TweenId rotateTo(GameObject& obj, Vec3 eulerDegrees, const TweenOptions& o);  // local, shortest way
    TweenId colorTo(Widget& w, Color to, const TweenOptions& o);
    TweenId colorFromTo(Widget& w, Color from, Color to, const TweenOptions& o);
    TweenId alphaTo(Widget& w, float to, const TweenOptions& o);
    // A float from `from` to `to` handed to set at every step (and once more with `to` at the end).
    // With an owner the tween dies with that object; without one it runs to its end.
    TweenId value(GameObject* owner, float from, float to, std::function<void(float)> set, const TweenOptions& o);
    TweenId valueColor(GameObject* owner, Color from, Color to, std::function<void(const Color&)> set,
                       const TweenOptions& o);

    void cancel(TweenId id);                // stops without completion
    void cancelAll(const GameObject& obj);  // every tween owned by obj
    bool running(TweenId id) const;
    size_t count() const;                   // live tweens

    void frame(World&) override;

private:
    enum class Kind : uint8_t { MoveLocal, MoveBy, MoveWorld, Scale, Rotate, Color, Alpha, Value, ValueColor };
    struct State {
        TweenId id = 0;
        Kind kind = Kind::Value;
        uint64_t owner = 0;          // object id; 0 = none
        uint64_t completeTarget = 0; // object id of the completion target
        TweenOptions opt;
        double elapsed = 0;          // seconds on its clock, delay included
        bool started = false;
        bool dead = false;
        Vec4 from{0}, to{0};         // position / scale / euler / colour / value
        std::function<void(float)> setFloat;
        std::function<void(const Color&)> setColor;
    };
    TweenId add(Kind kind, GameObject* owner, Vec4 to, const TweenOptions& o);
    void begin(State& s, GameObject* obj);
    void apply(State& s, GameObject* obj, float k);

    World* world_;
    std::vector<State> tweens_;
    TweenId nextId_ = 1;
};

}  // namespace cc
