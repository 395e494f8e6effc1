#include "platform/engine/mesh.h"

#include <algorithm>

namespace cc {

void Mesh::recalculateBounds() {
    if (positions.empty()) {
        boundsMin = boundsMax = {0, 0, 0};
        return;
    }
    boundsMin = boundsMax = positions[0];
    for (const Vec3& p : positions) {
        boundsMin = glm::min(boundsMin, p);
        boundsMax = glm::max(boundsMax, p);
    }
}

}  // namespace cc
