#pragma once

#include "platform/engine/component.h"

namespace cc {

// Moves its object forward 8.5 world units per second.
class CameraMoov : public Component {
public:
    void update() override;
};

}  // namespace cc
