/*
 * Each frame moves the camera first, because the followers and the recycling of posts are placed
 * by its new z, then scrolls the road texture and carries the posts back. rebase() shifts the
 * camera and all listed objects by the same distance, which keeps their spacing. Without a camera
 * the followers sit at z 0 and no rebase happens.
 */
#include "menus/menu_road_mover.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace cc {

namespace {
void moveZ(Transform& t, float dz) {
    Vec3 p = t.position();
    p.z += dz;
    t.setPosition(p);
}
}  // namespace

void MenuRoadMover::update() {
    const float dt = time().deltaTime;
    const float travel = cruiseSpeed * dt;
    const float stream = speed * dt;
    float cameraZ = 0;
    if (camera) {
        moveZ(*camera, travel);
        cameraZ = camera->position().z;
    }
    for (Transform* f : followers) {
        Vec3 p = f->position();
        p.z = cameraZ;
        f->setPosition(p);
    }
    // The road moved with the camera; its markings stay put in the world and stream back on top.
    if (roadMaterial) {
        // travel cancels the road's own shift with the camera and stream adds the flow: at 0.02 s,
        // (0.17 + 1.2) / 60 is about 0.023 of a repeat. fmod keeps the offset from growing.
        float& v = roadMaterial->textureOffset.y;
        v = std::fmod(v + (travel + stream) / textureLength, 1.0f);
    }
    // Twelve posts make six pairs, so a passed post jumps 6 * 60 = 360 units ahead, to the far end
    // of its row. With fewer than two posts the span is one spacing, not 0.
    const float span = propSpacing * float(props.size() / 2 > 0 ? props.size() / 2 : 1);
    for (GameObject* p : props) {
        moveZ(p->transform(), -stream);
        if (p->transform().position().z < cameraZ - propsBehind) moveZ(p->transform(), span);
    }
    if (camera && cameraZ > rebaseDistance) rebase();
}

void MenuRoadMover::rebase() {
    moveZ(*camera, -rebaseDistance);
    for (Transform* t : travellers) moveZ(*t, -rebaseDistance);
    for (GameObject* p : props) moveZ(p->transform(), -rebaseDistance);
    for (Transform* f : followers) moveZ(*f, -rebaseDistance);  // the markings go back with the road
}

}  // namespace cc
