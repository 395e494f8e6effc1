#pragma once
// The garage's orbit camera. It sits on the main camera and turns the camera's parent (the pivot
// at the shown car): a drag inside the central area of the screen swings it round and up or down,
// the swing dies away after the drag, and before the first drag the pivot turns slowly for ever.
// The mouse wheel or a two-finger pinch moves the camera nearer or further. Disabled while a dialog
// is open.

#include "platform/engine/component.h"

namespace cc {

class RTSCam : public Component {
public:
    bool dragged = false;             // the player has dragged at least once
    float orbitSpeedX = 0;            // pitch speed, degrees per second
    float orbitSpeedY = 4;            // yaw speed, degrees per second
    float rotXSpeedModifier = 5.4f;   // degrees per second per pixel of drag per frame
    float rotYSpeedModifier = 5.4f;
    float minRotX = -20, maxRotX = 70;  // pitch limits, degrees
    float panSpeedModifier = 1;       // unused
    bool dfDragFlag = false;          // while set, drags leave the speeds alone
    float minDistance = 24, maxDistance = 70;  // world units from the pivot
    float zoomPerStep = 4;            // world units per wheel step

    // Inside the area where a drag counts: 15..85 % of the width, 20..75 % of the height,
    // limits inclusive (pixels, y from the bottom).
    static bool inDragArea(float x, float y, int screenW, int screenH);
    // A drag of (dx, dy) pixels this frame.
    void drag(float dx, float dy);
    // Moves the camera along its view by `steps` wheel steps (positive = nearer).
    void zoom(float steps);

    void update() override;

private:
    void readInput();
    int dragFinger_ = -1;       // the touch that started inside the drag area
    float pinchDistance_ = 0;   // pixels between two fingers at the last frame; 0 = no pinch
};

}  // namespace cc
