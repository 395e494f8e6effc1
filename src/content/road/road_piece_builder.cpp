#include "content/road/road_piece_builder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace cc {

namespace {

// The props whose walls of windows the atlas paints.
bool hasWindowWalls(PropKind k) { return k == PropKind::TOWER || k == PropKind::SHOP_ROW; }

bool paintsWindows(const LocationRecipe& loc) {
    if (!loc.light.night || loc.palette.litWindowShare <= 0) return false;
    bool walls = hasWindowWalls(loc.villageBuilding);
    for (const PropRule& r : loc.roadside) walls = walls || hasWindowWalls(r.kind);
    return walls;
}

bool seenByViewers(const Vec3 (&c)[3], const Vec3& n) { return kPieceViewers.seeFront(c, n); }

// Before the unseen faces go: the parts' first triangles in a layer (the triangles from index
// `first` on, `count` indices) counted again among the faces that stay.
void renumberParts(std::vector<SceneryLayers::Part>& parts, int layer, const Mesh& m, uint32_t first, uint32_t count) {
    std::vector<size_t> keptBefore(count / 3 + 1, 0);
    for (uint32_t t = 0; t < count / 3; ++t) {
        const uint32_t* i = &m.indices[first + 3 * t];
        const Vec3 c[3] = {m.positions[i[0]], m.positions[i[1]], m.positions[i[2]]};
        keptBefore[t + 1] = keptBefore[t] + (seenByViewers(c, m.normals[i[0]]) ? 1 : 0);
    }
    for (SceneryLayers::Part& p : parts) p.firstTriangle[layer] = keptBefore[std::min(p.firstTriangle[layer], keptBefore.size() - 1)];
}

}  // namespace

bool PieceViewers::seeFront(const Vec3 (&c)[3], const Vec3& n) const {
    // The eye sees a flat face's front where it lies on the front's side of the face's plane; that
    // is linear in the eye's place, so the corners of the range decide. The eye is behind some
    // part of the face (up to its far end) and at most `reach` short of its near end.
    const float zNear = std::min({c[0].z, c[1].z, c[2].z}), zFar = std::max({c[0].z, c[1].z, c[2].z});
    for (float x : {xMin, xMax})
        for (float y : {yMin, yMax})
            for (float z : {zNear - reach, zFar})
                if (glm::dot(n, Vec3(x, y, z) - c[0]) > 0) return true;
    return false;
}

const WindowAtlas* windowAtlasOf(const LocationRecipe& loc) {
    if (!paintsWindows(loc)) return nullptr;
    static std::mutex lock;
    static std::map<std::string, std::unique_ptr<WindowAtlas>> made;
    std::lock_guard<std::mutex> hold(lock);
    std::unique_ptr<WindowAtlas>& atlas = made[loc.name];
    if (!atlas) atlas = std::make_unique<WindowAtlas>(loc.palette, loc.light, uint32_t(loc.level) * 977u + 5u);
    return atlas.get();
}

RoadPiece buildRoadPiece(const LocationRecipe& loc, const PieceRecipe& piece, const std::string& meshName,
                         std::vector<SceneryLayers::Part>* parts) {
    SceneryLayers L;
    L.parts = parts;
    // Shadows fall away from the sun; the road pieces never turn, so they can be painted in.
    const Vec3 sun = loc.light.sunDirection;
    const Vec2 flat(sun.x, sun.z);
    const float len = glm::length(flat);
    L.shadowDir = len > 1e-3f ? flat / len : Vec2(0, 1);
    L.shadowLength = loc.road.shadowLength;
    L.wetGround = loc.road.wet;
    L.lightsInGround = loc.road.lampLightInGround;
    if (const WindowAtlas* atlas = windowAtlasOf(loc)) L.useWindowAtlas(*atlas);
    const PiecePlan plan = planLandmark(loc, piece);
    // What stands on the ground goes first: drawn before the ground it hides, it spares the
    // rasteriser the ground's pixels behind it.
    buildLandmark(L, loc, piece, plan);
    scatterRoadside(L, loc, piece, plan);
    buildRoadSurface(L, loc, piece, plan);
    std::shared_ptr<Mesh> mesh = L.build(meshName);
    std::shared_ptr<Mesh> detail = L.detail.triangleCount() ? L.detail.build(meshName + "_detail") : nullptr;
    if (parts) {
        for (size_t s = 0; s < mesh->submeshes.size() && s < 4; ++s)
            renumberParts(*parts, int(s), *mesh, mesh->submeshes[s].indexStart, mesh->submeshes[s].indexCount);
        if (detail) renumberParts(*parts, 4, *detail, 0, uint32_t(detail->indices.size()));
    }
    keepTriangles(*mesh, seenByViewers);
    if (detail) keepTriangles(*detail, seenByViewers);
    if (detail && !detail->triangleCount()) detail = nullptr;
    return {std::move(mesh), std::move(detail), std::move(L.mirroredLights)};
}

}  // namespace cc
