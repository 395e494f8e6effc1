#pragma once
// The player's cars: "cars/car<n>" for every catalogue car (n = car ID - 1; the police car is
// "cars/car25"), the daily run's ambulance "cars/car_daily1", their day and night materials
// ("carMat/car<K>/car<K>_body_n", police liveries "_body_d_<n>" / "_body_n_<n>", siren materials),
// the wheel designs ("wheels/low/wheel<n>_low" and its material), the muzzle flash sprite sheet
// "sprites/muzzle_flash" and the snow and rain sprays. Built procedurally at first use.

namespace cc {

class World;
void registerPlayerCars(World& world);

}  // namespace cc
