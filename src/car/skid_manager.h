/*
 * Holds the state of one car's skidding between physics steps. start() finds the mark and smoke
 * objects, then fixedUpdate() does the work, calling the mark helpers and starting the two pause
 * routines, whose flags it reads back on later steps.
 */
#pragma once
// Turns a car's skid flags into tyre smoke, stretched skid marks left on the road, skid sounds and
// a speed loss above 120.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace cc {

class CarMover;
class ParticleSystem;
class SoundManager;

class SkidManager : public Component {
public:
    // Set before start(), which uses it to choose the smoke objects and whether to look for marks.
    bool isAI = false;

    void start() override;
    void fixedUpdate() override;

    bool isSkidding() const { return skidding; }
    bool getCanSkidSmoke() const { return canSkidSmoke; }
    bool getCanSkidSound() const { return canSkidSound; }
    Transform* getSkidLeft() const { return skidLeft; }
    Transform* getSkidRight() const { return skidRight; }

    // A car set before start() is kept; otherwise start() takes the CarMover on the same object.
    void setCar(CarMover* car) { carMover_ = car; }

private:
    void resetMarks();
    void resetMark(Transform* mark, const Vec3& pos, const Quat& rot, Transform* parent);
    void stretch(Transform* mark, float s, float dt);
    Routine smokePause();
    Routine soundPause();

    Transform* skidLeft = nullptr;
    Transform* skidRight = nullptr;
    Vec3 skidLeftPos{0, 0, 0}, skidRightPos{0, 0, 0};
    Quat skidLeftRot{1, 0, 0, 0}, skidRightRot{1, 0, 0, 0};
    Transform* skidLeftParent = nullptr;
    Transform* skidRightParent = nullptr;
    ParticleSystem* particleSmokeLeft = nullptr;
    ParticleSystem* particleSmokeRight = nullptr;
    bool canSkidSmoke = true, canSkidSound = true;
    // canReset is true between skids, so the marks are fetched back once per skid.
    bool skidding = false, canReset = true;
    bool bothShouldSkid = false, leftShouldSkid = false, rightShouldSkid = false;
    bool brakeToSkid = false, leftToSkid = false, rightToSkid = false, atLaunchToSkid = false;
    CarMover* carMover_ = nullptr;
    RoutineId smokePauseRoutine_ = 0;
    SoundManager* soundManager = nullptr;
};

}  // namespace cc
