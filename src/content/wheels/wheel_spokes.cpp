// The spoke patterns of the wheel styles, on the +x face of the rim (the builder mirrors them).

#include <algorithm>
#include <cmath>

#include "content/wheels/wheel_parts.h"

namespace cc::wheelparts {

namespace {

constexpr Color kHole{0.04f, 0.04f, 0.045f};
constexpr Color kNut{0.86f, 0.87f, 0.9f};
constexpr float kSpokeThickness = 0.13f;

// One Plane is worked out per wheel and then sampled by radius through xAt, so the spokes of a
// pattern share one slope.
struct Plane {
    float inner, outer;  // x of the spoke at the hub and at the rim: a concave face
};

// Deep-dish spokes stay flat at spokeX. The others lean outward, from 0.05 behind it to 0.07 in
// front, but stop 0.02 short of the lip: with spokeX 0.50 and lipX 0.55 the outer end is 0.53, not
// 0.57.
Plane planeFor(const WheelDesign& d, const Frame& f) {
    if (d.style == WheelStyle::DeepDish) return {f.spokeX, f.spokeX};
    return {f.spokeX - 0.05f, std::min(f.spokeX + 0.07f, f.lipX - 0.02f)};
}

float xAt(const Plane& p, const Frame& f, float radius) {
    // The clamp matters because spokes start inside the hub, where the raw fraction is negative;
    // they keep the inner plane there. The 1e-3 floor prevents a division by zero when hub and
    // spoke end coincide.
    const float t = std::clamp((radius - f.hubRadius) / std::max(f.spokeEnd - f.hubRadius, 1e-3f), 0.0f, 1.0f);
    return p.inner + (p.outer - p.inner) * t;
}

// A spoke from radius r0 at angle a0 to r1 at a1, following the concave face, in `pieces` straight
// pieces (more for curved spokes).
void spoke(MeshBuilder& b, const Frame& f, const Plane& p, float r0, float a0, float r1, float a1, float w0, float w1,
           int pieces = 1, float t = kSpokeThickness, float lift = 0) {
    // Radius, angle and width are all interpolated by the same fraction, and a piece ends at the
    // fraction where the next begins, so the joints meet. A 38 degree twist in two pieces bends at
    // 19 degrees, half way out.
    for (int i = 0; i < pieces; ++i) {
        const float s0 = float(i) / float(pieces), s1 = float(i + 1) / float(pieces);
        const float ra = r0 + (r1 - r0) * s0, rb = r0 + (r1 - r0) * s1;
        const float aa = a0 + (a1 - a0) * s0, ab = a0 + (a1 - a0) * s1;
        bar(b, polar(ra, aa, xAt(p, f, ra) + lift), polar(rb, ab, xAt(p, f, rb) + lift), w0 + (w1 - w0) * s0,
            w0 + (w1 - w0) * s1, t);
    }
}

// A flat ring face at x between two radii (discs and hub caps).
void ring(MeshBuilder& b, float outer, float inner, float x, int segments) {
    // Profile points are (radius, position along the axle), as in the other lathe calls here.
    const Vec2 profile[2] = {{outer, x}, {inner, x}};
    b.lathe(profile, segments, Axis::X);
}

// Turns a drum from the dark interior to frontX and closes it at the axle. It changes the current
// colour, so anything drawn afterwards must set its own.
void hub(MeshBuilder& b, const WheelDesign& d, const Frame& f, float frontX) {
    b.setColor(shade(d.rim, 0.9f));
    const Vec2 body[3] = {{f.hubRadius, f.backX}, {f.hubRadius, frontX}, {0, frontX}};
    b.lathe(body, f.segments, Axis::X);
    b.setColor(d.accent);
    // The cap sits 0.012 ahead of the drum's face, since coplanar faces would flicker. It covers
    // half the hub radius, which leaves room for the nuts centred at 0.74.
    ring(b, f.hubRadius * 0.5f, 0, frontX + 0.012f, f.low ? 8 : 20);
    if (f.low) return;
    b.setColor(kNut);
    for (int i = 0; i < 5; ++i) button(b, f.hubRadius * 0.74f, float(i) * 72.0f + 36, frontX + 0.05f, 0.045f, 0.05f, 6);
}

// A disc face from the lip to the hub with a pressed ring (steelies, discs, holed wheels).
void disc(MeshBuilder& b, const WheelDesign& d, const Frame& f, bool pressed) {
    b.setColor(d.rim);
    const float r = f.rimRadius, x = f.spokeX;
    if (pressed) {
        // The raised band spans 0.64 to 0.8 of the rim radius, 0.07 proud of the disc, and is back
        // to the flat plane by 0.56. The inner edge stops at 0.9 of the hub radius.
        const Vec2 profile[5] = {{f.lipInner, x}, {r * 0.8f, x + 0.07f}, {r * 0.64f, x + 0.07f}, {r * 0.56f, x},
                                 {f.hubRadius * 0.9f, x}};
        b.lathe(profile, f.segments, Axis::X);
    } else {
        ring(b, f.lipInner, f.hubRadius * 0.9f, x, f.segments);
    }
}

// The holes are not cut: dark buttons lie just in front of the disc. The face at x must therefore
// be flat where they are placed.
void holes(MeshBuilder& b, const Frame& f, int n, float at, float radius, float x, float phase = 0) {
    b.setColor(kHole);
    for (int i = 0; i < n; ++i) button(b, at, phase + float(i) * 360.0f / float(n), x + 0.012f, radius, 0.01f, f.low ? 8 : 16);
}

}  // namespace

// Draws the style's pattern, then the common hub. Styles that break out of the switch share the
// hub call at the end; those that return have already drawn their own centre.
void buildSpokes(MeshBuilder& b, const WheelDesign& d, const Frame& f) {
    const Plane p = planeFor(d, f);
    // A count of zero or less is drawn as one spoke, which also keeps the step division valid.
    const int n = std::max(d.spokes, 1);
    const float step = 360.0f / float(n);
    // Spokes start inside the hub, so the drum hides their roots.
    const float r0 = f.hubRadius * 0.85f, r1 = f.spokeEnd;
    const float w = d.spokeWidth;
    // Puts the hub face 0.095 in front of the spokes' inner plane: half the usual thickness plus a
    // 0.03 margin.
    const float frontX = p.inner + kSpokeThickness * 0.5f + 0.03f;
    b.setColor(d.rim);
    switch (d.style) {
        case WheelStyle::Spokes:
        case WheelStyle::DeepDish:
        case WheelStyle::OffRoad:
            for (int i = 0; i < n; ++i) spoke(b, f, p, r0, float(i) * step, r1, float(i) * step, w * 0.75f, w);
            break;
        case WheelStyle::MultiSpoke:
            for (int i = 0; i < n; ++i) spoke(b, f, p, r0, float(i) * step, r1, float(i) * step, w * 0.7f, w);
            break;
        case WheelStyle::SplitSpokes: {
            // Each pair parts by 16% of the step either way: five pairs are 72 degrees apart, so
            // the ends lie 11.52 degrees to each side.
            const float spread = step * 0.16f;
            for (int i = 0; i < n; ++i)
                for (float s : {-1.0f, 1.0f})
                    spoke(b, f, p, r0, float(i) * step, r1, float(i) * step + s * spread, w * 1.3f, w);
            break;
        }
        case WheelStyle::Mesh: {
            // two layers crossing at a lattice, one a hair in front of the other
            const float reach = step * 0.8f;
            // A reach of 0.8 step makes neighbours cross. With eight spokes, the first leans from
            // 0 to 36 degrees and the second's other arm from 45 back to 9.
            for (int i = 0; i < n; ++i) {
                spoke(b, f, p, r0, float(i) * step, r1, float(i) * step + reach, w, w, 3, 0.1f, 0.03f);
                spoke(b, f, p, r0, float(i) * step, r1, float(i) * step - reach, w, w, 3, 0.1f, -0.03f);
            }
            break;
        }
        case WheelStyle::Turbine:
            // A negative twist curls the blades the other way. The width grows from 0.8 to 1.4
            // times spokeWidth, so here the rim end is wider than the table's figure.
            for (int i = 0; i < n; ++i)
                spoke(b, f, p, r0, float(i) * step, r1, float(i) * step + d.twist, w * 0.8f, w * 1.4f, f.low ? 2 : 5, 0.18f);
            break;
        case WheelStyle::Blade:
            // The root is a fixed 0.07 wide, so spokeWidth sets only the rim end.
            for (int i = 0; i < n; ++i)
                spoke(b, f, p, r0, float(i) * step, r1, float(i) * step + d.twist, 0.07f, w, f.low ? 2 : 4);
            break;
        case WheelStyle::Star:
            // The reverse of the blade: the 0.44 root is fixed and spokeWidth sets the point.
            for (int i = 0; i < n; ++i) spoke(b, f, p, r0, float(i) * step, r1, float(i) * step, 0.44f, w, 2);
            break;
        case WheelStyle::YSpoke: {
            const float fork = f.hubRadius + (r1 - f.hubRadius) * 0.5f;
            for (int i = 0; i < n; ++i) {
                const float a = float(i) * step;
                spoke(b, f, p, r0, a, fork, a, w * 1.6f, w * 1.5f);
                // The arms start slightly inside the fork radius, overlapping the stem so that no
                // gap shows at the joint. With five spokes they end 14.4 degrees to either side.
                for (float s : {-1.0f, 1.0f}) spoke(b, f, p, fork * 0.96f, a, r1, a + s * step * 0.2f, w, w);
            }
            break;
        }
        case WheelStyle::Wire: {
            // Race detail caps the laces at 12 and spaces them afresh, so a 24-lace wheel goes
            // from 15 to 30 degree steps and its reach from 37.5 to 75 degrees.
            const int laces = f.low ? std::min(n, 12) : n;
            const float lstep = 360.0f / float(laces), reach = lstep * 2.5f;
            for (int i = 0; i < laces; ++i) {
                spoke(b, f, p, f.hubRadius * 0.9f, float(i) * lstep, r1, float(i) * lstep + reach, w, w, 1, 0.04f, 0.02f);
                spoke(b, f, p, f.hubRadius * 0.9f, float(i) * lstep, r1, float(i) * lstep - reach, w, w, 1, 0.04f, -0.02f);
            }
            // the knock-off spinner with three ears
            b.setColor(d.accent);
            for (int i = 0; i < 3; ++i) {
                const float a = float(i) * 120.0f + 30;
                // The ears run to 1.35 hub radii, so their tips show beyond the hub drawn
                // afterwards.
                bar(b, polar(0, a, frontX + 0.08f), polar(f.hubRadius * 1.35f, a, frontX + 0.08f), 0.2f, 0.1f, 0.08f);
            }
            break;
        }
        case WheelStyle::Steelie:
            disc(b, d, f, true);
            // The holes cover 0.345 to 0.495 of the rim radius, between the dome's edge at 0.33
            // and the pressed band's foot at 0.56. Half a step of phase puts the first of eight at
            // 22.5 degrees.
            holes(b, f, n, f.rimRadius * 0.42f, f.rimRadius * 0.075f, f.spokeX, step * 0.5f);
            // a chrome dome hub cap instead of the plain hub
            b.setColor(d.accent);
            {
                const float r = f.rimRadius, x = f.spokeX;
                const Vec2 dome[4] = {{r * 0.33f, x}, {r * 0.28f, x + 0.1f}, {r * 0.15f, x + 0.15f}, {0, x + 0.16f}};
                b.lathe(dome, f.segments, Axis::X);
            }
            return;
        case WheelStyle::Disc:
            disc(b, d, f, false);
            b.setColor(kHole);
            for (int i = 0; i < n; ++i)
                bar(b, polar(f.rimRadius * 0.52f, float(i) * step, f.spokeX + 0.01f),
                    polar(f.rimRadius * 0.8f, float(i) * step + step * 0.12f, f.spokeX + 0.01f), 0.07f, 0.1f, 0.02f);
            hub(b, d, f, f.spokeX + 0.06f);
            return;
        case WheelStyle::Holes:
            disc(b, d, f, false);
            // These holes reach from 0.38 to 0.78 of the rim radius.
            holes(b, f, n, f.rimRadius * 0.58f, f.rimRadius * 0.2f, f.spokeX);
            hub(b, d, f, f.spokeX + 0.06f);
            return;
    }
    hub(b, d, f, frontX);
}

}  // namespace cc::wheelparts
