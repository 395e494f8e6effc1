#pragma once
// The measurements of one wheel and the small shapes its builder and spoke styles share (internal
// to the wheel builder).

#include "content/toolkit/mesh_builder.h"
#include "content/wheels/wheel_designs.h"

namespace cc::wheelparts {

// Radii and planes of one wheel face (the +x face; the other is its mirror image).
struct Frame {
    float radius;     // tyre
    float rimRadius;  // where the tyre meets the rim
    float halfWidth;
    float lipX;       // plane of the rim's outer lip
    float spokeX;     // plane of the spoke face
    float backX;      // dark rim interior behind the spokes
    float lipInner;   // radius where the lip meets the barrel
    float hubRadius;
    float spokeEnd;   // radius where the spokes run into the barrel
    bool low;         // race detail: fewer segments and no small parts
    int segments;     // round parts
};

Frame frameFor(const WheelDesign& d, bool low);

// A point at `radius` from the axle, `degrees` round it, in the plane x.
Vec3 polar(float radius, float degrees, float x);
// A tapered bar from a to b (w0 wide at a, w1 at b, t thick along the axle), in the current colour.
void bar(MeshBuilder& b, const Vec3& a, const Vec3& c, float w0, float w1, float t);
// A flat round button facing +x (holes, bolts, lug nuts): radius r at distance `at` from the axle.
void button(MeshBuilder& b, float at, float degrees, float x, float r, float depth, int segments);
Color shade(const Color& c, float k);

// The spoke pattern of the design's style on the +x face.
void buildSpokes(MeshBuilder& b, const WheelDesign& d, const Frame& f);

}  // namespace cc::wheelparts
