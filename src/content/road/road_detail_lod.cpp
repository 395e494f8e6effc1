/*
 * Switches each registered detail renderer on or off every frame by its piece's distance from the
 * camera; it keeps bare pointers, so pieces and renderers must outlive it.
 */
#include "content/road/road_detail_lod.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/render/mesh_renderer.h"

namespace cc {

void RoadDetailLod::add(Transform& piece, MeshRenderer& detail, float pieceLength) {
    entries_.push_back({&piece, &detail, pieceLength * 0.5f});
}

void RoadDetailLod::start() {
    if (GameObject* cam = world().findWithTag("MainCamera")) camera_ = &cam->transform();
}

void RoadDetailLod::lateUpdate() {
    if (!camera_) return;  // no race camera (a preview): everything stays as built
    const float eye = camera_->position().z;
    for (const Entry& e : entries_) {
        // Measured to the piece's middle: origin 500, half length 100 and eye 150 give 450, too
        // far to show.
        const float ahead = e.piece->position().z + e.halfLength - eye;
        const bool near = ahead <= kReachAhead && ahead >= -kReachBehind;
        if (e.detail->enabled() != near) e.detail->setEnabled(near);
    }
}

}  // namespace cc
