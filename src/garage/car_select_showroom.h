#pragma once
// The garage's showroom view: the interface fades out, the logo and the showroom's back button
// fade in and the camera zooms in on the car (wider for car 9); closing mirrors it. The back key
// closes it once the fade is done.

#include "platform/engine/routine.h"

namespace cc {

class Camera;
class CarSelectOSDManager;

class CarSelectShowroom {
public:
    static constexpr float ZOOM_FOV = 30, ZOOM_FOV_WIDE = 40, NORMAL_FOV = 45;  // degrees

    explicit CarSelectShowroom(CarSelectOSDManager& owner) : o_(owner) {}

    void hideShowroomWidgets();  // the scene's start: logo and showroom buttons invisible
    void open_();                // openShowroomPressed
    void close();                // closeShowroomPressed
    bool open() const { return open_state_; }
    bool busy() const { return fading_; }

private:
    Routine startFadeOutUI();
    Routine startFadeInUI();
    Routine startCameraZoomIn();
    Routine startCameraZoomOut();
    void setTouchAreas(bool showroomOpen, bool showroomBack, bool share);
    Camera* camera() const;

    CarSelectOSDManager& o_;
    bool open_state_ = false;
    bool fading_ = false;
    uint64_t fade_ = 0, zoom_ = 0;
};

}  // namespace cc
