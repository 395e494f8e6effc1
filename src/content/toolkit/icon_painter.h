#pragma once
// Simple flat interface icons painted into a TexturePainter, each filling a square box.

#include "content/toolkit/texture_painter.h"

namespace cc {

enum class Icon : uint8_t {
    ArrowLeft, ArrowRight, ArrowUp, ArrowDown, Play, Pause, Check, Cross, Plus, Minus, Star, Lock,
    Gear, Speaker, Home, Coin, Steering, Trophy, Count
};

// Paints the icon centred on centre, `size` pixels across, in colour c.
void paintIcon(TexturePainter& p, Icon icon, Vec2 centre, float size, const Color& c);

}  // namespace cc
