// The carriageway of a piece in the location's road look: asphalt and paint, the edge treatment
// (rails, snow banks, sand, kerbs, leaves), the ground on both sides and the surface details that
// tell the locations apart (puddles, heat shimmer, snow crust and tyre tracks).

#include <algorithm>
#include <cmath>

#include "content/road/road_piece_builder.h"
#include "content/toolkit/props/props.h"

namespace cc {

namespace {

using scenery::groundPolygon;
using scenery::groundQuad;
using scenery::hash01;
using scenery::hashRange;
using props::shade;

constexpr float kAsphaltY = 0.02f, kPaintY = 0.06f, kDetailY = 0.04f;
constexpr float kGroundNear = 140;  // the near ground band ends here; the far ground runs on
constexpr float kGroundFar = 900;

uint32_t pieceSeed(const LocationRecipe& loc, const PieceRecipe& p) {
    return uint32_t(int(loc.level) * 7919 + int(p.kind) * 131 + p.variant * 17 + 3);
}

// Ground on one side from x0 to x1 (absolute), skipping the water gap.
void groundBand(SceneryLayers& L, const PiecePlan& plan, float side, float x0, float x1, float len, const Color& c) {
    const float cx = side * (x0 + x1) * 0.5f, w = x1 - x0;
    if (!plan.water) {
        groundQuad(L.solid, cx, len * 0.5f, w, len, 0, c);
        return;
    }
    groundQuad(L.solid, cx, plan.waterZ0 * 0.5f, w, plan.waterZ0, 0, c);
    groundQuad(L.solid, cx, (plan.waterZ1 + len) * 0.5f, w, len - plan.waterZ1, 0, c);
}

void paint(SceneryLayers& L, const LocationRecipe& loc, const PiecePlan& plan, float len) {
    const RoadLook& r = loc.road;
    auto skip = [&](float z0, float z1) { return plan.sideRoad && z1 > plan.crossZ0 - 6 && z0 < plan.crossZ1 + 6; };
    for (float x : {-20.0f, 20.0f})
        for (float z = 0; z < len; z += 40)
            if (!skip(z + 1, z + 19)) groundQuad(L.solid, x, z + 10, 0.9f, 18, kPaintY, r.line);
    if (plan.sideRoad) {
        for (float z = 0; z < len; z += 40)
            if (!skip(z + 1, z + 19)) groundQuad(L.solid, 0, z + 10, 0.9f, 18, kPaintY, r.line);
        // zebra crossings either side of the side road
        for (float zc : {plan.crossZ0 - 9, plan.crossZ1 + 9})
            for (float x = -40; x <= 40; x += 8) groundQuad(L.solid, x, zc, 4, 8, kPaintY, r.line);
    } else {
        for (float x : {-0.9f, 0.9f}) groundQuad(L.solid, x, len * 0.5f, 0.6f, len, kPaintY, r.centreLine);
    }
    for (float x : {-43.5f, 43.5f}) {
        if (!plan.sideRoad) {
            groundQuad(L.solid, x, len * 0.5f, 0.8f, len, kPaintY, r.line);
            continue;
        }
        groundQuad(L.solid, x, (plan.crossZ0 - 4) * 0.5f, 0.8f, plan.crossZ0 - 4, kPaintY, r.line);
        groundQuad(L.solid, x, (plan.crossZ1 + 4 + len) * 0.5f, 0.8f, len - plan.crossZ1 - 4, kPaintY, r.line);
    }
}

// Patches, puddles, shimmer, snow crust: what the surface itself says about the place.
void surfaceDetails(SceneryLayers& L, const LocationRecipe& loc, uint32_t seed, float len) {
    const RoadLook& r = loc.road;
    for (int i = 0; i < 4; ++i) {
        const float x = hashRange(seed, 10 + uint32_t(i), -38, 38), z = hashRange(seed, 20 + uint32_t(i), 10, len - 10);
        const float w = hashRange(seed, 30 + uint32_t(i), 2, 6), d = hashRange(seed, 40 + uint32_t(i), 4, 11);
        const Vec2 c(x, z);
        const Vec2 pts[5] = {c + Vec2(-w, -d * 0.3f), c + Vec2(-w * 0.4f, d), c + Vec2(w * 0.7f, d * 0.7f), c + Vec2(w, -d * 0.2f),
                             c + Vec2(0, -d)};
        groundPolygon(L.solid, pts, 5, kDetailY, r.asphaltPatch);
        // a puddle shows the sky (the heat's glare is the mirage ahead, HeatHaze)
        if (r.wet) groundPolygon(L.light, pts, 5, kDetailY + 0.06f, Color{0.05f, 0.06f, 0.08f});
    }
    if (r.heatHaze) {
        // sand blown over the shoulder and the edge line in tongues
        for (float side : {-1.0f, 1.0f})
            for (int i = 0; i < 5; ++i) {
                const float z = hashRange(seed, 60 + uint32_t(i) + (side > 0 ? 9 : 0), 0, len - 20);
                const float reach = hashRange(seed, 70 + uint32_t(i), 6, 16), long_ = hashRange(seed, 80 + uint32_t(i), 14, 34);
                const Vec2 pts[3] = {{side * kRoadEdge, z}, {side * kRoadEdge, z + long_}, {side * (kRoadEdge - reach), z + long_ * 0.55f}};
                groundPolygon(L.solid, pts, 3, kPaintY + 0.01f, r.edgeColor);
            }
    }
    if (r.snowyEdge) {
        // tyre tracks: the two wheel paths of each lane are bare, the rest dusted
        for (float lane : loc.lanes)
            for (float off : {-4.5f, 4.5f}) groundQuad(L.solid, lane + off, len * 0.5f, 2.6f, len, kDetailY, shade(r.asphalt, 0.72f));
        for (float side : {-1.0f, 1.0f})
            for (int i = 0; i < 6; ++i) {
                const float z = hashRange(seed, 90 + uint32_t(i) + (side > 0 ? 9 : 0), 0, len - 10);
                const float reach = hashRange(seed, 100 + uint32_t(i), 4, 9), long_ = hashRange(seed, 110 + uint32_t(i), 20, 50);
                const Vec2 pts[4] = {{side * kRoadEdge, z}, {side * kRoadEdge, z + long_}, {side * (kRoadEdge - reach), z + long_ * 0.7f},
                                     {side * (kRoadEdge - reach * 0.8f), z + long_ * 0.2f}};
                groundPolygon(L.solid, pts, 4, kPaintY + 0.01f, r.edgeColor);
            }
    }
}

void edges(SceneryLayers& L, const LocationRecipe& loc, const PiecePlan& plan, uint32_t seed, float len) {
    const RoadLook& r = loc.road;
    const PropPalette& p = loc.palette;
    // z runs of the edge, broken where a side road joins
    float runs[2][2] = {{0, len}, {0, 0}};
    int nRuns = 1;
    if (plan.sideRoad) {
        runs[0][1] = plan.crossZ0 - 6;
        runs[1][0] = plan.crossZ1 + 6;
        runs[1][1] = len;
        nRuns = 2;
    }
    for (float side : {-1.0f, 1.0f})
        for (int k = 0; k < nRuns; ++k) {
            const float z0 = runs[k][0], z1 = runs[k][1], mid = (z0 + z1) * 0.5f, run = z1 - z0;
            if (run <= 1) continue;
            switch (r.edge) {
                case EdgeKind::GUARD_RAIL:
                    L.solid.setColor(r.edgeColor).box({side * 51.5f, 2.6f, mid}, {0.5f, 1.4f, run});
                    L.solid.setColor(p.post);
                    for (float z = z0 + 2; z < z1; z += 10) L.solid.box({side * 51.9f, 1.4f, z}, {0.5f, 2.8f, 0.5f});
                    break;
                case EdgeKind::SNOW_BANK: {
                    const std::vector<Vec2> bank = {{-6, 0}, {-2.5f, 3.2f}, {1.5f, 4.0f}, {6, 0}};
                    L.solid.setColor(r.edgeColor);
                    L.solid.setTransform(glm::translate(Mat4(1), Vec3(side * 56, -0.2f, mid))).extrude(bank, run, Axis::Z);
                    L.solid.resetTransform();
                    for (float z = z0 + 20; z < z1; z += 50) {  // snow poles, orange and black
                        L.solid.setColor({0.95f, 0.45f, 0.08f}).box({side * 53, 5, z}, {0.5f, 4, 0.5f});
                        L.solid.setColor({0.08f, 0.08f, 0.08f}).box({side * 53, 8, z}, {0.5f, 2, 0.5f});
                    }
                    break;
                }
                case EdgeKind::SAND_DRIFT:
                    for (float z = z0 + 10; z < z1; z += 50) {  // low white posts with red reflectors
                        L.solid.setColor({0.92f, 0.92f, 0.88f}).box({side * 53, 1.8f, z}, {0.6f, 3.6f, 0.6f});
                        L.glow.setColor({0.9f, 0.12f, 0.08f}).box({side * 53, 3.1f, z - 0.35f}, {0.5f, 0.6f, 0.1f});
                    }
                    break;
                case EdgeKind::KERB:
                    L.solid.setColor(r.edgeColor).box({side * 64.5f, 0.45f, mid}, {1.0f, 0.9f, run});
                    groundQuad(L.solid, side * 71, mid, 12, run, 0.9f, shade(r.shoulder, 1.25f));
                    break;
                case EdgeKind::LEAF_VERGE:
                    L.solid.setColor(r.edgeColor).box({side * 55, 1.6f, mid}, {0.5f, 0.5f, run});
                    L.solid.setColor(p.post);
                    for (float z = z0 + 3; z < z1; z += 12) L.solid.box({side * 55, 1.0f, z}, {0.7f, 2.0f, 0.7f});
                    for (float z = z0 + 8; z < z1; z += 22)
                        props::leafLitter(L, p, {side * hashRange(seed, uint32_t(z), 51, 54), z, side, 0.8f, seed + uint32_t(z)});
                    break;
            }
        }
}

}  // namespace

void buildRoadSurface(SceneryLayers& L, const LocationRecipe& loc, const PieceRecipe& piece, const PiecePlan& plan) {
    const float len = loc.pieceLength;
    const RoadLook& r = loc.road;
    const uint32_t seed = pieceSeed(loc, piece);
    groundQuad(L.solid, 0, len * 0.5f, kAsphaltHalf * 2, len, kAsphaltY, r.asphalt);
    for (float side : {-1.0f, 1.0f}) groundQuad(L.solid, side * 47, len * 0.5f, 6, len, kAsphaltY, r.shoulder);
    if (plan.sideRoad) groundQuad(L.solid, 0, (plan.crossZ0 + plan.crossZ1) * 0.5f, 2 * kGroundFar, plan.crossZ1 - plan.crossZ0, 0.05f, r.asphalt);
    const float parking = r.edge == EdgeKind::KERB ? 64 : kRoadEdge;
    if (parking > kRoadEdge)
        for (float side : {-1.0f, 1.0f}) groundQuad(L.solid, side * (kRoadEdge + parking) * 0.5f, len * 0.5f, parking - kRoadEdge, len, kAsphaltY, r.shoulder);
    const float nearFrom = r.edge == EdgeKind::KERB ? 77 : parking;
    for (float side : {-1.0f, 1.0f}) {
        groundBand(L, plan, side, nearFrom, kGroundNear, len, r.ground);
        groundBand(L, plan, side, kGroundNear, kGroundFar, len, r.groundFar);
    }
    paint(L, loc, plan, len);
    surfaceDetails(L, loc, seed, len);
    edges(L, loc, plan, seed, len);
}

}  // namespace cc
