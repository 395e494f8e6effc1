/*
 * Passes a component's requests on to its object and the world, and keeps its named handlers. All
 * of it but the handler table goes through owner_, which GameObject::attach sets, so a constructor
 * cannot use it. The delayed calls are coroutines given to startRoutine(), so they are refused and
 * stopped like other routines.
 */
#include "platform/engine/component.h"

#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace cc {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
const Time& Component::time() const { return owner_->world().time(); }
Random& Component::random() const { return owner_->world().random(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    // Set before the world is told, so that callbacks see the new state and a repeated call with
    // the same value returns at once.
    enabled_ = on;
    world().enabledChanged(*this);
}

void Component::resumeParked() {
    if (isActiveAndEnabled()) world().unpark(this);  // else its activation or enabling does it
}

RoutineId Component::startRoutine(Routine r) {
    // An inactive object runs no routines, nor does one being destroyed (its routines stopped when
    // destroy was asked for).
    if (destroyed_ || !owner_->activeInHierarchy() || owner_->destroyPending()) return 0;
    return world().routines().start(this, std::move(r));
}

void Component::stopRoutine(RoutineId id) { world().routines().stop(id); }
void Component::stopAllRoutines() { world().routines().stopAll(this); }
bool Component::isRoutineRunning(RoutineId id) const { return world().routines().isRunning(id); }

namespace {
// fn is taken by value because the coroutine outlives the invoke() call; a reference would dangle
// after the first wait.
Routine delayed(std::function<void()> fn, double delay, bool realTime) {
    if (realTime) co_await waitRealSeconds(delay);
    else co_await waitSeconds(delay);
    fn();
}

Routine repeating(std::function<void()> fn, double delay, double interval) {
    co_await waitSeconds(delay);
    // No exit of its own: it runs until the routine is stopped. Each wait begins after fn returns.
    for (;;) {
        fn();
        co_await waitSeconds(interval);
    }
}
}  // namespace

RoutineId Component::invoke(std::function<void()> fn, double delay, bool realTime) {
    return startRoutine(delayed(std::move(fn), delay, realTime));
}

RoutineId Component::invokeRepeating(std::function<void()> fn, double delay, double interval) {
    return startRoutine(repeating(std::move(fn), delay, interval));
}

void Component::bindHandler(std::string name, HandlerFn fn) {
    // Replacing in place keeps names unique, so the look-ups can stop at the first match.
    for (auto& [n, f] : handlers_)
        if (n == name) {
            f = std::move(fn);
            return;
        }
    handlers_.emplace_back(std::move(name), std::move(fn));
}

bool Component::hasHandler(std::string_view name) const {
    for (auto& h : handlers_)
        if (h.first == name) return true;
    return false;
}

bool Component::callHandler(std::string_view name, const HandlerArg& arg) {
    for (auto& [n, f] : handlers_)
        if (n == name) {
            HandlerFn copy = f;  // the handler may rebind itself
            // The handler may also bind a new name, which can move handlers_ in memory. n and f
            // must not be touched after this call, hence the immediate return.
            copy(arg);
            return true;
        }
    debugReport("no handler \"" + std::string(name) + "\" on \"" + owner_->name() + "\"");
    return false;
}

}  // namespace cc
