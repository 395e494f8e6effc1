/*
 * Steps a texture offset through the frames of a sheet on a game-time clock. start() works out the
 * step sizes and shows the first frame, update() advances when nextFrameTime is due, and after the
 * last frame sheetEnded() stops and hides the sprite until Play() rewinds it.
 */
#include "car/sprite_manager.h"

#include <algorithm>

#include "platform/engine/world.h"
#include "platform/render/mesh_renderer.h"

namespace cc {

void SpriteManager::start() {
    renderer_ = getComponent<MeshRenderer>();
    // The sheet scrolls this sprite's own material, not the shared resource.
    if (renderer_ && !renderer_->materials.empty() && renderer_->materials[0])
        renderer_->materials[0] = std::make_shared<Material>(*renderer_->materials[0]);
    // Counts below 1 are raised to 1 so that the divisions below hold.
    const int rows = std::max(row, 1), cols = std::max(column, 1);
    frameDelay = 1.0f / std::max(fps, 0.001f);
    curX = 0;
    // The top row has the highest offset, so 4 rows start at 0.75 and step down to 0.
    curY = float(rows - 1) / float(rows);
    hDist = 1.0f / float(cols);
    vDist = 1.0f / float(rows);
    playing = true;
    applyOffset();
    nextFrameTime = time().time + frameDelay;
}

void SpriteManager::applyOffset() {
    if (renderer_)
        if (Material* m = renderer_->material()) m->textureOffset = {curX, curY};
}

void SpriteManager::update() {
    // A hair of tolerance so that a delay of whole frames takes exactly those frames.
    if (!playing || time().time + 1e-6 < nextFrameTime) return;
    nextFrameTime = time().time + frameDelay;
    curX += hDist;
    // Summed fractions may fall just short of 1; the tolerance still ends the row there.
    if (curX >= 1 - 1e-5f) {
        if (curY <= 1e-5f) sheetEnded();
        curX -= 1;
        if (curX < 1e-5f) curX = 0;
        curY -= vDist;
    }
    applyOffset();
}

void SpriteManager::sheetEnded() {
    playing = false;
    if (renderer_) renderer_->setEnabled(false);
    if (destroyable) world().destroy(&gameObject(), 2);
}

void SpriteManager::Play() {
    if (!renderer_) renderer_ = getComponent<MeshRenderer>();
    if (renderer_) renderer_->setEnabled(true);
    curX = 0;
    curY = float(std::max(row, 1) - 1) / float(std::max(row, 1));
    nextFrameTime = time().time + frameDelay;
    applyOffset();
    playing = true;
}

}  // namespace cc
