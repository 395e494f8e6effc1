/*
 * Turns a wheel design into a mesh, with the axle along x. frameFor first fixes all shared
 * measures, and the part builders then append to one MeshBuilder using only that frame and the
 * design. A rim face is modelled once for the +x side and mirrored by a scale of -1 along x, while
 * the tyre is built once across both sides without a mirror. The builder's colour and transform
 * are state that carries over from one part to the next, so each must be set before the geometry
 * it applies to. buildWheelMesh chooses the route; the far and race wheels have their own.
 */
#include "content/wheels/wheel_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/wheels/wheel_parts.h"

namespace cc {

namespace wheelparts {

Frame frameFor(const WheelDesign& d, bool low) {
    Frame f{};
    f.radius = kWheelRadius;
    // Ratios outside 0.45 to 0.85 are pulled in, so some sidewall and some rim remain whatever the
    // design says.
    f.rimRadius = kWheelRadius * std::clamp(d.rimRatio, 0.45f, 0.85f);
    f.halfWidth = kWheelWidth * 0.5f;
    f.lipX = f.halfWidth * 0.96f;
    f.backX = 0.03f;
    // The dish sets the spokes back from the lip by up to 0.75 of the half width, but never closer
    // than 0.14 to the dark disc at backX, so they cannot sink into it.
    f.spokeX = std::max(f.lipX - std::clamp(d.dish, 0.0f, 0.75f) * f.halfWidth, f.backX + 0.14f);
    f.lipInner = f.rimRadius * (d.style == WheelStyle::DeepDish ? 0.84f : 0.92f);
    f.hubRadius = f.rimRadius * 0.24f;
    // Reaches one per cent past the barrel's radius, so spokes built to this length leave no gap
    // at their ends.
    f.spokeEnd = f.lipInner * 1.01f;
    f.low = low;
    f.segments = low ? 14 : 40;
    return f;
}

// Degrees count from +y towards +z, so polar(2, 90, 1) is about (1, 0, 2).
Vec3 polar(float radius, float degrees, float x) {
    const float a = glm::radians(degrees);
    return {x, std::cos(a) * radius, std::sin(a) * radius};
}

// Alpha is kept as it is, and the result is not clamped.
Color shade(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

namespace {

// A quad whose front faces `outward`, whatever order its corners come in.
void face(MeshBuilder& b, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, const Vec3& outward) {
    // Swapping the two corners next to p0 reverses the winding without changing the outline. The
    // corners must still go round the quad; a crossed order cannot be mended here.
    if (glm::dot(glm::cross(p1 - p0, p2 - p0), outward) < 0) std::swap(p1, p3);
    b.quad(p0, p1, p2, p3);
}

}  // namespace

// A closed box from a to c, w0 wide at a and w1 at c, with t its full thickness.
void bar(MeshBuilder& b, const Vec3& a, const Vec3& c, float w0, float w1, float t) {
    const Vec3 along = c - a;
    if (glm::length(along) < 1e-5f) return;
    const Vec3 u = glm::normalize(along);
    const Vec3 x(1, 0, 0);
    // The width runs across both the axle and the bar. For a bar along +y it runs along z and the
    // thickness along x. A bar parallel to the axle has no such direction and, like one of no
    // length, adds nothing instead of normalising a zero vector.
    Vec3 w = glm::cross(x, u);
    if (glm::length(w) < 1e-5f) return;
    w = glm::normalize(w);
    const Vec3 n = glm::normalize(glm::cross(u, w));
    auto corner = [&](bool end, int sw, int st) {
        const Vec3& p = end ? c : a;
        const float half = (end ? w1 : w0) * 0.5f;
        return p + w * (half * float(sw)) + n * (t * 0.5f * float(st));
    };
    const Vec3 centre = (a + c) * 0.5f;
    auto side = [&](Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
        // The way from the box's centre to the side's centre serves as the outward direction, so
        // the calls below need not care about winding.
        face(b, p0, p1, p2, p3, (p0 + p1 + p2 + p3) * 0.25f - centre);
    };
    side(corner(false, -1, 1), corner(true, -1, 1), corner(true, 1, 1), corner(false, 1, 1));      // front
    side(corner(false, -1, -1), corner(true, -1, -1), corner(true, 1, -1), corner(false, 1, -1));  // back
    side(corner(false, 1, -1), corner(true, 1, -1), corner(true, 1, 1), corner(false, 1, 1));      // one flank
    side(corner(false, -1, -1), corner(true, -1, -1), corner(true, -1, 1), corner(false, -1, 1));  // other flank
    side(corner(true, -1, -1), corner(true, 1, -1), corner(true, 1, 1), corner(true, -1, 1));      // outer end
    side(corner(false, -1, -1), corner(false, 1, -1), corner(false, 1, 1), corner(false, -1, 1));  // inner end
}

void button(MeshBuilder& b, float at, float degrees, float x, float r, float depth, int segments) {
    const Vec3 c = polar(at, degrees, x);
    // The lathe turns about the axle, so the button is turned there in a builder of its own and
    // then moved into place. That builder does not know the caller's colour, hence the copy.
    MeshBuilder part;
    part.setColor(b.color());
    // A wall of the given depth and a flat cap at x; the back stays open, so it must sit against a
    // surface.
    const std::array<Vec2, 3> profile = {Vec2(r, -depth), Vec2(r, 0), Vec2(0, 0)};
    part.lathe(profile, segments, Axis::X);
    b.merge(*part.build("button"), glm::translate(Mat4(1), c));
}

}  // namespace wheelparts

namespace {

using namespace wheelparts;

constexpr Color kTread{0.07f, 0.07f, 0.075f};
constexpr Color kSidewall{0.11f, 0.11f, 0.115f};
constexpr Color kInterior{0.05f, 0.05f, 0.055f};
constexpr Color kRotor{0.46f, 0.46f, 0.48f};
constexpr Color kWhitewall{0.92f, 0.92f, 0.9f};
constexpr Color kBolt{0.85f, 0.86f, 0.88f};

// Profile points are (radius, x). Their order matters: surfaces facing away from the axle run
// towards +x, as the tread does, and the barrel, which faces the axle, runs towards -x.
void lathe(MeshBuilder& b, std::initializer_list<Vec2> profile, int segments) {
    const std::vector<Vec2> p(profile);
    b.lathe(p, segments, Axis::X);
}

void buildTyre(MeshBuilder& b, const WheelDesign& d, const Frame& f) {
    const float R = f.radius, hw = f.halfWidth, r = f.rimRadius;
    b.setColor(kSidewall);
    // sidewalls and shoulders, walked from the -x side round the tread to the +x side
    lathe(b, {{r, -hw * 0.92f}, {R * 0.93f, -hw}, {R * 0.99f, -hw * 0.93f}, {R, -hw * 0.8f}}, f.segments);
    lathe(b, {{R, hw * 0.8f}, {R * 0.99f, hw * 0.93f}, {R * 0.93f, hw}, {r, hw * 0.92f}}, f.segments);
    b.setColor(kTread);
    if (d.tread == Tread::Street || d.tread == Tread::Whitewall) {
        const float g = R * 0.975f;  // two grooves round the tread
        lathe(b, {{R, -hw * 0.8f}, {R, -hw * 0.34f}, {g, -hw * 0.34f}, {g, -hw * 0.2f}, {R, -hw * 0.2f},
                  {R, hw * 0.2f}, {g, hw * 0.2f}, {g, hw * 0.34f}, {R, hw * 0.34f}, {R, hw * 0.8f}},
              f.segments);
    } else {
        lathe(b, {{R, -hw * 0.8f}, {R, hw * 0.8f}}, f.segments);
    }
    if (d.tread == Tread::Block) {
        // two staggered rows of lugs standing out of the tread
        const int lugs = f.low ? 12 : 22;
        for (int i = 0; i < lugs; ++i)
            for (int row = 0; row < 2; ++row) {
                // The second row is turned by half a step: with 22 lugs, 16.4 degrees apart, by
                // about 8.2.
                const float a = (float(i) + (row ? 0.5f : 0)) * 360.0f / float(lugs);
                const float x = (row ? 1 : -1) * hw * 0.42f;
                // A lug takes 55 per cent of its share of the circumference, which leaves the rest
                // as the gap to the next.
                const float tangent = 2 * std::numbers::pi_v<float> * R / float(lugs) * 0.55f;
                // The foot starts 0.05 below the tread so no gap shows. Centred at 0.42 of the
                // half width and 0.72 thick, a row spans 0.06 to 0.78, clear of the other row and
                // inside the tread's edge at 0.8.
                bar(b, polar(R - 0.05f, a, x), polar(R + 0.11f, a, x), tangent, tangent, hw * 0.72f);
            }
    }
    if (d.tread == Tread::Whitewall) {
        b.setColor(kWhitewall);
        for (float s : {-1.0f, 1.0f}) {
            // Replaces whatever transform the caller had set, so buildTyre has to be called with
            // none in force.
            b.setTransform(glm::scale(Mat4(1), Vec3(s, 1, 1)));
            lathe(b, {{R * 0.87f, hw * 1.005f}, {R * 0.77f, hw * 0.985f}}, f.segments);
        }
        b.resetTransform();
    }
}

// Lip, barrel, dark interior, rotor and hub of the +x face.
void buildRimFace(MeshBuilder& b, const WheelDesign& d, const Frame& f) {
    const float r = f.rimRadius;
    const bool polishedLip = d.style == WheelStyle::DeepDish || d.style == WheelStyle::Blade;
    const Color lip = polishedLip ? d.accent : d.rim;
    b.setColor(lip);
    // The lip starts at 1.04 of the rim radius, overlapping the tyre's inner edge so that no slit
    // opens between them.
    lathe(b, {{r * 1.04f, f.lipX - 0.08f}, {r * 1.04f, f.lipX}, {f.lipInner, f.lipX}}, f.segments);
    b.setColor(d.style == WheelStyle::DeepDish ? shade(d.accent, 0.8f) : shade(d.rim, 0.62f));
    lathe(b, {{f.lipInner, f.lipX}, {f.lipInner, f.backX}}, f.segments);
    b.setColor(kInterior);
    // Runs to radius 0 and so closes the wheel; nothing behind this disc can be seen from this
    // side.
    lathe(b, {{f.lipInner, f.backX}, {0, f.backX}}, f.segments);
    if (!f.low) {
        b.setColor(kRotor);
        lathe(b, {{r * 0.8f, f.backX + 0.05f}, {r * 0.46f, f.backX + 0.05f}}, f.segments);
    }
    if (d.style == WheelStyle::OffRoad) {
        // the beadlock ring bolted over the lip
        b.setColor(d.accent);
        lathe(b, {{r * 1.05f, f.lipX + 0.02f}, {r * 1.05f, f.lipX + 0.07f}, {r * 0.86f, f.lipX + 0.07f}, {r * 0.86f, f.lipX}},
              f.segments);
        if (!f.low) {
            b.setColor(kBolt);
            // 16 bolts at 22.5 degrees close the circle. Radius 0.955 is midway between the ring's
            // edges at 0.86 and 1.05, and a depth of 0.03 below lipX + 0.1 ends exactly on its
            // face at lipX + 0.07.
            for (int i = 0; i < 16; ++i) button(b, r * 0.955f, float(i) * 22.5f, f.lipX + 0.1f, 0.045f, 0.03f, 6);
        }
    }
}

// A dozen pixels high, the spokes over the dark interior read as one shade of the rim's finish.
std::shared_ptr<Mesh> buildFarWheel(const WheelDesign& d, std::string name) {
    const Frame f = frameFor(d, true);
    constexpr int kSegments = 10;
    const float R = f.radius, hw = f.halfWidth, r = f.rimRadius;
    MeshBuilder b;
    for (float s : {1.0f, -1.0f}) {
        b.setTransform(glm::scale(Mat4(1), Vec3(s, 1, 1)));
        b.setColor(shade(d.rim, 0.7f));
        // One flat disc out at the lip stands in for lip, barrel and spokes, so the dish makes no
        // difference at this distance.
        lathe(b, {{r * 1.04f, f.lipX}, {0, f.lipX}}, kSegments);
    }
    b.resetTransform();
    b.setColor(kSidewall);
    lathe(b, {{r, -hw * 0.92f}, {R * 0.93f, -hw}, {R, -hw * 0.8f}}, kSegments);
    lathe(b, {{R, hw * 0.8f}, {R * 0.93f, hw}, {r, hw * 0.92f}}, kSegments);
    b.setColor(kTread);
    lathe(b, {{R, -hw * 0.8f}, {R, hw * 0.8f}}, kSegments);
    return b.build(std::move(name));
}

// The low wheel as the race camera sees it: its outer face (on the side `outer`, +1 or -1 along x)
// and its tyre as they are; of the face towards the car, which only shows as a speck of the lip
// through a wheel arch, the rim without its spokes and hub (most of the triangles of a face). The
// dark interior behind the outer spokes hides everything behind it.
std::shared_ptr<Mesh> buildRaceWheel(const WheelDesign& d, float outer, std::string name) {
    const Frame f = frameFor(d, true);
    const Mat4 outerSide = glm::scale(Mat4(1), Vec3(outer, 1, 1));
    MeshBuilder b;
    b.setTransform(outerSide);
    buildRimFace(b, d, f);
    b.setTransform(outerSide);
    buildSpokes(b, d, f);
    // The opposite sign puts this face on the car's side; there is no buildSpokes call for it.
    b.setTransform(glm::scale(Mat4(1), Vec3(-outer, 1, 1)));
    buildRimFace(b, d, f);
    b.resetTransform();
    buildTyre(b, d, f);
    std::shared_ptr<Mesh> m = b.build(std::move(name));
    // Works on the finished mesh, so it has to follow build.
    shareVertices(*m);
    return m;
}

}  // namespace

std::shared_ptr<Mesh> buildWheelMesh(const WheelDesign& d, WheelDetail detail, std::string name) {
    if (detail == WheelDetail::Far) return buildFarWheel(d, std::move(name));
    if (detail == WheelDetail::RaceLeft || detail == WheelDetail::RaceRight)
        return buildRaceWheel(d, detail == WheelDetail::RaceLeft ? -1.0f : 1.0f, std::move(name));
    // Only Low and High get this far; the other levels have returned above.
    const Frame f = frameFor(d, detail == WheelDetail::Low);
    MeshBuilder b;
    for (float s : {1.0f, -1.0f}) {
        const Mat4 mirror = glm::scale(Mat4(1), Vec3(s, 1, 1));
        b.setTransform(mirror);
        buildRimFace(b, d, f);
        // Set again so that the spokes start from the mirror whatever buildRimFace has done to the
        // builder.
        b.setTransform(mirror);
        buildSpokes(b, d, f);
    }
    // The loop ends on the -x mirror, which would otherwise apply to the tyre as well.
    b.resetTransform();
    // What was added before this call is the rim's slot and what follows is the tyre's, so the
    // tyre must come last. The other levels skip it and stay in one slot.
    if (detail == WheelDetail::High) b.beginSubmesh();
    buildTyre(b, d, f);
    return b.build(std::move(name));
}

}  // namespace cc
