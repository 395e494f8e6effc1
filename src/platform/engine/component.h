#pragma once
// Base class of everything attached to a GameObject. The world calls, in this order:
//   awake()        when the component is created on an active object (inside instantiate, before it
//                  returns; on an inactive object, at its first activation)
//   onEnable()     after awake, and whenever it becomes enabled on an active object
//   start()        once, before its first fixedUpdate or update
//   fixedUpdate()  every physics step (0.02 s of game time), then trigger callbacks
//   update()       every frame
//   lateUpdate()   every frame, after the frame's routines
//   onDisable()    when disabled or its object deactivated
//   onDestroy()    when it or its object is destroyed (at the end of the frame)
// Disabled components get no updates; their routines keep running. Deactivating or destroying the
// object stops its routines.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/handler.h"
#include "platform/engine/routine.h"

namespace cc {

class Collider;
class GameObject;
class Random;
class Transform;
class World;
struct Time;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;  // owned by its object; pointers to it are kept
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void awake() {}
    virtual void start() {}
    // A component that does not override one of these is taken off the world's list for it the
    // first time it is called (the world then no longer visits it every frame).
    virtual void update() { unused_ |= kUpdate; }
    virtual void lateUpdate() { unused_ |= kLateUpdate; }
    virtual void fixedUpdate() { unused_ |= kFixedUpdate; }
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    // The application went to the background (true) or came back (false).
    virtual void onApplicationPause(bool) {}
    virtual void onApplicationQuit() {}

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;
    const Time& time() const;
    Random& random() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;  // enabled, not destroyed, and its object active
    bool started() const { return started_; }
    bool destroyed() const { return destroyed_; }

    // Routines run on this component; see routine.h. startRoutine gives 0 and runs nothing when
    // the object is inactive or being destroyed.
    RoutineId startRoutine(Routine r);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();
    bool isRoutineRunning(RoutineId id) const;
    // fn after delay seconds of game time (or real time); cancelled like a routine.
    RoutineId invoke(std::function<void()> fn, double delay, bool realTime = false);
    // fn after delay, then every interval seconds of game time until cancelled.
    RoutineId invokeRepeating(std::function<void()> fn, double delay, double interval);

    // Handler-by-name dispatch: buttons, tweens and the back key call these by their names.
    void bindHandler(std::string name, HandlerFn fn);
    template <class F>
    void bindHandler(std::string name, F&& f)
        requires std::is_invocable_v<F>
    {
        bindHandler(std::move(name), HandlerFn([fn = std::forward<F>(f)](const HandlerArg&) { fn(); }));
    }
    bool hasHandler(std::string_view name) const;
    // Calls the handler; false (and a debug report) when the name is unknown.
    bool callHandler(std::string_view name, const HandlerArg& arg = {});

    // For an update() with nothing to do until something else happens: the world leaves the
    // component off its update list from then on, until resumeUpdates() (or its object's next
    // activation or enabling) puts it back in its place.
    void pauseUpdates() { parking_ |= kUpdate; }
    void resumeUpdates() {
        if (parked_ || parking_) resumeParked();
    }

    // Collaborator look-ups, for awake and start; keep the pointers.
    template <class T> T* getComponent() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;

private:
    friend class GameObject;
    friend class World;
    friend class RoutineScheduler;
    void resumeParked();
    enum : uint8_t { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };
    GameObject* owner_ = nullptr;
    uint8_t unused_ = 0;          // the per-frame calls this component does not override
    // The per-frame lists it was found idle on (inactive, disabled or paused): taken off them
    // (parked_), or to be taken off at the end of the pass that found it (parking_). It goes back
    // on, in creation order, when it becomes active and enabled again or resumes.
    uint8_t parked_ = 0, parking_ = 0;
    uint64_t order_ = 0;          // creation order, the per-frame lists' order
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;  // onEnable delivered and no onDisable since
    bool destroyed_ = false;
    int routineCount_ = 0;
    std::vector<std::pair<std::string, HandlerFn>> handlers_;
};

}  // namespace cc

#include "platform/engine/game_object.h"

namespace cc {
inline bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->activeInHierarchy(); }
template <class T> T* Component::getComponent() const { return owner_->getComponent<T>(); }
template <class T> T* Component::getComponentInChildren(bool includeInactive) const {
    return owner_->getComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::getComponentInParent() const { return owner_->getComponentInParent<T>(); }
}  // namespace cc
