#pragma once
// Snow spray behind the player's wheels in SNOW, grey rain spray behind the rear wheels in rain at
// high quality.

#include "platform/engine/component.h"

namespace cc {

class CarSnowManager : public Component {
public:
    void start() override;
};

}  // namespace cc
