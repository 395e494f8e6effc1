// The shaped primitives of MeshBuilder: bevelled boxes, extrusions and lathes, and the polygon
// triangulation the extrusion caps use.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/toolkit/mesh_builder.h"

namespace cc {

namespace {

// A point of the 2D plane across an axis, `t` along it.
Vec3 across(Axis axis, Vec2 p, float t) {
    // The mapping keeps the plane's handedness for Z but mirrors it for X and Y, so a
    // counter-clockwise outline does not turn the same way for each axis. Extrude therefore passes
    // an outward vector with its faces instead of relying on corner order.
    switch (axis) {
        case Axis::X: return {t, p.y, p.x};  // outline in (z, y): a car's side profile pulled across its width
        case Axis::Y: return {p.x, t, p.y};  // outline in (x, z): a floor plan pulled up
        case Axis::Z: default: return {p.x, p.y, t};
    }
}

Vec3 axisVector(Axis axis) {
    return axis == Axis::X ? Vec3(1, 0, 0) : axis == Axis::Y ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
}

// Shoelace sum, positive for a counter-clockwise outline: the square (0,0) (1,0) (1,1) (0,1) gives
// +1, and walked backwards -1. The modulo adds the closing edge, so the first point need not be
// repeated at the end.
float signedArea(std::span<const Vec2> poly) {
    float a = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec2& p = poly[i];
        const Vec2& q = poly[(i + 1) % poly.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5f;
}

// Twice the signed area of abc: positive for a left turn at b, zero when the three are in line.
float cross2(const Vec2& a, const Vec2& b, const Vec2& c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Needs a, b, c counter-clockwise. Points on an edge count as inside, so a corner that merely
// touches a candidate ear blocks it.
bool insideTriangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
    return cross2(a, b, p) >= 0 && cross2(b, c, p) >= 0 && cross2(c, a, p) >= 0;
}

}  // namespace

std::vector<uint32_t> triangulate(std::span<const Vec2> outline) {
    std::vector<uint32_t> out;
    const size_t n = outline.size();
    if (n < 3 || std::abs(signedArea(outline)) < 1e-9f) return out;
    std::vector<uint32_t> ring(n);
    for (uint32_t i = 0; i < n; ++i) ring[i] = i;
    // The indices are reversed, not the points, so the triples still refer to the caller's outline
    // while the walk is counter-clockwise, as the ear test requires.
    if (signedArea(outline) < 0) std::reverse(ring.begin(), ring.end());
    // Ear clipping: cut off a convex corner with no other corner inside it, until a triangle is left.
    size_t guard = n * n + 8;
    size_t i = 0;
    // The guard ends the loop when no ear can be found, as may happen with a self-crossing
    // outline; the triangles cut so far are then returned. For the unit square, the first pass
    // cuts corner 0 as (3,0,1) and leaves (1,2,3) for the line after the loop.
    while (ring.size() > 3 && guard-- > 0) {
        const size_t m = ring.size();
        const uint32_t ia = ring[(i + m - 1) % m], ib = ring[i % m], ic = ring[(i + 1) % m];
        const Vec2 &a = outline[ia], &b = outline[ib], &c = outline[ic];
        // Strictly positive, so reflex corners and corners on a straight run are passed over; the
        // latter may become ears once a neighbour is gone.
        bool ear = cross2(a, b, c) > 1e-12f;
        for (size_t k = 0; ear && k < m; ++k) {
            const uint32_t ik = ring[k];
            // The ear's own corners lie on its boundary and would otherwise count as inside.
            if (ik == ia || ik == ib || ik == ic) continue;
            if (insideTriangle(outline[ik], a, b, c)) ear = false;
        }
        if (ear) {
            out.insert(out.end(), {ia, ib, ic});
            // i stays put here, because the following corner moves into the freed place.
            ring.erase(ring.begin() + std::ptrdiff_t(i % m));
        } else {
            ++i;
        }
    }
    if (ring.size() == 3) out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

void MeshBuilder::bevelBox(const Vec3& centre, const Vec3& size, float bevel) {
    const Vec3 h = glm::abs(size) * 0.5f;
    // At the upper limit the smallest side is all bevel, and the faces next to it shrink to zero
    // width.
    const float b = std::clamp(bevel, 0.0f, std::min(h.x, std::min(h.y, h.z)));
    if (b <= 0) {
        box(centre, size);
        return;
    }
    // P(corner, axis): where the face across `axis` meets the corner's bevel.
    auto P = [&](int sx, int sy, int sz, int axis) {
        const Vec3 s{float(sx), float(sy), float(sz)};
        // Pulls the corner in by b on all axes, then the next line puts the face's own axis back
        // to full reach. With h = (2,1,1) and b = 0.5, corner (+,+,+) gives (2,0.5,0.5) for axis 0
        // and (1.5,1,0.5) for axis 1. Faces, chamfers and corner triangles all take their points
        // from here, so their edges meet exactly.
        Vec3 p = s * (h - Vec3(b));
        p[axis] = s[axis] * h[axis];
        return centre + p;
    };
    // a and c must be opposite corners of the quad. The shape is convex around centre, so the
    // direction from centre to their midpoint points out.
    auto facing = [&](const Vec3& a, const Vec3& c) { return (a + c) * 0.5f - centre; };
    const Vec4 uv(0, 0, 1, 1);
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (int s = -1; s <= 1; s += 2) {
            int c[4][3];
            // The signs walk round the square, so consecutive corners are neighbours and the quad
            // does not cross itself.
            const int su[4] = {-1, -1, 1, 1}, sv[4] = {-1, 1, 1, -1};
            for (int k = 0; k < 4; ++k) {
                c[k][axis] = s;
                c[k][u] = su[k];
                c[k][v] = sv[k];
            }
            const Vec3 a = P(c[0][0], c[0][1], c[0][2], axis), bq = P(c[1][0], c[1][1], c[1][2], axis);
            const Vec3 cq = P(c[2][0], c[2][1], c[2][2], axis), d = P(c[3][0], c[3][1], c[3][2], axis);
            quadFacing(a, bq, cq, d, facing(a, cq), uv);
        }
    }
    // The twelve edge chamfers: between the faces across axes a1 and a2, along the third.
    for (int along = 0; along < 3; ++along) {
        const int a1 = (along + 1) % 3, a2 = (along + 2) % 3;
        for (int s1 = -1; s1 <= 1; s1 += 2)
            for (int s2 = -1; s2 <= 1; s2 += 2) {
                int lo[3], hi[3];
                lo[a1] = hi[a1] = s1;
                lo[a2] = hi[a2] = s2;
                lo[along] = -1;
                hi[along] = 1;
                // Out along one face's edge and back along the other's; listing both from lo to hi
                // would give a crossed quad.
                const Vec3 p0 = P(lo[0], lo[1], lo[2], a1), p1 = P(hi[0], hi[1], hi[2], a1);
                const Vec3 p2 = P(hi[0], hi[1], hi[2], a2), p3 = P(lo[0], lo[1], lo[2], a2);
                quadFacing(p0, p1, p2, p3, facing(p0, p2), uv);
            }
    }
    // The eight corner triangles.
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sy = -1; sy <= 1; sy += 2)
            for (int sz = -1; sz <= 1; sz += 2) {
                const Vec3 a = P(sx, sy, sz, 0), bq = P(sx, sy, sz, 1), cq = P(sx, sy, sz, 2);
                const Vec3 out = (a + bq + cq) / 3.0f - centre;
                emit(a, bq, cq, {0, 0}, {0, 1}, {1, 1}, color_, &out);
            }
}

void MeshBuilder::extrude(std::span<const Vec2> outline, float length, Axis axis, bool caps) {
    const size_t n = outline.size();
    if (n < 3) return;
    const bool ccw = signedArea(outline) >= 0;
    const float h = length * 0.5f;
    float perimeter = 0;
    for (size_t i = 0; i < n; ++i) perimeter += glm::length(outline[(i + 1) % n] - outline[i]);
    float u = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 p = outline[i], q = outline[(i + 1) % n];
        // For the bottom edge (0,0) to (1,0) of a counter-clockwise outline the right-hand side is
        // (0,-1), away from the interior; a clockwise outline takes the left.
        const Vec2 d = q - p;
        // Outward in the plane: to the right of a counter-clockwise walk.
        const Vec2 out2 = ccw ? Vec2(d.y, -d.x) : Vec2(-d.y, d.x);
        const Vec3 outward = across(axis, out2, 0);
        // u advances by each edge's share of the perimeter, so the texture wraps once round the
        // sides without stretching on long edges.
        const float u1 = perimeter > 0 ? u + glm::length(d) / perimeter : u;
        quadFacing(across(axis, p, -h), across(axis, p, h), across(axis, q, h), across(axis, q, -h), outward, {u, 0, u1, 1});
        u = u1;
    }
    if (!caps) return;
    // Empty for an outline with no area, which then gets its sides but no caps.
    const std::vector<uint32_t> tris = triangulate(outline);
    Vec2 mn = outline[0], mx = outline[0];
    for (const Vec2& p : outline) {
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
    }
    const Vec2 span = glm::max(mx - mn, Vec2(1e-6f));
    const Vec3 ax = axisVector(axis);
    // Both ends use the same triangles; the outward vector, flipped with side, makes each cap face
    // away from the body.
    for (int side = -1; side <= 1; side += 2) {
        const Vec3 outward = ax * float(side);
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            const Vec2 a = outline[tris[t]], b = outline[tris[t + 1]], c = outline[tris[t + 2]];
            emit(across(axis, a, h * float(side)), across(axis, b, h * float(side)), across(axis, c, h * float(side)),
                 (a - mn) / span, (b - mn) / span, (c - mn) / span, color_, &outward);
        }
    }
}

