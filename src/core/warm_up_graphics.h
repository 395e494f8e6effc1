#pragma once
// Shows a race scene's rarely seen objects to the renderer once while the countdown runs, so their
// first real appearance does not stall a frame: each object is moved beside the player's car for
// one frame, then put back. Sets GameStateManager::graphicsWarmedUp when the last is done.

#include <vector>

#include "platform/engine/component.h"

namespace cc {

class WarmUpGraphics : public Component {
public:
    std::vector<GameObject*> objects;  // scene objects of the same scene, set by the scene builder

    void start() override;

private:
    Routine warmUp();
};

}  // namespace cc
