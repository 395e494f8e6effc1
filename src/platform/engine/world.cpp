/*
 * Creates objects and components, wakes and starts them, runs the frame and frees what was
 * destroyed. A new component joins the lists at once, is woken when its object is active, then
 * queued for its start, and only after that do the update passes call it. Destruction has two
 * stages: a request sets a flag or joins a queue, and processDestroys later delivers the callbacks
 * and frees the memory, so plain pointers stay usable until it runs. Callbacks may create, disable
 * or destroy things, so the loops that call them go by index and test the flags again.
 */
#include "platform/engine/world.h"

#include <algorithm>

#include "platform/engine/log.h"

namespace cc {

World::World(Host& host, uint64_t seed) : host_(&host), random_(seed) { routines_.bindClock(&time_); }

World::~World() {
    // Tear down in reverse creation order without callbacks into a half-destroyed world.
    for (Component* c : components_) routines_.stopAll(c);
    // Physics is emptied while the objects still exist, and the objects are freed while the other
    // members are still alive. This destructor itself delivers neither onDisable nor onDestroy.
    physics_.clear();
    objects_.clear();
}

// ---- creation -------------------------------------------------------------------------------

GameObject* World::createObject(std::string name, Transform* parent) {
    // Ids count up from 1 and are not reused, so an id kept after its object died finds nothing
    // rather than a newer object.
    auto obj = std::make_unique<GameObject>(*this, std::move(name), nextObjectId_++);
    GameObject* raw = obj.get();
    objects_.push_back(std::move(obj));
    byId_[raw->id()] = raw;
    if (parent) raw->transform().setParent(parent, false);
    return raw;
}

GameObject* World::instantiate(std::string_view path, const Vec3& position, const Quat& rotation, Transform* parent) {
    const PrefabBuilder* b = resources_.prefab(path);
    if (!b) {
        resources_.recordMissing(path);
        debugReport("no prefab \"" + std::string(path) + "\"");
        return nullptr;
    }
    // The root is named after the last path segment: "cars/red" gives "red", and a path without a
    // slash is used whole.
    const size_t slash = path.rfind('/');
    const std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    // Opened before the root is made, so what the builder adds waits in pendingAwake_. It closes
    // on return, unless an outer scope is still open, and the awake calls then find the hierarchy
    // complete and the root already placed.
    ConstructionScope scope(*this);
    GameObject* root = createObject(name, parent);
    root->transform().setPosition(position);
    root->transform().setRotation(rotation);
    const PrefabBuilder builder = *b;  // a builder may register resources
    builder(*this, *root);
    return root;
}

GameObject* World::instantiate(const PrefabBuilder& builder, const Vec3& position, const Quat& rotation, Transform* parent) {
    ConstructionScope scope(*this);
    GameObject* root = createObject("prefab", parent);
    root->transform().setPosition(position);
    root->transform().setRotation(rotation);
    builder(*this, *root);
    return root;
}

// Numbers rise and new entries go to the end, so each list stays sorted by order_; the binary
// search in unpark depends on that. A component joins all three passes, and runEach later drops it
// from those it does not use.
void World::registerComponent(Component* c) {
    c->order_ = nextComponentOrder_++;
    components_.push_back(c);
    updating_.push_back(c);
    lateUpdating_.push_back(c);
    fixedUpdating_.push_back(c);
    if (constructionDepth_ > 0) pendingAwake_.push_back(c);
    else wake(c);
}

// awoken_ is set before the call so awake cannot run twice. Awake may disable, deactivate or
// destroy its own component, so everything is tested again after it, and enabledCalled_ stops a
// second onEnable if enabledChanged already delivered one. A component on an inactive object is
// left alone until activationChanged brings it back here.
void World::wake(Component* c) {
    if (c->destroyed_ || c->awoken_ || !c->gameObject().activeInHierarchy()) return;
    c->awoken_ = true;
    c->awake();
    if (c->enabled_ && !c->destroyed_ && c->gameObject().activeInHierarchy() && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        c->onEnable();
    }
    queueStart(c);
}

// An awake that instantiates causes a nested flush: it starts from 0, skips those already awoken,
// wakes the rest and empties the list, which also ends the outer loop.
void World::flushAwake() {
    // Awake may create more objects; index loop, and those are woken in turn.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) wake(pendingAwake_[i]);
    pendingAwake_.clear();
}

// startQueued_ keeps a component from being queued twice. One that is inactive or disabled is not
// queued; activating or enabling it comes back here.
void World::queueStart(Component* c) {
    if (!c->started_ && !c->startQueued_ && c->isActiveAndEnabled()) {
        c->startQueued_ = true;
        pendingStart_.push_back(c);
    }
}

void World::runPendingStarts() {
    // A start may queue further starts, and they run in this same loop. The queued mark is cleared
    // before the tests, so a component skipped for being disabled can be queued again later.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled() || c->gameObject().destroyPending_) continue;
        c->started_ = true;
        c->start();
    }
    pendingStart_.clear();
}

