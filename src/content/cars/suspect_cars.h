#pragma once
// The five police-chase suspects "aiCars/aiCar0".."aiCar4" with their night materials
// ("aiCarMat/aiCar<n>/aiCar<n>_body_n", ...), colours and effects.

namespace cc {

class World;
void registerSuspectCars(World& world);

}  // namespace cc
