#pragma once
// Flat ground made of axis-aligned rectangles painted over one another (asphalt, then lane lines,
// tyre tracks, a crossing; ground bands with a gap for water), resolved into pieces that do not
// overlap: every pixel of the ground is drawn once, where layered decals drew it two or three
// times. The pieces meet without T-junctions (a corner of one piece never lies inside the edge
// of its neighbour), so the rasteriser leaves no sparkling cracks between them.
//
// Decals (flat convex shapes lying on the surface: repair patches, puddles) are drawn before the
// surface, so the depth test hides the surface under them. Light lying on the ground (a lamp's
// pool) can be painted in too: what lies under it is drawn once more, just above, in its own
// colour lit and with the light added, as opaque pieces instead of a layer blended over the
// finished ground.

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

    // A flat convex polygon lying on the surface at height y (above the rectangles under it).
    void decal(const Vec2* corners, int n, float y, const Color& c);
    // Light on the ground: flat convex shapes (a pool's disc and the pieces of its ring), each
    // adding its own light, at height y (above every rectangle and decal they lie on, and below
    // whatever is blended over the ground): each piece under a shape shows there in its colour
    // times `lit` plus the shape's light. A light reaching past what is drawn is left out: see build.
    struct LitShape {
        std::vector<Vec2> corners;
        Color added;
    };
    void light(std::vector<LitShape> shapes, float y, const Vec3& lit);

    // The decals, then the visible pieces, each in the colour and at the height of the rectangle
    // on top there, into `out`; the lit shapes into `lights` (out if null, before the rest). The
    // result says, for each light in order, whether it was painted: a light reaching past the
    // pieces (over water, off the painted ground) is not, and is for the caller to blend.
    std::vector<bool> build(MeshBuilder& out, MeshBuilder* lights = nullptr) const;
    bool empty() const { return rects_.empty(); }

private:
    struct Shape {
        std::vector<Vec2> corners;
        float y;
        Color color;
    };
    struct Light {
        std::vector<LitShape> shapes;
        float y;
        Vec3 lit;  // what the colour under it is multiplied by
    };
    struct Rect {
        float x0, x1, z0, z1, y;
        Color color;
        bool hole;
    };
    void add(float x0, float x1, float z0, float z1, float y, const Color& c, bool hole);
    std::vector<Rect> rects_;
    std::vector<Shape> decals_;
    std::vector<Light> lights_;
};

}  // namespace cc
