#pragma once
// Dresses a loaded car model as the player chose it: the paint (a tint of the body materials, or
// the police car's livery materials), the night materials of a dark location, the wheels, the side
// vinyl and the siren's livery. The race's car and the menu car are dressed by this one class;
// each scene then sets the car's lights and components as it needs.
//
//     CarDresser::Look look{.carKey = "4", .color = CarPalette::color(2), .wheelNo = 12, .vinylNo = 3};
//     CarDresser dresser(world.resources(), look);
//     dresser.dress(*car);
//
// Missing resources leave the slot as the model has it; a missing "decalSide" or wheel is skipped.

#include <memory>
#include <string>

#include "platform/engine/material.h"
#include "platform/engine/math.h"
#include "platform/engine/mesh.h"

namespace cc {

class GameObject;
class MeshRenderer;
class Resources;

class CarDresser {
public:
    enum class Light { DAY, NIGHT, RAINY_NIGHT };

    struct Look {
        std::string carKey = "0";  // "cars/car" + carKey: the resource number (car ID - 1) or "_daily1"
        Color color = Color::white();  // paint of a car without liveries
        int materialNo = 1;     // livery of a car with liveries
        int wheelNo = 0;        // 0..29
        int vinylNo = 0;        // 0..30; 0 = none
        bool livery = false;    // wears livery materials instead of a tint (the police car)
        bool keepPaint = false; // the model's own paint (the daily run's fixed car)
        bool raceWheels = false; // the race camera's wheel models too, worn at its distance (WheelLod)
        Light light = Light::DAY;
    };

    CarDresser(Resources& resources, Look look);

    // Everything below on the model's root, in order: paint, wheels, vinyl, siren.
    void dress(GameObject& car);

    // The paint and the day or night materials of the body's renderer.
    void paint(MeshRenderer& body) const;
    // Loads the wheel's mesh and material, then fits them to the four wheels ("FL", "FR", "RL",
    // "RR" in that order); the body's WheelLod gets the design's models (the race's too with
    // raceWheels).
    void fitWheels(GameObject& car);

    // The wheel tagged tekerTag gets mesh (when there is one) and material; skipped when absent.
    static void fitWheel(GameObject& car, const char* tekerTag, const std::shared_ptr<Mesh>& mesh,
                         const MaterialPtr& material);
    // The first material of the wheel's renderer becomes material (when there is one).
    static void setWheelMaterial(GameObject& teker, const MaterialPtr& material);
    // "decalSide" hidden for vinyl 0 (or a vinyl with no picture), else wearing that vinyl.
    static void changeVinyl(Resources& resources, GameObject& car, int vinylNo);

    const Look& look() const { return look_; }
    const std::shared_ptr<Mesh>& wheelMesh() const { return wheelMesh_; }
    const MaterialPtr& wheelMaterial() const { return wheelMaterial_; }

    // ---- material edits, also for the suspects' cars ----
    // A copy of the slot's material tinted c (opaque), so the shared resource stays as authored.
    static void tint(MaterialPtr& slot, const Color& c);
    static void setEmission(MaterialPtr& slot, float v);
    // Replaces the slot when the resource exists.
    static void load(Resources& resources, MaterialPtr& slot, const std::string& path);
    // Each of the body, trim, glass and chrome materials replaced by its night variant prefix +
    // "_body_n" (and "_mat_n", "_cam_n", "_krom_n"); the others stay.
    static void loadNightMaterials(Resources& resources, MeshRenderer& renderer, const std::string& prefix);

private:
    std::string prefix() const;  // "carMat/car" + carKey + "/car" + carKey

    Resources& resources_;
    Look look_;
    std::shared_ptr<Mesh> wheelMesh_;
    MaterialPtr wheelMaterial_;
};

}  // namespace cc
