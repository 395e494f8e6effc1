#pragma once

#include "platform/engine/component.h"

namespace cc {

class MeshRenderer;

// Sways a material: its vector "_WaveAndDistance" drifts by random amounts scaled by its w.
class WavingAnimation_0020Script : public Component {
public:
    void start() override;
    void update() override;

private:
    MeshRenderer* renderer_ = nullptr;
};

}  // namespace cc
