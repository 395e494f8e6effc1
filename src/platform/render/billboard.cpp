/*
 * Keeps glow quads and lens flares on the world's render registry while they are enabled, and
 * resets their visibility when they leave it.
 */
#include "platform/render/billboard.h"

namespace cc {

void Billboard::onEnable() { registration_.join(world(), &RenderRegistry::billboards, this); }

void Billboard::onDisable() {
    registration_.leave(&RenderRegistry::billboards, this);
    isVisible = false;
}

void LensFlare::onEnable() { registration_.join(world(), &RenderRegistry::lensFlares, this); }

void LensFlare::onDisable() {
    registration_.leave(&RenderRegistry::lensFlares, this);
    visibility = 0;  // a flare switched on again fades in
}

}  // namespace cc
