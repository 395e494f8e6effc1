/*
 * Lists a light in the world's render registry while it is enabled.
 */
#include "platform/render/light.h"

namespace cc {

void Light::onEnable() { registration_.join(world(), &RenderRegistry::lights, this); }
void Light::onDisable() { registration_.leave(&RenderRegistry::lights, this); }

}  // namespace cc
