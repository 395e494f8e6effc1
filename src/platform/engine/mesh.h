#pragma once
// Triangle mesh data: positions, normals, uv, vertex colours and indices. The renderer uploads it on
// first use and again whenever version changes.
//
// A mesh that is only ever drawn once built (a road piece) can say so with freeAfterUpload: the
// renderer then frees its arrays once its own copy is made, and the mesh keeps its counts, bounds
// and submeshes. Only the renderer that uploaded it draws it after that; anything that edits a
// mesh or reads its vertices back (pictures painted on the CPU, merges) must leave the flag off.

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
    bool freeAfterUpload = false;

    size_t vertexCount() const { return released_ ? releasedVertices_ : positions.size(); }
    size_t triangleCount() const { return released_ ? releasedTriangles_ : indices.size() / 3; }
    void recalculateBounds();
    // Frees the vertex and index arrays, keeping the counts and the bounds (worked out first if
    // they were not yet). The renderer calls it after uploading a freeAfterUpload mesh.
    void releaseArrays();
    bool arraysReleased() const { return released_; }

private:
    bool released_ = false;
    size_t releasedVertices_ = 0;
    size_t releasedTriangles_ = 0;
};

}  // namespace cc
