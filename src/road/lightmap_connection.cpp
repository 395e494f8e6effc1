/*
 * Copies a lightmap index and scale-offset onto this object's own MeshRenderer when the component
 * starts; later changes to the source are not followed.
 */
#include "road/lightmap_connection.h"

#include "platform/render/mesh_renderer.h"

namespace cc {

void LightmapConnection::start() {
    MeshRenderer* own = getComponent<MeshRenderer>();
    if (!own) return;
    const MeshRenderer* from = useoverrideObject ? overrideObject : connectedRenderer;
    // An override that is switched on but not set falls back to connectedRenderer.
    if (useoverrideObject && !overrideObject) from = connectedRenderer;
    if (from) {
        own->lightmapIndex = from->lightmapIndex;
        own->lightmapScaleOffset = from->lightmapScaleOffset;
    } else {
        own->lightmapIndex = lightmapIndex;
        own->lightmapScaleOffset = lightmapScaleOffset;
    }
}

}  // namespace cc
