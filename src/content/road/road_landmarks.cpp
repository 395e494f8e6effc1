// The landmarks a road piece can carry: a junction, a bridge over water, an overpass, a gas
// station, a village and a city plaza. Each says first what it changes about the plain piece
// (planLandmark), then builds itself (buildLandmark) in the location's palette.

#include <cmath>

#include "content/road/road_piece_builder.h"
#include "content/toolkit/props/props.h"

namespace cc {

namespace {

using props::Site;
using scenery::groundQuad;
using scenery::hashRange;

constexpr float kWaterY = -14;

// The same location level and variant give the same seed, so a piece rebuilt later comes out
// alike; level 2, variant 1 gives 1226 + 97 + 11 = 1334.
uint32_t seedOf(const LocationRecipe& loc, const PieceRecipe& p) { return uint32_t(int(loc.level) * 613 + p.variant * 97 + 11); }

// side is -1 or 1 and points away from the road, so subtracting it reaches inwards over the lanes.
void signalHead(SceneryLayers& L, const PropPalette& p, float x, float z, float side) {
    // a mast at the kerb with an arm over the outer lanes and a three-lamp head facing the traffic
    L.solid.setColor(p.post).box({x, 9, z}, {1.0f, 18, 1.0f});
    // The layer keeps its last colour, so the arm is painted like the mast. It is centred 9
    // inwards and 18 long: from a mast at 56 it ends at 38, with the head at 40.
    L.solid.box({x - side * 9, 17.5f, z}, {18, 0.7f, 0.7f});
    const Vec3 head(x - side * 16, 14.5f, z);
    L.solid.setColor({0.12f, 0.12f, 0.12f}).box(head, {2.4f, 6.5f, 1.6f});
    const Color lamps[3] = {{0.25f, 0.05f, 0.04f}, {0.3f, 0.22f, 0.03f}, {0.1f, 1.0f, 0.35f}};
    for (int i = 0; i < 3; ++i) {
        const Vec3 c = head + Vec3(0, 2 - 2.0f * float(i), -0.85f);
        // The green lamp goes to the unlit glow layer and shines at night too; red and amber stay
        // dim in the lit layer, so the signal reads as green.
        if (i == 2) L.glow.setColor(lamps[i]).box(c, {1.4f, 1.4f, 0.1f});
        else L.solid.setColor(lamps[i]).box(c, {1.4f, 1.4f, 0.1f});
    }
}

// The masts stand 14 before the crossing and the lamps 10 beyond it, both within the 16 that
// planLandmark clears on each side.
void junction(SceneryLayers& L, const LocationRecipe& loc, const PiecePlan& plan) {
    for (float side : {-1.0f, 1.0f}) {
        signalHead(L, loc.palette, side * 56, plan.crossZ0 - 14, side);
        props::lamp(L, loc.palette, {side * 58, plan.crossZ1 + 10, side, 1, 5});
    }
}

void bridge(SceneryLayers& L, const LocationRecipe& loc, const PiecePlan& plan) {
    const float z0 = plan.waterZ0, z1 = plan.waterZ1, mid = (z0 + z1) * 0.5f, span = z1 - z0;
    const Color concrete = props::shade(loc.road.shoulder, 1.1f);
    groundQuad(L.solid, 0, mid, 1800, span + 4, kWaterY, loc.road.water);
    // the banks slope down to the water
    for (float side : {-1.0f, 1.0f})
        for (float zEdge : {z0, z1}) {
            // Each bank's foot lies 12 units in over the water, towards positive z from the near
            // edge and negative z from the far one. zEdge is an unchanged copy of z0 or z1, so the
            // exact comparison holds.
            const float dz = zEdge == z0 ? 12.0f : -12.0f;
            const float x0 = side * kRoadEdge, x1 = side * 900;
            L.solid.setColor(props::shade(loc.road.ground, 0.8f));
            const Vec3 a(x0, 0, zEdge), b(x1, 0, zEdge), c(x1, kWaterY, zEdge + dz), d(x0, kWaterY, zEdge + dz);
            // The panel takes the bank's middle and half of each side, worked out from its four
            // corners.
            scenery::panel(L.solid, (a + b + c + d) * 0.25f, (b - a) * 0.5f, (a - d) * 0.5f, {0, 1, dz}, L.solid.color());
        }
    // the deck under the asphalt, its edges, railings and piers
    L.solid.setColor(concrete).box({0, -1.6f, mid}, {100, 3, span + 8});
    for (float side : {-1.0f, 1.0f}) {
        L.solid.setColor(concrete).box({side * 52, -1.5f, mid}, {4, 3, span + 8});
        L.solid.setColor(loc.palette.post).box({side * 52.5f, 3.2f, mid}, {0.6f, 0.6f, span + 8});
        for (float z = z0 - 3; z <= z1 + 3; z += 6) L.solid.box({side * 52.5f, 1.6f, z}, {0.4f, 3.2f, 0.4f});
    }
    L.solid.setColor(concrete);
    // A third of the span apart, stopping 5 short of the far bank: water from 30 to 170 puts piers
    // at 76.2 and 122.4, and 168.6 is past the limit. Each runs from 1.5 below the water to 2.5
    // below the road, its top sunk into the deck.
    for (float z = z0 + span * 0.33f; z < z1 - 5; z += span * 0.33f) L.solid.box({0, kWaterY * 0.5f - 2, z}, {70, -kWaterY - 1, 5});
    if (loc.palette.lampsLit || loc.road.wet)
        for (float side : {-1.0f, 1.0f}) props::lamp(L, loc.palette, {side * 53, mid, side, 1, 9});
}

void overpass(SceneryLayers& L, const LocationRecipe& loc) {
    const float z = loc.pieceLength * 0.5f;
    const Color concrete = props::shade(loc.road.shoulder, 1.15f);
    L.solid.setColor(concrete).box({0, 55, z}, {900, 5, 18});
    L.solid.setColor(props::shade(concrete, 0.8f)).box({0, 59, z - 8.5f}, {900, 3, 1});
    L.solid.box({0, 59, z + 8.5f}, {900, 3, 1});
    // The piers are 53 high and the deck's underside is at 52.5, so they end inside it without a
    // gap. The outer pair at 170 is within the 190 that planLandmark clears.
    for (float x : {-62.0f, 62.0f, -170.0f, 170.0f}) L.solid.setColor(concrete).box({x, 26.5f, z}, {6, 53, 10});
    // a sign gantry hung from the deck
    L.solid.setColor({0.1f, 0.35f, 0.2f}).box({-24, 47, z - 9.5f}, {30, 8, 0.6f});
    // The white strip's face stands slightly in front of the sign's; level with it, the two would
    // flicker.
    L.solid.setColor({0.95f, 0.95f, 0.95f}).box({-24, 47, z - 9.9f}, {24, 1.2f, 0.1f});
}

void gasStation(SceneryLayers& L, const LocationRecipe& loc, uint32_t seed) {
    const PropPalette& p = loc.palette;
    const float x0 = 58, zc = loc.pieceLength * 0.5f;
    // The forecourt spans x 58 to 138, inside the 150 kept clear, and lies 0.04 up so that it does
    // not fight with the ground.
    groundQuad(L.solid, x0 + 40, zc, 80, 130, 0.04f, props::shade(loc.road.shoulder, 1.15f));
    // canopy on four columns, the pumps under it
    const Color roof = props::pick(p.roofs, seed);
    L.solid.setColor({0.9f, 0.9f, 0.88f});
    for (float dx : {-14.0f, 14.0f})
        for (float dz : {-22.0f, 22.0f}) L.solid.box({x0 + 30 + dx, 8, zc + dz}, {1.4f, 16, 1.4f});
    L.solid.setColor(roof).box({x0 + 30, 17, zc}, {40, 2.4f, 60});
    // One reference serves both the canopy's edge and the price sign, so the two glow together
    // where the lamps are lit.
    MeshBuilder& band = p.lampsLit ? L.glow : L.solid;
    band.setColor({0.95f, 0.95f, 0.95f}).box({x0 + 30, 17, zc - 30.1f}, {40, 1.2f, 0.2f});
    for (float dz : {-12.0f, 12.0f}) {
        L.solid.setColor({0.7f, 0.7f, 0.72f}).box({x0 + 30, 0.5f, zc + dz}, {4, 1, 10});
        for (float dx : {-1.0f, 1.0f}) L.solid.setColor(roof).box({x0 + 30 + dx, 3, zc + dz}, {1.5f, 5, 2.5f});
    }
    if (p.lampsLit) scenery::lightPool(L.light, x0 + 30, zc, 36, 0.12f, p.lampPool);
    // the kiosk with its shop window
    props::Site kiosk{x0 + 64, zc + 10, 1, 0.8f, seed + 3};
    L.solid.setColor(props::pick(p.walls, seed)).box({kiosk.x, 6, kiosk.z}, {20, 12, 28});
    L.solid.setColor(roof).box({kiosk.x, 12.5f, kiosk.z}, {22, 1.2f, 30});
    MeshBuilder& shopWindow = p.litWindowShare > 0 ? L.glow : L.solid;
    // The window sits 0.1 in front of the kiosk's wall at x 112 and faces the road. It moves to
    // the glow layer by the share of lit windows, not by the lamps as the band does.
    scenery::panel(shopWindow, {kiosk.x - 10.1f, 5, kiosk.z}, {0, 0, 9}, {0, 3, 0}, {-1, 0, 0},
                   p.litWindowShare > 0 ? p.windowLit : p.windowDark);
    // the price sign on its mast by the road
    L.solid.setColor(p.post).box({x0 + 4, 14, zc - 55}, {1.5f, 28, 1.5f});
    L.solid.setColor(roof).box({x0 + 4, 30, zc - 55}, {10, 9, 1.2f});
    band.setColor({1, 0.85f, 0.2f}).box({x0 + 4, 31, zc - 55.7f}, {7, 1.4f, 0.1f});
    band.box({x0 + 4, 28, zc - 55.7f}, {7, 1.4f, 0.1f});
    scenery::dropShadow(L, x0 + 30, zc, 20, 17);
}

void village(SceneryLayers& L, const LocationRecipe& loc, uint32_t seed) {
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 4; ++i) {
            // Offsets 0 to 3 and 10 to 13 give the two sides different setbacks, while 20 to 23
            // are shared, so buildings facing each other have the same scale. The last seeds
            // differ for all eight: 0, 13, 26, 39 on the left and 7, 20, 33, 46 on the right.
            const Site s{side * hashRange(seed, uint32_t(i) + (side > 0 ? 10 : 0), 78, 96), 25 + 50.0f * float(i), side,
                         hashRange(seed, 20 + uint32_t(i), 0.85f, 1.1f), seed + uint32_t(i) * 13 + (side > 0 ? 7 : 0)};
            switch (loc.villageBuilding) {
                case PropKind::CHALET: props::chalet(L, loc.palette, s); break;
                // Even places get a house and odd ones a barn, two of each per side.
                case PropKind::FARM_BARN: (i % 2 ? props::barn : props::house)(L, loc.palette, s); break;
                case PropKind::SHOP_ROW: props::shopRow(L, loc.palette, s); break;
                default: props::house(L, loc.palette, s); break;
            }
        }
    // The lamps stand at 100, midway between the buildings at 75 and 125; these places are fixed
    // and do not follow the piece length.
    for (float side : {-1.0f, 1.0f}) props::lamp(L, loc.palette, {side * 57, 100, side, 1, seed});
}

void plaza(SceneryLayers& L, const LocationRecipe& loc, uint32_t seed) {
    const PropPalette& p = loc.palette;
    const float zc = loc.pieceLength * 0.5f;
    groundQuad(L.solid, -120, zc, 90, 120, 0.95f, props::shade(loc.road.shoulder, 1.35f));
    // The joints lie 0.02 above the paving at 0.95 so that they stay visible on it.
    for (float x = -160; x <= -80; x += 10) groundQuad(L.solid, x, zc, 0.5f, 118, 0.97f, props::shade(loc.road.shoulder, 1.1f));
    // the fountain
    const Vec2 basin[4] = {{0, 0}, {12, 0}, {12, 2.5f}, {0, 2.5f}};
    // The profile starts and ends on the axis, so it turns into a closed drum. Its foot at 0.9 is
    // just below the paving, and its top at 3.4 just below the water disc.
    L.solid.setColor({0.75f, 0.74f, 0.7f}).setTransform(glm::translate(Mat4(1), Vec3(-120, 0.9f, zc))).lathe(basin, 12, Axis::Y);
    // The shapes that follow are given in piece coordinates; with the transform left on, they
    // would be shifted by the fountain's place.
    L.solid.resetTransform();
    L.solid.box({-120, 5, zc}, {2, 8, 2});
    (p.lampsLit ? L.glow : L.solid).setColor({0.35f, 0.6f, 0.85f});
    scenery::groundDisc(p.lampsLit ? L.glow : L.solid, -120, zc, 10.5f, 3.5f, 12, {0.35f, 0.6f, 0.85f});
    for (float dz : {-50.0f, 50.0f})
        for (float x : {-80.0f, -160.0f}) props::lamp(L, p, {x, zc + dz, -1, 0.8f, seed});
    // Adding 40 makes the seeds' offsets 10 and 70; casting a negative float to an unsigned
    // integer would be undefined.
    for (float dz : {-30.0f, 30.0f}) props::roundTree(L, p, {-95, zc + dz, -1, 0.8f, seed + uint32_t(dz + 40)});
}

}  // namespace

