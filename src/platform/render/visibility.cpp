#include "platform/render/visibility.h"

#include <algorithm>

#include "platform/engine/transform.h"
#include "platform/render/billboard.h"
#include "platform/render/camera.h"
#include "platform/render/frustum.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_registry.h"

namespace cc {

Mat4 viewProjection(const Camera& camera, float aspect) {
    return camera.projectionMatrix(aspect) * camera.viewMatrix();
}

void meshLocalBounds(const Mesh& mesh, Vec3& mn, Vec3& mx) {
    mn = mesh.boundsMin;
    mx = mesh.boundsMax;
    if (mn != mx || mesh.positions.empty()) return;
    mn = mx = mesh.positions[0];
    for (const Vec3& p : mesh.positions) {
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
    }
}

bool insideView(const MeshRenderer& r, const Frustum& view) {
    if (!r.mesh) return false;
    // A mesh built without its bounds gets them once, not a walk over its vertices per frame.
    if (r.mesh->boundsMin == r.mesh->boundsMax && !r.mesh->positions.empty()) r.mesh->recalculateBounds();
    Vec3 lmin, lmax, wmin, wmax;
    meshLocalBounds(*r.mesh, lmin, lmax);
    transformBounds(r.transform().localToWorld(), lmin, lmax, wmin, wmax);
    return view.intersectsBox(wmin, wmax);
}

void updateVisibility(RenderRegistry& registry, const Camera& camera, float aspect) {
    const Frustum f = Frustum::fromViewProjection(viewProjection(camera, aspect));
    // Game logic asks about a few renderers (the suspect's car): the rest are not worked out.
    registry.deferVisibility(f);
    for (Billboard* b : registry.billboards) {
        const Vec3 s = glm::abs(b->transform().lossyScale());
        const float radius = 0.5f * glm::length(b->size) * std::max(s.x, std::max(s.y, s.z));
        b->isVisible = f.intersectsSphere(b->transform().position(), radius);
    }
}

}  // namespace cc
