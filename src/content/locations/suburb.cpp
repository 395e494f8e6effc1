// SUBURB: a green suburb on a sunny day. Houses behind white fences, round trees, lamp posts and
// guard rails; the second set leads through a junction and a row of houses close to the road.

#include "content/locations/locations.h"

namespace cc {

// The lambda runs once, when the function is first called, and every later call returns the same
// static object. The location list stores this object's address, so the recipe has to stay static
// and must not be rebuilt per call.
CC_LOCATION_RECIPE(suburb) {
    static const LocationRecipe r = [] {
        LocationRecipe l;
        l.level = Level::SUBURB;
        l.name = "suburb";
        // Four lanes 20 units apart, symmetric about the centre line at x = 0.
        l.lanes = {-30, -10, 10, 30};
        using K = PieceKind;
        // With the default piece length of 200, each set of eight pieces is 1600 units long. The
        // first set plays variants 0 to 3 twice, while the second uses 4 to 9 for its plain
        // pieces, so their scatter differs. The mode select picture is drawn from the first three
        // pieces of the first set, so reordering those changes the picture too.
        l.roadSets = {{"yol_plain", 3, {{K::PLAIN, 0}, {K::PLAIN, 1}, {K::PLAIN, 2}, {K::PLAIN, 3}, {K::PLAIN, 0}, {K::PLAIN, 1}, {K::PLAIN, 2}, {K::PLAIN, 3}}},
                      {"yol_junction", 1, {{K::PLAIN, 4}, {K::PLAIN, 5}, {K::JUNCTION, 0}, {K::PLAIN, 6}, {K::PLAIN, 7}, {K::VILLAGE, 0}, {K::PLAIN, 8}, {K::PLAIN, 9}}}};

        l.sky = {0.52f, 0.72f, 0.93f};
        l.light.ambientLight = {0.50f, 0.52f, 0.58f, 1};
        l.light.fogColor = {0.74f, 0.84f, 0.94f, 1};
        l.light.fogStart = 350;
        l.light.fogEnd = 1300;
        // Points from the sun towards the ground; lighting code negates it to get the direction to
        // the sun.
        l.light.sunDirection = {-0.35f, -1.0f, 0.45f};
        l.light.sunColor = {1, 0.95f, 0.85f, 1};
        l.light.sunIntensity = 1.05f;

        l.road.asphalt = {0.24f, 0.25f, 0.27f};
        l.road.asphaltPatch = {0.20f, 0.21f, 0.23f};
        l.road.line = {0.95f, 0.95f, 0.92f};
        l.road.centreLine = {0.96f, 0.78f, 0.18f};
        l.road.shoulder = {0.50f, 0.49f, 0.46f};
        l.road.ground = {0.36f, 0.60f, 0.27f};
        l.road.groundFar = {0.40f, 0.62f, 0.30f};
        l.road.edge = EdgeKind::GUARD_RAIL;
        l.road.edgeColor = {0.78f, 0.80f, 0.82f};
        l.road.shadowLength = 0.45f;

        PropPalette& p = l.palette;
        p.foliage = {{0.20f, 0.48f, 0.20f}, {0.28f, 0.55f, 0.22f}, {0.16f, 0.40f, 0.24f}};
        p.trunk = {0.42f, 0.29f, 0.18f};
        p.rock = {0.55f, 0.55f, 0.53f};
        p.rockDark = {0.42f, 0.42f, 0.42f};
        p.snow = {0.95f, 0.96f, 0.98f};
        p.walls = {{0.93f, 0.88f, 0.78f}, {0.80f, 0.62f, 0.50f}, {0.86f, 0.86f, 0.90f}, {0.70f, 0.78f, 0.66f}};
        p.roofs = {{0.62f, 0.22f, 0.18f}, {0.32f, 0.32f, 0.36f}, {0.50f, 0.30f, 0.20f}};
        p.windowDark = {0.45f, 0.62f, 0.78f};
        p.windowLit = {1, 0.85f, 0.55f};
        p.post = {0.45f, 0.46f, 0.48f};
        p.lampHead = {0.95f, 0.93f, 0.80f};
        p.lampPool = {0.8f, 0.7f, 0.5f};
        p.fence = {0.92f, 0.92f, 0.90f};

        using P = PropKind;
        // The fences at 64 stand between the road and the nearest houses, which start at 92. The
        // second tree and house rules fill the ground behind that row. Rules without scale values
        // keep PropRule's default of 1.
        l.roadside = {{P::LAMP, 56, 56, 100},        {P::FENCE, 64, 64, 0},        {P::HOUSE, 92, 118, 75, 0.9f, 1.1f},
                      {P::ROUND_TREE, 70, 82, 48},   {P::ROUND_TREE, 140, 240, 55, 1, 1.3f}, {P::HOUSE, 160, 260, 110}};
        return l;
    }();
    return r;
}

}  // namespace cc
