#pragma once
// The race's on-screen controls: the wheel controller "SteeringController", the steering and
// gas/brake button panels, the brake buttons of auto-acceleration and the wheel sprite, under the
// object names the HUD and the wheel look up ("Panel_DigitalSteer", "Panel_Left_Digital_Buttons",
// "Button_GAS", "Sprite_Wheel", ...). The HUD shows the panels of the chosen scheme.

namespace cc {

class World;
void buildRaceControls(World& world);

}  // namespace cc
