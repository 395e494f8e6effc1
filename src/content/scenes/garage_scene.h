#pragma once
// "carselect_new": the garage. Every catalogue car stands on its own turntable (only the shown
// one is active) over a glossy floor that shows its mirrored copy, with the orbit camera, the
// showroom lights, the ShopManager and the garage's interface.

namespace cc {

class World;
void registerGarageScene(World& world);

}  // namespace cc
