#pragma once
// The five police-chase suspects "aiCars/aiCar0".."aiCar4" with their night materials
// ("aiCarMat/aiCar<n>/aiCar<n>_body_n", ...), colours and effects, and each one's picture for the
// race HUD ("aiCarSprites/aiCar<n>", a profile painted from the same recipe).

namespace cc {

class World;
void registerSuspectCars(World& world);

}  // namespace cc
