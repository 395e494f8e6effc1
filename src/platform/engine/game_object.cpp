/*
 * Joins an object to its components and to the active state of its ancestors. A change of its own
 * flag or of its parent ends in refreshActive(), which works out the effective state, tells the
 * world where it flipped and goes on down the tree.
 */
#include "platform/engine/game_object.h"

#include "platform/engine/component.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace cc {

GameObject::GameObject(World& world, std::string name, uint64_t id)
    : world_(&world), id_(id), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    // Last, because the world may call into the component, which by then needs its owner and its
    // place in the list.
    world_->registerComponent(raw);
}

bool GameObject::persistent() const {
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    // Only the root's flag counts; one set on a child has no effect here.
    return t->gameObject().persistent_;
}

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    const Transform* p = transform_.parent();
    // Under an inactive parent, switching on changes activeSelf_ alone: the effective state stays
    // false and nothing is reported.
    refreshActive(p ? p->gameObject().activeInHierarchy_ : true);
}

void GameObject::hierarchyChanged() {
    ++world_->hierarchySerial_;
    const Transform* p = transform_.parent();
    refreshActive(p ? p->gameObject().activeInHierarchy_ : true);
}

void GameObject::refreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        // Stored before the world is told, so callbacks that ask isActiveAndEnabled() get the new
        // answer.
        activeInHierarchy_ = now;
        world_->activationChanged(*this, now);
    }
    // Index loop: an enable callback may add children here (they are refreshed too).
    for (size_t i = 0; i < transform_.children().size(); ++i) transform_.children()[i]->gameObject().refreshActive(now);
}

bool GameObject::sendMessage(std::string_view handler, const HandlerArg& arg) {
    bool any = false;
    // By index, as a handler may attach components and move the vector's storage.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->destroyed() && c->hasHandler(handler)) {
            c->callHandler(handler, arg);
            any = true;
        }
    }
    if (!any) debugReport("no handler \"" + std::string(handler) + "\" on \"" + name_ + "\"");
    return any;
}

}  // namespace cc
