#include "platform/render/mesh_renderer.h"

namespace cc {

void MeshRenderer::onEnable() { registration_.join(world(), &RenderRegistry::meshRenderers, this); }

void MeshRenderer::onDisable() {
    registration_.leave(&RenderRegistry::meshRenderers, this);
    isVisible = false;
}

}  // namespace cc
