#include "content/traffic/traffic_spawner_builder.h"

#include <string>

#include "content/traffic/traffic_models.h"
#include "platform/engine/world.h"
#include "traffic/random_car_spawner.h"

namespace cc {

RandomCarSpawner* buildTrafficSpawner(World& world, std::span<const float> lanes, std::span<const int> rows) {
    if (!world.resources().prefab("traffic/traffic_0")) registerTrafficModels(world);
    auto* spawner = world.createObject("RandomCarSpawner")->addComponent<RandomCarSpawner>();
    spawner->lanes.assign(lanes.begin(), lanes.end());
    if (rows.empty()) {
        spawner->traffics = trafficModelPaths();
        return spawner;
    }
    const size_t models = trafficModelTable().size();
    for (int row : rows)
        if (row >= 0 && size_t(row) < models) spawner->traffics.push_back("traffic/traffic_" + std::to_string(row));
    return spawner;
}

}  // namespace cc
