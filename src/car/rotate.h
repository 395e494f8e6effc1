#pragma once

#include "platform/engine/component.h"

namespace cc {

// Turns its object about the world's up axis by `speed` degrees each frame.
class Rotate : public Component {
public:
    float speed = 2;
    void update() override;
};

}  // namespace cc
