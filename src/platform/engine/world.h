#pragma once
// The running game: every object and component, the clocks, the random generator, the routines,
// scenes, resources, trigger volumes, input and the host. One frame (frame()) runs:
//   input → physics steps (fixedUpdate of all, trigger events, routines waiting for a step)
//   → update of all → routines waiting on frames and time → lateUpdate → systems (tweens)
//   → render → deferred destroys → scene load.
// Components run in creation order.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/host.h"
#include "platform/engine/physics.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/engine/routine_scheduler.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/system.h"
#include "platform/engine/time.h"
#include "platform/input/input_state.h"

namespace cc {

class World {
public:
    explicit World(Host& host, uint64_t seed = 0x5eed);
    World(const World&) = delete;  // everything in it is referred to by pointer
    World& operator=(const World&) = delete;
    ~World();

    Host& host() const { return *host_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    InputState& input() { return input_; }
    SceneManager& scenes() { return scenes_; }
    const SceneManager& scenes() const { return scenes_; }
    Resources& resources() { return resources_; }
    Physics& physics() { return physics_; }
    RoutineScheduler& routines() { return routines_; }

    // One frame of realDelta seconds of real time (capped by Time::maximumDeltaTime).
    void frame(double realDelta);
    bool quitRequested() const { return quit_; }
    void requestQuit() { quit_ = true; }
    // Tells every component that the application went to the background (true) or came back.
    void applicationPaused(bool paused);
    void applicationQuit();

    GameObject* createObject(std::string name, Transform* parent = nullptr);
    // Builds the prefab at a resource path; nullptr when the path is unknown. Awake runs for every
    // new component before this returns.
    GameObject* instantiate(std::string_view prefabPath, const Vec3& position = {},
                            const Quat& rotation = {1, 0, 0, 0}, Transform* parent = nullptr);
    GameObject* instantiate(const PrefabBuilder& builder, const Vec3& position = {},
                            const Quat& rotation = {1, 0, 0, 0}, Transform* parent = nullptr);
    // Removes the object and its children at the end of the frame, or after delay seconds of game time.
    void destroy(GameObject* obj, float delay = 0);
    void destroy(Component* c);
    void keepOnLoad(GameObject* obj);  // the object's root survives scene loads

    GameObject* find(std::string_view name) const;            // active objects: scene first, then persistent
    GameObject* findWithTag(std::string_view tag) const;      // active objects, same order
    void findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    template <class T> T* findComponent() const;              // first in creation order, active only
    GameObject* findById(uint64_t id) const;                  // nullptr once destroyed
    size_t objectCount() const { return objects_.size(); }
    // Every object, active or not, in creation order (checks and tools that look at the whole world).
    template <class F> void forEachObject(F&& fn) const {
        for (const auto& o : objects_) fn(static_cast<const GameObject&>(*o));
    }
    size_t componentCount() const { return components_.size(); }
    // Goes up whenever an object changes parent (or is made under one): layers that cache what
    // lies above their objects (the interface's parent widgets) know when to look again.
    uint64_t hierarchySerial() const { return hierarchySerial_; }

    void addSystem(System* s) { systems_.push_back(s); }
    void removeSystem(System* s);

    // Host- and game-wide facilities reached through the world (audio device, stores, clock,
    // services, interface root): no globals.
    template <class T> void setService(T* s) { services_[std::type_index(typeid(T))] = s; }
    template <class T> T* service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // While a construction scope is open, awake is held back so a builder can finish the whole
    // hierarchy first; closing the outermost scope wakes every new component in creation order.
    class ConstructionScope {
    public:
        explicit ConstructionScope(World& w) : w_(w) { ++w_.constructionDepth_; }
        ~ConstructionScope() {
            if (--w_.constructionDepth_ == 0) w_.flushAwake();
        }
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
    private:
        World& w_;
    };

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;

    void registerComponent(Component* c);
    void wake(Component* c);
    void flushAwake();
    void activationChanged(GameObject& obj, bool nowActive);
    void enabledChanged(Component& c);
    void queueStart(Component* c);
    void runPendingStarts();
    void fixedStep();
    // Calls fn (update, lateUpdate or fixedUpdate) on the started, active components of list
    // (its first count entries), then drops those that do not override it.
    void runEach(std::vector<Component*>& list, size_t count, void (Component::*fn)(), uint8_t bit);
    // Puts a component that became active and enabled back on the per-frame lists it was parked
    // from, where creation order puts it (a pass running over one of them carries on in step).
    void unpark(Component* c);
    void processDestroys();
    void destroyNow(GameObject* obj);
    void destroyComponentNow(Component* c);
    void unloadScene();

    Host* host_;
    Time time_;
    Random random_;
    InputState input_;
    RoutineScheduler routines_;
    SceneManager scenes_;
    Resources resources_;
    Physics physics_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unordered_map<uint64_t, GameObject*> byId_;
    std::vector<Component*> components_;       // creation order
    // The components that may override update, lateUpdate and fixedUpdate, in creation order.
    // Those found inactive or disabled are parked off them until they wake again: a frame visits
    // what runs, not every pooled car, hidden panel and spare spray in the scene.
    std::vector<Component*> updating_, lateUpdating_, fixedUpdating_;
    // The pass runEach is making: its list, the entry it is at and where it stops.
    std::vector<Component*>* passList_ = nullptr;
    size_t passIndex_ = 0, passCount_ = 0;
    uint64_t nextComponentOrder_ = 1;
    std::vector<Component*> pendingAwake_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> pendingComponentDestroy_;
    std::vector<System*> systems_;
    std::unordered_map<std::type_index, void*> services_;
    uint64_t nextObjectId_ = 1;
    uint64_t hierarchySerial_ = 0;
    int constructionDepth_ = 0;
    bool destroysPending_ = false;
    bool componentsDirty_ = false;
    bool quit_ = false;
};

template <class T> T* World::findComponent() const {
    for (Component* c : components_)
        if (auto* t = dynamic_cast<T*>(c); t && !c->destroyed() && c->gameObject().activeInHierarchy()) return t;
    return nullptr;
}

}  // namespace cc
