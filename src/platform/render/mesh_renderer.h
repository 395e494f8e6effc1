#pragma once
// Draws a mesh with a list of materials (one per submesh; a mesh without submeshes uses the first).

#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/render/render_registry.h"

namespace cc {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> m, MaterialPtr mat) : mesh(std::move(m)) { materials.push_back(std::move(mat)); }

    std::shared_ptr<Mesh> mesh;
    // Shared materials: editing one changes every renderer that holds it (the body colour of a car
    // and of its reflection copy).
    std::vector<MaterialPtr> materials;
    bool castShadows = false;
    int lightmapIndex = -1;     // baked-lighting index the road pieces carry; -1 = none
    Vec4 lightmapScaleOffset{1, 1, 0, 0};  // baked-lighting UV scale (x, y) and offset (z, w)
    // Inside the main camera's view last frame. The window's renderer sets it as it draws; a
    // headless run works it out here when asked (against last frame's view).
    bool visible() const;
    mutable bool isVisible = false;  // what visible() answers; set by the renderer

    Material* material() const { return materials.empty() ? nullptr : materials[0].get(); }

    void onEnable() override;
    void onDisable() override;

private:
    RenderRegistration<MeshRenderer> registration_;
    mutable uint64_t visibleFrame_ = 0;  // the deferred view isVisible was worked out for
};

}  // namespace cc
