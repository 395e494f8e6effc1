#pragma once
// A full-screen sprite behind dialogs: it always covers the whole screen (centred at the origin,
// resized with the window) and, while blocksInput is on, takes every touch that reaches its depth,
// even when fully transparent, so nothing beneath it can be pressed. Its depth is the modal level
// (setDepth).

#include "platform/ui/ui_sprite.h"

namespace cc {

class UiModalBlocker : public UiSprite {
public:
    UiModalBlocker();
    bool blocksInput() const { return touchArea(); }
    void setBlocksInput(bool on) { setTouchArea(on); }

    void lateUpdate() override { fit(); }
    void onEnable() override { fit(); }
    // Covers the screen now (the interface layer also does so before it takes touches).
    void fit();
};

}  // namespace cc
