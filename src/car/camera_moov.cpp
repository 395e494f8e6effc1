/*
 * Carries its object forward at a pace independent of the frame rate.
 */
#include "car/camera_moov.h"

#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace cc {

void CameraMoov::update() { transform().translate({0, 0, 8.5f * time().deltaTime}, true); }

}  // namespace cc