// ---- activation -----------------------------------------------------------------------------

void World::activationChanged(GameObject& obj, bool nowActive) {
    // Going active, components return to their lists before any callback runs. Going inactive,
    // they stay on the lists, and the next pass that meets them parks them.
    for (size_t i = 0; i < obj.components_.size(); ++i) {
        Component* c = obj.components_[i].get();
        if (c->destroyed_) continue;
        if (nowActive) {
            if (c->enabled_ && (c->parked_ || c->parking_)) unpark(c);
            if (!c->awoken_) {
                if (constructionDepth_ > 0) pendingAwake_.push_back(c);
                else wake(c);
                // wake delivers onEnable and queues the start itself, so the steps below are only
                // for components that have already awoken.
                continue;
            }
            if (c->enabled_ && !c->enabledCalled_) {
                c->enabledCalled_ = true;
                c->onEnable();
            }
            queueStart(c);
        } else {
            routines_.stopAll(c);
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->onDisable();
            }
        }
    }
}

// Called with enabled_ already changed. On an inactive object nothing happens, since
// activationChanged reads enabled_ when the object comes back. Unlike deactivation, disabling
// stops no routines here.
void World::enabledChanged(Component& c) {
    if (c.destroyed_ || !c.gameObject().activeInHierarchy()) return;
    if (c.enabled_ && (c.parked_ || c.parking_)) unpark(&c);
    if (!c.awoken_) return;  // awake will deliver onEnable
    if (c.enabled_ && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        c.onEnable();
        queueStart(&c);
    } else if (!c.enabled_ && c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.onDisable();
    }
}

// ---- destruction ----------------------------------------------------------------------------

void World::destroy(GameObject* obj, float delay) {
    if (!obj || obj->destroyPending_) return;
    if (delay > 0) {
        const double at = time_.time + delay;
        // The earliest request wins, and a negative destroyAt_ means none is set. At time 10 a
        // delay of 5 gives 15, a later call with 2 moves it to 12, and one with 8 (18) changes
        // nothing.
        if (obj->destroyAt_ < 0 || at < obj->destroyAt_) obj->destroyAt_ = at;
        destroysPending_ = true;
        return;
    }
    // From here on starts, update passes and the object finders skip it, but its callbacks wait
    // for processDestroys.
    obj->destroyPending_ = true;
    // Its routines stop now so none resumes in the rest of this frame.
    for (auto& c : obj->components_) routines_.stopAll(c.get());
    for (Transform* ch : obj->transform().children()) destroy(&ch->gameObject());
    destroysPending_ = true;
}

void World::destroy(Component* c) {
    if (!c || c->destroyed_) return;
    routines_.stopAll(c);
    // destroyed_ is not set yet, so the component may still be updated this frame and may be
    // queued twice; destroyComponentNow ignores the repeat.
    pendingComponentDestroy_.push_back(c);
    destroysPending_ = true;
}

void World::keepOnLoad(GameObject* obj) {
    if (!obj) return;
    obj->transform().root().gameObject().persistent_ = true;
}

void World::destroyComponentNow(Component* c) {
    if (c->destroyed_) return;
    routines_.stopAll(c);
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->onDisable();
    }
    // Set between the two callbacks, so a destroy requested from onDestroy is ignored. The memory
    // stays until processDestroys has purged the lists.
    c->destroyed_ = true;
    if (c->awoken_) c->onDestroy();
    routines_.stopAll(c);  // onDestroy may have started one
    componentsDirty_ = true;
}

void World::destroyNow(GameObject* root) {
    // Callbacks run for the whole subtree, parents first. They may add components or children to
    // the dying objects: index loops, and what was added goes with them.
    std::vector<GameObject*> subtree{root};
    for (size_t i = 0; i < subtree.size(); ++i) {
        GameObject* o = subtree[i];
        o->destroyPending_ = true;
        for (size_t k = 0; k < o->components_.size(); ++k) destroyComponentNow(o->components_[k].get());
        for (Transform* ch : o->transform().children()) subtree.push_back(&ch->gameObject());
    }
    // Only the top is unlinked, so a surviving parent keeps no pointer to freed memory; links
    // inside the subtree die together.
    if (Transform* p = root->transform().parent()) p->detachChild(&root->transform());
    root->transform().parent_ = nullptr;
    root->transform().moved();
    // Absence from byId_ marks an object as dealt with: processDestroys picks only dying objects
    // still in it.
    for (GameObject* o : subtree) byId_.erase(o->id());
}

