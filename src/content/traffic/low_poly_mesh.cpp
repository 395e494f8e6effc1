/*
 * Makes the coloured boxes, flat decals and plain materials of the road models. Boxes and quads
 * come in two forms: one appends flat-shaded faces straight to a bare Mesh through addFace, the
 * other passes a box on to a MeshBuilder. Meshes filled the first way go through finish once their
 * last face is in.
 */
#include "content/traffic/low_poly_mesh.h"

namespace cc::lowpoly {

namespace {
// Takes the corners by value and in order round the face. When their winding disagrees with the
// normal, swapping b and d reverses it and leaves the diagonal from a to c in place. The four
// vertices belong to this face alone, which keeps the edges hard.
void addFace(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Vec3& normal, const Color& color) {
    // Clockwise seen from outside: the usual cross product of the first two edges points outwards.
    if (glm::dot(glm::cross(b - a, c - a), normal) < 0) std::swap(b, d);
    // Must be read before the corners are pushed, since the indices count from the first new
    // vertex.
    const uint32_t base = uint32_t(m.positions.size());
    for (const Vec3& p : {a, b, c, d}) {
        m.positions.push_back(p);
        m.normals.push_back(normal);
        m.colors.push_back(color);
    }
    m.uvs.insert(m.uvs.end(), {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}
}  // namespace

void addBox(Mesh& m, const Vec3& c, const Vec3& s, const Color& color) {
    const Vec3 h = s * 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (int sign = -1; sign <= 1; sign += 2) {
            Vec3 n(0);
            n[axis] = float(sign);
            // The other two axes span the face: for axis 1 (y), u is z and v is x. The signs in su
            // and sv walk round its edge, as addFace needs.
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            Vec3 corner[4];
            const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
            for (int k = 0; k < 4; ++k) {
                Vec3 p = c;
                p[axis] += float(sign) * h[axis];
                p[u] += su[k] * h[u];
                p[v] += sv[k] * h[v];
                corner[k] = p;
            }
            // Shade the sides a little darker than the top, for the flat low-poly look.
            const float shade = axis == 1 ? (sign > 0 ? 1.0f : 0.55f) : (axis == 0 ? 0.8f : 0.9f);
            addFace(m, corner[0], corner[1], corner[2], corner[3], n,
                    Color(color.r * shade, color.g * shade, color.b * shade, color.a));
        }
}

void addQuadUp(Mesh& m, const Vec3& c, float sx, float sz, const Color& color) {
    const float hx = sx * 0.5f, hz = sz * 0.5f;
    // In this order the cross product points down (y is -4 * hx * hz), so addFace swaps two
    // corners to make the quad face up.
    addFace(m, c + Vec3(-hx, 0, -hz), c + Vec3(hx, 0, -hz), c + Vec3(hx, 0, hz), c + Vec3(-hx, 0, hz), Vec3(0, 1, 0),
            color);
}

// Faces added after this call are missing from the bounds.
std::shared_ptr<Mesh> finish(std::shared_ptr<Mesh> m) {
    m->recalculateBounds();
    ++m->version;
    return m;
}

void addBox(MeshBuilder& m, const Vec3& c, const Vec3& size, const Color& color) { m.setColor(color).box(c, size); }

void addQuadUp(MeshBuilder& m, const Vec3& c, float sx, float sz, const Color& color) {
    constexpr float kThickness = 0.02f;  // thin enough to read as paint, faces the camera from any side
    // The box is lowered by half its thickness so that its top lies exactly at c.y: for c.y = 0 it
    // reaches from -0.02 to 0.
    m.setColor(color).box(Vec3(c.x, c.y - kThickness * 0.5f, c.z), Vec3(sx, kThickness, sz));
}

MaterialPtr material(const std::string& name, const Color& color, bool lit, BlendMode blend) {
    auto mat = std::make_shared<Material>();
    mat->name = name;
    mat->color = color;
    mat->lit = lit;
    mat->blend = blend;
    return mat;
}

MaterialPtr texturedMaterial(const std::string& name, const Color& color, std::shared_ptr<Texture> texture) {
    auto mat = material(name, color);
    mat->mainTexture = std::move(texture);
    return mat;
}

}  // namespace cc::lowpoly
