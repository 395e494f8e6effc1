#pragma once
// Owns every traffic car of a race. When the race starts it makes one copy of each traffic model
// and parks it out of sight; each physics step it may bring one parked car to life 775 to 999 units
// ahead of the player in a random lane, up to the traffic density, which grows over a run. It is
// also the traffic register the race asks: which car is ahead in a lane, how fast it goes, and how
// much free road the police suspect has in a lane.
// Every pooled car is in exactly one of activeTrafficList and passiveTrafficList; the pool never
// grows after initTraffic().

#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace cc {

class CarMover;
class TrafficMover;

class RandomCarSpawner : public Component {
public:
    // Scene settings.
    std::vector<std::string> traffics;  // prefab paths of the location's traffic models; one copy each
    std::vector<float> lanes;           // world x of each lane's centre, lanes 0..3 in this order

    // Running state.
    double nextSpawnTime = 0;           // game time of the next spawn attempt
    float spawnInterval = 0.2f;         // seconds between spawn attempts
    CarMover* carMover = nullptr;       // the player's car
    int maxActiveTrafficNo = 5;         // traffic density: most cars driving at once
    std::vector<TrafficMover*> activeTrafficList;          // driving, in spawn order
    std::vector<TrafficMover*> passiveTrafficList;         // parked, ready to spawn
    std::vector<TrafficMover*> ghostSwitchingTrafficList;  // first part of a lane change: still hold ghostLaneNo
    float carMaxSpeed = 0;
    float trafficMinSpeed = 0, trafficMaxSpeed = 0;  // speeds drawn for same-direction cars

    // Nearest car ahead in +z in a lane, for cars driving with the traffic and the player. The window
    // runs from (from >= 0 ? front : rear) + from to front + to; none when nothing is in it or the
    // nearest rear lies below z = 0.
    TrafficMover* getTrafficAhead(int laneNo, float ourPosZ, float frontLength, float backLength, float from,
                                  float to) const;
    // The same for an oncoming car, looking towards -z.
    TrafficMover* getTrafficAhead_Karsi_Yon(int laneNo, const TrafficMover* ourTrafficMover, float from,
                                            float to) const;
    // Speed of the car the matching query finds, -1 for none.
    float getTrafficSpeedAheadV2(int laneNo, float ourPosZ, float frontLength, float backLength, float from,
                                 float to) const;
    float getTrafficSpeedAheadV2_Karsi_Yon(int laneNo, const TrafficMover* ourTrafficMover, float from,
                                           float to) const;
    // False when a car of the lane lies within 5 units of the candidate's length placed at checkPosZ.
    bool isAreaEmpty(int laneNo, float checkPosZ, const TrafficMover* ourTrafficMover) const;
    // Free road ahead of the suspect in a lane, predicted a moment ahead: a distance, 9999 for an
    // empty lane, -9999.9 when traffic blocks the window, -9999 / -11000 when the player does (the
    // player level with or ahead of the suspect's front / behind it).
    float isLaneEmptyV2(int laneNo, float carPosZ, float carPosX, float frontLength, float carSpeed) const;
    const std::vector<float>& getLanes() const { return lanes; }

    void disableTraffic(TrafficMover* tm);
    void addTrafficToGhost(TrafficMover* tm);
    void removeTrafficFromGhost(TrafficMover* tm);
    int getActiveTrListSize() const { return int(activeTrafficList.size()); }
    int getPassiveTrListSize() const { return int(passiveTrafficList.size()); }
    int getMaxActiveTrafficNo() const { return maxActiveTrafficNo; }
    int getPoolSize() const { return int(pool_.size()); }
    const std::vector<TrafficMover*>& getPool() const { return pool_; }
    long getSpawnedCount() const { return spawnedCount_; }  // cars brought to life this race

    void awake() override;
    void start() override;
    void fixedUpdate() override;

    void initTraffic();
    void SpawnCar(TrafficMover* traffic, int laneNo, float speed, int randomZAhead);
    void setTrafficMaterial2Night(int carNo, GameObject* car);
    void setTrafficMaterial2High(int carNo, GameObject* car);

private:
    Routine warmUp();
    Routine difficultyManager();
    void replaceFirstMaterial(GameObject* car, const std::string& path);

    std::vector<TrafficMover*> pool_;  // every copy, in the order of traffics
    long spawnedCount_ = 0;
};

}  // namespace cc