void World::processDestroys() {
    if (!destroysPending_) return;
    bool any = false, waiting = false;
    // onDisable and onDestroy may destroy more (objects earlier in the list too): go round again
    // until a pass asks for nothing new, so every request is carried out before anything is freed.
    do {
        destroysPending_ = false;
        waiting = false;
        for (size_t i = 0; i < pendingComponentDestroy_.size(); ++i)
            destroyComponentNow(pendingComponentDestroy_[i]);
        pendingComponentDestroy_.clear();

        for (size_t i = 0; i < objects_.size(); ++i) {
            GameObject* o = objects_[i].get();
            if (!o->destroyPending_ && o->destroyAt_ >= 0) {
                // This flags the object and its children for the loop below. It also sets
                // destroysPending_, so one more pass follows.
                if (time_.time >= o->destroyAt_) destroy(o);
                else waiting = true;
            }
        }
        for (size_t i = 0; i < objects_.size(); ++i) {
            GameObject* o = objects_[i].get();
            if (o->destroyPending_ && byId_.count(o->id())) {
                // Climbs to the highest dying ancestor, so parents get their callbacks before
                // their children whatever their order in objects_.
                GameObject* top = o;
                while (top->transform().parent() && top->transform().parent()->gameObject().destroyPending_)
                    top = &top->transform().parent()->gameObject();
                destroyNow(top);
                any = true;
            }
        }
    } while (destroysPending_);
    // Without this the early return at the top would skip the scan in later frames and a delayed
    // destroy would never come due.
    destroysPending_ = waiting;  // delayed destroys still to come
    if (any || componentsDirty_) {
        // A component queued for its start may be among the dead.
        std::erase_if(pendingStart_, [](Component* c) { return c->destroyed_; });
        // These lists hold plain pointers and the tests read through them, so they must be purged
        // before the erases below free the components.
        std::erase_if(components_, [](Component* c) { return c->destroyed_; });
        for (auto* list : {&updating_, &lateUpdating_, &fixedUpdating_})
            std::erase_if(*list, [](Component* c) { return c->destroyed_; });
        for (auto& o : objects_)
            if (!o->destroyPending_)
                std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyPending_; });
        componentsDirty_ = false;
    }
}

// Only roots are looked at: destroy takes their children along, and children of a persistent root
// survive with it. Objects are freed before this returns, so it must not be called from inside an
// update pass.
void World::unloadScene() {
    for (auto& o : objects_)
        if (!o->transform().parent() && !o->persistent_ && !o->destroyPending_) destroy(o.get());
    destroysPending_ = true;
    processDestroys();
}

// Systems are not owned here, so one has to be removed before it goes away.
void World::removeSystem(System* s) { std::erase(systems_, s); }

// ---- finding --------------------------------------------------------------------------------

namespace {
template <class Pred>
GameObject* findFirst(const std::vector<std::unique_ptr<GameObject>>& objects, Pred pred) {
    // Pass 0 takes scene objects and pass 1 persistent ones, so a scene object wins over an older
    // persistent one with the same name.
    for (int pass = 0; pass < 2; ++pass)
        for (auto& o : objects)
            if (!o->destroyPending() && o->activeInHierarchy() && o->persistent() == (pass == 1) && pred(*o))
                return o.get();
    return nullptr;
}
}  // namespace

GameObject* World::find(std::string_view name) const {
    return findFirst(objects_, [&](const GameObject& o) { return o.name() == name; });
}

GameObject* World::findWithTag(std::string_view tag) const {
    return findFirst(objects_, [&](const GameObject& o) { return o.tag() == tag; });
}

// Appends to out without clearing it.
void World::findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    for (int pass = 0; pass < 2; ++pass)
        for (auto& o : objects_)
            if (!o->destroyPending() && o->activeInHierarchy() && o->persistent() == (pass == 1) && o->tag() == tag)
                out.push_back(o.get());
}

GameObject* World::findById(uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() || it->second->destroyPending_ ? nullptr : it->second;
}

// ---- the frame ------------------------------------------------------------------------------

void World::fixedStep() {
    time_.inFixedStep = true;
    // Code run during a step sees the step length as deltaTime; frame() puts the frame's own value
    // in once the steps are done.
    time_.deltaTime = time_.fixedDeltaTime;
    time_.fixedTime += time_.fixedDeltaTime;
    ++time_.physicsStepCount;
    runPendingStarts();
    runEach(fixedUpdating_, fixedUpdating_.size(), &Component::fixedUpdate, Component::kFixedUpdate);
    physics_.step();
    routines_.resumeFixedStep();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->fixedStep(*this);
    time_.inFixedStep = false;
}

