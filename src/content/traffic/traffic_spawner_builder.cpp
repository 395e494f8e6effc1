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
    const size_t models = trafficModelTable().size();
    // The bodies of the cars the race will pool are built with the scene rather than in its first
    // frame, where the spawner makes its pool.
    if (rows.empty()) {
        spawner->traffics = trafficModelPaths();
        for (size_t i = 0; i < models; ++i) sharedBodyMesh(world, int(i));
        return spawner;
    }
    for (int row : rows)
        if (row >= 0 && size_t(row) < models) {
            spawner->traffics.push_back("traffic/traffic_" + std::to_string(row));
            sharedBodyMesh(world, row);
        }
    return spawner;
}

}  // namespace cc
