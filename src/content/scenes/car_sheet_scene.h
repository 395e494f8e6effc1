#pragma once
// "car_sheet": every catalogue car in its stock paint on one floor, in garage order, each with its
// name, for the contact sheet of the car models (a developer scene).

namespace cc {

class World;
void registerCarSheetScene(World& world);

}  // namespace cc