void MeshBuilder::lathe(std::span<const Vec2> profile, int segments, Axis axis) {
    if (profile.size() < 2 || segments < 3) return;
    const Vec3 ax = axisVector(axis);
    // Two directions across the axis, a quarter turn apart.
    const Vec3 e1 = axis == Axis::X ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    // The cross product keeps e2 perpendicular to both, so at() traces a true circle for each of
    // the three axes.
    const Vec3 e2 = glm::cross(ax, e1);
    auto at = [&](const Vec2& p, float angle) { return (e1 * std::cos(angle) + e2 * std::sin(angle)) * p.x + ax * p.y; };
    const float step = 2 * std::numbers::pi_v<float> / float(segments);
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 p = profile[i], q = profile[i + 1];
        const Vec2 d = q - p;
        const Vec2 out2(d.y, -d.x);  // right of the walk up the outside
        for (int s = 0; s < segments; ++s) {
            // Neighbouring segments compute their common angle by the same expression, so their
            // corners coincide; the last meets the first to within float rounding. The middle
            // angle am gives the direction of the flat facet between them.
            const float a0 = step * float(s), a1 = step * float(s + 1), am = (a0 + a1) * 0.5f;
            const Vec3 radial = e1 * std::cos(am) + e2 * std::sin(am);
            const Vec3 outward = radial * out2.x + ax * out2.y;
            // v is spread by point index, not by distance: on a capped cylinder's four points the
            // wall runs from 1/3 to 2/3.
            const float v0 = float(i) / float(profile.size() - 1), v1 = float(i + 1) / float(profile.size() - 1);
            const float u0 = float(s) / float(segments), u1 = float(s + 1) / float(segments);
            const Vec3 pa = at(p, a0), pb = at(p, a1), qa = at(q, a0), qb = at(q, a1);
            // On the axis pa and pb are the same point, so one triangle replaces a quad that would
            // have an empty half. The next branch does the same where the profile ends on the
            // axis.
            if (p.x <= 0) emit(pa, qa, qb, {u0, v0}, {u0, v1}, {u1, v1}, color_, &outward);
            else if (q.x <= 0) emit(pa, qa, pb, {u0, v0}, {u0, v1}, {u1, v0}, color_, &outward);
            else quadFacing(pa, qa, qb, pb, outward, {u0, v0, u1, v1});
        }
    }
}

void MeshBuilder::cylinder(float radius, float length, int segments, Axis axis, bool caps) {
    const float h = length * 0.5f, r = std::abs(radius);
    if (caps) {
        // Out along the lower cap, up the wall and back in along the upper cap: this order is what
        // makes lathe turn all three outward.
        const Vec2 profile[4] = {{0, -h}, {r, -h}, {r, h}, {0, h}};
        lathe(profile, segments, axis);
    } else {
        // Without the two axis points only the wall is left, open at both ends and facing outward,
        // and v covers 0 to 1 along it.
        const Vec2 profile[2] = {{r, -h}, {r, h}};
        lathe(profile, segments, axis);
    }
}

}  // namespace cc
