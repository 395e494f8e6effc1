#pragma once
// The player's car in a menu scene: the last selected car (car ID 1 when none) loaded at
// (-12, 0, 120) as a child of this component's object (which stands at the origin), painted in its stored colour or livery, on its stored wheels, with its vinyl, its
// driving and crash components switched off and its night lights off. Built from storage alone;
// CarDresser dresses it as it dresses the race's car.

#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/engine/math.h"
#include "platform/engine/mesh.h"

namespace cc {

class Light;
class Texture;

class MenuCarLoader : public Component {
public:
    const Texture* colorPickerTexture = nullptr;  // the custom colour's spectrum; may be absent
    GameObject* ourCar = nullptr;
    GameObject* carBody = nullptr;
    GameObject* carMover = nullptr;  // unused
    std::shared_ptr<Mesh> loadedTekerMesh;
    MaterialPtr loadedTekerMat;
    GameObject* lightGroundObj = nullptr;
    GameObject* farLightsObj = nullptr;
    Light* spotLight = nullptr;
    int selectedCarNo = 0;      // car ID - 1
    Color carColor;
    int carColorNo = 0;
    int carMaterialNo = 1;
    int carWheelNo = 0;
    int carVinylNo = 0;
    Vec3 curCustomColorPos{-56.1f, -0.5f, 0};
    static constexpr Vec3 CAR_POSITION{-12, 0, 120};

    void awake() override;
    void initCar();
    void changeTekerV2(const char* tekerTag);
    void setTekerMaterialV2(GameObject& teker);
    void changeVinyl();
    Color getColor(const Vec3& position) const;
};

}  // namespace cc
