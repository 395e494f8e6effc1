/*
 * Fills the road's left and right car lists with rows parented to pieces of the first set, so they
 * travel with it; the sets must be in the road before this runs.
 */
#include "content/road/parked_cars.h"

#include <string>

#include "content/locations/location_recipe.h"
#include "content/toolkit/props/scenery_layers.h"
#include "content/traffic/traffic_models.h"
#include "platform/engine/world.h"
#include "road/yol_manager2.h"
#include "road/yol_set.h"

namespace cc {

namespace {
constexpr int kCarsPerRow = 3;
constexpr float kRowSpacing = 55;  // z between the cars of a row
}  // namespace

void buildParkedCars(World& w, const LocationRecipe& loc, YolManager2& road) {
    const ParkedCarsRecipe& pc = loc.parkedCars;
    if (road.yolSetleri.empty() || !road.yolSetleri[0] || pc.models.empty()) return;
    const std::vector<Transform*>& pieces = road.yolSetleri[0]->getYolParcalari();
    if (pieces.empty()) return;
    const std::vector<TrafficModelRecipe>& table = trafficModelTable();
    for (int sideNo = 0; sideNo < 2; ++sideNo) {
        const bool left = sideNo == 0;
        std::vector<Transform*>& cars = left ? road.leftCars : road.rightCars;
        for (int r = 0; r < pc.rowsPerSide; ++r) {
            // Left rows take even pieces, right rows odd ones: of six pieces, left gets 0, 2, 4
            // and right 1, 3, 5, then round again.
            Transform* piece = pieces[size_t(2 * r + sideNo) % pieces.size()];
            GameObject* row = w.createObject(std::string(left ? "parked_left_" : "parked_right_") + std::to_string(r), piece);
            for (int j = 0; j < kCarsPerRow; ++j) {
                // The choice repeats on each build: r 1, j 2 on the right gives 7 + 6 + 11 = 24,
                // so index 4 of five models.
                const uint32_t key = uint32_t(r * 7 + j * 3 + sideNo * 11);
                const int model = pc.models[key % pc.models.size()];
                if (model < 0 || size_t(model) >= table.size()) continue;
                // A shift of up to 6 either way keeps neighbours at least 43 apart.
                const float z = 25 + kRowSpacing * float(j) + scenery::hashRange(uint32_t(loc.level), key, -6, 6);
                buildParkedCarModel(w, row->transform(), model, Vec3(0, 0, z));
            }
            cars.push_back(&row->transform());
        }
    }
    road.leftCarPosition = Vec3(-pc.kerbX, 0, 0);
    road.rightCarPosition = Vec3(pc.kerbX, 0, 0);
}

}  // namespace cc