// Runs before anything is built, and the same plan then goes to the landmark, the roadside scatter
// and the road surface. A landmark moved or widened in its builder needs its clear range here
// changed too. The range's last number follows the side built on: 0 for both, 1 for the station at
// positive x, -1 for the plaza at negative x.
PiecePlan planLandmark(const LocationRecipe& loc, const PieceRecipe& piece) {
    PiecePlan plan;
    const float len = loc.pieceLength, mid = len * 0.5f;
    switch (piece.kind) {
        case PieceKind::PLAIN: break;
        case PieceKind::JUNCTION:
            plan.sideRoad = true;
            // A piece 200 long has its crossing from 78 to 122 and is cleared from 62 to 138.
            plan.crossZ0 = mid - 22;
            plan.crossZ1 = mid + 22;
            plan.clear.push_back({kRoadEdge, 1000, plan.crossZ0 - 16, plan.crossZ1 + 16, 0});
            break;
        case PieceKind::BRIDGE:
            plan.water = true;
            // The water keeps 30 units of land at each end, so the piece must be longer than 60.
            plan.waterZ0 = 30;
            plan.waterZ1 = len - 30;
            plan.clear.push_back({kRoadEdge, 1000, plan.waterZ0 - 8, plan.waterZ1 + 8, 0});
            break;
        case PieceKind::OVERPASS: plan.clear.push_back({kRoadEdge, 190, mid - 20, mid + 20, 0}); break;
        case PieceKind::GAS_STATION: plan.clear.push_back({kRoadEdge, 150, 20, len - 20, 1}); break;
        case PieceKind::VILLAGE: plan.clear.push_back({kRoadEdge, 125, 0, len, 0}); break;
        case PieceKind::PLAZA: plan.clear.push_back({kRoadEdge, 175, 20, len - 20, -1}); break;
    }
    return plan;
}

// Each landmark opens its named part before adding shapes, so that its triangles are counted under
// that name; a plain piece opens none.
void buildLandmark(SceneryLayers& L, const LocationRecipe& loc, const PieceRecipe& piece, const PiecePlan& plan) {
    const uint32_t seed = seedOf(loc, piece);
    switch (piece.kind) {
        case PieceKind::PLAIN: break;
        case PieceKind::JUNCTION: L.beginPart("junction"); junction(L, loc, plan); break;
        case PieceKind::BRIDGE: L.beginPart("bridge and water"); bridge(L, loc, plan); break;
        case PieceKind::OVERPASS: L.beginPart("overpass"); overpass(L, loc); break;
        case PieceKind::GAS_STATION: L.beginPart("gas station"); gasStation(L, loc, seed); break;
        case PieceKind::VILLAGE: L.beginPart("village"); village(L, loc, seed); break;
        case PieceKind::PLAZA: L.beginPart("plaza"); plaza(L, loc, seed); break;
    }
}

}  // namespace cc
