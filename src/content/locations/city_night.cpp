// CITY_NIGHT: downtown at night. Towers with lit windows, shop rows with glowing fronts and neon
// signs, street lamps throwing pools of light, cars parked along the kerb. The second set crosses
// junctions, opens onto a plaza and passes under an overpass.

#include "content/locations/locations.h"
#include "modeselect/location_offers.h"

namespace cc {

// Built once, on the first call, by the lambda that fills the static; after that the recipe is
// constant. Fields not assigned here keep what LocationRecipe gives them.
CC_LOCATION_RECIPE(city_night) {
    static const LocationRecipe r = [] {
        LocationRecipe l;
        l.level = Level::CITY_NIGHT;
        l.name = "city_night";
        l.price = LOCATION_4_COST;
        l.incomeFactor = 1.4f;
        l.offerIncomeFactor = 2;
        l.lanes = {-30, -10, 10, 30};
        using K = PieceKind;
        // Eight pieces per set. Plain pieces 0 to 3 appear twice in the first set and 4 to 7 once
        // each in the second, where the two junctions are numbered 0 and 1 separately from the
        // plain ones.
        l.roadSets = {{"yol_avenue", 2, {{K::PLAIN, 0}, {K::PLAIN, 1}, {K::PLAIN, 2}, {K::PLAIN, 3}, {K::PLAIN, 0}, {K::PLAIN, 1}, {K::PLAIN, 2}, {K::PLAIN, 3}}},
                      {"yol_downtown", 1, {{K::PLAIN, 4}, {K::JUNCTION, 0}, {K::PLAIN, 5}, {K::PLAZA, 0}, {K::PLAIN, 6}, {K::OVERPASS, 0}, {K::PLAIN, 7}, {K::JUNCTION, 1}}}};

        l.sky = {0.03f, 0.04f, 0.09f};
        // Night is spelled out in separate fields: this one, isNight and the palette's lampsLit.
        // None is derived from another here, so a change of daytime has to touch all three.
        l.light.night = true;
        l.light.ambientLight = {0.16f, 0.18f, 0.26f, 1};
        l.light.fogColor = {0.04f, 0.05f, 0.10f, 1};
        l.light.fogStart = 180;
        l.light.fogEnd = 950;
        l.light.sunDirection = {-0.3f, -1.0f, 0.4f};
        l.light.sunColor = {0.45f, 0.52f, 0.75f, 1};
        // Colour times intensity comes to about 0.10, 0.11 and 0.17, below the ambient 0.16, 0.18
        // and 0.26, so the directional light stays the weaker of the two.
        l.light.sunIntensity = 0.22f;
        l.isNight = true;
        l.parkedCars.enabled = true;
        // This lies 27 units outside the outer lane position of 30 and 9 short of the 66 given for
        // the lamps below.
        l.parkedCars.kerbX = 57;
        // Ten different model numbers, none repeated; 8 is not among them.
        l.parkedCars.models = {0, 2, 5, 1, 3, 7, 6, 4, 9, 10};
        l.parkedCars.rowsPerSide = 4;

        l.road.asphalt = {0.16f, 0.16f, 0.18f};
        l.road.asphaltPatch = {0.13f, 0.13f, 0.15f};
        l.road.line = {0.85f, 0.85f, 0.82f};
        l.road.centreLine = {0.90f, 0.72f, 0.18f};
        l.road.shoulder = {0.20f, 0.20f, 0.22f};
        l.road.ground = {0.30f, 0.30f, 0.32f};
        l.road.groundFar = {0.20f, 0.20f, 0.23f};
        l.road.edge = EdgeKind::KERB;
        l.road.edgeColor = {0.55f, 0.55f, 0.55f};

        PropPalette& p = l.palette;
        p.foliage = {{0.10f, 0.25f, 0.15f}, {0.14f, 0.30f, 0.18f}};
        p.trunk = {0.25f, 0.18f, 0.12f};
        p.rock = {0.4f, 0.4f, 0.4f};
        p.rockDark = {0.3f, 0.3f, 0.3f};
        p.snow = {0.9f, 0.9f, 0.9f};
        p.walls = {{0.35f, 0.36f, 0.42f}, {0.28f, 0.30f, 0.36f}, {0.45f, 0.40f, 0.38f}, {0.22f, 0.24f, 0.30f}};
        p.roofs = {{0.60f, 0.10f, 0.12f}, {0.10f, 0.35f, 0.50f}, {0.55f, 0.45f, 0.10f}};
        p.windowDark = {0.08f, 0.10f, 0.14f};
        p.windowLit = {1, 0.85f, 0.55f};
        p.litWindowShare = 0.55f;
        p.neon = {{1, 0.2f, 0.6f}, {0.2f, 0.9f, 1}, {1, 0.6f, 0.1f}, {0.5f, 1, 0.3f}, {0.7f, 0.3f, 1}};
        p.post = {0.30f, 0.30f, 0.32f};
        p.lampHead = {1, 0.90f, 0.65f};
        p.lampPool = {0.50f, 0.38f, 0.22f};
        p.lampsLit = true;
        p.fence = {0.3f, 0.3f, 0.3f};

        using P = PropKind;
        // Towers are listed twice, so that the second entry can use larger figures: 230 and 430
        // with 1.1 to 1.6, against 140 and 200 with 0.9 to 1.2. Lamps and shop rows leave out the
        // last two values and take the defaults.
        l.roadside = {{P::LAMP, 66, 66, 50}, {P::SHOP_ROW, 90, 94, 58}, {P::TOWER, 140, 200, 55, 0.9f, 1.2f},
                      {P::TOWER, 230, 430, 70, 1.1f, 1.6f}};
        l.villageBuilding = PropKind::SHOP_ROW;
        return l;
    }();
    return r;
}

}  // namespace cc
