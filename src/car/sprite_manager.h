#pragma once
// Plays a sheet of row × column frames, left to right, top row first, by moving the material's
// texture offset. A destroyable sheet hides and removes itself 2 s after its last frame.

#include "platform/engine/component.h"

namespace cc {

class MeshRenderer;

class SpriteManager : public Component {
public:
    int row = 4;
    int column = 4;
    float fps = 20;
    bool destroyable = true;

    void start() override;
    void update() override;
    void Play();

    bool isPlaying() const { return playing; }
    float getCurX() const { return curX; }
    float getCurY() const { return curY; }

private:
    void applyOffset();
    void sheetEnded();
    float frameDelay = 0.05f;   // seconds per frame
    double nextFrameTime = 0;   // game time
    float curX = 0, curY = 0;   // texture offset
    float hDist = 0.25f, vDist = 0.25f;
    bool playing = false;
    MeshRenderer* renderer_ = nullptr;
};

}  // namespace cc
