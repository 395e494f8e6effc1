#pragma once
// The custom colour's spectrum: the picker widget is kSpectrumWidth x kSpectrumHeight interface
// units centred on its origin, and a thumb position (x, y) there names the colour of the spectrum
// image at u = (x + width/2) / width, v = (y + height/2) / height, sampled bilinearly (v = 0 is the
// image's bottom row, as the widget shows it). The garage's picker, the menu car and the race all
// turn a stored thumb position into a colour this one way.

#include "platform/engine/math.h"
#include "platform/engine/texture.h"

namespace cc {

inline constexpr float kSpectrumWidth = 168;
inline constexpr float kSpectrumHeight = 110;

// Bilinear sample at (u, v) in 0..1 (clamped), v from the bottom; pixel centres at (i + 0.5) / size,
// so the corners read the corner pixels exactly. Clear for an empty image.
Color sampleBilinear(const Texture& image, float u, float v);
// The colour named by a thumb position on the spectrum image (alpha as in the image).
Color spectrumColorAt(const Texture& spectrum, Vec2 thumb);

}  // namespace cc
