/*
 * Turns a car recipe into measurements and a body mesh. styleSize gives a body style's size in
 * world units and profileOf its side outline in fractions; carGeometry multiplies the two, with
 * the recipe's length and height scales, into heights and z positions. carBodyMesh takes that
 * geometry back but looks the profile up again by style, so both must come from the same recipe or
 * the shell and its fittings no longer meet. Boxes, tubes and extruded outlines collect in one
 * builder per material and are merged last, in a fixed slot order.
 */
#include "content/cars/car_body.h"

#include <array>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/toolkit/mesh_builder.h"

namespace cc {

namespace {

// A side profile in fractions: z from the rear (0) to the front (1), y of the car's height.
struct Profile {
    // Each row keeps deckZ, rearGlassZ, roofRearZ, roofFrontZ, screenZ and hoodZ in rising order,
    // the roadster alone having two of them equal. carBodyMesh joins its outline points in that
    // order, so a row that breaks it folds the shape over itself.
    float clearance, tail, deckZ, deck, rearGlassZ, roofRearZ, roofFrontZ, screenZ, belt, hoodZ, hood, nose;
};

Profile profileOf(BodyStyle s) {
    switch (s) {
        case BodyStyle::MICRO: return {0.12f, 0.52f, 0.02f, 0.56f, 0.03f, 0.07f, 0.62f, 0.76f, 0.55f, 0.94f, 0.50f, 0.42f};
        case BodyStyle::HATCHBACK: return {0.12f, 0.50f, 0.03f, 0.58f, 0.05f, 0.12f, 0.58f, 0.72f, 0.56f, 0.92f, 0.50f, 0.42f};
        case BodyStyle::SEDAN:
        case BodyStyle::POLICE: return {0.12f, 0.50f, 0.06f, 0.56f, 0.22f, 0.33f, 0.62f, 0.75f, 0.56f, 0.94f, 0.50f, 0.42f};
        case BodyStyle::ESTATE: return {0.12f, 0.50f, 0.02f, 0.56f, 0.03f, 0.06f, 0.62f, 0.75f, 0.56f, 0.94f, 0.50f, 0.42f};
        case BodyStyle::COUPE: return {0.11f, 0.50f, 0.05f, 0.56f, 0.20f, 0.38f, 0.60f, 0.74f, 0.58f, 0.94f, 0.48f, 0.40f};
        case BodyStyle::PICKUP: return {0.16f, 0.58f, 0.01f, 0.58f, 0.44f, 0.46f, 0.66f, 0.75f, 0.58f, 0.94f, 0.56f, 0.50f};
        case BodyStyle::SUV: return {0.16f, 0.55f, 0.02f, 0.58f, 0.03f, 0.06f, 0.64f, 0.76f, 0.58f, 0.93f, 0.55f, 0.48f};
        case BodyStyle::VAN: return {0.12f, 0.55f, 0.0f, 0.55f, 0.01f, 0.02f, 0.78f, 0.89f, 0.50f, 0.97f, 0.42f, 0.38f};
        case BodyStyle::MUSCLE: return {0.11f, 0.52f, 0.04f, 0.54f, 0.16f, 0.36f, 0.56f, 0.68f, 0.56f, 0.95f, 0.52f, 0.46f};
        case BodyStyle::ROADSTER: return {0.10f, 0.55f, 0.04f, 0.60f, 0.30f, 0.30f, 0.64f, 0.66f, 0.60f, 0.94f, 0.52f, 0.40f};
        case BodyStyle::SPORTS: return {0.10f, 0.55f, 0.05f, 0.58f, 0.16f, 0.32f, 0.55f, 0.72f, 0.58f, 0.94f, 0.44f, 0.34f};
        case BodyStyle::SUPERCAR: return {0.09f, 0.56f, 0.05f, 0.62f, 0.20f, 0.42f, 0.58f, 0.78f, 0.58f, 0.96f, 0.40f, 0.28f};
    }
    // Reached only by a value outside the cases above. The call ends after one step because
    // HATCHBACK has a case of its own.
    return profileOf(BodyStyle::HATCHBACK);
}

constexpr Color kTrim{1, 1, 1};       // the "_mat" material gives the dark grey
constexpr Color kTrimDark{0.35f, 0.35f, 0.35f};
constexpr Color kTrimBlack{0.12f, 0.12f, 0.12f};

// One builder per material slot; a piece gets its material from the builder it is added to, its
// colour from the call.
struct Builders {
    MeshBuilder paint, trim, glass, chrome;
};

void box(MeshBuilder& m, const Vec3& c, const Vec3& size, const Color& col = Color::white()) { m.setColor(col).box(c, size); }

// A cylinder along z (tail pipes, round lamps).
void tube(MeshBuilder& m, const Vec3& c, float radius, float length, Axis axis, const Color& col = Color::white()) {
    // The cylinder is made round the origin and moved by the builder's transform, which stays set
    // until it is reset. Without the reset the next box in this builder would be shifted too.
    m.setColor(col).setTransform(glm::translate(Mat4(1), c));
    m.cylinder(radius, length, 8, axis);
    m.resetTransform();
}

void addWing(Builders& b, const CarRecipe& r, const CarGeometry& g) {
    const float w = g.halfWidth * 2;
    const float z = -g.backLength + 1.2f;
    const float deckY = profileOf(r.style).deck * g.height;
    switch (r.wing) {
        case WingStyle::NONE: return;
        case WingStyle::LIP: box(b.paint, {0, deckY + 0.2f, z - 0.3f}, {w * 0.86f, 0.35f, 1.2f}); return;
        case WingStyle::WING:
        case WingStyle::TALL: {
            // The lift is measured from the deck to the middle of the blade, so the deck height of
            // the profile carries the whole wing along.
            const float lift = r.wing == WingStyle::TALL ? 2.4f : 1.3f;
            const float span = r.wing == WingStyle::TALL ? w * 0.98f : w * 0.84f;
            box(b.paint, {0, deckY + lift, z}, {span, 0.3f, 2.2f});
            for (float side : {-1.0f, 1.0f}) {
                // Each post is as tall as the lift and centred at half of it, so it runs from the
                // deck to the blade's middle. With a lift of 1.3 and a blade 0.3 thick, the top
                // 0.15 is buried in the blade and leaves no gap.
                box(b.trim, {side * span * 0.3f, deckY + lift * 0.5f, z + 0.2f}, {0.35f, lift, 0.9f}, kTrimBlack);
                if (r.wing == WingStyle::TALL) box(b.paint, {side * span * 0.5f, deckY + lift, z}, {0.25f, 1.1f, 2.6f});
            }
            return;
        }
    }
}

// The extras are independent bits and may be combined. A car without kTwinExhaust still gets one
// tail pipe, off centre.
void addExtras(Builders& b, const CarRecipe& r, const CarGeometry& g, const Profile& p) {
    const float hw = g.halfWidth;
    const float hoodY = p.hood * g.height;
    if (r.extras & kScoop)
        box(b.trim, {0, hoodY + 0.35f, (g.hoodFrontZ + g.windscreenZ) * 0.5f}, {hw * 0.6f, 0.7f, 3.2f}, kTrimBlack);
    // An open car has no roof to carry the rack, so the flag is ignored there; the light bar below
    // does the same.
    if (r.extras & kRoofRack && !g.openTop)
        for (float side : {-1.0f, 1.0f})
            box(b.trim, {side * hw * 0.62f, g.height + 0.3f, (g.roofFrontZ + g.roofRearZ) * 0.5f},
                {0.35f, 0.35f, (g.roofFrontZ - g.roofRearZ) * 0.9f}, kTrimBlack);
    // The bar stands 0.6 ahead of the nose, so the mesh reaches beyond frontLength. Its posts run
    // from 0.15 to 0.95 of the nose height and cross the bar at 0.7.
    if (r.extras & kBullBar) {
        box(b.chrome, {0, g.noseY * 0.7f, g.frontLength + 0.6f}, {hw * 1.5f, 0.35f, 0.35f});
        for (float side : {-1.0f, 1.0f})
            box(b.chrome, {side * hw * 0.5f, g.noseY * 0.55f, g.frontLength + 0.6f}, {0.35f, g.noseY * 0.8f, 0.35f});
    }
    if (r.extras & kTwinExhaust)
        for (float side : {-1.0f, 1.0f})
            tube(b.chrome, {side * hw * 0.35f, g.clearance + 0.4f, -g.backLength - 0.2f}, 0.35f, 1.2f, Axis::Z);
    else
        tube(b.chrome, {hw * 0.55f, g.clearance + 0.35f, -g.backLength - 0.1f}, 0.28f, 0.9f, Axis::Z);
    if (r.extras & kSidePipes)
        for (float side : {-1.0f, 1.0f})
            tube(b.chrome, {side * (hw + 0.15f), g.clearance + 0.45f, -0.5f}, 0.3f, g.length * 0.36f, Axis::Z);
    if (r.extras & kVents)
        for (float side : {-1.0f, 1.0f})
            box(b.trim, {side * (hw + 0.01f), (g.clearance + g.beltY) * 0.55f, g.rearAxleZ + g.wheelRadius * 1.6f},
                {0.1f, (g.beltY - g.clearance) * 0.4f, 2.6f}, kTrimBlack);
    // The police row of the catalogue sets kLightBar as well, but the style test keeps this lamp
    // bar off it.
    if (r.extras & kLightBar && r.style != BodyStyle::POLICE && !g.openTop) {
        box(b.trim, {0, g.height + 0.45f, g.roofFrontZ - 0.6f}, {hw * 1.3f, 0.45f, 0.5f}, kTrimBlack);
        // The lamps are spread in fractions of the bar's width. For a half width of 6.2 the bar is
        // 8.06 wide and the outer lamps end at 4.027, just inside its end at 4.03.
        for (float x : {-0.45f, -0.15f, 0.15f, 0.45f}) box(b.chrome, {x * hw * 1.3f, g.height + 0.6f, g.roofFrontZ - 0.3f}, {0.8f, 0.6f, 0.3f});
    }
}

}  // namespace

StyleSize styleSize(BodyStyle style) {
    switch (style) {
        case BodyStyle::MICRO: return {17.0f, 5.3f, 6.6f, 1.6f};
        case BodyStyle::HATCHBACK: return {19.0f, 5.6f, 6.2f, 1.75f};
        case BodyStyle::SEDAN: return {22.0f, 5.8f, 6.0f, 1.8f};
        case BodyStyle::ESTATE: return {22.5f, 5.8f, 6.4f, 1.8f};
        case BodyStyle::COUPE: return {21.0f, 5.8f, 5.4f, 1.85f};
        case BodyStyle::PICKUP: return {24.0f, 6.2f, 7.4f, 2.15f};
        case BodyStyle::SUV: return {23.0f, 6.2f, 7.8f, 2.15f};
        case BodyStyle::VAN: return {23.0f, 6.2f, 8.8f, 1.9f};
        case BodyStyle::MUSCLE: return {23.0f, 6.0f, 5.6f, 1.95f};
        case BodyStyle::ROADSTER: return {19.5f, 5.6f, 4.9f, 1.8f};
        case BodyStyle::SPORTS: return {21.0f, 6.0f, 5.0f, 1.9f};
        case BodyStyle::SUPERCAR: return {22.0f, 6.3f, 4.5f, 2.0f};
        case BodyStyle::POLICE: return {22.5f, 5.9f, 6.1f, 1.85f};
    }
    return {22, 6, 6, 1.85f};
}

// Only length and height follow the recipe's scales; half width and wheel radius come straight
// from the style.
CarGeometry carGeometry(const CarRecipe& r) {
    const StyleSize s = styleSize(r.style);
    const Profile p = profileOf(r.style);
    CarGeometry g;
    g.length = s.length * r.lengthScale;
    g.halfWidth = s.halfWidth;
    g.height = s.height * r.heightScale;
    g.wheelRadius = s.wheelRadius;
    g.frontLength = g.backLength = g.length * 0.5f;
    // Maps a profile fraction to z with the middle of the car at 0: on a car 22 long, 0.80 gives
    // 6.6 and 0.18 gives -7.04. carBodyMesh repeats this mapping, and the two must stay the same.
    auto zAt = [&](float f) { return (f - 0.5f) * g.length; };
    g.frontAxleZ = zAt(0.80f);
    g.rearAxleZ = zAt(r.style == BodyStyle::SUPERCAR ? 0.19f : 0.18f);
    // These two styles have their wheels nearer the ends, replacing the axles set above.
    if (r.style == BodyStyle::MICRO || r.style == BodyStyle::VAN) {
        g.frontAxleZ = zAt(0.83f);
        g.rearAxleZ = zAt(0.16f);
    }
    g.clearance = p.clearance * g.height;
    g.noseY = p.nose * g.height;
    g.tailY = p.tail * g.height;
    g.beltY = p.belt * g.height;
    // The lamp sits below the top edge by a quarter of the face height, at most 0.7. A nose at
    // 2.52 puts it at 1.89 (a drop of 0.63); one at 3.744 hits the cap and gives 3.044.
    g.headLampY = g.noseY - std::min(0.7f, g.noseY * 0.25f);
    g.tailLampY = g.tailY - std::min(0.8f, g.tailY * 0.25f);
    g.hoodFrontZ = zAt(p.hoodZ);
    g.windscreenZ = zAt(p.screenZ);
    g.roofFrontZ = zAt(p.roofFrontZ);
    g.roofRearZ = zAt(p.roofRearZ);
    g.openTop = r.style == BodyStyle::ROADSTER;
    return g;
}

std::shared_ptr<Mesh> carBodyMesh(const std::string& name, const CarRecipe& r, const CarGeometry& g) {
    const Profile p = profileOf(r.style);
    const float L = g.length, H = g.height, hw = g.halfWidth;
    auto Z = [&](float f) { return (f - 0.5f) * L; };
    Builders b;

    // The lower body: the side profile pulled across the full width.
    const std::vector<Vec2> lower = {
        {Z(0), p.clearance * H}, {Z(1), p.clearance * H},       {Z(1), p.nose * H},
        {Z(p.hoodZ), p.hood * H}, {Z(p.screenZ), p.belt * H},    {Z(p.rearGlassZ), p.belt * H},
        {Z(p.deckZ), p.deck * H}, {Z(0), p.tail * H},
    };
    // Points are (z, y) pairs, running along the underside to the front and back over the top to
    // the tail.
    b.paint.setColor(Color::white()).extrude(lower, hw * 2, Axis::X);

    // The glasshouse, narrower than the body, with a painted roof and pillars.
    if (g.openTop) {
        // The screen leans back a fixed 1.6 units whatever the car's length; the profile's roof
        // points are not used for an open car.
        const float z0 = Z(p.screenZ), z1 = z0 - 1.6f;
        const std::vector<Vec2> screen = {{z0, p.belt * H}, {z0 - 0.4f, p.belt * H}, {z1 - 0.3f, H}, {z1, H}};
        b.glass.extrude(screen, hw * 1.7f, Axis::X);
        // seats and roll hoops in the open cockpit
        for (float side : {-1.0f, 1.0f}) {
            box(b.trim, {side * hw * 0.42f, p.belt * H + 0.4f, Z(p.rearGlassZ) + 1.6f}, {hw * 0.55f, 1.6f, 1.0f}, kTrimBlack);
            // The hoops start at the belt line and rise 2.2, which can pass the car's nominal
            // height: at a height of 4.9 the belt is at 2.94 and the hoop ends at 5.14.
            box(b.chrome, {side * hw * 0.42f, p.belt * H + 1.1f, Z(p.rearGlassZ) + 0.8f}, {0.3f, 2.2f, 0.3f});
        }
        // The lower body is closed at belt height, so the cockpit floor is a dark slab whose top
        // lies 0.05 above the paint. Flush with it, the two faces would flicker.
        box(b.trim, {0, p.belt * H - 0.05f, (Z(p.rearGlassZ) + z0) * 0.5f}, {hw * 1.8f, 0.2f, z0 - Z(p.rearGlassZ)}, kTrimBlack);
    } else {
        const std::vector<Vec2> house = {
            {Z(p.rearGlassZ), p.belt * H}, {Z(p.screenZ), p.belt * H}, {Z(p.roofFrontZ), H * 0.97f}, {Z(p.roofRearZ), H * 0.97f}};
        b.glass.setColor(Color::white()).extrude(house, hw * 1.68f, Axis::X);
        box(b.paint, {0, H - 0.05f, (Z(p.roofFrontZ) + Z(p.roofRearZ)) * 0.5f},
            {hw * 1.62f, 0.22f, Z(p.roofFrontZ) - Z(p.roofRearZ) + 0.2f});
        const float midZ = (Z(p.roofFrontZ) + Z(p.rearGlassZ)) * 0.5f;
        // One box through the whole cabin makes the middle pillar on both sides. It is slightly
        // wider than the glass (1.70 against 1.68 half widths), so only its ends show outside.
        if (r.style != BodyStyle::SUPERCAR && r.style != BodyStyle::SPORTS)
            box(b.paint, {0, (p.belt * H + H) * 0.5f, midZ}, {hw * 1.70f, H - p.belt * H, 0.45f});
    }
    // The bed is not hollow: the dark slab tops the painted deck by 0.05 and stops 0.3 short at
    // either end, leaving a painted rim.
    if (r.style == BodyStyle::PICKUP)  // the open bed behind the cab
        box(b.trim, {0, p.deck * H - 0.45f, (Z(0.02f) + Z(p.rearGlassZ)) * 0.5f},
            {hw * 1.75f, 1.0f, Z(p.rearGlassZ) - Z(0.02f) - 0.6f}, kTrimBlack);

    // Bumpers, grille, sills and mirrors.
    box(b.trim, {0, p.clearance * H + 0.5f, Z(1) + 0.05f}, {hw * 1.96f, 1.0f, 0.7f}, kTrim);
    box(b.trim, {0, p.clearance * H + 0.5f, Z(0) - 0.05f}, {hw * 1.96f, 1.0f, 0.7f}, kTrim);
    box(b.trim, {0, (p.clearance * H + p.nose * H) * 0.5f + 0.3f, Z(1) + 0.02f}, {hw * 0.9f, (p.nose - p.clearance) * H * 0.4f, 0.3f},
        kTrimBlack);
    // The grille reaches 0.2 of the face height above its centre, so an offset of 0.22 lays this
    // strip along its top edge.
    box(b.chrome, {0, (p.clearance * H + p.nose * H) * 0.5f + 0.3f + (p.nose - p.clearance) * H * 0.22f, Z(1) + 0.04f},
        {hw * 0.95f, 0.15f, 0.3f});
    for (float side : {-1.0f, 1.0f}) {
        box(b.trim, {side * (hw - 0.05f), p.clearance * H + 0.2f, 0}, {0.3f, 0.5f, L * 0.55f}, kTrimDark);
        // The inner face of the mirror touches the body side and the outer one is 0.7 further out,
        // so the mesh is wider than twice halfWidth.
        box(b.paint, {side * (hw + 0.35f), p.belt * H + 0.3f, Z(p.screenZ) - 0.8f}, {0.7f, 0.5f, 0.9f});
        // a dark lip over each wheel
        for (float z : {g.frontAxleZ, g.rearAxleZ})
            box(b.trim, {side * (hw + 0.02f), g.wheelRadius * 2 + 0.15f, z}, {0.12f, 0.3f, g.wheelRadius * 2.4f}, kTrimBlack);
    }
    // Both add to the same four builders, so they have to run before the builders are built and
    // merged.
    addWing(b, r, g);
    addExtras(b, r, g, p);

    // The merge order is the material slot order: paint, trim, glass, chrome. Each slot gets
    // geometry on every car, as bumpers, glass and the grille strip don't depend on the extras, so
    // the slot numbers don't shift.
    MeshBuilder all;
    all.merge(*b.paint.build("paint"));
    all.beginSubmesh();
    all.merge(*b.trim.build("trim"));
    all.beginSubmesh();
    all.merge(*b.glass.build("glass"));
    all.beginSubmesh();
    all.merge(*b.chrome.build("chrome"));
    return all.build(name);
}

}  // namespace cc
