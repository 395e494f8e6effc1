// AUTUMN: a country road in the late afternoon. Orange, red and yellow trees, fallen leaves piled
// on the verge, stubble and ploughed fields with hay bales, a low golden sun throwing long shadows
// across the road. The second set passes farms, crosses a stream and a junction.

#include "content/locations/locations.h"
#include "modeselect/location_offers.h"

namespace cc {

// The recipe is a function-local static filled by a lambda that runs on the first call only; later
// calls skip it and use the same constant object. The language makes that first run safe when
// several threads arrive together. Values can therefore be changed only inside the lambda, before
// it returns.
CC_LOCATION_RECIPE(autumn) {
    static const LocationRecipe r = [] {
        LocationRecipe l;
        l.level = Level::AUTUMN;
        // Registration of the dictionary puts label_location_ before this name to form a key, and
        // the built-in table already has label_location_autumn, so the two spellings must stay
        // equal.
        l.name = "autumn";
        l.price = LOCATION_AUTUMN_COST;
        l.nameSuffix = "Autumn";
        l.mirroredUnlockKey = "ab57bnbn5511";
        // Four lane positions, 20 units apart and mirrored about x = 0.
        l.lanes = {-30, -10, 10, 30};
        using K = PieceKind;
        // Both sets hold eight pieces. The first runs through plain pieces 0 to 3 twice, the
        // second carries on with 4 to 8, and each other kind counts from 0 on its own.
        l.roadSets = {{"yol_countryside", 3, {{K::PLAIN, 0}, {K::PLAIN, 1}, {K::PLAIN, 2}, {K::PLAIN, 3}, {K::PLAIN, 0}, {K::PLAIN, 1}, {K::PLAIN, 2}, {K::PLAIN, 3}}},
                      {"yol_farm", 1, {{K::PLAIN, 4}, {K::VILLAGE, 0}, {K::PLAIN, 5}, {K::PLAIN, 6}, {K::BRIDGE, 0}, {K::PLAIN, 7}, {K::JUNCTION, 0}, {K::PLAIN, 8}}}};

        l.sky = {0.95f, 0.78f, 0.55f};
        l.light.ambientLight = {0.46f, 0.39f, 0.33f, 1};
        l.light.fogColor = {0.93f, 0.78f, 0.58f, 1};
        // The fog colour stays close to the sky colour, so distant scenery fades into the horizon
        // instead of ending at a visible edge.
        l.light.fogStart = 300;
        l.light.fogEnd = 1250;
        l.light.sunDirection = {0.85f, -0.35f, 0.25f};  // low in the west: shadows fall across the road
        l.light.sunColor = {1, 0.78f, 0.50f, 1};
        l.light.sunIntensity = 1.25f;

        l.road.asphalt = {0.30f, 0.29f, 0.28f};
        l.road.asphaltPatch = {0.26f, 0.25f, 0.24f};
        l.road.line = {0.95f, 0.93f, 0.88f};
        l.road.centreLine = {0.95f, 0.75f, 0.18f};
        l.road.shoulder = {0.55f, 0.48f, 0.38f};
        l.road.ground = {0.60f, 0.54f, 0.24f};
        l.road.groundFar = {0.70f, 0.58f, 0.28f};
        l.road.edge = EdgeKind::LEAF_VERGE;
        l.road.edgeColor = {0.45f, 0.32f, 0.20f};
        l.road.water = {0.20f, 0.30f, 0.32f};
        // Set by hand: nothing in this recipe derives it from the sun direction, so moving the sun
        // calls for a look at this value too.
        l.road.shadowLength = 1.8f;

        // A reference, so the assignments below land in the recipe itself; a copy would lose them.
        PropPalette& p = l.palette;
        p.foliage = {{0.92f, 0.46f, 0.10f}, {0.80f, 0.20f, 0.10f}, {0.95f, 0.75f, 0.15f}, {0.72f, 0.36f, 0.08f}};
        p.trunk = {0.35f, 0.24f, 0.16f};
        p.rock = {0.55f, 0.52f, 0.48f};
        p.rockDark = {0.42f, 0.40f, 0.37f};
        p.snow = {0.95f, 0.95f, 0.95f};
        p.walls = {{0.88f, 0.82f, 0.70f}, {0.70f, 0.20f, 0.15f}, {0.82f, 0.74f, 0.60f}};
        p.roofs = {{0.35f, 0.20f, 0.15f}, {0.50f, 0.50f, 0.50f}, {0.45f, 0.28f, 0.18f}};
        p.windowDark = {0.30f, 0.38f, 0.45f};
        p.windowLit = {1, 0.85f, 0.55f};
        p.post = {0.40f, 0.30f, 0.22f};
        p.lampHead = {0.95f, 0.93f, 0.80f};
        p.lampPool = {0.8f, 0.7f, 0.5f};
        p.fence = {0.50f, 0.36f, 0.24f};
        p.fields = {{0.78f, 0.62f, 0.30f}, {0.55f, 0.38f, 0.22f}, {0.85f, 0.72f, 0.35f}};
        p.leaves = {{0.95f, 0.50f, 0.10f}, {0.85f, 0.25f, 0.10f}, {0.98f, 0.78f, 0.20f}, {0.60f, 0.35f, 0.12f}};

        using P = PropKind;
        l.roadside = {{P::ROUND_TREE, 62, 80, 30, 0.9f, 1.2f}, {P::LEAF_LITTER, 58, 72, 16},
                      {P::FIELD, 120, 175, 95, 1, 1.3f},       {P::FIELD, 210, 330, 100, 1.2f, 1.6f},
                      {P::HAY_BALE, 100, 200, 40},             {P::ROUND_TREE, 200, 380, 70, 1.1f, 1.5f}};
        l.villageBuilding = PropKind::FARM_BARN;
        return l;
    }();
    return r;
}

}  // namespace cc
