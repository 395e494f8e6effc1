#pragma once
// The shared roadside props: trees, rocks, buildings, lamps and the rest, each built into a piece's
// scenery layers in the colours of the location's palette. Sizes are world units (a car is about
// 12 wide and 22 long; a lane is 20 wide). A site's `side` is -1 left of the road, +1 right, so a
// prop can turn its face (a shop front, a lamp arm) towards the carriageway.

#include <cstdint>

#include "content/toolkit/props/prop_palette.h"
#include "content/toolkit/props/scenery_layers.h"

namespace cc::props {

struct Site {
    float x = 0, z = 0;
    float side = 1;       // -1 left of the road, +1 right
    float scale = 1;
    uint32_t seed = 0;
};

// Vegetation (vegetation.cpp)
void roundTree(SceneryLayers& L, const PropPalette& p, const Site& s);
void pine(SceneryLayers& L, const PropPalette& p, const Site& s, bool snowLaden);
void cactus(SceneryLayers& L, const PropPalette& p, const Site& s);
void scrub(SceneryLayers& L, const PropPalette& p, const Site& s);
void leafLitter(SceneryLayers& L, const PropPalette& p, const Site& s);
void field(SceneryLayers& L, const PropPalette& p, const Site& s);
void hayBale(SceneryLayers& L, const PropPalette& p, const Site& s);

// Ground forms (terrain_props.cpp)
void rock(SceneryLayers& L, const PropPalette& p, const Site& s);
void mesa(SceneryLayers& L, const PropPalette& p, const Site& s);
void dune(SceneryLayers& L, const PropPalette& p, const Site& s, const Color& sand);

// Buildings (buildings.cpp)
void house(SceneryLayers& L, const PropPalette& p, const Site& s);
void chalet(SceneryLayers& L, const PropPalette& p, const Site& s);
void barn(SceneryLayers& L, const PropPalette& p, const Site& s);
void tower(SceneryLayers& L, const PropPalette& p, const Site& s);
void shopRow(SceneryLayers& L, const PropPalette& p, const Site& s);
// The windows of a wall facing `outward`: a grid over the wall rectangle (centre c, half extents
// along the wall and up), some lit at night, each a panel standing off the wall.
void windows(SceneryLayers& L, const PropPalette& p, const Vec3& c, const Vec3& alongHalf, float halfHeight,
             const Vec3& outward, int columns, int rows, uint32_t seed);

// A flat wall with a grid of windows over part of it. With the location's window atlas the
// windows' part is one quad of painted windows in the glow layer, and the wall round it four
// strips of the solid layer (no pixel drawn twice); without, the wall is one panel and the
// windows panels on it.
struct WindowWall {
    Vec3 centre;             // the wall's middle
    Vec3 along;              // half its width, along the wall (horizontal)
    float halfHeight = 0;
    Vec3 outward;            // the way it faces (a unit axis)
    Vec3 windowsCentre;      // the windows' part, in the same terms
    Vec3 windowsAlong;
    float windowsHalfHeight = 0;
    int columns = 1, rows = 1;
    size_t wallColour = 0;   // index into the palette's walls
    uint32_t seed = 0;
};
void windowWall(SceneryLayers& L, const PropPalette& p, const WindowWall& w);

// Street furniture (street_props.cpp)
void lamp(SceneryLayers& L, const PropPalette& p, const Site& s);
void pole(SceneryLayers& L, const PropPalette& p, const Site& s);
void fence(SceneryLayers& L, const PropPalette& p, float x, float z0, float z1);
void billboard(SceneryLayers& L, const PropPalette& p, const Site& s);
// A glowing sign on a wall facing the road: a backing board and bright letters-like bars.
void neonSign(SceneryLayers& L, const PropPalette& p, const Vec3& c, float side, uint32_t seed);

// Picks one colour of a list by seed (white for an empty list).
const Color& pick(const std::vector<Color>& colors, uint32_t seed);
Color shade(const Color& c, float k);

}  // namespace cc::props
