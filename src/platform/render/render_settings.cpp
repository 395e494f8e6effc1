/*
 * Publishes the component's own settings, and on destruction withdraws them unless others have
 * since replaced them.
 */
#include "platform/render/render_settings.h"

#include "platform/engine/world.h"

namespace cc {

void SceneRenderSettings::awake() { world().setService<RenderSettings>(&settings); }

void SceneRenderSettings::onDestroy() {
    if (world().service<RenderSettings>() == &settings) world().setService<RenderSettings>(nullptr);
}

}  // namespace cc
