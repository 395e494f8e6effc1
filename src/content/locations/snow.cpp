// SNOW: a ploughed road through a snowbound pine forest under a cold grey-blue sky. Snow banks and
// snow poles along the edges, snow on the shoulders and between the wheel tracks, snow-laden pines,
// falling snow. The second set passes chalet villages and crosses a frozen river.

#include "content/locations/locations.h"
#include "modeselect/location_offers.h"

namespace cc {

CC_LOCATION_RECIPE(snow) {
    static const LocationRecipe r = [] {
        LocationRecipe l;
        l.level = Level::SNOW;
        l.name = "snow";
        l.price = LOCATION_3_COST;
        l.incomeFactor = 1.1f;
        l.lanes = {-30, -10, 10, 30};
        using K = PieceKind;
        l.roadSets = {{"yol_forest", 3, {{K::PLAIN, 0}, {K::PLAIN, 1}, {K::PLAIN, 2}, {K::PLAIN, 3}, {K::PLAIN, 0}, {K::PLAIN, 1}, {K::PLAIN, 2}, {K::PLAIN, 3}}},
                      {"yol_village", 1, {{K::PLAIN, 4}, {K::VILLAGE, 0}, {K::PLAIN, 5}, {K::BRIDGE, 0}, {K::PLAIN, 6}, {K::VILLAGE, 1}, {K::PLAIN, 7}, {K::PLAIN, 8}}}};

        l.sky = {0.70f, 0.76f, 0.84f};
        l.light.ambientLight = {0.60f, 0.64f, 0.72f, 1};
        l.light.fogColor = {0.78f, 0.83f, 0.90f, 1};
        l.light.fogStart = 200;
        l.light.fogEnd = 950;
        l.light.sunDirection = {-0.4f, -0.8f, 0.5f};
        l.light.sunColor = {0.85f, 0.90f, 1.0f, 1};
        l.light.sunIntensity = 0.72f;
        l.snowOn = true;

        l.road.asphalt = {0.36f, 0.38f, 0.42f};
        l.road.asphaltPatch = {0.42f, 0.44f, 0.48f};
        l.road.line = {0.90f, 0.92f, 0.95f};
        l.road.centreLine = {0.90f, 0.75f, 0.25f};
        l.road.shoulder = {0.84f, 0.87f, 0.92f};
        l.road.ground = {0.93f, 0.95f, 0.98f};
        l.road.groundFar = {0.90f, 0.93f, 0.97f};
        l.road.edge = EdgeKind::SNOW_BANK;
        l.road.edgeColor = {0.96f, 0.97f, 1.0f};
        l.road.water = {0.72f, 0.82f, 0.90f};  // ice
        l.road.snowyEdge = true;
        l.road.shadowLength = 0.4f;

        PropPalette& p = l.palette;
        p.foliage = {{0.12f, 0.30f, 0.22f}, {0.16f, 0.34f, 0.25f}, {0.10f, 0.26f, 0.20f}};
        p.trunk = {0.35f, 0.25f, 0.18f};
        p.rock = {0.50f, 0.52f, 0.55f};
        p.rockDark = {0.35f, 0.37f, 0.40f};
        p.snow = {0.97f, 0.98f, 1.0f};
        p.walls = {{0.55f, 0.35f, 0.20f}, {0.70f, 0.50f, 0.30f}, {0.80f, 0.78f, 0.72f}};
        p.roofs = {{0.40f, 0.20f, 0.15f}, {0.25f, 0.25f, 0.30f}};
        p.windowDark = {0.25f, 0.30f, 0.38f};
        p.windowLit = {1, 0.82f, 0.50f};
        p.litWindowShare = 0.35f;  // cosy chalets even by day
        p.post = {0.30f, 0.30f, 0.32f};
        p.lampHead = {0.95f, 0.93f, 0.80f};
        p.lampPool = {0.8f, 0.7f, 0.5f};
        p.fence = {0.45f, 0.32f, 0.22f};

        using P = PropKind;
        l.roadside = {{P::SNOWY_PINE, 64, 100, 20, 0.8f, 1.2f}, {P::SNOWY_PINE, 110, 260, 26, 1.0f, 1.5f},
                      {P::PINE, 270, 520, 55, 1.2f, 1.8f},      {P::ROCK, 62, 120, 90, 0.8f, 1.4f}};
        l.villageBuilding = PropKind::CHALET;
        return l;
    }();
    return r;
}

}  // namespace cc
