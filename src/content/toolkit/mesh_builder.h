#pragma once
// Builds the game's low-poly models: every triangle gets its own three vertices carrying the face
// normal (flat shading) and the current vertex colour. Shapes are placed through the current
// transform; material slots are opened with beginSubmesh(). Winding: clockwise seen from the front
// (left-handed), the renderer's convention.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/mesh.h"

namespace cc {

enum class Axis : uint8_t { X, Y, Z };

class MeshBuilder {
public:
    MeshBuilder();

    // State for the shapes that follow.
    MeshBuilder& setColor(const Color& c) { color_ = c; return *this; }
    MeshBuilder& setTransform(const Mat4& m) { transform_ = m; return *this; }
    MeshBuilder& resetTransform() { transform_ = Mat4(1); return *this; }
    // The texture coordinates of the shapes that follow, 0..1 as each shape gives them, land in
    // this rectangle (u0, v0, u1, v1) of the texture: a part of an atlas, or one texel when all
    // corners share it. The default is the whole texture.
    MeshBuilder& setUvRect(const Vec4& r) { uvRect_ = r; return *this; }
    const Vec4& uvRect() const { return uvRect_; }
    // Shapes after this call go into a new material slot (submesh). The first slot opens by itself.
    MeshBuilder& beginSubmesh();
    const Color& color() const { return color_; }

    // One triangle, corners clockwise seen from the front.
    void triangle(const Vec3& a, const Vec3& b, const Vec3& c, Vec2 ua = {0, 0}, Vec2 ub = {0, 1}, Vec2 uc = {1, 1});
    // A quad bottom-left, top-left, top-right, bottom-right as seen from the front; uv (u0, v0, u1, v1).
    void quad(const Vec3& bl, const Vec3& tl, const Vec3& tr, const Vec3& br, const Vec4& uv = {0, 0, 1, 1});
    // An axis-aligned box around centre (before the transform); each face has uv 0..1.
    void box(const Vec3& centre, const Vec3& size);
    // A box whose twelve edges are cut at 45° by `bevel` world units (clamped to half the smallest side).
    void bevelBox(const Vec3& centre, const Vec3& size, float bevel);
    // A 2D outline (counter-clockwise, x and y in the plane across `axis`) pulled `length` along the
    // axis from -length/2 to +length/2, with both ends capped. Concave outlines are fine.
    void extrude(std::span<const Vec2> outline, float length, Axis axis, bool caps = true);
    // A surface of revolution: profile points (radius, position along the axis), turned about the
    // axis in `segments` steps; a point of radius 0 closes the surface there.
    // The profile runs counter-clockwise in the (radius, height) plane: up the outside, with the
    // outside on its right (a closed cylinder: (0,-h) (r,-h) (r,h) (0,h)).
    void lathe(std::span<const Vec2> profile, int segments, Axis axis);
    // A closed cylinder (a wheel, a tyre, a pole) centred on the origin.
    void cylinder(float radius, float length, int segments, Axis axis, bool caps = true);
    // A ribbon between two rails of equal length (road strips, lane lines); v grows with the
    // distance along the left rail times vPerUnit, u runs 0 (left) to 1 (right).
    void strip(std::span<const Vec3> left, std::span<const Vec3> right, float vPerUnit);
    // Another mesh's triangles placed by m (after the current transform), optionally recoloured.
    void merge(const Mesh& other, const Mat4& m = Mat4(1), const Color* tint = nullptr);

    size_t triangleCount() const { return mesh_.indices.size() / 3; }
    // The mesh with bounds computed; the builder can go on adding afterwards.
    std::shared_ptr<Mesh> build(std::string name) const;

private:
    // Adds a triangle in local space; with `outward` given, the corners are reordered so the front
    // faces that way.
    void emit(Vec3 a, Vec3 b, Vec3 c, Vec2 ua, Vec2 ub, Vec2 uc, const Color& col, const Vec3* outward = nullptr);
    void quadFacing(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& outward, const Vec4& uv);

    Mesh mesh_;
    std::vector<uint32_t> slotStarts_{0};  // first index of each material slot
    Color color_ = Color::white();
    Mat4 transform_{1};
    Vec4 uvRect_{0, 0, 1, 1};
};

// Splits every shared vertex so each triangle carries its face normal (for meshes from elsewhere).
void flatShade(Mesh& mesh);

// The reverse for a flat-shaded mesh's own duplicates: corners at the same place with the same
// colour and uv whose normals agree within `normalTolerance` (the two triangles of a flat quad, a
// flat disc's fan) become one vertex, and the triangles so joined take the earliest one's normal,
// so each triangle still has one normal and one colour on all its corners. The triangles, their
// order and the material slots stay; the renderer shades each shared corner once. A tolerance of
// a few float steps changes the lighting by far less than one level of an 8-bit colour.
void shareVertices(Mesh& mesh, float normalTolerance = 1e-5f);

// Keeps the triangles `keep` says yes to (given its corners and its first corner's normal) and
// the vertices they use, in their order; the material slots keep what is left of them. For the
// faces a mesh's only viewers never see: a renderer culling back faces still shades their corners.
void keepTriangles(Mesh& mesh, const std::function<bool(const Vec3 (&corners)[3], const Vec3& normal)>& keep);

// Triangulates a simple polygon (counter-clockwise or clockwise) by ear clipping; returns index
// triples into the outline, each triangle counter-clockwise. Empty for a degenerate outline.
std::vector<uint32_t> triangulate(std::span<const Vec2> outline);

}  // namespace cc
