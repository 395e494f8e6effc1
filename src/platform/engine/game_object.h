/*
 * Component lookups go through the object's own list with dynamic_cast, so asking for a base class
 * also finds its subclasses. The child searches recurse through the Transform's children and the
 * parent search climbs its parents, so the scene tree lives in the Transforms and not here. World
 * and Transform are friends because they reach the private flags and hierarchy hooks.
 */
#pragma once
// A named, tagged node of the scene with a Transform and a list of components. Objects belong to
// the World; create them with World::createObject or World::instantiate, remove them with
// World::destroy.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/handler.h"
#include "platform/engine/transform.h"

namespace cc {

class Component;
class World;

class GameObject {
public:
    GameObject(World& world, std::string name, uint64_t id);
    GameObject(const GameObject&) = delete;  // pointers to objects are kept across the scene
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    World& world() const { return *world_; }
    uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    // Exact, case-sensitive comparison; taking a view spares a temporary string when the caller
    // passes a literal.
    bool compareTag(std::string_view t) const { return tag_ == t; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);
    bool persistent() const;          // survives scene loads (set on the root with World::keepOnLoad)
    bool destroyPending() const { return destroyPending_; }

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        // Component is only declared here, so a caller of addComponent needs the full definition
        // of T.
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the move, which leaves c empty. The caller gets a plain pointer and must
        // not delete it, as ownership goes to attach.
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    template <class T> T* getComponent() const;
    template <class T> void getComponents(std::vector<T*>& out) const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;
    // Walk this by index if the loop may add components: growth of the vector invalidates
    // iterators, though not the component pointers.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named handler on every component of this object that binds it; false if none does.
    bool sendMessage(std::string_view handler, const HandlerArg& arg = {});

private:
    friend class World;
    friend class Transform;
    void attach(std::unique_ptr<Component> c);
    void hierarchyChanged();
    void refreshActive(bool parentActive);

    World* world_;
    uint64_t id_;
    std::string name_;
    std::string tag_ = "Untagged";
    // Held by value, so its address stays fixed for the object's whole life; neither can be moved
    // away from the other.
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool destroyPending_ = false;
    double destroyAt_ = -1;  // game time of a delayed destroy; -1 = none
};

template <class T> T* GameObject::getComponent() const {
    // The first match in list order wins when several components fit T.
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

// Appends to out without clearing it, which lets getComponentsInChildren gather a whole branch in
// one vector.
template <class T> void GameObject::getComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}

template <class T> T* GameObject::getComponentInChildren(bool includeInactive) const {
    // An inactive object ends the search for its entire branch, its children included.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    // Depth first: a match deep under the first child is returned before one on the second child
    // itself.
    for (Transform* ch : transform_.children())
        if (T* t = ch->gameObject().getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T> void GameObject::getComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    getComponents<T>(out);
    for (Transform* ch : transform_.children()) ch->gameObject().getComponentsInChildren<T>(out, includeInactive);
}

template <class T> T* GameObject::getComponentInParent() const {
    // Starts at this object, so its own component wins over a parent's. Active flags are not
    // looked at.
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* c = t->gameObject().getComponent<T>()) return c;
    return nullptr;
}

}  // namespace cc
