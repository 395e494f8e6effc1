#pragma once
// Lets a road piece or prop take its baked lighting from another renderer, so pieces and their
// copies keep correct lighting wherever the road moves them.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace cc {

class MeshRenderer;

class LightmapConnection : public Component {
public:
    bool useoverrideObject = false;
    MeshRenderer* overrideObject = nullptr;     // copied from first when useoverrideObject
    MeshRenderer* connectedRenderer = nullptr;  // copied from when there is no override
    int lightmapIndex = -1;                     // applied when neither renderer is given
    Vec4 lightmapScaleOffset{1, 1, 0, 0};       // (scale x, scale y, offset x, offset y)

    void AddData(int index, const Vec4& scaleOffset) {
        lightmapIndex = index;
        lightmapScaleOffset = scaleOffset;
    }
    void AddRendererConnection(MeshRenderer* r) { connectedRenderer = r; }

    void start() override;
};

}  // namespace cc
