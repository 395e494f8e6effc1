#pragma once
// Flat ground made of axis-aligned rectangles painted over one another (asphalt, then lane lines,
// tyre tracks, a crossing; ground bands with a gap for water), resolved into pieces that do not
// overlap: every pixel of the ground is drawn once, where layered decals drew it two or three
// times. The pieces meet without T-junctions (a corner of one piece never lies inside the edge
// of its neighbour), so the rasteriser leaves no sparkling cracks between them.

#include <vector>

#include "content/toolkit/mesh_builder.h"

namespace cc {

class GroundMosaic {
public:
    // A rectangle x0..x1 by z0..z1 facing up at height y; later rectangles cover earlier ones.
    void paint(float x0, float x1, float z0, float z1, float y, const Color& c);
    // The same by centre and size, like scenery::groundQuad.
    void paintCentred(float x, float z, float sizeX, float sizeZ, float y, const Color& c);
    // Nothing is drawn here, whatever was painted before (later rectangles still cover it).
    void cut(float x0, float x1, float z0, float z1);

    // The visible pieces, each in the colour and at the height of the rectangle on top there.
    void build(MeshBuilder& out) const;
    bool empty() const { return rects_.empty(); }

private:
    struct Rect {
        float x0, x1, z0, z1, y;
        Color color;
        bool hole;
    };
    void add(float x0, float x1, float z0, float z1, float y, const Color& c, bool hole);
    std::vector<Rect> rects_;
};

}  // namespace cc
