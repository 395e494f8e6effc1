#pragma once
// The endless road. A fixed pool of pieces lies end to end along +z; each physics step the piece the
// camera has left behind moves to the front of the chain. The road sets take turns: each set is
// driven through yolRepeats[set] times, and during the last pass the next set is already laid out
// ahead, so the scenery changes in a fixed rhythm. The same component carries the level's weather
// (two leap-frogging snow or rain volumes), the rain's thunder and the night level's parked cars.
// Nothing is created or destroyed after awake.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace cc {

class HUDManager;
class ParticleSystem;
class SoundManager;
class YolSet;

class YolManager2 : public Component {
public:
    // Scene settings.
    std::vector<YolSet*> yolSetleri;   // the road sets, in the order they are driven
    std::vector<int> yolRepeats;       // passes through each set before the next takes over (missing or < 1: 1)
    float yollarArasiFark = 200;       // world units between consecutive piece origins (one piece's length)
    float yolFarkToPass = 250;         // how far the camera must be past a piece's origin before it moves
    bool snowOn = false;               // two snow volumes
    bool rainOn = false;               // two rain volumes and thunder
    bool isNight = false;              // parked cars at the roadside
    std::vector<Transform*> leftCars, rightCars;  // night level's parked cars, one of each side shown
    Vec3 leftCarPosition{0, 0, 0};     // local position of the chosen left parked car
    Vec3 rightCarPosition{0, 0, 0};    // local position of the chosen right parked car

    // Running state (read by tests and tools; the component alone writes it).
    const std::vector<Transform*>* activeYolSet = nullptr;  // pieces of the set being driven
    int activeYolSetNo = 0;
    int activeYol = 0;                 // index of the rearmost piece, the next to be passed
    int sonYol = 0;                    // index of the frontmost piece
    int curYolRepeat = 1;              // 1-based pass through the active set
    int nextActiveYolSetNo = 0;
    const std::vector<Transform*>* nextActiveYolSet = nullptr;  // laid out ahead during the last pass
    GameObject* fxParticles[2] = {nullptr, nullptr};  // weather volumes; activefxNo is the rear one
    int activefxNo = 0;
    float thunderTimer = 0;            // seconds since the last thunder
    float thunderInterval = 10;        // seconds until the next thunder

    void awake() override;
    void start() override;
    void fixedUpdate() override;

private:
    static void initYol(const std::vector<Transform*>& pieces, float spacing);
    void setActive(int setNo);
    void layOutNextSet();
    void recyclePieces(float cameraZ);
    void moveWeather(float cameraZ);
    void tickThunder();
    void placeParkedCars();
    void createWeatherVolumes(const char* resource, bool keepOwnRotation);
    void refillWeather(int volume);
    int repeatsOf(int setNo) const;
    const std::vector<Transform*>* piecesOf(int setNo) const;
    Routine thunderSound();

    Transform* mainCamera_ = nullptr;
    SoundManager* soundManager_ = nullptr;
    HUDManager* hudManager_ = nullptr;
    static constexpr int kSystemsPerVolume = 4;
    ParticleSystem* fxSystems_[2][kSystemsPerVolume] = {};  // the particle systems of each volume
};

}  // namespace cc
