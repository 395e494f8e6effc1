#pragma once
// On the police suspect's body. Its contacts are handled by the player's collision handling and the
// suspect's front and back volumes, so it only keeps its references.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace cc {

class CarMover;
class SoundManager;

class CarCollisionDetectorAI : public Component {
public:
    void awake() override;
    void onTriggerEnter(Collider&) override {}
    void onTriggerStay(Collider&) override {}
    void onTriggerExit(Collider&) override {}

    CarMover* carMover = nullptr;          // the suspect's own driving component
    Vec3 position{0, 0, 0};                // where the suspect was when the component woke
    SoundManager* soundManager = nullptr;
};

}  // namespace cc
