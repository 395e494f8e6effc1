// DESERT: a sun-bleached road through sand under a warm haze. Dunes, red rocks, cacti and dry
// scrub by the road, mesas on the horizon, telegraph poles; sand blows over the shoulders. The
// second set passes a gas station and crosses a dry wash on a bridge.

#include "content/locations/locations.h"

namespace cc {

CC_LOCATION_RECIPE(desert) {
    static const LocationRecipe r = [] {
        LocationRecipe l;
        l.level = Level::DESERT;
        l.name = "desert";
        l.lanes = {-30, -10, 10, 30};
        using K = PieceKind;
        l.roadSets = {{"yol_desert", 3, {{K::PLAIN, 0}, {K::PLAIN, 1}, {K::PLAIN, 2}, {K::PLAIN, 3}, {K::PLAIN, 0}, {K::PLAIN, 1}, {K::PLAIN, 2}, {K::PLAIN, 3}}},
                      {"yol_gas_station", 1, {{K::PLAIN, 4}, {K::PLAIN, 5}, {K::GAS_STATION, 0}, {K::PLAIN, 6}, {K::PLAIN, 7}, {K::BRIDGE, 0}, {K::PLAIN, 8}, {K::PLAIN, 9}}}};

        l.sky = {0.93f, 0.82f, 0.62f};
        l.light.ambientLight = {0.56f, 0.50f, 0.44f, 1};
        l.light.fogColor = {0.92f, 0.80f, 0.62f, 1};
        l.light.fogStart = 260;
        l.light.fogEnd = 1150;
        l.light.sunDirection = {-0.2f, -1.0f, 0.3f};
        l.light.sunColor = {1, 0.92f, 0.76f, 1};
        l.light.sunIntensity = 1.2f;

        l.road.asphalt = {0.43f, 0.41f, 0.38f};
        l.road.asphaltPatch = {0.37f, 0.35f, 0.32f};
        l.road.line = {0.95f, 0.93f, 0.85f};
        l.road.centreLine = {0.95f, 0.75f, 0.20f};
        l.road.shoulder = {0.72f, 0.62f, 0.46f};
        l.road.ground = {0.87f, 0.72f, 0.50f};
        l.road.groundFar = {0.90f, 0.76f, 0.55f};
        l.road.edge = EdgeKind::SAND_DRIFT;
        l.road.edgeColor = {0.88f, 0.74f, 0.52f};
        l.road.water = {0.80f, 0.66f, 0.46f};  // the wash is dry
        l.road.heatHaze = true;
        l.road.shadowLength = 0.35f;

        PropPalette& p = l.palette;
        p.foliage = {{0.30f, 0.48f, 0.25f}, {0.38f, 0.52f, 0.28f}, {0.56f, 0.53f, 0.30f}, {0.62f, 0.52f, 0.32f}};
        p.trunk = {0.45f, 0.35f, 0.25f};
        p.rock = {0.78f, 0.46f, 0.28f};
        p.rockDark = {0.62f, 0.34f, 0.20f};
        p.snow = {0.95f, 0.95f, 0.95f};
        p.walls = {{0.86f, 0.78f, 0.64f}, {0.92f, 0.88f, 0.80f}};
        p.roofs = {{0.72f, 0.18f, 0.12f}, {0.20f, 0.40f, 0.62f}};
        p.windowDark = {0.20f, 0.25f, 0.30f};
        p.windowLit = {1, 0.85f, 0.55f};
        p.post = {0.55f, 0.55f, 0.55f};
        p.lampHead = {0.95f, 0.93f, 0.80f};
        p.lampPool = {0.8f, 0.7f, 0.5f};
        p.fence = {0.55f, 0.42f, 0.30f};

        using P = PropKind;
        l.roadside = {{P::POLE, 62, 62, 100},         {P::CACTUS, 60, 115, 38, 0.8f, 1.3f}, {P::SCRUB, 56, 150, 24, 0.8f, 1.4f},
                      {P::ROCK, 62, 170, 45, 0.8f, 2.0f}, {P::DUNE, 170, 320, 110, 0.9f, 1.5f}, {P::MESA, 380, 700, 240, 1, 1.6f},
                      {P::BILLBOARD, 80, 80, 700}};
        return l;
    }();
    return r;
}

}  // namespace cc
