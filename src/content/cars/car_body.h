#pragma once
// The body of a catalogue car from its recipe: the measurements the fittings hang on, and the
// body mesh in four material slots (paint, trim, glass, chrome: the "_body", "_mat", "_cam" and
// "_krom" materials the race and the garage dress).

#include <memory>
#include <string>

#include "content/cars/car_recipe.h"
#include "platform/engine/mesh.h"

namespace cc {

// World units; z = 0 is the middle of the car, +z the front.
struct CarGeometry {
    float length = 22, halfWidth = 6, height = 6.2f, wheelRadius = 1.85f;
    float frontLength = 11, backLength = 11;
    float frontAxleZ = 7, rearAxleZ = -7;
    float clearance = 0.7f;  // underside above the road
    float noseY = 2.6f;      // top of the front face
    float tailY = 3.0f;      // top of the rear face
    float beltY = 3.4f;      // where the glass begins
    float headLampY = 2.0f, tailLampY = 2.4f;
    float hoodFrontZ = 10;   // where the bonnet meets the nose
    float windscreenZ = 5;   // foot of the windscreen
    float roofFrontZ = 2, roofRearZ = -4;
    bool openTop = false;    // a roadster: no roof
};

CarGeometry carGeometry(const CarRecipe& recipe);
// The painted shell, trim, glass and chrome of the car, with the extras of its recipe.
std::shared_ptr<Mesh> carBodyMesh(const std::string& name, const CarRecipe& recipe, const CarGeometry& g);

}  // namespace cc
