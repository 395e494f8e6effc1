#pragma once
// The traffic pool of the road locations: per-model values and the prefabs "traffic/traffic_<n>",
// each with the object names, tags and volumes the traffic and collision code look up.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/material.h"
#include "platform/engine/math.h"
#include "platform/engine/mesh.h"

namespace cc {

class GameObject;
class Transform;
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
// Registers the prefabs and the night / high-quality pane materials "trafficMat/traffic_night_<n>"
// and "trafficMat/hi/traffic_hi_<n>" for every model n of the table. A traffic body draws in two
// slots: 0 its glass and lamp faces (the slot those materials replace), 1 its paint.
void registerTrafficModels(World& world);

// The body mesh of table row `index`, generated once and shared by every copy of the model.
std::shared_ptr<Mesh> sharedBodyMesh(World& world, int index);
// The daytime glass and lamp material every traffic body starts with.
MaterialPtr dayPaneMaterial(World& world);
// A parked copy of table row `index` under `parent`: its body and shadow, nothing that moves or
// collides. Null for a row outside the table.
GameObject* buildParkedCarModel(World& world, Transform& parent, int index, const Vec3& localPos);

}  // namespace cc
