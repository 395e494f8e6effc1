/*
 * Works out a mesh's bounding box and frees its arrays once they are no longer needed.
 */
#include "platform/engine/mesh.h"

#include <algorithm>

namespace cc {

void Mesh::recalculateBounds() {
    if (positions.empty()) {
        boundsMin = boundsMax = {0, 0, 0};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box.
    boundsMin = boundsMax = positions[0];
    for (const Vec3& p : positions) {
        boundsMin = glm::min(boundsMin, p);
        boundsMax = glm::max(boundsMax, p);
    }
}

void Mesh::releaseArrays() {
    if (released_) return;
    // Equal corners count as bounds not yet computed; this needs the positions, so it precedes the
    // swaps.
    if (boundsMin == boundsMax) recalculateBounds();
    releasedVertices_ = positions.size();
    releasedTriangles_ = indices.size() / 3;
    released_ = true;
    // Swapping with an empty vector frees the capacity, which clear() would keep.
    std::vector<Vec3>().swap(positions);
    std::vector<Vec3>().swap(normals);
    std::vector<Vec2>().swap(uvs);
    std::vector<Color>().swap(colors);
    std::vector<uint32_t>().swap(indices);
}

}  // namespace cc
