#pragma once
// The race HUD's painted pictures, registered as sprite resources:
//   "hud/score_arrow"        a green chevron beside the score while the multiplier runs
//   "hud/police_up", "hud/police_down"   the pointers to a suspect out of view, ahead or behind
//   "hud/coin"               the coin of the cash panels and floating cash rewards
//   "hud/control_button"     the touch buttons' backdrop: a tinted glass plate with a light rim,
//                            9-sliced, readable on the night roads as on the day ones

namespace cc {

class World;
void registerHudArt(World& world);

}  // namespace cc
