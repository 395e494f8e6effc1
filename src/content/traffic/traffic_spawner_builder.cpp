#include "content/traffic/traffic_spawner_builder.h"

#include "content/traffic/traffic_models.h"
#include "platform/engine/world.h"
#include "traffic/random_car_spawner.h"

namespace cc {

RandomCarSpawner* buildTrafficSpawner(World& world, std::span<const float> lanes) {
    if (!world.resources().prefab("traffic/traffic_0")) registerTrafficModels(world);
    auto* spawner = world.createObject("RandomCarSpawner")->addComponent<RandomCarSpawner>();
    spawner->lanes.assign(lanes.begin(), lanes.end());
    spawner->traffics = trafficModelPaths();
    return spawner;
}

}  // namespace cc
