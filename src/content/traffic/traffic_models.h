#pragma once
// The traffic pool of the road locations: per-model values and the prefabs "traffic/traffic_<n>",
// each with the object names, tags and volumes the traffic and collision code look up.

#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace cc {

class World;

enum class TrafficKind { SMALL_CAR, CAR, LARGE_CAR, SPORTS, VAN, MINIBUS, TRUCK, BUS, AMBULANCE };

struct TrafficModelRecipe {
    const char* name;
    TrafficKind kind;
    float halfWidth, frontLength, backLength, height;  // world units
    int hornType;                                      // 1 car, 2 minibus, 3 truck
    float twoWayShadowPosX, twoWayShadowPosZ, twoWayShadowPosY;
    bool isSpeedy, isAmbulance;
    Color body;
};

const std::vector<TrafficModelRecipe>& trafficModelTable();
// "traffic/traffic_0" .. in table order: the spawner's `traffics`.
std::vector<std::string> trafficModelPaths();
// Registers the prefabs and the night / high-quality body materials ("trafficMat/...").
void registerTrafficModels(World& world);

}  // namespace cc
