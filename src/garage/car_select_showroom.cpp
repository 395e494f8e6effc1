/*
 * Switches the garage between its normal interface and a close view of the car. Opening and
 * closing each flip the open state at once, then start a fade and a camera zoom that run side by
 * side over many frames. The fade also controls input: buttons are blocked when it begins, and the
 * ones belonging to the new view are enabled only after it ends. While a fade runs, further open
 * and close requests are ignored.
 */
#include "garage/car_select_showroom.h"

#include <algorithm>

#include "garage/car_select_osd_manager.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/widget.h"

namespace cc {

using G = GarageObj;

namespace {
// Clamping absorbs the last step's overshoot: 0.01 minus a 0.016 second frame becomes 0, not a
// negative alpha. Missing widgets are skipped.
void setAlpha(Widget* w, float a) {
    if (w) w->setAlpha(std::clamp(a, 0.0f, 1.0f));
}
}  // namespace

// Null when no object has the tag or it has no Camera; the zoom routines then finish without
// moving anything.
Camera* CarSelectShowroom::camera() const {
    GameObject* cam = o_.world().findWithTag("MainCamera");
    return cam ? cam->getComponent<Camera>() : nullptr;
}

void CarSelectShowroom::setTouchAreas(bool showroomOpen, bool showroomBack, bool share) {
    if (UiButton* b = o_.button(G::showRoomOpenButton)) b->setTouchAreaEnabled(showroomOpen);
    if (UiButton* b = o_.button(G::showRoomBackButton)) b->setTouchAreaEnabled(showroomBack);
    if (UiButton* b = o_.button(G::showRoomShareButton)) b->setTouchAreaEnabled(share);
}

// The widgets become transparent but stay active, ready for the fade to raise their alpha. Their
// touch areas are therefore switched off separately, or unseen buttons could take presses.
void CarSelectShowroom::hideShowroomWidgets() {
    for (G g : {G::sprite_showroom_logo, G::showRoomBackButton, G::showRoomShareButton}) setAlpha(o_.widget(g), 0);
    o_.show(G::showroomColliderHelper, false);
    setTouchAreas(true, false, false);
}

// Ignored when already open or during a fade.
void CarSelectShowroom::open_() {
    if (open_state_ || fading_) return;
    open_state_ = true;
    o_.show(G::showroomColliderHelper, true);
    o_.show(G::prevCarButton, false);
    o_.show(G::nextCarButton, false);
    // A zoom has its own length and may still be running when the fade is over, so both handles
    // are checked before new routines start.
    if (fade_) o_.stopRoutine(fade_);
    if (zoom_) o_.stopRoutine(zoom_);
    fade_ = o_.startRoutine(startFadeOutUI());
    zoom_ = o_.startRoutine(startCameraZoomIn());
    // Nothing can be pressed among the three showroom buttons until startFadeOutUI enables back
    // and share.
    setTouchAreas(false, false, false);
    if (UiButton* b = o_.button(G::backButton)) b->setIsEnabled(false);
}

void CarSelectShowroom::close() {
    if (!open_state_ || fading_) return;
    open_state_ = false;
    o_.show(G::showroomColliderHelper, false);
    o_.show(G::prevCarButton, true);
    o_.show(G::nextCarButton, true);
    // Runs after both arrows are shown, so the owner has the last word on which of them remain.
    o_.showOrHideButtons();
    if (fade_) o_.stopRoutine(fade_);
    if (zoom_) o_.stopRoutine(zoom_);
    fade_ = o_.startRoutine(startFadeInUI());
    zoom_ = o_.startRoutine(startCameraZoomOut());
    if (UiButton* b = o_.button(G::showRoomBackButton)) b->setTouchAreaEnabled(false);
    if (UiButton* b = o_.button(G::showRoomShareButton)) b->setTouchAreaEnabled(false);
    // From here the back key no longer names the showroom's close operation.
    CarSelectOSDManager::closeDialogCallback.clear();
}

// panel_genel sets the pace: alpha drops by the frame time, so a full fade takes about one second.
// The other widgets move by the same step, and without panel_genel the loop is skipped.
Routine CarSelectShowroom::startFadeOutUI() {
    fading_ = true;
    Widget* genel = o_.widget(G::panel_genel);
    while (genel && genel->alpha() > 0) {
        const float dt = o_.time().deltaTime;
        for (G g : {G::panel_genel, G::panel_top, G::panel_car_properties}) {
            Widget* w = o_.widget(g);
            if (w) setAlpha(w, w->alpha() - dt);
        }
        for (G g : {G::sprite_showroom_logo, G::showRoomBackButton, G::showRoomShareButton}) {
            Widget* w = o_.widget(g);
            if (w) setAlpha(w, w->alpha() + dt);
        }
        co_await nextFrame();
    }
    co_await waitSeconds(0.5);
    setTouchAreas(false, true, true);
    // Registered only now because close() ignores calls while fading_ is set; the flag is cleared
    // below with no wait in between.
    CarSelectOSDManager::closeDialogCallback = "closeShowroomPressed";
    fading_ = false;
    fade_ = 0;
}

Routine CarSelectShowroom::startFadeInUI() {
    fading_ = true;
    Widget* genel = o_.widget(G::panel_genel);
    while (genel && genel->alpha() < 1) {
        const float dt = o_.time().deltaTime;
        for (G g : {G::panel_genel, G::panel_top, G::panel_car_properties}) {
            Widget* w = o_.widget(g);
            if (w) setAlpha(w, w->alpha() + dt);
        }
        for (G g : {G::sprite_showroom_logo, G::showRoomBackButton, G::showRoomShareButton}) {
            Widget* w = o_.widget(g);
            if (w) setAlpha(w, w->alpha() - dt);
        }
        co_await nextFrame();
    }
    co_await waitSeconds(0.5);
    // The open button and the garage's back button have been off since open_, and come back only
    // when the interface is visible again.
    if (UiButton* b = o_.button(G::showRoomOpenButton)) b->setTouchAreaEnabled(true);
    if (UiButton* b = o_.button(G::backButton)) b->setIsEnabled(true);
    CarSelectOSDManager::closeDialogCallback.clear();
    fading_ = false;
    fade_ = 0;
}

Routine CarSelectShowroom::startCameraZoomIn() {
    Camera* cam = camera();
    const float target = o_.getCurCarID() == 9 ? ZOOM_FOV_WIDE : ZOOM_FOV;
    float speed = 26, brake = 30;
    while (cam && cam->fieldOfView > target) {
        const float dt = o_.time().deltaTime;
        // The brake changes before the speed. With a 0.02 second frame the first step gives brake
        // 29.65, speed 25.41 and a view of about 44.49 degrees.
        brake = std::max(0.5f, brake - 17.5f * dt);
        speed = std::max(1.0f, speed - brake * dt);
        cam->fieldOfView = std::max(target, cam->fieldOfView - speed * dt);
        co_await nextFrame();
    }
    // Zero tells open_ and close that there is no zoom to stop.
    zoom_ = 0;
}

// The same braking curve in the other direction, starting from whatever angle the camera has now.
Routine CarSelectShowroom::startCameraZoomOut() {
    Camera* cam = camera();
    float speed = 26, brake = 30;
    while (cam && cam->fieldOfView < NORMAL_FOV) {
        const float dt = o_.time().deltaTime;
        brake = std::max(0.5f, brake - 17.5f * dt);
        speed = std::max(1.0f, speed - brake * dt);
        cam->fieldOfView = std::min(NORMAL_FOV, cam->fieldOfView + speed * dt);
        co_await nextFrame();
    }
    zoom_ = 0;
}

}  // namespace cc
