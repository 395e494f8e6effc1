/*
 * Keeps a mesh renderer registered while enabled and works out deferred visibility on demand, at
 * most once per deferred frame.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/visibility.h"

namespace cc {

void MeshRenderer::onEnable() { registration_.join(world(), &RenderRegistry::meshRenderers, this); }

bool MeshRenderer::visible() const {
    const RenderRegistry* reg = registration_.registry();
    if (!reg || reg->deferredFrame() == 0 || visibleFrame_ == reg->deferredFrame() || !isActiveAndEnabled())
        return isVisible;
    visibleFrame_ = reg->deferredFrame();
    isVisible = insideView(*this, reg->deferredView());
    return isVisible;
}

void MeshRenderer::onDisable() {
    registration_.leave(&RenderRegistry::meshRenderers, this);
    // visible() returns the stored flag for an inactive component, so a stale true would persist.
    isVisible = false;
}

}  // namespace cc
