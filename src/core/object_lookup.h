#pragma once
// Look-ups inside one car or prop hierarchy, for set-up code (awake/start), and the visual copy the
// car makes of its lights and smoke. None of these is meant for per-frame use.

#include <string_view>
#include <vector>

namespace cc {

class GameObject;
class Transform;
class World;

// First object at or under root with the tag, depth first, active or not.
GameObject* findTagged(GameObject& root, std::string_view tag);
// First object under root with the name, depth first, active or not.
GameObject* findNamed(GameObject& root, std::string_view name);
// Under the root of `from`'s hierarchy first, else the scene's active object of that name.
GameObject* findInHierarchyOrScene(GameObject& from, std::string_view name);

// A copy of src and its children with their transforms, names, tags, active flags and render
// components (mesh renderers, lights, billboards, lens flares, particle systems), under parent.
// Logic components are not copied.
GameObject* copyRenderObject(World& world, const GameObject& src, Transform* parent);

}  // namespace cc