void World::runEach(std::vector<Component*>& list, size_t count, void (Component::*fn)(), uint8_t bit) {
    // Components made during the calls join the end of the list: counted or not as count says
    // (size_t(-1): all of them). Index loop, the list may grow, and a component woken during the
    // pass goes back in its place (unpark keeps passIndex_ and passCount_ on the same entries).
    bool drop = false;
    passList_ = &list;
    passCount_ = count;
    for (passIndex_ = 0; passIndex_ < list.size() && passIndex_ < passCount_; ++passIndex_) {
        Component* c = list[passIndex_];
        if (!c->isActiveAndEnabled()) {
            // Only marked here, because erasing now would shift the entries still to visit. If the
            // component wakes again during the pass, unpark just clears the mark.
            c->parking_ |= bit;
            drop = true;
        } else if (c->started_ && !c->gameObject().destroyPending_) {
            (c->*fn)();
            drop |= ((c->unused_ | c->parking_) & bit) != 0;
        }
    }
    passList_ = nullptr;
    if (!drop) return;
    // Parked entries move their bit to parked_, from which unpark can restore them. Entries with
    // the unused_ bit leave for good, as unpark masks that bit out.
    std::erase_if(list, [bit](Component* c) {
        if (c->parking_ & bit) {
            c->parking_ &= uint8_t(~bit);
            c->parked_ |= bit;
            return true;
        }
        return (c->unused_ & bit) != 0;
    });
}

void World::unpark(Component* c) {
    c->parking_ = 0;  // found idle in the running pass but awake again: it stays where it is
    const uint8_t back = c->parked_ & uint8_t(~c->unused_);
    c->parked_ = 0;
    if (!back) return;
    for (auto [list, bit] : {std::pair{&updating_, Component::kUpdate}, std::pair{&lateUpdating_, Component::kLateUpdate},
                             std::pair{&fixedUpdating_, Component::kFixedUpdate}}) {
        if (!(back & bit)) continue;
        // Order 5 going back into orders 2, 4, 7, 9 lands at position 2, before 7. If the pass is
        // at 7 (index 2), the index becomes 3 and still means 7; if it is at 4 (index 1), 5 is
        // simply visited next.
        auto at = std::lower_bound(list->begin(), list->end(), c->order_,
                                   [](const Component* e, uint64_t order) { return e->order_ < order; });
        const size_t pos = size_t(at - list->begin());
        list->insert(at, c);
        if (list != passList_) continue;
        // The running pass had already visited (and skipped) it there, or will come to it.
        if (pos <= passIndex_) ++passIndex_;
        // A count of size_t(-1) means no limit; adding one would wrap it to 0 and end the pass.
        if (passCount_ != size_t(-1) && pos <= passCount_) ++passCount_;
    }
}

void World::frame(double realDelta) {
    host_->pollInput(input_);
    // A clock that stepped back or broke counts as no time at all.
    if (!(realDelta > 0)) realDelta = 0;

    ++time_.frameCount;
    time_.realtimeSinceStartup += realDelta;
    // After a long hitch realtimeSinceStartup takes the full delay but game time only the cap,
    // which also limits the physics steps that follow.
    const double capped = std::min(realDelta, double(time_.maximumDeltaTime));
    time_.unscaledDeltaTime = float(capped);
    const double scaled = capped * time_.timeScale;
    // fixedTime trails this clock. With 1/60 s frames and 0.02 s steps the first frame takes no
    // step and the next five take one each; the small tolerance in the loop lets the fifth happen
    // at 0.1 despite rounding.
    time_.time += scaled;

    runPendingStarts();
    // Physics steps catch game time up, 0.02 s each; a paused game (time scale 1e-8) takes none.
    while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + 1e-9) fixedStep();
    // Set only now because each fixed step overwrites it.
    time_.deltaTime = float(scaled);

    // Catches components that the physics steps created or enabled, so they get this frame's
    // update.
    runPendingStarts();
    runEach(updating_, updating_.size(), &Component::update, Component::kUpdate);
    routines_.resumeFrame();
    // A component made during update still awaits its start, so this pass skips it although it
    // covers the whole list.
    runEach(lateUpdating_, size_t(-1), &Component::lateUpdate, Component::kLateUpdate);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->frame(*this);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->beforeRender(*this);
    host_->render(*this);
    // Runs after the passes and rendering, when no loop over the components is in progress.
    processDestroys();
    scenes_.applyPendingLoad(*this);
}

// Components that have not awoken are not told, and those added by a callback are reached too.
void World::applicationPaused(bool paused) {
    for (size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->destroyed_ && components_[i]->awoken_) components_[i]->onApplicationPause(paused);
}

void World::applicationQuit() {
    for (size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->destroyed_ && components_[i]->awoken_) components_[i]->onApplicationQuit();
}

}  // namespace cc
