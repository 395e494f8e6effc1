#include "content/road/road_piece_builder.h"

#include <cmath>
#include <utility>

namespace cc {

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
