/*
 * Builds plain car shells, decals and small flat or boxed pieces as meshes, along with a soft
 * round glow material and helpers that hang objects under a parent. bodyShell, glassShell and
 * sideDecal each work out the same waist and cabin measures from one Shape, so a change to those
 * numbers in one has to be made in the others. Most meshes are filled in by hand or with lowpoly
 * calls and then passed through lowpoly::finish.
 */
#include "content/cars/car_parts.h"

#include <cmath>

#include "content/traffic/low_poly_mesh.h"
#include "content/vinyls/vinyl_content.h"
#include "platform/engine/world.h"
#include "platform/render/mesh_renderer.h"

namespace cc::carparts {

namespace {
constexpr Color kTrim{0.55f, 0.55f, 0.58f};
constexpr Color kDark{0.12f, 0.12f, 0.13f};
}  // namespace

std::shared_ptr<Mesh> bodyShell(const std::string& name, const Shape& s) {
    auto m = std::make_shared<Mesh>();
    m->name = name;
    // Front and back may differ in length, so mid is the centre of the body along z: 12 ahead and
    // 10 behind give a length of 22 and a mid of 1.
    const float len = s.frontLength + s.backLength, mid = (s.frontLength - s.backLength) * 0.5f;
    const float w = s.halfWidth * 2;
    if (s.boxy) {
        // Fills from 1.4 above the ground to the full height, and from the tail to 1.6 short of
        // the front, where the lower nose box takes over.
        lowpoly::addBox(*m, {0, s.height * 0.5f + 0.7f, mid - 0.8f}, {w, s.height - 1.4f, len - 1.6f}, Color::white());
        lowpoly::addBox(*m, {0, 2.2f, s.frontLength - 1.2f}, {w * 0.96f, 2.8f, 2.4f}, Color::white());
    } else {
        // The lower body starts at 0.9, so the waist is at lower + 0.9. Its three boxes take 0.78,
        // 0.12 and 0.12 of the length; the extra 0.02 is an overlap that keeps the joints closed.
        const float lower = s.height * 0.42f;
        // lower body with a slightly narrower nose and tail for a wedge silhouette
        lowpoly::addBox(*m, {0, lower * 0.5f + 0.9f, mid}, {w, lower, len * 0.78f}, Color::white());
        lowpoly::addBox(*m, {0, lower * 0.42f + 0.9f, s.frontLength - len * 0.06f}, {w * 0.94f, lower * 0.84f, len * 0.12f},
                        Color::white());
        lowpoly::addBox(*m, {0, lower * 0.5f + 0.9f, -s.backLength + len * 0.06f}, {w * 0.96f, lower, len * 0.12f},
                        Color::white());
        // roof
        const float cabin = len * 0.45f * s.cabinScale;
        // The slab's top is exactly at the full height, and its underside is 0.5 lower, so it
        // covers the upper edge of the glass.
        lowpoly::addBox(*m, {0, s.height - 0.25f, mid - len * 0.08f}, {w * 0.78f, 0.5f, cabin * 0.8f}, Color::white());
        // spoiler lip and side skirts
        lowpoly::addBox(*m, {0, lower + 1.1f, -s.backLength + 0.8f}, {w * 0.9f, 0.3f, 1.4f}, Color::white());
        for (float side : {-1.0f, 1.0f})
            lowpoly::addBox(*m, {side * (s.halfWidth - 0.1f), 0.85f, mid}, {0.4f, 0.7f, len * 0.6f}, kDark);
    }
    // bumpers and grille
    lowpoly::addBox(*m, {0, 1.2f, s.frontLength - 0.3f}, {w * 0.9f, 1.0f, 0.6f}, kTrim);
    lowpoly::addBox(*m, {0, 1.2f, -s.backLength + 0.3f}, {w * 0.9f, 1.0f, 0.6f}, kTrim);
    lowpoly::addBox(*m, {0, 2.1f, s.frontLength - 0.1f}, {w * 0.4f, 0.7f, 0.3f}, kDark);
    return lowpoly::finish(m);
}

std::shared_ptr<Mesh> glassShell(const std::string& name, const Shape& s) {
    auto m = std::make_shared<Mesh>();
    m->name = name;
    const float len = s.frontLength + s.backLength, mid = (s.frontLength - s.backLength) * 0.5f;
    const float w = s.halfWidth * 2;
    const Color glass{0.16f, 0.22f, 0.30f};
    if (s.boxy) {
        // The band is 0.05 wider than the body on either side, or the glass would be hidden within
        // the solid box.
        lowpoly::addBox(*m, {0, s.height * 0.68f, mid - 0.6f}, {w + 0.1f, s.height * 0.24f, len * 0.86f}, glass);
        lowpoly::addBox(*m, {0, s.height * 0.66f, s.frontLength - 2.3f}, {w * 0.9f, s.height * 0.26f, 0.3f}, glass);
    } else {
        const float lower = s.height * 0.42f;
        const float cabin = len * 0.45f * s.cabinScale;
        // The 1.15 is the 0.9 under the body plus 0.25, which ends the glass halfway up the roof
        // slab. The height must stay above about 2, or h turns negative.
        const float h = s.height - lower - 1.15f;
        lowpoly::addBox(*m, {0, lower + 0.9f + h * 0.5f, mid - len * 0.08f}, {w * 0.82f, h, cabin}, glass);
    }
    return lowpoly::finish(m);
}

std::shared_ptr<Mesh> sideDecal(const Shape& s) {
    const float len = s.frontLength + s.backLength;
    // over the lower body, clear of the dark skirts and below the waist line
    const float y0 = s.boxy ? s.height * 0.2f : 1.3f;
    // On a car 5 high the waist is at 3.0 and the decal stops at 2.88. On a boxy one it ends at
    // 0.56 of the height, where the glass band begins.
    const float y1 = s.boxy ? s.height * 0.56f : 0.9f + s.height * 0.42f - 0.12f;
    // The 0.04 keeps the decal in front of the paint so the two don't flicker.
    return buildSideDecalMesh(s.halfWidth + 0.04f, y0, y1, len * 0.37f, -len * 0.37f);
}

std::shared_ptr<Mesh> box(const std::string& name, const Vec3& size, const Color& c) {
    auto m = std::make_shared<Mesh>();
    m->name = name;
    lowpoly::addBox(*m, {0, 0, 0}, size, c);
    return lowpoly::finish(m);
}

std::shared_ptr<Mesh> quad(const std::string& name, float sx, float sz, const Color& c) {
    auto m = std::make_shared<Mesh>();
    m->name = name;
    lowpoly::addQuadUp(*m, {0, 0, 0}, sx, sz, c);
    return lowpoly::finish(m);
}

std::shared_ptr<Mesh> softQuad(const std::string& name, float sx, float sz, const Color& c) {
    auto m = std::make_shared<Mesh>();
    m->name = name;
    // With this value the octagon is regular and just encloses the circle of softSpot. The cut
    // corners are empty in that texture, so about 17% of the square is not drawn and nothing
    // visible is lost.
    constexpr float t = 0.41421356f;  // tan 22.5°
    // in the order round the quad that `quad` winds its face, with its texture coordinates
    // (u along z, v along x)
    const Vec2 corners[8] = {{-1, -t}, {-1, t}, {-t, 1}, {t, 1}, {1, t}, {1, -t}, {t, -1}, {-t, -1}};
    for (const Vec2& k : corners) {
        m->positions.emplace_back(k.x * sx * 0.5f, 0, k.y * sz * 0.5f);
        m->normals.emplace_back(0, 1, 0);
        m->colors.push_back(c);
        m->uvs.emplace_back(k.y * 0.5f + 0.5f, k.x * 0.5f + 0.5f);
    }
    // A fan of six triangles from corner 0, which works because the outline is convex.
    for (uint32_t k = 1; k + 1 < 8; ++k) m->indices.insert(m->indices.end(), {0, k, k + 1});
    return lowpoly::finish(m);
}

// Built on the first call and then shared by every caller, so a change to the returned texture
// shows in all soft materials.
std::shared_ptr<Texture> softSpot() {
    static const std::shared_ptr<Texture> spot = [] {
        auto t = std::make_shared<Texture>("soft_spot", 64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // Samples at pixel centres, so the spot is symmetric: columns 0 and 63 give -0.984
                // and 0.984.
                const float dx = (float(x) + 0.5f) / 32 - 1, dy = (float(y) + 0.5f) / 32 - 1;
                const float d = std::sqrt(dx * dx + dy * dy);
                // Halfway out, d = 0.5 gives 0.5. The cut at d = 1 is needed because the curve
                // rises again beyond it and would light up the corners.
                const float a = d >= 1 ? 0 : (1 - d) * (1 - d) * (3 - 2 * (1 - d));  // smooth falloff
                uint8_t* p = t->at(x, y);
                // Colour fades along with alpha, so the edge is soft even where a blend adds the
                // colour without regard to alpha.
                p[0] = p[1] = p[2] = uint8_t(255 * a);
                p[3] = uint8_t(255 * a);
            }
        t->repeat = false;
        return t;
    }();
    return spot;
}

MaterialPtr softMaterial(const std::string& name, const Color& c, BlendMode blend) {
    auto m = lowpoly::material(name, c, false, blend);
    m->mainTexture = softSpot();
    // Fog mixed into an additive quad would add light over its whole area and reveal its outline.
    m->fog = blend != BlendMode::Additive;
    return m;
}

GameObject* child(World& w, GameObject& parent, const std::string& name, const Vec3& local) {
    GameObject* o = w.createObject(name, &parent.transform());
    o->transform().setLocalPosition(local);
    return o;
}

GameObject* renderedChild(World& w, GameObject& parent, const std::string& name, const Vec3& local,
                          std::shared_ptr<Mesh> mesh, MaterialPtr mat) {
    GameObject* o = child(w, parent, name, local);
    o->addComponent<MeshRenderer>(std::move(mesh), std::move(mat));
    return o;
}

}  // namespace cc::carparts
