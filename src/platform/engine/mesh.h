#pragma once
// Triangle mesh data: positions, normals, uv, vertex colours and indices. The renderer uploads it on
// first use and again whenever version changes.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace cc {

// A range of the index list drawn with one material of the renderer's list.
struct SubMesh {
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
};

struct Mesh {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;          // v = 0 is the bottom row of the texture
    std::vector<Color> colors;      // per vertex; empty = white
    std::vector<uint32_t> indices;  // triangles, clockwise seen from the front (left-handed)
    std::vector<SubMesh> submeshes; // material slot i draws submeshes[i]; empty = one of all indices
    Vec3 boundsMin{0, 0, 0};
    Vec3 boundsMax{0, 0, 0};
    uint32_t version = 0;           // bump after editing

    size_t vertexCount() const { return positions.size(); }
    size_t triangleCount() const { return indices.size() / 3; }
    void recalculateBounds();
};

}  // namespace cc
