#include "content/road/road_piece_builder.h"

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

}  // namespace

const WindowAtlas* windowAtlasOf(const LocationRecipe& loc) {
    if (!paintsWindows(loc)) return nullptr;
    static std::mutex lock;
    static std::map<std::string, std::unique_ptr<WindowAtlas>> made;
    std::lock_guard<std::mutex> hold(lock);
    std::unique_ptr<WindowAtlas>& atlas = made[loc.name];
    if (!atlas) atlas = std::make_unique<WindowAtlas>(loc.palette, loc.light, uint32_t(loc.level) * 977u + 5u);
    return atlas.get();
}

RoadPiece buildRoadPiece(const LocationRecipe& loc, const PieceRecipe& piece, const std::string& meshName) {
    SceneryLayers L;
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
    std::shared_ptr<Mesh> detail = L.detail.triangleCount() ? L.detail.build(meshName + "_detail") : nullptr;
    return {L.build(meshName), std::move(detail), std::move(L.mirroredLights)};
}

}  // namespace cc
