#pragma once
// The siren light bar of the police car and of the daily run's ambulance: alternating lamps with
// their ground glows and point lights; the bodies hide during the revival blink.

#include "platform/engine/component.h"

namespace cc {

class AmbulanceController : public Component {
public:
    bool isPolice = false;
    GameObject* leftSiren = nullptr;
    GameObject* rightSiren = nullptr;
    GameObject* leftSiren2 = nullptr;          // used instead of leftSiren with livery 3
    GameObject* rightSiren2 = nullptr;
    GameObject* left_siren_ground = nullptr;
    GameObject* left_siren_ground_alt = nullptr;
    GameObject* right_siren_ground = nullptr;
    GameObject* left_siren_light = nullptr;
    GameObject* left_siren_light_alt = nullptr;
    GameObject* right_siren_light = nullptr;
    GameObject* left_siren_obj = nullptr;      // light-bar bodies
    GameObject* left_siren_obj_alt = nullptr;
    GameObject* right_siren_obj = nullptr;

    void start() override;
    // "carMat/car25/car25_siren_<n>" on the three light-bar bodies.
    void loadSirenMaterials(int carMaterialNo);
    void setSirenOn(bool on);
    void runSiren();
    void blinkStarted();
    void blinkFinished();

    bool getSirenOn() const { return sirenOn; }
    bool getIsLeftOn() const { return isLeftOn; }
    bool getIsRunning() const { return isRunning; }

private:
    Routine sirenRoutine();
    void showLeft(bool on);
    void showRight(bool on);
    bool sirenOn = false;
    bool isLeftOn = false;
    bool isRunning = false;
};

}  // namespace cc
