// Street furniture: lamps with their light, utility poles, fences, billboards and neon signs.

#include <cmath>

#include "content/toolkit/props/props.h"

namespace cc::props {

using scenery::hash01;
using scenery::hashRange;

// The arm reaches from the post against the sign of side: at x 20 with side 1 and scale 1 the head
// hangs at x 13, 20.9 above the ground.
void lamp(SceneryLayers& L, const PropPalette& p, const Site& s) {
    const float h = 22 * s.scale, arm = 7 * s.scale;
    const float headX = s.x - s.side * arm;
    L.solid.setColor(p.post).box({s.x, h * 0.5f, s.z}, {1.0f, h, 1.0f});
    L.solid.box({s.x - s.side * arm * 0.5f, h - 0.6f, s.z}, {arm, 0.6f, 0.6f});
    const Vec3 head(headX, h - 1.1f, s.z);
    // A lit head goes into the glow layer under a cap of the post's colour. The cap's bottom lies
    // 0.6 - 0.25 = 0.35 above the head's centre, just where the head's top ends, so the two boxes
    // meet without overlapping.
    if (p.lampsLit) {
        L.glow.setColor(p.lampHead).box(head, {2.8f, 0.7f, 1.6f});
        L.solid.setColor(p.post).box(head + Vec3(0, 0.6f, 0), {3.0f, 0.5f, 1.8f});
        scenery::lampPool(L, headX, s.z, 19 * s.scale, p.lampPool);
        // a faint halo round the head
        scenery::panel(L.light, head + Vec3(0, 0, -1.2f), {3.5f, 0, 0}, {0, 2.2f, 0}, {0, 0, -1}, shade(p.lampPool, 0.35f));
        // a wet road mirrors the head where the viewer sees it (WetRoadShine), so it moves with the camera
        if (L.wetGround) L.mirroredLights.push_back({head, p.lampHead});
    } else {
        // Unlit, the same box is plain solid geometry, with no pool, halo or mirrored light.
        L.solid.setColor(p.lampHead).box(head, {2.8f, 0.7f, 1.6f});
    }
    scenery::dropShadow(L, s.x, s.z, 0.6f, h);
}

void pole(SceneryLayers& L, const PropPalette& p, const Site& s) {
    const float h = 26 * s.scale;
    L.solid.setColor(p.trunk).box({s.x, h * 0.5f, s.z}, {1.1f, h, 1.1f});
    L.solid.box({s.x, h - 2, s.z}, {9, 0.7f, 0.7f});
    L.solid.setColor({0.85f, 0.85f, 0.8f});
    // The four blocks start at h - 1.7 and the crossarm's top is at h - 1.65, so they sink 0.05
    // into it and no gap shows. Scale changes the pole's height but not these widths.
    for (float dx : {-3.8f, -1.3f, 1.3f, 3.8f}) L.solid.box({s.x + dx, h - 1.2f, s.z}, {0.5f, 1.0f, 0.5f});
    scenery::dropShadow(L, s.x, s.z, 0.6f, h);
}

void fence(SceneryLayers& L, const PropPalette& p, float x, float z0, float z1) {
    L.solid.setColor(p.fence);
    const float mid = (z0 + z1) * 0.5f, len = z1 - z0;
    L.solid.box({x, 2.2f, mid}, {0.4f, 0.5f, len});
    L.solid.box({x, 1.0f, mid}, {0.4f, 0.5f, len});
    // Posts step by 8 from z0, so one stands at z1 when the length is a multiple of 8: from 0 to
    // 20 they stand at 0, 8 and 16.
    for (float z = z0; z <= z1; z += 8) L.solid.box({x, 1.5f, z}, {0.6f, 3.0f, 0.6f});
}

void billboard(SceneryLayers& L, const PropPalette& p, const Site& s) {
    const float h = 16 * s.scale, w = 30 * s.scale, bh = 11 * s.scale;
    L.solid.setColor(p.post);
    for (float dx : {-w * 0.3f, w * 0.3f}) L.solid.box({s.x + dx, h * 0.5f, s.z}, {1.0f, h, 1.0f});
    // The picture's plane is 0.6 in front of the posts' centre. It clears the posts' front at 0.5
    // and the backing's at 0.4, so neither cuts through it.
    const Vec3 board(s.x, h + bh * 0.5f, s.z - 0.6f);
    const Vec3 out(0, 0, -1);
    L.solid.setColor(shade(p.post, 0.8f)).box(board + Vec3(0, 0, 0.5f), {w + 1, bh + 1, 0.6f});
    const Color a = pick(p.walls, s.seed), b = pick(p.roofs, s.seed + 1);
    // With the lamps lit the whole picture moves to the glow layer, its ground dimmed to 0.8.
    MeshBuilder& face = p.lampsLit ? L.glow : L.solid;
    scenery::panel(face, board, {w * 0.5f, 0, 0}, {0, bh * 0.5f, 0}, out, shade(a, p.lampsLit ? 0.8f : 1.0f));
    // Both patches float 0.05 before the ground to avoid depth fighting. They can share that depth
    // because they don't overlap: this one spans -0.42w to 0.02w, the white one 0.07w to 0.43w.
    scenery::panel(face, board + Vec3(-w * 0.2f, 0, -0.05f), {w * 0.22f, 0, 0}, {0, bh * 0.3f, 0}, out, b);
    scenery::panel(face, board + Vec3(w * 0.25f, bh * 0.15f, -0.05f), {w * 0.18f, 0, 0}, {0, bh * 0.08f, 0}, out, {1, 1, 1});
    scenery::dropShadow(L, s.x, s.z, w * 0.5f, h + bh);
}

void neonSign(SceneryLayers& L, const PropPalette& p, const Vec3& c, float side, uint32_t seed) {
    const Vec3 out(-side, 0, 0);
    const float lift = 0.25f;
    const float len = hashRange(seed, 1, 4, 8);
    const Color neon = pick(p.neon, seed);
    scenery::panel(L.solid, c - side * Vec3(lift, 0, 0), {0, 0, len + 0.8f}, {0, 1.8f, 0}, out, {0.06f, 0.06f, 0.08f});
    // glowing strokes, like letters seen from the road
    const int strokes = 2 + int(hash01(seed, 2) * 3);
    for (int i = 0; i < strokes; ++i) {
        // The width 2 * len is cut into equal slots with a stroke centred in each: len 6 and 3
        // strokes give offsets -4, 0 and 4.
        const float zc = c.z - len + (2 * len) * (float(i) + 0.5f) / float(strokes);
        const bool tall = hash01(seed, 3 + uint32_t(i)) < 0.5f;
        scenery::panel(L.glow, {c.x - side * (lift * 2), c.y, zc}, {0, 0, tall ? 0.3f : len / float(strokes) * 0.4f},
                       {0, tall ? 1.3f : 0.3f, 0}, out, neon);
    }
    // Backing, strokes and halo stand at one, two and three lifts from the wall, so they stack in
    // that order towards the viewer.
    scenery::panel(L.light, {c.x - side * (lift * 3), c.y, c.z}, {0, 0, len + 3}, {0, 3.5f, 0}, out, shade(neon, 0.3f));
}

}  // namespace cc::props
