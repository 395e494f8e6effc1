#pragma once
// Shows a race scene's rarely seen objects to the renderer once while the countdown runs, so their
// first real appearance does not stall a frame: each object is moved beside the player's car for
// one frame, then put back. Sets GameStateManager::graphicsWarmedUp when the last is done.
//
// The scene names its objects; the player's car adds its one-off effects (the particle systems of
// its skids and its crash, which draw nothing until they emit). An object with a particle system
// gives off one particle for its frame, cleared again when it goes back.

#include <vector>

#include "platform/engine/component.h"

namespace cc {

class WarmUpGraphics : public Component {
public:
    static constexpr float kBesideX = 10;  // world x of the warm-up frame, at the player's z

    std::vector<GameObject*> objects;  // scene objects of the same scene, set by the scene builder

    void start() override;

private:
    Routine warmUp();
};

}  // namespace cc
