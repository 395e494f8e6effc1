#pragma once
// Builds the mesh of one road piece of a location: the carriageway and its edges in the location's
// road look, the piece's landmark, and the roadside props scattered by the location's rules, all in
// one mesh with up to four material slots (see SceneryLayers).

#include <cstdint>
#include <memory>
#include <vector>

#include "content/locations/location_recipe.h"
#include "content/toolkit/props/scenery_layers.h"
#include "content/toolkit/props/window_atlas.h"

namespace cc {

// A stretch beside the road that the scatter leaves empty (the landmark stands there).
struct ClearZone {
    float xMin, xMax;  // absolute distance from the centre line
    float z0, z1;      // local z along the piece
    int side;          // -1 left, +1 right, 0 both
};

// What a landmark changes about the plain piece before anything is built.
struct PiecePlan {
    bool sideRoad = false;           // a road crosses at mid-piece: broken centre line, no rails there
    float crossZ0 = 0, crossZ1 = 0;  // z range of the side road
    bool water = false;              // the ground gives way to water between waterZ0 and waterZ1
    float waterZ0 = 0, waterZ1 = 0;
    std::vector<ClearZone> clear;
};

// Where a road piece is ever seen from, in its own coordinates: the race camera (on the centre
// line, 31 up, shaken by under a unit, pitched 25 to 29 degrees down; the bot's soak race sets it
// 38 up) and the location card's picture (9 right, 15 up) all look along +z at what lies ahead of
// them, no further than the far clip; nothing level with them or behind them is in view. A face
// turned away from every such eye is never drawn (the race culls back faces), so the pieces leave
// it out.
struct PieceViewers {
    float xMin = -10, xMax = 10;  // the eye's place across the road
    float yMin = 14, yMax = 40;   // its height
    float reach = 1500;           // how far ahead of the eye a face can still be seen
    // Whether some eye in the range sees the front of a triangle with this normal.
    bool seeFront(const Vec3 (&corners)[3], const Vec3& normal) const;
};
inline constexpr PieceViewers kPieceViewers{};

// A built piece: its mesh (four material slots in the order of SceneryLayers), the mesh of its
// small props (drawn with the solid material, only near the camera; null when it has none) and,
// on a wet road, the lights its asphalt mirrors.
struct RoadPiece {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Mesh> detail;
    std::vector<SceneryLayers::MirroredLight> mirroredLights;
};
// With `parts`, what each stretch of the layers was built for (see SceneryLayers::Part).
RoadPiece buildRoadPiece(const LocationRecipe& loc, const PieceRecipe& piece, const std::string& meshName,
                         std::vector<SceneryLayers::Part>* parts = nullptr);

// The location's painted windows, made once per process (any thread): the texture its pieces'
// glow layer samples. Only at night, where towers or shop rows light their windows (under
// daylight a baked wall would be brighter than a texture holds); null elsewhere, where windows
// are panels of their own and the glow layer samples nothing.
const WindowAtlas* windowAtlasOf(const LocationRecipe& loc);

// Parts of the piece, one file each.
PiecePlan planLandmark(const LocationRecipe& loc, const PieceRecipe& piece);
void buildRoadSurface(SceneryLayers& L, const LocationRecipe& loc, const PieceRecipe& piece, const PiecePlan& plan);
void buildLandmark(SceneryLayers& L, const LocationRecipe& loc, const PieceRecipe& piece, const PiecePlan& plan);
void scatterRoadside(SceneryLayers& L, const LocationRecipe& loc, const PieceRecipe& piece, const PiecePlan& plan);

// The carriageway: the edge is this far from the centre line; the asphalt runs to kAsphaltHalf.
inline constexpr float kRoadEdge = 50;
inline constexpr float kAsphaltHalf = 44;

}  // namespace cc
