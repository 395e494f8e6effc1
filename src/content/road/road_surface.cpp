// The carriageway of a piece in the location's road look: asphalt and paint, the edge treatment
// (rails, snow banks, sand, kerbs, leaves), the ground on both sides and the surface details that
// tell the locations apart (puddles, heat shimmer, snow crust and tyre tracks).
//
// The asphalt, its markings and tyre tracks, the shoulders and the ground bands are one flat
// mosaic (GroundMosaic): a lane line is a piece of the road surface, not a strip laid over it, so
// the rasteriser fills each of those pixels once. What is not a rectangle (repair patches, sand
// and snow tongues, leaves on the verge) lies on the surface and goes into the mesh before it:
// drawn first, it hides the surface's pixels under it from the depth test instead of shading
// over them.

#include <algorithm>
#include <cmath>

#include "content/road/road_piece_builder.h"
#include "content/toolkit/props/ground_mosaic.h"
#include "content/toolkit/props/props.h"

namespace cc {

namespace {

using scenery::groundPolygon;
using scenery::groundQuad;
using scenery::hash01;
using scenery::hashRange;
using props::shade;

constexpr float kAsphaltY = 0.02f, kPaintY = 0.06f, kDetailY = 0.04f;
// Lamp light painted into the ground lies over the paint and under the baked shadows (0.09).
constexpr float kLightY = 0.075f;
// The lane markings' x ranges (both sides), which repair patches keep clear of.
constexpr float kEdgeLineX = 43.5f, kEdgeLineHalf = 0.4f;
constexpr float kLaneLineX = 20, kLaneLineHalf = 0.45f;
constexpr float kCentreLinesHalf = 1.2f;  // two 0.6 wide lines either side of the centre
constexpr float kGroundNear = 140;  // the near ground band ends here; the far ground runs on
constexpr float kGroundFar = 900;

uint32_t pieceSeed(const LocationRecipe& loc, const PieceRecipe& p) {
    return uint32_t(int(loc.level) * 7919 + int(p.kind) * 131 + p.variant * 17 + 3);
}

// Ground on one side from x0 to x1 (absolute), with the water gap cut out.
void groundBand(GroundMosaic& g, const PiecePlan& plan, float side, float x0, float x1, float len, const Color& c) {
    g.paint(side * x0, side * x1, 0, len, 0, c);
    if (plan.water) g.cut(side * x0, side * x1, plan.waterZ0, plan.waterZ1);
}

void paint(GroundMosaic& g, const LocationRecipe& loc, const PiecePlan& plan, float len) {
    const RoadLook& r = loc.road;
    auto line = [&](float x, float z, float sx, float sz, const Color& c) { g.paintCentred(x, z, sx, sz, kAsphaltY, c); };
    auto skip = [&](float z0, float z1) { return plan.sideRoad && z1 > plan.crossZ0 - 6 && z0 < plan.crossZ1 + 6; };
    for (float x : {-kLaneLineX, kLaneLineX})
        for (float z = 0; z < len; z += 40)
            if (!skip(z + 1, z + 19)) line(x, z + 10, kLaneLineHalf * 2, 18, r.line);
    if (plan.sideRoad) {
        for (float z = 0; z < len; z += 40)
            if (!skip(z + 1, z + 19)) line(0, z + 10, kLaneLineHalf * 2, 18, r.line);
        // zebra crossings either side of the side road
        for (float zc : {plan.crossZ0 - 9, plan.crossZ1 + 9})
            for (float x = -40; x <= 40; x += 8) line(x, zc, 4, 8, r.line);
    } else {
        for (float x : {-0.9f, 0.9f}) line(x, len * 0.5f, 0.6f, len, r.centreLine);
    }
    for (float x : {-kEdgeLineX, kEdgeLineX}) {
        if (!plan.sideRoad) {
            line(x, len * 0.5f, kEdgeLineHalf * 2, len, r.line);
            continue;
        }
        line(x, (plan.crossZ0 - 4) * 0.5f, kEdgeLineHalf * 2, plan.crossZ0 - 4, r.line);
        line(x, (plan.crossZ1 + 4 + len) * 0.5f, kEdgeLineHalf * 2, len - plan.crossZ1 - 4, r.line);
    }
}

// A puddle's colour: the patch it lies in, lit as the flat ground is, with the dim sky it mirrors
// added (painted in, not blended over it: the rasteriser fills its pixels once).
Color withSkyInIt(const Color& patch, const RenderSettings& light) {
    constexpr Color kSky{0.05f, 0.06f, 0.08f};
    const Vec3 lit = scenery::flatGroundLight(light);
    return {patch.r + kSky.r / lit.x, patch.g + kSky.g / lit.y, patch.b + kSky.b / lit.z, patch.a};
}

// A repair patch `halfWidth` either side of x keeps within the lane it lies in, clear of the
// markings (they are part of the surface under it, so a patch over one would hide it).
float clearOfMarkings(float x, float halfWidth) {
    const float side = x < 0 ? -1.0f : 1.0f, ax = std::abs(x);
    const float lo = ax < kLaneLineX ? kCentreLinesHalf : kLaneLineX + kLaneLineHalf;
    const float hi = ax < kLaneLineX ? kLaneLineX - kLaneLineHalf : kEdgeLineX - kEdgeLineHalf;
    const float margin = halfWidth + 0.3f;
    return side * (hi - lo > 2 * margin ? std::clamp(ax, lo + margin, hi - margin) : (lo + hi) * 0.5f);
}

// Patches, puddles, shimmer, snow crust: what the surface itself says about the place.
void surfaceDetails(SceneryLayers& L, GroundMosaic& g, const LocationRecipe& loc, uint32_t seed, float len) {
    const RoadLook& r = loc.road;
    for (int i = 0; i < 4; ++i) {
        const float w = hashRange(seed, 30 + uint32_t(i), 2, 6), d = hashRange(seed, 40 + uint32_t(i), 4, 11);
        const float x = clearOfMarkings(hashRange(seed, 10 + uint32_t(i), -38, 38), w), z = hashRange(seed, 20 + uint32_t(i), 10, len - 10);
        const Vec2 c(x, z);
        const Vec2 pts[5] = {c + Vec2(-w, -d * 0.3f), c + Vec2(-w * 0.4f, d), c + Vec2(w * 0.7f, d * 0.7f), c + Vec2(w, -d * 0.2f),
                             c + Vec2(0, -d)};
        // a puddle shows the sky (the heat's glare is the mirage ahead, HeatHaze)
        g.decal(pts, 5, kDetailY, r.wet ? withSkyInIt(r.asphaltPatch, loc.light) : r.asphaltPatch);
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
            for (float off : {-4.5f, 4.5f}) g.paintCentred(lane + off, len * 0.5f, 2.6f, len, kAsphaltY, shade(r.asphalt, 0.72f));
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
                    {
                        SceneryLayers::SmallProps posts(L);
                        L.solid.setColor(p.post);
                        for (float z = z0 + 2; z < z1; z += 10) L.solid.box({side * 51.9f, 1.4f, z}, {0.5f, 2.8f, 0.5f});
                    }
                    break;
                case EdgeKind::SNOW_BANK: {
                    const std::vector<Vec2> bank = {{-6, 0}, {-2.5f, 3.2f}, {1.5f, 4.0f}, {6, 0}};
                    L.solid.setColor(r.edgeColor);
                    L.solid.setTransform(glm::translate(Mat4(1), Vec3(side * 56, -0.2f, mid))).extrude(bank, run, Axis::Z);
                    L.solid.resetTransform();
                    for (float z = z0 + 20; z < z1; z += 50) {  // snow poles, orange and black
                        SceneryLayers::SmallProps pole(L);
                        L.solid.setColor({0.95f, 0.45f, 0.08f}).box({side * 53, 5, z}, {0.5f, 4, 0.5f});
                        L.solid.setColor({0.08f, 0.08f, 0.08f}).box({side * 53, 8, z}, {0.5f, 2, 0.5f});
                    }
                    break;
                }
                case EdgeKind::SAND_DRIFT:
                    for (float z = z0 + 10; z < z1; z += 50) {  // low white posts with red reflectors
                        {
                            SceneryLayers::SmallProps post(L);
                            L.solid.setColor({0.92f, 0.92f, 0.88f}).box({side * 53, 1.8f, z}, {0.6f, 3.6f, 0.6f});
                        }
                        L.glow.setColor({0.9f, 0.12f, 0.08f}).box({side * 53, 3.1f, z - 0.35f}, {0.5f, 0.6f, 0.1f});
                    }
                    break;
                case EdgeKind::KERB:
                    L.solid.setColor(r.edgeColor).box({side * 64.5f, 0.45f, mid}, {1.0f, 0.9f, run});
                    groundQuad(L.solid, side * 71, mid, 12, run, 0.9f, shade(r.shoulder, 1.25f));
                    break;
                case EdgeKind::LEAF_VERGE:
                    L.solid.setColor(r.edgeColor).box({side * 55, 1.6f, mid}, {0.5f, 0.5f, run});
                    {
                        SceneryLayers::SmallProps postsAndLeaves(L);
                        L.solid.setColor(p.post);
                        for (float z = z0 + 3; z < z1; z += 12) L.solid.box({side * 55, 1.0f, z}, {0.7f, 2.0f, 0.7f});
                        for (float z = z0 + 8; z < z1; z += 22)
                            props::leafLitter(L, p, {side * hashRange(seed, uint32_t(z), 51, 54), z, side, 0.8f, seed + uint32_t(z)});
                    }
                    break;
            }
        }
}

}  // namespace

void buildRoadSurface(SceneryLayers& L, const LocationRecipe& loc, const PieceRecipe& piece, const PiecePlan& plan) {
    const float len = loc.pieceLength;
    const RoadLook& r = loc.road;
    const uint32_t seed = pieceSeed(loc, piece);
    GroundMosaic g;
    const float parking = r.edge == EdgeKind::KERB ? 64 : kRoadEdge;
    const float nearFrom = r.edge == EdgeKind::KERB ? 77 : parking;
    for (float side : {-1.0f, 1.0f}) {
        groundBand(g, plan, side, nearFrom, kGroundNear, len, r.ground);
        groundBand(g, plan, side, kGroundNear, kGroundFar, len, r.groundFar);
    }
    g.paint(-kAsphaltHalf, kAsphaltHalf, 0, len, kAsphaltY, r.asphalt);
    for (float side : {-1.0f, 1.0f}) g.paint(side * kAsphaltHalf, side * parking, 0, len, kAsphaltY, r.shoulder);
    if (plan.sideRoad) g.paint(-kGroundFar, kGroundFar, plan.crossZ0, plan.crossZ1, kAsphaltY, r.asphalt);
    paint(g, loc, plan, len);
    // what lies on the surface first, the surface last (see the top of the file)
    L.beginPart("surface details");
    surfaceDetails(L, g, loc, seed, len);
    L.beginPart("road edge");
    edges(L, loc, plan, seed, len);
    // The lamps' light painted in, opaque and unlit, where the mosaic lies under all of it (else
    // blended over it): the ground's light and the lamp's, drawn once.
    const Vec3 lit = scenery::flatGroundLight(loc.light);
    for (const SceneryLayers::GroundLight& pool : L.groundLights) scenery::paintLightPool(g, pool, kLightY, lit);
    L.beginPart("ground mosaic");
    const std::vector<bool> painted = g.build(L.solid, &L.glow);
    for (size_t i = 0; i < L.groundLights.size(); ++i)
        if (!painted[i]) scenery::lightPool(L.light, L.groundLights[i]);
}

}  // namespace cc
